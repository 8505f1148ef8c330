/*
 * Asks the window whether its actions are enabled, without performing them, in many combinations
 * of section, listed items and selection. A table of scenarios covers the broad rules: each is
 * arranged in a fresh world, and its two sets of action names are then validated one by one.
 * Separate tests cover what a table cannot express well: moving along the file list, the moment
 * when the tag table reloads, and an item that is hidden as well as disabled.
 */
#include "ActionsWorld.hpp"
#include "FileFixtures.hpp"

#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Platform/NotificationCenter.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

using actionstest::ActionsWorld;

// A window holding `folders` folder items, then `files` files, the first `selected` of them selected, showing
// `section`; `rows` selected in the tag table.
struct Scenario {
    const char* name;
    EditorContentSection section;
    std::size_t folders;
    std::size_t files;
    // Counted from the top of the list, where the folders come first: one folder and one file with
    // 2 selected means both of them.
    std::size_t selected;
    // Row numbers in the tag table. When this is empty, arrange makes no row selection at all.
    platform::IndexSet rows;
    // This set and the next need not cover every action. A name in neither of them is simply not
    // checked in that scenario.
    std::set<std::string> enabled;
    std::set<std::string> disabled;
};

// The order matters: the items must be listed before they can be selected, and the rows come last
// because the table shows the selected files in the chosen section. A failed assertion only leaves
// this helper, so the scenario's name is added to tell which one it was.
void arrange(ActionsWorld& world, const Scenario& scenario) {
    world.listEmptyItems(scenario.folders, scenario.files);
    world.files().setSelection(platform::indexRange(0, scenario.selected));
    ASSERT_TRUE(world.show(scenario.section)) << scenario.name;
    if (!scenario.rows.empty()) {
        ASSERT_TRUE(world.selectRows(scenario.rows)) << scenario.name;
    }
}

const std::set<std::string> sorts{"sortFilesUsingAscendingFilename:", "sortFilesUsingDescendingFilename:",
                                  "sortFilesUsingAscendingPath:", "sortFilesUsingDescendingPath:"};

// Takes the first set by value, so the shared groups below stay unchanged however often they are
// combined. Names found in both sets appear once.
std::set<std::string> with(std::set<std::string> set, const std::set<std::string>& more) {
    set.insert(more.begin(), more.end());
    return set;
}

TEST(WindowActionsValidation, EachActionIsEnabledByItsTestInEverySituation) {
    // Rename with Wrenlow also needs the renamer (see WindowActionsFiles).
    const actionstest::InstalledWrenlow wrenlow;
    // These need a selection but do not depend on its kind: they hold for a file in the preview, a
    // file in the raw section and a folder alike.
    const std::set<std::string> onSelection{
        "removeSelectedFiles:", "revealSelectedFilesInFinder:", "deselectAllFiles:", "removeAllFiles:",
        "invertFileSelection:", "showFileSelectPanel:",         "showFileSortPanel:"};
    // These change or read the tags of files. They are enabled for one file in the preview and
    // disabled for the same file in the raw section.
    const std::set<std::string> editing{"reloadSelectedFiles:",    "restoreSelectedFiles:",  "inspectSelectedFiles:",
                                        "updateAllDates:",         "syncAllDates:",          "rotateRight:",
                                        "exifHorizontalFlip:",     "quicktimeRotateLeft:",   "clearEXIFThumbnail:",
                                        "editQuicktimeCovertArt:", "deleteAllStreamBlocks:", "deleteChosenStreamBlock:",
                                        "copyEXIFTags:",           "restoreChosenStreams:",  "clearAllStreams:",
                                        "copyChosenSection:"};
    // These need the tag table, so they are disabled in the preview and raw sections even with a
    // file selected. With a folder in the tags section some are enabled, but not those that need a
    // selected row.
    const std::set<std::string> tableActions{
        "copySelectedTags:",   "restoreDisplayedTags:", "selectAllTags:",          "selectDateTags:",
        "showTagSelectPanel:", "showTagFilterPanel:",   "editSelectedTableValue:", "syncDisplayedDateTags:"};
    // The scenarios with 99 and 100 items stand on either side of a limit. Up to 99 the selected
    // items are examined for their kind; from 100 they are not, and an action that depends on it
    // may be enabled anyway. So exporting the EXIF thumbnail is disabled for 99 folders and
    // enabled for 100, and the folder sync is disabled for 99 files and enabled for 100. Exporting
    // to Photos stays disabled for folders in both cases.
    const std::vector<Scenario> scenarios{
        {"no file",
         EditorContentSection::welcome,
         0,
         0,
         0,
         {},
         {"openFilesFromFinder:", "openFilesFromPhotos:", "showTagManagePanel:"},
         with(with(with(with(onSelection, editing), tableActions), sorts), {"selectAllFiles:", "pasteAndMergeTags:"})},
        {"one file in the preview",
         EditorContentSection::preview,
         0,
         1,
         1,
         {},
         with(with(with(onSelection, editing), sorts),
              {"exportEXIFThumbnail:", "exportJPGFromRaw:", "deleteItunMoviPlist:", "exportFilesToPhotosApp:",
               "transferFilesToWrenlow:"}),
         with(tableActions, {"selectPreviousFile:", "selectNextFile:", "selectAllFiles:", "uninspectSelectedFiles:",
                             "showFolderSettingsPanel:", "showSyncFolderTagsPanel:", "pasteAndMergeTags:",
                             "clearAndPasteTags:", "downloadVideoInfo:"})},
        {"one file in the raw section",
         EditorContentSection::raw,
         0,
         1,
         1,
         {},
         with(onSelection, {"uninspectSelectedFiles:", "exportFilesToPhotosApp:"}),
         with(with(editing, tableActions), {"exportEXIFThumbnail:", "deleteItunMoviPlist:", "saveSelectedFiles:"})},
        {"one folder in the tags section",
         EditorContentSection::tags,
         1,
         0,
         1,
         {},
         with(onSelection,
              {"showFolderSettingsPanel:", "showSyncFolderTagsPanel:", "restoreDisplayedTags:", "selectAllTags:",
               "selectDateTags:", "showTagSelectPanel:", "showTagFilterPanel:", "syncDisplayedDateTags:"}),
         {"exportEXIFThumbnail:", "exportJPGFromRaw:", "deleteItunMoviPlist:", "exportFilesToPhotosApp:",
          "transferFilesToWrenlow:", "copySelectedTags:", "editSelectedTableValue:", "syncSelectedDateTags:"}},
        {"a folder and a file, a row selected",
         EditorContentSection::tags,
         1,
         1,
         2,
         {1},
         {"showSyncFolderTagsPanel:", "exportEXIFThumbnail:", "deleteItunMoviPlist:", "exportFilesToPhotosApp:",
          "copySelectedTags:", "editSelectedTableValue:", "quickActionSelectedTableValue:", "clearSelectedTags:"},
         {"showFolderSettingsPanel:", "selectAllFiles:", "restoreSelectedTableValue:"}},
        {"99 folders",
         EditorContentSection::preview,
         99,
         0,
         99,
         {},
         {"showSyncFolderTagsPanel:"},
         {"exportEXIFThumbnail:", "exportJPGFromRaw:", "deleteItunMoviPlist:", "exportFilesToPhotosApp:"}},
        {"100 folders, not looked at",
         EditorContentSection::preview,
         100,
         0,
         100,
         {},
         {"showSyncFolderTagsPanel:", "exportEXIFThumbnail:", "exportJPGFromRaw:", "deleteItunMoviPlist:"},
         {"exportFilesToPhotosApp:", "transferFilesToWrenlow:", "showFolderSettingsPanel:"}},
        {"99 files",
         EditorContentSection::map,
         0,
         99,
         99,
         {},
         {"deleteItunMoviPlist:", "exportEXIFThumbnail:"},
         {"showSyncFolderTagsPanel:", "selectAllFiles:"}},
        {"100 files, not looked at",
         EditorContentSection::map,
         0,
         100,
         100,
         {},
         {"deleteItunMoviPlist:", "showSyncFolderTagsPanel:"},
         {"selectAllFiles:"}},
        {"the first of five",
         EditorContentSection::preview,
         0,
         5,
         1,
         {},
         {"selectNextFile:", "selectAllFiles:"},
         {"selectPreviousFile:"}},
    };
    for (const auto& scenario : scenarios) {
        // A world of its own for each scenario, so no selection or section is carried over from
        // the one before.
        ActionsWorld world;
        arrange(world, scenario);
        for (const auto& action : scenario.enabled)
            EXPECT_TRUE(world.validates(action)) << scenario.name << ": " << action;
        for (const auto& action : scenario.disabled)
            EXPECT_FALSE(world.validates(action)) << scenario.name << ": " << action;
    }
}

TEST(WindowActionsValidation, TheFileMovesFollowTheSelectionsEnds) {
    ActionsWorld world;
    // Five files with none selected. The sets of names stay empty, since this test asks about the
    // two moves itself.
    arrange(world, {"five", EditorContentSection::preview, 0, 5, 0, {}, {}, {}});
    const auto both = [&] {
        return std::pair(world.validates("selectPreviousFile:"), world.validates("selectNextFile:"));
    };
    EXPECT_EQ(both(), std::pair(false, false)) << "no selection";
    // Index 4 is the last of five files, so only the move back remains.
    world.files().setSelection({4});
    EXPECT_EQ(both(), std::pair(true, false));
    // This selection touches both ends of the list, so neither move has a file to go to.
    world.files().setSelection({0, 4});
    EXPECT_EQ(both(), std::pair(false, false));
    // With every file selected already, there is nothing more to select.
    world.files().selectAllFiles();
    EXPECT_FALSE(world.validates("selectAllFiles:"));
}

TEST(WindowActionsValidation, WhileTheTableReloadsItsValueActionsAreDisabled) {
    ActionsWorld world;
    ASSERT_TRUE(world.open({{"one.jpg", {"-IPTC:Headline=Harbour"}}}));
    ASSERT_TRUE(world.show(EditorContentSection::tags));
    const auto headline = world.row(TagName("IPTC", "Headline"));
    ASSERT_TRUE(headline);
    ASSERT_TRUE(world.selectRows({*headline}));
    const std::vector<std::string> actions{
        "copySelectedTableValue:",    "cutSelectedTableValue:",   "pasteSelectedTableValue:", "editSelectedTableValue:",
        "restoreSelectedTableValue:", "clearSelectedTableValue:", "forceSelectedTableValue:"};
    // Gives the paste something to work with. The two checks that follow show that copy and paste
    // are enabled at rest, so the reload is what disables them later.
    TagPasteboard::shared().writeSingleSwiftValue("Pier");
    EXPECT_TRUE(world.validates("copySelectedTableValue:"));
    EXPECT_TRUE(world.validates("pasteSelectedTableValue:"));
    // Filled by the handler below, which holds references to these two variables. They are
    // declared before the subscription and so outlive it.
    std::set<std::string> enabledWhileReloading;
    bool seen = false;
    // The question is asked inside the notification, because the table is between two contents
    // only for that moment. Naming this table as the sender keeps other tables' reloads out.
    const auto subscription = platform::NotificationCenter::defaultCenter().subscribe(
        TagValueTable::willReloadNotification(), world.window().tagValueTable().get(),
        [&](const platform::Notification&) {
            seen = true;
            for (const auto& action : actions)
                if (world.validates(action))
                    enabledWhileReloading.insert(action);
        });
    auto request = world.window().tagValueTable()->latestRequest();
    // Turning the sections on or off makes the request differ from the one the table already
    // shows.
    request.showSections = !request.showSections;
    world.window().tagValueTable()->reload(request);
    // Proves that the handler ran; otherwise the empty set below would pass without a single
    // action having been asked.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return seen; }));
    // The message is evaluated only on failure, when the set has at least one name, so the first
    // element is never read from an empty set.
    EXPECT_TRUE(enabledWhileReloading.empty()) << *enabledWhileReloading.begin();
    ASSERT_TRUE(world.waitForTable());
}

} // namespace

namespace {

TEST(WindowActionsValidation, TheCatalogueMenuItemIsHiddenInABuildWithoutMoviesAndOffWithoutItsSheet) {
    ActionsWorld world;
    ASSERT_TRUE(world.open({{"one.jpg", {}}}));
    ASSERT_TRUE(world.show(EditorContentSection::preview));
    // The item carries the action's name in and the hidden state out, which is why the window is
    // asked directly with it here.
    ValidatedItem item{"downloadVideoInfo:"};
    EXPECT_FALSE(world.window().validateUserInterfaceItem(item)) << "no catalogue sheet is registered";
    // The state is optional and is only filled in by the validation, so it must be present before
    // it is read.
    ASSERT_TRUE(item.hidden);
    EXPECT_TRUE(*item.hidden) << "this build opens no movies";
}

} // namespace

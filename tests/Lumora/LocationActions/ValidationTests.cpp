/*
 * Checks which location actions are enabled for a given selection, section and pasteboard, and
 * that the restore and clear actions stop being enabled once they have done their work. The
 * selectors are sorted into sets by the condition they depend on, and the expected results are
 * unions of those sets. Each result is compared as a whole set, so an action enabled by mistake
 * fails just like a missing one. The last test compares the union of all sets with the location
 * menu, so a selector added to only one of them is noticed.
 */
#include "ActionsWorld.hpp"
#include "FileFixtures.hpp"

#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Shared/MainMenu.hpp"

#include <gtest/gtest.h>

#include <QMenu>

#include <filesystem>
#include <set>

namespace {

using actionstest::ActionsWorld;
using Actions = std::set<std::string>;

// These need only a selection: the scenarios expect them with folders, without values and in the
// raw section.
const Actions groupCopies{"copyLocationTags:",     "cutLocationTags:",     "copyEXIFGPSLocationTags:",
                          "copyIPTCLocationTags:", "copyXMPLocationTags:", "copyQuicktimeLocationTags:"};
// These follow the pasteboard: the scenarios enable one only when the text there holds a tag of
// its group.
const Actions groupPastes{"pasteLocationTags:",     "pasteEXIFGPSLocationTags:", "pasteEXIFGPSStampTags:",
                          "pasteIPTCLocationTags:", "pasteXMPLocationTags:",     "pasteQuicktimeLocationTags:"};
// A selection is enough for these too, except in the raw section, where the scenarios expect none
// of them.
const Actions groupEdits{"importLocation:",          "searchLocation:",      "syncEXIFGPSStamp:",
                         "importEXIFGPSCoordinate:", "importXMPCoordinate:", "importQuicktimeCoordinate:"};
// Each needs an edited tag of its group among the selected files.
const Actions restores{"restoreLocation:",     "restoreEXIFGPSLocation:", "restoreEXIFGPSStamp:",
                       "restoreIPTCLocation:", "restoreXMPLocation:",     "restoreQuicktimeLocation:"};
// Each needs a value of its group among the selected files.
const Actions clears{"clearLocation:",     "clearEXIFGPSLocation:", "clearEXIFGPSStamp:",
                     "clearIPTCLocation:", "clearXMPLocation:",     "clearQuicktimeLocation:"};
// The copies that look at the files' values.
const Actions sampledCopies{
    "copyEXIFGPSStampTags:",   "copyEXIFGPSCoordinate:",  "copyXMPCoordinate:",         "copyQuicktimeCoordinate:",
    "copyCoordinates:",        "copyCoordinatesDDddddd:", "copyCoordinatesPreDDMMmmm:", "copyCoordinatesPostDDMMSSs:",
    "copyCoordinatesISO6709:", "copyIPTCLocationAddress:"};
const Actions autocompletes{
    "autocompleteUsingEXIFCoordinate:", "autocompleteUsingXMPCoordinate:", "autocompleteUsingQuickTimeCoordinate:",
    "autocompleteUsingIPTCAddress:", "autocompleteUsingXMPAddress:"};
// All four accept a coordinate as plain text, but in the raw section only the last stays enabled.
const Actions coordinatePastes{
    "pasteEXIFGPSCoordinate:", "pasteXMPCoordinate:", "pasteQuicktimeCoordinate:", "pasteCoordinates:"};
// Enabled for a folder or for 100 files, in the raw section too, but not for fewer files that are
// known to hold no values.
const Actions exports{"exportKMLGeotags:", "exportGPXGeotags:"};
const Actions geotagImport{"importGeotags:"};

// Takes pointers because an initializer list of sets would copy each of them. A selector found in
// two sets appears once in the result.
Actions joined(std::initializer_list<const Actions*> sets) {
    Actions all;
    for (const auto* set : sets)
        all.insert(set->begin(), set->end());
    return all;
}

const Actions& everyAction() {
    // Built on the first call, from constants defined above it. A new action belongs in one of
    // these sets, or the scenarios never test it.
    static const Actions all = joined({&groupCopies, &groupPastes, &groupEdits, &restores, &clears, &sampledCopies,
                                       &autocompletes, &coordinatePastes, &exports, &geotagImport});
    return all;
}

// A window holding `folders` folders, then `files` files that hold no value, the first `selected` items selected,
// showing `section`; the pasteboard holds `pasteboard`.
struct Scenario {
    const char* name;
    EditorContentSection section;
    std::size_t folders;
    std::size_t files;
    // Counts from the top of the list, where folders come first: with one folder and one file, a
    // value of 1 selects just the folder.
    std::size_t selected;
    std::string pasteboard;
    Actions enabled;
};

void check(const Scenario& scenario) {
    ActionsWorld world;
    world.listEmptyItems(scenario.folders, scenario.files);
    world.files().setSelection(platform::indexRange(0, scenario.selected));
    ASSERT_TRUE(world.show(scenario.section)) << scenario.name;
    // The pasteboard is shared by all scenarios, so each writes its own text before validating.
    // Otherwise the paste actions would follow what the scenario before it left.
    TagPasteboard::shared().writeSingleSwiftValue(scenario.pasteboard);
    Actions enabled;
    // Actions are only validated here, never performed, so the order of the set has no effect on
    // the result.
    for (const auto& action : everyAction())
        if (world.validates(action))
            enabled.insert(action);
    EXPECT_EQ(enabled, scenario.enabled) << scenario.name;
}

// The limit lies between 99 and 100 files. Up to 99 the values are looked at, and as none is found
// the restores, clears and sampled copies stay disabled. At 100 they aren't looked at, and the
// same actions are enabled although the files are just as empty.
TEST(LocationActionsValidation, EachActionFollowsItsTestAtEverySelectionSize) {
    const std::string coordinate = "48.8583, 2.2945";
    const std::string exifLine = "EXIF:GPSLatitude: \"48.8583\"";
    const Actions selection = joined({&groupCopies, &groupEdits});
    // The pasted line is one EXIF latitude. It enables the paste for all groups and the EXIF one,
    // but not the stamp paste, as a latitude is no stamp.
    const Actions exifPastes{"pasteLocationTags:", "pasteEXIFGPSLocationTags:"};
    const Actions positionPaste{"pasteCoordinates:"};
    // The word Harbour is neither a coordinate nor a tag line, so the scenarios that paste it
    // expect no paste action.
    const std::vector<Scenario> scenarios{
        {"no file selected", EditorContentSection::preview, 0, 3, 0, coordinate, {}},
        {"one file without values", EditorContentSection::preview, 0, 1, 1, "Harbour", selection},
        {"one file, a coordinate pasted", EditorContentSection::tags, 0, 1, 1, coordinate,
         joined({&selection, &coordinatePastes})},
        {"99 files, not one value", EditorContentSection::preview, 0, 99, 99, exifLine,
         joined({&selection, &exifPastes})},
        {"100 files, not looked at", EditorContentSection::preview, 0, 100, 100, "Harbour",
         joined({&selection, &restores, &clears, &sampledCopies, &autocompletes, &exports, &geotagImport})},
        {"100 files in the raw section", EditorContentSection::raw, 0, 100, 100, coordinate,
         joined({&groupCopies, &sampledCopies, &exports, &positionPaste})},
        {"a folder", EditorContentSection::preview, 1, 1, 1, "Harbour", joined({&selection, &exports, &geotagImport})},
        {"a folder in the raw section", EditorContentSection::raw, 1, 0, 1, coordinate,
         joined({&groupCopies, &exports, &positionPaste})},
    };
    for (const auto& scenario : scenarios)
        check(scenario);
}

TEST(LocationActionsValidation, ARestoreIsEnabledWhereItsGroupHoldsAnEditAndUndoesIt) {
    ActionsWorld world;
    ASSERT_TRUE(world.open({{"a.jpg", {"-IPTC:City=Bergen", "-EXIF:GPSLatitude=60.39", "-EXIF:GPSLatitudeRef=N"}}}));
    world.files().setSelection({0});
    ASSERT_TRUE(world.waitForTable());
    const auto editor = world.files().selectedEditors().front();
    const auto enabledRestores = [&] {
        Actions enabled;
        for (const auto& action : restores)
            if (world.validates(action))
                enabled.insert(action);
        return enabled;
    };
    EXPECT_EQ(enabledRestores(), Actions{}) << "nothing is edited";
    // Goes to the responder directly, because the window's perform reports failure for a disabled
    // action. Even when run this way, a restore with no edit to undo must leave the file unedited.
    for (const auto& action : restores)
        world.window().responder()->perform(action, nullptr);
    ASSERT_TRUE(world.settle());
    EXPECT_FALSE(editor->isEdited());

    // Editing one IPTC tag enables the restore of its own group and the one for the whole
    // location. The EXIF restores stay disabled although the file holds a latitude, since that
    // value isn't edited.
    editor->setValue(std::string("Oslo"), TagName("IPTC", "City"));
    EXPECT_EQ(enabledRestores(), (Actions{"restoreLocation:", "restoreIPTCLocation:"}));
    ASSERT_TRUE(world.window().perform("restoreIPTCLocation:"));
    ASSERT_TRUE(world.settle());
    EXPECT_FALSE(editor->isEdited());
    EXPECT_EQ(enabledRestores(), Actions{});
}

TEST(LocationActionsValidation, AClearIsEnabledWhereASelectedFileHoldsAValueOfItsGroup) {
    ActionsWorld world;
    ASSERT_TRUE(world.open({{"a.jpg", {"-IPTC:City=Bergen", "-EXIF:GPSLatitude=60.39", "-EXIF:GPSLatitudeRef=N"}},
                            {"b.jpg", {"-XMP-photoshop:City=Oslo"}},
                            {"c.jpg", {}}}));
    const auto enabledClears = [&](const platform::IndexSet& selected) {
        world.files().setSelection(selected);
        Actions enabled;
        for (const auto& action : clears)
            if (world.validates(action))
                enabled.insert(action);
        return enabled;
    };
    struct Case {
        platform::IndexSet selected;
        Actions enabled;
    };
    // The result is the union over the selected files, so the empty c.jpg adds nothing to b.jpg.
    // The file a.jpg has a latitude but no stamp, which leaves clearEXIFGPSStamp: disabled.
    const Case cases[] = {
        {{2}, {}},
        {{0}, {"clearLocation:", "clearEXIFGPSLocation:", "clearIPTCLocation:"}},
        {{1}, {"clearLocation:", "clearXMPLocation:"}},
        {{1, 2}, {"clearLocation:", "clearXMPLocation:"}},
        {{0, 1, 2}, {"clearLocation:", "clearEXIFGPSLocation:", "clearIPTCLocation:", "clearXMPLocation:"}},
    };
    // The message reads the first selected index, so each case needs a selection that isn't empty.
    for (const auto& c : cases)
        EXPECT_EQ(enabledClears(c.selected), c.enabled) << c.selected.size() << " files from " << *c.selected.begin();

    // Run, a clear takes its group's values, and then has nothing left to clear.
    world.files().setSelection({1});
    ASSERT_TRUE(world.waitForTable());
    const auto editor = world.files().selectedEditors().front();
    ASSERT_TRUE(world.window().perform("clearXMPLocation:"));
    ASSERT_TRUE(world.settle());
    // Nothing has been saved, so the file still holds Oslo. The clear is a pending value in the
    // editor, and validation has to follow that value for the last check to hold.
    EXPECT_EQ(editor->currentValue(TagName("XMP", "City")), TagValueClear());
    EXPECT_EQ(enabledClears({1}), Actions{});
}

TEST(LocationActionsValidation, TheLocationFamilyClaimsEveryItemOfTheLocationMenu) {
    ActionsWorld world;
    MainMenu menu;
    Actions claimed;
    // A std::function, because the lambda calls itself for submenus and a plain lambda has no name
    // to use inside its own body.
    const std::function<void(QMenu&)> visit = [&](QMenu& top) {
        for (QAction* action : top.actions()) {
            if (action->menu()) {
                visit(*action->menu());
                continue;
            }
            // Items without a selector, such as separators, give an empty string and are skipped.
            const auto selector = action->property(ActionRegistry::selectorProperty).toString().toStdString();
            if (selector.empty())
                continue;
            ValidatedItem item{selector};
            // The test asks for any answer, enabled or disabled. An empty optional would mean that
            // the location family doesn't know the selector.
            EXPECT_TRUE(world.window().validateLocationAction(item).has_value()) << selector;
            claimed.insert(selector);
        }
    };
    visit(*menu.locationMenu);
    // Equality works in both directions: a menu item missing from the sets fails, and so does a
    // listed action without a menu item.
    EXPECT_EQ(claimed, everyAction()) << "every location action has its item";
}

} // namespace

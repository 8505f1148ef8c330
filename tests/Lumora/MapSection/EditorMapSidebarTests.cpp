/*
 * Checks the map section's sidebar: what its coordinate and address fields show for a selection,
 * which commands it enables, and whether its buttons and segments really change the files.
 * SidebarWorld writes the JPEGs a test describes, opens them with the sidebar on, and returns the
 * sidebar's state as plain vectors so that a whole row of fields or segments is compared at once.
 * Tests select files, trigger a command or run an edition task, wait for it, and then read the
 * sidebar, the tags or the shared pasteboard. The pasteboard decides whether paste is enabled, so
 * tests that depend on paste write to it first.
 */
#include "EditorWorld.hpp"
#include "FileFixtures.hpp"
#include "MapBarWorld.hpp"
#include "SectionFixtures.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/Kestrel/Views/SegmentedControl.hpp"
#include "Lumora/MapSection/EditorMapSidebarController.hpp"
#include "Lumora/MapSection/EditorMapViewController.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/Pump.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using editortest::EditorWorld;
using Segment = EditorMapSidebarController::Segment;
using Arguments = std::vector<std::string>;
using mapsectiontest::iptcCity;
using mapsectiontest::settle;
using mapsectiontest::with;
using maptest::eiffelTower;

// An editor window over JPEGs made with the tool, showing the program's map section with its sidebar on.
class SidebarWorld {
public:
    // The sidebar setting is written before the files open, so the map section comes up with its
    // sidebar already there. Anything missing ends in an exception, so a test that gets past the
    // constructor has a usable `sidebar`. The names must differ within one test, because the files
    // share a folder.
    explicit SidebarWorld(const std::vector<std::pair<std::string, Arguments>>& jpegs) {
        EditorMapViewController::registerSection();
        UserDefaultsKeys::mapEditingSidebarState().write(EditingSidebarState::enabled);
        std::vector<std::filesystem::path> paths;
        for (const auto& [name, arguments] : jpegs)
            paths.push_back(editortest::makeJpeg(world.folder() / name, arguments));
        // Each step runs only if the one before it succeeded: no command without open files, and
        // no wait for the section if the command was refused.
        opened = world.openAndWait(paths, paths.size()) && world.window()->perform("switchToMapSection:") &&
                 world.waitForSection(EditorContentSection::map);
        const auto* section = dynamic_cast<EditorMapViewController*>(world.window()->editorViewController());
        if (!opened || !section || !section->sidebarController())
            throw std::logic_error("the map section shows no sidebar");
        sidebar = section->sidebarController();
        testsupport::pumpEvents();
    }

    // Pumps after the change so that the fields and buttons already reflect the new selection when
    // the caller reads them.
    void select(const platform::IndexSet& selection) const {
        world.files().setSelection(selection);
        testsupport::pumpEvents();
    }
    // Runs an edition of the selected files as the window would, and lets its flush arrive.
    void edit(std::function<void(const TagEditorList&)> edition) const {
        // The editors are taken now and copied into the task, so the edition applies to the files
        // selected at the time of the call, whenever the task runs.
        const auto editors = world.files().selectedEditors();
        TaskManager::shared().addTask(
            std::make_shared<EditionTask>(std::nullopt, [editors, edition = std::move(edition)] { edition(editors); }));
        ASSERT_TRUE(settle());
    }
    // The order is fixed: decimal degrees, degrees and minutes, degrees with minutes and seconds,
    // ISO 6709, address. Tests rely on it when they read the first or the last entry alone.
    std::vector<std::string> fields() const {
        std::vector<std::string> texts;
        for (const QLineEdit* field :
             {sidebar->coordinateDDdddddField(), sidebar->coordinateDDMMmmmField(), sidebar->coordinateDDMMSSsField(),
              sidebar->coordinateISO6709Field(), sidebar->addressIPTCField()})
            texts.push_back(field->text().toStdString());
        return texts;
    }
    // One flag for each segment in the control's order, which matches the Segment values used as
    // indexes.
    std::vector<bool> segments() const {
        std::vector<bool> enabled;
        for (int segment = 0; segment < sidebar->actionsSegmentControl()->segmentCount(); ++segment)
            enabled.push_back(sidebar->actionsSegmentControl()->isSegmentEnabled(segment));
        return enabled;
    }
    std::vector<bool> buttons() const {
        return {sidebar->copyButton()->isEnabled(), sidebar->cutButton()->isEnabled(),
                sidebar->pasteButton()->isEnabled()};
    }
    // Chooses the segment as a click would.
    void choose(Segment segment) const {
        auto* control = sidebar->actionsSegmentControl();
        // Both calls are made: the first marks the segment as selected, as a click does, and the
        // second runs its command. Without the first, the later check that the selection returns
        // to -1 would mean nothing.
        control->setSelectedSegment(static_cast<int>(segment));
        control->onSelect(static_cast<int>(segment));
        ASSERT_TRUE(settle());
    }
    std::string city(std::size_t index) const { return iptcCity(world.files(), index); }

    EditorWorld world;
    bool opened = false;
    // Taken once by the constructor and usable only while the sidebar stays on, so a test that
    // switches it off must not use this pointer afterwards.
    EditorMapSidebarController* sidebar = nullptr;
};

// Clears the selection and checks the same state in several ways: the views shown, the segments,
// the buttons, the fields and the validation of each command by name.
TEST(EditorMapSidebar, WithoutASelectionThePlaceholderShowsAndEveryCommandIsDisabled) {
    SidebarWorld world({{"paris.jpg", with(eiffelTower(), {"-IPTC:City=Paris"})}});
    ASSERT_TRUE(world.opened);
    // Starts with a selected file and a visible edition view, so that what follows is the result
    // of deselecting and not just the initial state.
    world.select({0});
    ASSERT_FALSE(world.sidebar->editionView()->isHidden());
    world.select({});
    EXPECT_TRUE(world.sidebar->editionView()->isHidden());
    EXPECT_FALSE(world.sidebar->placeholderView()->isHidden());
    EXPECT_EQ(world.segments(), std::vector<bool>(7, false));
    EXPECT_EQ(world.buttons(), std::vector<bool>(3, false));
    EXPECT_EQ(world.fields(), (std::vector<std::string>{"", "", "", "", "-"}));
    for (const char* action : {"copyLocation:", "cutLocation:", "pasteLocation:", "clearLocation:", "restoreLocation:",
                               "importLocation:", "searchLocation:"}) {
        ValidatedItem item{action};
        EXPECT_FALSE(world.sidebar->validateUserInterfaceItem(item)) << action;
    }
}

// The coordinates and the address are judged separately: files may share one and differ in the
// other. Coordinates that are not shared leave their four fields blank, while the address falls
// back to a dash.
TEST(EditorMapSidebar, TheFieldsShowWhatTheSelectedFilesShare) {
    SidebarWorld world(
        {{"a-paris.jpg", with(eiffelTower(), {"-IPTC:City=Paris", "-IPTC:Country-PrimaryLocationName=France"})},
         {"b-lyon.jpg", with(eiffelTower(), {"-IPTC:City=Lyon"})},
         {"c-south.jpg",
          {"-EXIF:GPSLatitude=33.8688", "-EXIF:GPSLatitudeRef=S", "-EXIF:GPSLongitude=151.2093",
           "-EXIF:GPSLongitudeRef=E", "-IPTC:City=Paris", "-IPTC:Country-PrimaryLocationName=France"}},
         {"d-nowhere.jpg", {}}});
    ASSERT_TRUE(world.opened);
    // All four coordinate texts come from 48.8583 and 2.2945. The fraction 0.8583 * 60 gives
    // 51.498 minutes, and 0.498 * 60 = 29.88 is rounded to 29.9 seconds. The ISO form pads the
    // degrees to two digits for latitude and three for longitude, hence +002.29450.
    const std::vector<std::string> paris{"48.85830°, 2.29450°", "N 48° 51.498', E 2° 17.670'",
                                         "48° 51' 29.9\" N, 2° 17' 40.2\" E", "+48.85830+002.29450/", "Paris France"};
    struct Case {
        const char* name;
        platform::IndexSet selection;
        std::vector<std::string> fields;
    };
    // The selections follow one another with no reset between them, so each must also overwrite
    // what the last one left. In the southern case the decimal and ISO forms carry a minus sign
    // while the other two use the letter S. Its seconds are padded as well: 0.128 * 60 = 7.68
    // appears as 07.7.
    for (const auto& [name, selection, fields] : {
             Case{"one file", {0}, paris},
             Case{"the same place, other cities", {0, 1}, {paris[0], paris[1], paris[2], paris[3], "-"}},
             Case{"other places, the same address", {0, 2}, {"", "", "", "", "Paris France"}},
             Case{"a file without a location", {3}, {"", "", "", "", "-"}},
             Case{"southern hemisphere",
                  {2},
                  {"-33.86880°, 151.20930°", "S 33° 52.128', E 151° 12.558'", "33° 52' 07.7\" S, 151° 12' 33.5\" E",
                   "-33.86880+151.20930/", "Paris France"}},
         }) {
        world.select(selection);
        EXPECT_EQ(world.fields(), fields) << name;
        EXPECT_FALSE(world.sidebar->editionView()->isHidden()) << name;
        EXPECT_TRUE(world.sidebar->placeholderView()->isHidden()) << name;
    }
}

// Takes one file through clear and restore and compares all seven segments after each step, so a
// command that wrongly follows another one's rule shows up.
TEST(EditorMapSidebar, ClearNeedsALocationValueAndRestoreAnEditedOne) {
    SidebarWorld world({{"paris.jpg", with(eiffelTower(), {"-IPTC:City=Paris"})}, {"plain.jpg", {"-XMP:Title=Plain"}}});
    ASSERT_TRUE(world.opened);
    // A title is no location tag, so paste stays disabled in every row below and the rows differ
    // only in clear and restore.
    TagPasteboard::shared().writeStringValueToPasteboard("XMP:Title: \"Harbour\"");
    //                                      copy   cut   paste  clear  restore import search
    world.select({1});
    // Copy and cut are enabled even though this file has no location; only clear and restore look
    // at the values.
    EXPECT_EQ(world.segments(), (std::vector<bool>{true, true, false, false, false, true, true}));
    world.select({0});
    EXPECT_EQ(world.segments(), (std::vector<bool>{true, true, false, true, false, true, true}));
    world.choose(Segment::clear);
    EXPECT_EQ(world.city(0), "");
    EXPECT_EQ(world.fields(), (std::vector<std::string>{"", "", "", "", "-"})) << "the edit refreshed the fields";
    EXPECT_EQ(world.segments(), (std::vector<bool>{true, true, false, false, true, true, true}))
        << "nothing is left to clear";
    // Restoring brings the city back and returns the segments to the row seen before the clear,
    // with restore disabled again because no edit is left.
    world.choose(Segment::restore);
    EXPECT_EQ(world.city(0), "Paris");
    EXPECT_EQ(world.fields().back(), "Paris");
    EXPECT_EQ(world.segments(), (std::vector<bool>{true, true, false, true, false, true, true}));
}

// Covers the way from a control to the files: the copy button, then the paste and cut segments.
// The paste relies on the tags the copy has just put on the pasteboard, so the order matters.
TEST(EditorMapSidebar, TheButtonsAndSegmentsReachTheWindowsLocationActions) {
    SidebarWorld world({{"a-paris.jpg", with(eiffelTower(), {"-IPTC:City=Paris"})}, {"b-plain.jpg", {}}});
    ASSERT_TRUE(world.opened);
    world.select({0});
    TagPasteboard::shared().writeStringValueToPasteboard("");
    world.sidebar->copyButton()->click();
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    const auto copied = TagPasteboard::shared().readStringValueFromPasteboard().value_or("");
    EXPECT_NE(copied.find("IPTC:City: \"Paris\""), std::string::npos) << copied;

    world.select({1});
    EXPECT_TRUE(world.sidebar->pasteButton()->isEnabled());
    world.choose(Segment::paste);
    EXPECT_EQ(world.city(1), "Paris");
    // The position has to arrive along with the city, and the sidebar must show it without a new
    // selection.
    EXPECT_EQ(world.fields()[0], "48.85830°, 2.29450°");

    world.select({0});
    // The copy left the same Paris tags on the pasteboard. Without this overwrite the check after
    // the cut would pass even if the cut had stored nothing.
    TagPasteboard::shared().writeStringValueToPasteboard("");
    world.choose(Segment::cut);
    EXPECT_EQ(world.city(0), "") << "cut clears";
    EXPECT_NE(TagPasteboard::shared().readStringValueFromPasteboard().value_or("").find("IPTC:City: \"Paris\""),
              std::string::npos)
        << "and copies first";
    EXPECT_EQ(world.sidebar->actionsSegmentControl()->selectedSegment(), -1) << "the segment springs back";
}

// Uses two edits of one file, first of a title and then of a city, to tell apart the refresh of
// the buttons from that of the fields.
TEST(EditorMapSidebar, AnEditOfOtherTagsRefreshesTheButtonsButNotTheFields) {
    SidebarWorld world({{"paris.jpg", with(eiffelTower(), {"-IPTC:City=Paris"})}});
    ASSERT_TRUE(world.opened);
    world.select({0});
    // Paste has to start disabled, or finding it enabled after the edit would show nothing.
    ASSERT_FALSE(world.sidebar->pasteButton()->isEnabled());
    // Neither a pasteboard change nor a stray text reaches the sidebar on its own.
    TagPasteboard::shared().writeStringValueToPasteboard("IPTC:City: \"Oslo\"");
    // This text serves as a marker: a refresh of the fields would put Paris back in its place.
    world.sidebar->addressIPTCField()->setText("unchanged");
    world.edit([](const TagEditorList& editors) { setValue(editors, "Harbour", TagName("XMP", "Title")); });
    EXPECT_TRUE(world.sidebar->pasteButton()->isEnabled()) << "the buttons follow every flush";
    EXPECT_TRUE(world.segments()[static_cast<int>(Segment::paste)]);
    EXPECT_EQ(world.sidebar->addressIPTCField()->text(), "unchanged") << "no location tag changed";

    // The counterpart to the first edit: a changed location tag must replace the marker, which
    // shows that the field was left alone earlier by choice and not because refreshing had
    // stopped.
    world.edit([](const TagEditorList& editors) { setValue(editors, "Lyon", TagName("IPTC", "City")); });
    EXPECT_EQ(world.sidebar->addressIPTCField()->text(), "Lyon");
}

} // namespace

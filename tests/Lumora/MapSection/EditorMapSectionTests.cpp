/*
 * Opens an editor window over three small JPEGs, switches it to the map section and checks its
 * toolbar, menus, panes, file bar, editing commands and map commands. Each test builds its own
 * SectionWorld, then acts as a user or the window would: through the selection, stored defaults,
 * action selectors or notifications. Results are read back from widgets, from the files' tags,
 * from the pasteboard or from the defaults. The defaults, the tag pasteboard and the notification
 * centre are shared by the whole process, so a test puts a known value in place where an older one
 * could mislead it. Many effects arrive through the event loop, which is why a step is often
 * followed by pumping or waiting before anything is read.
 */
#include "EditorWorld.hpp"
#include "FileFixtures.hpp"
#include "MapBarWorld.hpp"
#include "SectionFixtures.hpp"

#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Lumora/EditorWindow/EditorFileBars.hpp"
#include "Lumora/EditorWindow/EditorFileGridBarController.hpp"
#include "Lumora/EditorWindow/EditorFileListBarController.hpp"
#include "Lumora/EditorWindow/EditorPlaceholderViewController.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Map/SyncRegionMapView.hpp"
#include "Lumora/MapSection/EditorMapBarController.hpp"
#include "Lumora/MapSection/EditorMapSidebarController.hpp"
#include "Lumora/MapSection/EditorMapViewController.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/SharedViews/FileItemTableCellView.hpp"
#include "Lumora/SharedViews/SplitViewTracker.hpp"
#include "Lumora/Support/BaseMapWait.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Platform/NotificationCenter.hpp"
#include "Platform/UserDefaults.hpp"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenu>

#include <cmath>
#include <stdexcept>

namespace {

using editortest::EditorWorld;
using testsupport::pumpUntil;
using Arguments = std::vector<std::string>;

// The position and the city are both relied on: the sidebar test expects it as 48.85830°,
// 2.29450°, and the copy and paste test looks for the city.
const Arguments paris = mapsectiontest::with(maptest::eiffelTower(), {"-IPTC:City=Paris"});
// EXIF keeps a coordinate as an unsigned number with the hemisphere in a separate Ref tag, so the
// N and the E belong with the values.
const Arguments bergen{"-EXIF:GPSLatitude=60.3913", "-EXIF:GPSLatitudeRef=N", "-EXIF:GPSLongitude=5.3221",
                       "-EXIF:GPSLongitudeRef=E", "-IPTC:City=Bergen"};

// An editor window with the program's map section and grid bar, over three JPEGs made with the tool (two with a
// position), showing the map section.
class SectionWorld {
public:
    // Both registrations come before the switch to the map section, so that the window can find
    // the program's own controllers when it builds that section. GoogleTest's ASSERT macros cannot
    // be used in a constructor, so the outcome goes into `opened`, and each test has to assert it
    // before doing anything else.
    SectionWorld() {
        EditorFileGridBarController::registerAsGridBar();
        EditorMapViewController::registerSection();
        const auto& folder = world.folder();
        // The tests address the files by index in this order: 0 is Paris, 1 is Bergen and 2 has
        // neither a position nor a city. Adding or reordering files would change what those
        // indexes and the expected "Files: 3" mean.
        opened = world.openAndWait({editortest::makeJpeg(folder / "a-paris.jpg", paris),
                                    editortest::makeJpeg(folder / "b-bergen.jpg", bergen),
                                    editortest::makeJpeg(folder / "c-nowhere.jpg", {"-XMP:Title=Nowhere"})},
                                   3);
        world.window()->perform("switchToMapSection:");
        // The wait is skipped if the files did not open, and its result rather than the command's
        // own decides whether the switch worked.
        opened = opened && world.waitForSection(EditorContentSection::map);
        testsupport::pumpEvents();
    }
    // Takes the grid bar factory out again, because the registry is not part of this object and
    // would otherwise keep the entry after the test. The body runs before the members are
    // destroyed, so the window still exists at this point.
    ~SectionWorld() { EditorFileBars::registerFactory(FileViewModeUserChoice::grid, nullptr); }

    // Looks the controller up on each call and throws instead of returning null, so the callers
    // can use the reference without a check and a wrong section ends the test with a clear
    // message.
    EditorMapViewController& section() const {
        auto* shown = dynamic_cast<EditorMapViewController*>(world.window()->editorViewController());
        if (!shown)
            throw std::logic_error("the window does not show the map section");
        return *shown;
    }
    // The file pane is the leftmost one in the splitter, so its width is also the position of the
    // first divider.
    int firstDivider() const { return section().fileContainerView()->width(); }
    // Gives the list's columns from left to right. The result is empty while the grid bar is
    // shown, since the cast to the list controller then fails.
    std::vector<std::string> columns() const {
        std::vector<std::string> identifiers;
        if (const auto* bar = dynamic_cast<const EditorFileListBarController*>(section().fileBarController()))
            for (const FileItemTableCellView* type : bar->tableCellTypes())
                identifiers.push_back(type->defaultIdentifier());
        return identifiers;
    }
    // The section's own answer for an action, as the Edit menu and the map menus ask it.
    bool validates(const Selector& action) const {
        ValidatedItem item{action};
        return section().responder()->validate(item);
    }
    // Waits for the work started by the action, so the caller can read tags or the pasteboard
    // straight away. A failed assertion marks the test as failed but returns only from this
    // helper, and the caller carries on.
    void perform(const Selector& action) const {
        section().responder()->perform(action, nullptr);
        ASSERT_TRUE(mapsectiontest::settle());
    }
    std::string city(std::size_t index) const { return mapsectiontest::iptcCity(world.files(), index); }

    EditorWorld world;
    bool opened = false;
};

// The search for child actions is recursive, so entries of submenus are found too. Actions without
// a selector property are skipped.
std::vector<std::string> selectors(const QMenu& menu) {
    std::vector<std::string> found;
    for (const QAction* action : menu.findChildren<QAction*>()) {
        const QVariant selector = action->property(ActionRegistry::selectorProperty);
        if (selector.isValid())
            found.push_back(selector.toString().toStdString());
    }
    return found;
}

bool holds(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Compares the toolbar and the touch bar as whole lists, so an item added, dropped or moved fails
// the test. The menus are only searched for certain selectors, and further entries there do no
// harm.
TEST(EditorMapSection, TheMapCommandShowsThisSectionWithItsTitlesToolbarAndTouchBar) {
    SectionWorld world;
    ASSERT_TRUE(world.opened);
    auto* section = &world.section();
    EXPECT_FALSE(dynamic_cast<EditorPlaceholderViewController*>(world.world.window()->editorViewController()));
    EXPECT_EQ(section->windowTitleVisibility(), EditorViewController::TitleVisibility::hidden);
    EXPECT_EQ(section->windowTitle(), "Map");
    // One of the three files is selected and the subtitle must still give the total. This
    // selection also stays in force for the copy check further down.
    world.world.files().setSelection({0});
    EXPECT_EQ(world.world.window()->subtitle(), "Files: 3") << "selected or not";
    ASSERT_TRUE(section->mapBarController());
    EXPECT_EQ(section->mapBarController()->view()->parentWidget(), section->mapContainerView());
    EXPECT_EQ(section->fileBarController()->view()->parentWidget(), section->fileContainerView());

    EXPECT_EQ(
        editortest::toolbarItems(*world.world.window()),
        (std::vector<std::string>{TL("EditorWindowToolbarOpenFiles"), TL("EditorWindowToolbarRemoveFiles"),
                                  TL("EditorWindowToolbarInspectFiles"), TL("EditorWindowToolbarSaveAllFiles"), "|",
                                  "[CenteredItemIdentifier]", "|", TL("EditorWindowToolbarEditLocation"),
                                  TL("EditorWindowToolbarEraseLocation"), TL("EditorWindowToolbarRestoreLocation"),
                                  TL("EditorWindowToolbarCopyLocation"), TL("EditorWindowToolbarAutocompleteLocation"),
                                  TL("EditorWindowToolbarPresets"), TL("EditorWindowToolbarHelp")}));
    // The location commands must be reachable from the pasteboard menu, while the autocomplete
    // menu must not repeat them; copyLocationTags: stands for them in that second check.
    const auto pasteboard = selectors(*section->pasteboardMenu());
    for (const char* action : {"copyLocationTags:", "cutLocationTags:", "pasteLocationTags:", "copyCoordinates:",
                               "pasteIPTCLocationTags:", "importLocation:"})
        EXPECT_TRUE(holds(pasteboard, action)) << action;
    const auto autocomplete = selectors(*section->autocompleteMenu());
    EXPECT_TRUE(holds(autocomplete, "autocompleteUsingEXIFCoordinate:"));
    EXPECT_TRUE(holds(autocomplete, "autocompleteUsingIPTCAddress:"));
    EXPECT_FALSE(holds(autocomplete, "copyLocationTags:"));
    // The menus' items are the window's location actions, enabled by its own rules.
    QWidget* focus = section->view();
    // A pasteboard that holds only a title gives the paste command nothing to work with, so it has
    // to be disabled. Copy depends on the selection instead and stays enabled.
    ValidatedItem paste{"pasteLocationTags:"};
    TagPasteboard::shared().writeStringValueToPasteboard("XMP:Title: \"Harbour\"");
    EXPECT_FALSE(ActionRegistry::shared().validate(paste, focus));
    ValidatedItem copy{"copyLocationTags:"};
    EXPECT_TRUE(ActionRegistry::shared().validate(copy, focus));

    // Items with a button are listed by their action and the others by their identifier, which is
    // how the flexible space gets into the expected list.
    std::vector<std::string> touchBar;
    for (const DynamicTouchBarItem* item : section->dynamicTouchBar().displayedItems())
        touchBar.push_back(item->button() ? item->button()->action : item->identifier());
    EXPECT_EQ(touchBar, (std::vector<std::string>{"openFilesFromFinder:", "selectPreviousFile:", "selectNextFile:",
                                                  "saveAllEditedFiles:", DynamicTouchBar::flexibleSpaceIdentifier,
                                                  "toggleQuickLook:"}));
}

// Follows the first divider through three states: no sidebar, sidebar open, sidebar closed again.
// After both changes the stored ratio is checked under the map key, together with the tags
// section's key, which must not move.
TEST(EditorMapSection, TheSidebarCentresTheDividerInWhatItLeavesAndStoresTheRatioUnderTheMapKey) {
    // Written before the window exists and different from the map section's default of 0.5. A
    // section that read the wrong key would open with its divider at 30 percent, and one that
    // wrote to it would fail the later checks for 0.3.
    UserDefaultsKeys::tagsSectionFileViewSplitRatio().write(0.3);
    SectionWorld world;
    ASSERT_TRUE(world.opened);
    auto* section = &world.section();
    const int width = section->view()->width();
    ASSERT_GT(width, 600);
    // The splitter's handles take pixels away from the panes, so positions on screen are compared
    // with a slack of two handle widths.
    const int handle = section->splitView()->handleWidth();
    EXPECT_NEAR(world.firstDivider(), width * 0.5, 2 * handle) << "the map key's own default";

    world.world.files().setSelection({0});
    // The sidebar is opened by writing the stored setting alone; the section has to notice the
    // change itself. The wait asks for a visible container as well as a controller, because the
    // widths are measured next.
    UserDefaultsKeys::mapEditingSidebarState().write(EditingSidebarState::enabled);
    ASSERT_TRUE(
        pumpUntil([&] { return section->sidebarController() && section->sidebarContainerView()->isVisible(); }));
    EXPECT_EQ(section->currentSidebarController(), section->sidebarController());
    EXPECT_EQ(section->splitView()->count(), 3);
    // Lets pending layout work finish, so that the widths read below are the final ones.
    testsupport::pumpEvents();
    const int sidebar = section->sidebarContainerView()->width();
    EXPECT_GE(sidebar, section->sidebarController()->view()->minimumWidth());
    EXPECT_LT(sidebar, width / 2) << "the sidebar opens at its narrowest";
    // The files and the map share equally what the sidebar leaves. With a view 1000 wide and a
    // sidebar of 260, the divider belongs at (1000 - 260) * 0.5 = 370.
    const double centre = (width - sidebar) * 0.5;
    EXPECT_NEAR(world.firstDivider(), centre, 2 * handle);
    // The ratio is a share of the full width, not of the part beside the sidebar: 370 / 1000 =
    // 0.37 in the example above. It must match the formula almost exactly, whereas the divider on
    // screen has its slack.
    EXPECT_NEAR(UserDefaultsKeys::mapSectionFileViewSplitRatio().read(), centre / width, 1e-9);
    EXPECT_DOUBLE_EQ(UserDefaultsKeys::tagsSectionFileViewSplitRatio().read(), 0.3) << "the tags section's own";
    EXPECT_EQ(section->sidebarController()->coordinateDDdddddField()->text().toStdString(), "48.85830°, 2.29450°");
    testsupport::waitForBaseMap();
    testsupport::Screenshot::write(*world.world.window()->mainWindow(), "map-section-sidebar");

    UserDefaultsKeys::mapEditingSidebarState().write(EditingSidebarState::disabled);
    // Closing drops the controller and takes the third pane out of the splitter, but the container
    // can still be asked whether it is visible.
    ASSERT_TRUE(pumpUntil([&] { return !section->sidebarController(); }));
    EXPECT_EQ(section->splitView()->count(), 2);
    EXPECT_FALSE(section->sidebarContainerView()->isVisible());
    EXPECT_NEAR(world.firstDivider(), width * 0.5, 2 * handle);
    EXPECT_DOUBLE_EQ(UserDefaultsKeys::mapSectionFileViewSplitRatio().read(), 0.5);
    EXPECT_DOUBLE_EQ(UserDefaultsKeys::tagsSectionFileViewSplitRatio().read(), 0.3);
}

// Changes two independent settings in turn. The column setting must alter the list in place, and
// the view mode must swap the bar without losing the column setting.
TEST(EditorMapSection, TheFileBarFollowsTheViewModeAndTheListItsGPSColumnSetting) {
    SectionWorld world;
    ASSERT_TRUE(world.opened);
    auto* section = &world.section();
    const std::vector<std::string> withGPS{"FileThumbnailTableCellView", "FileSourceTableCellView",
                                           "FileGPSTableCellView", "FileSaveTableCellView"};
    const std::vector<std::string> withoutGPS{"FileThumbnailTableCellView", "FileSourceTableCellView",
                                              "FileSaveTableCellView"};
    EXPECT_EQ(world.columns(), withGPS);
    // Kept only to compare addresses after the column change: the same controller has to remain,
    // with new columns. It is not used once the view mode has changed.
    const EditorFileBarController* list = section->fileBarController();
    UserDefaultsKeys::mapSectionShowGPSInFileList().write(false);
    testsupport::pumpEvents();
    EXPECT_EQ(section->fileBarController(), list) << "the columns alone are rebuilt";
    EXPECT_EQ(world.columns(), withoutGPS);
    EXPECT_TRUE(UserDefaultsKeys::tagsSectionShowTagsInFileList().read()) << "the tags section's setting is its own";

    UserDefaultsKeys::mapSectionFileViewMode().write(FileViewModeUserChoice::grid);
    testsupport::pumpEvents();
    auto* grid = dynamic_cast<EditorFileGridBarController*>(section->fileBarController());
    // Stops the test before a null pointer is used. The cast can succeed only because SectionWorld
    // registered the grid bar.
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->view()->parentWidget(), section->fileContainerView());
    world.world.files().setSelection({0, 1});
    testsupport::waitForBaseMap();
    testsupport::Screenshot::write(*world.world.window()->mainWindow(), "map-section-grid");

    UserDefaultsKeys::mapSectionFileViewMode().write(FileViewModeUserChoice::list);
    // The GPS column was switched off before the grid appeared, so the list that comes back must
    // still lack it.
    testsupport::pumpEvents();
    EXPECT_EQ(world.columns(), withoutGPS) << "the list keeps the column setting";
    UserDefaultsKeys::mapSectionShowGPSInFileList().write(true);
    testsupport::pumpEvents();
    EXPECT_EQ(world.columns(), withGPS);
}

// The steps build on each other: the paste uses what the copy left on the pasteboard, and the cut
// must then replace that text. The general Edit menu selectors are used here, not the location
// ones.
TEST(EditorMapSection, EditCopyCutAndPasteMoveTheLocationTagsOfTheSelectedFiles) {
    SectionWorld world;
    ASSERT_TRUE(world.opened);
    world.world.files().deselectAllFiles();
    testsupport::pumpEvents();
    for (const char* action : {"copyContent:", "cutContent:", "pasteContent:"})
        EXPECT_FALSE(world.validates(action)) << action << " without a selection";

    world.world.files().setSelection({0});
    // Replaces whatever the shared pasteboard held, so the text found after the command can only
    // come from this copy.
    TagPasteboard::shared().writeStringValueToPasteboard("");
    ASSERT_TRUE(world.validates("copyContent:"));
    world.perform("copyContent:");
    const auto copied = TagPasteboard::shared().readStringValueFromPasteboard().value_or("");
    EXPECT_NE(copied.find("IPTC:City: \"Paris\""), std::string::npos) << copied;
    EXPECT_NE(copied.find("GPSLatitude"), std::string::npos) << copied;

    // The third file starts without a city, so finding Paris there shows that the paste wrote it.
    world.world.files().setSelection({2});
    ASSERT_TRUE(world.validates("pasteContent:"));
    world.perform("pasteContent:");
    EXPECT_EQ(world.city(2), "Paris");

    world.world.files().setSelection({1});
    world.perform("cutContent:");
    EXPECT_EQ(world.city(1), "");
    // The pasteboard held the Paris tags until now, so finding Bergen shows that the cut stored
    // the tags it removed.
    EXPECT_NE(TagPasteboard::shared().readStringValueFromPasteboard().value_or("").find("Bergen"), std::string::npos);
}

// Checks the zoom factors and the saved region first, then which selections enable the two
// commands that depend on pins.
TEST(EditorMapSection, TheZoomCommandsReachTheMapWhichSavesItsRegionAndFittingNeedsASelectedPin) {
    SectionWorld world;
    ASSERT_TRUE(world.opened);
    auto* section = &world.section();
    SyncRegionMapView* map = section->mapBarController()->mapView();
    ASSERT_TRUE(map);
    // The span shown follows the map's size: it fills its pane before the spans are compared.
    const QWidget* pane = section->mapBarController()->mapContainerView();
    ASSERT_TRUE(
        pumpUntil([&] { return map->parentWidget() == pane && map->isVisible() && map->size() == pane->size(); }));
    auto& defaults = *platform::UserDefaults::standard();
    struct Case {
        const char* action;
        double factor;
    };
    // Zooming in leaves a quarter of the span and zooming out multiplies it by four. From a
    // longitude span of 40, the first case expects 10 with a tolerance of 0.2, and the second
    // starts from the region the first one left and expects about 40 again.
    for (const auto& [action, factor] : {Case{"mapZoomIn:", 0.25}, Case{"mapZoomOut:", 4}}) {
        ASSERT_TRUE(world.validates(action)) << action;
        const MapRegion before = map->region();
        world.perform(action);
        // The span is fitted to the map again: the factor, give or take the stretch of the projection.
        EXPECT_NEAR(map->region().span.longitudeDelta, before.span.longitudeDelta * factor,
                    before.span.longitudeDelta * factor * 0.02)
            << action;
        EXPECT_NEAR(map->region().center.longitude, before.center.longitude, 1e-6) << action;
        // Compared without a tolerance, because the saved number has to be the very one the map
        // reports after fitting, not the one that was asked for.
        EXPECT_EQ(defaults.doubleForKey("EditorMapBarControllerMapCenterLongitudeDelta"),
                  map->region().span.longitudeDelta)
            << action << ": the region is saved";
    }
    EXPECT_FALSE(world.validates("mapRotate:")) << "no other map command";

    // Fitting and centring need a pin of a selected file.
    auto& bar = *section->mapBarController();
    // File 2 has no position, so alone it gives no pin. Adding file 0 is enough to enable both
    // commands, which shows that one placed file in the selection suffices. The sizes 1, 2 and 0
    // tell the cases apart in the messages.
    for (const auto& [selection, placed] :
         {std::pair{platform::IndexSet{2}, false}, std::pair{platform::IndexSet{0, 2}, true},
          std::pair{platform::IndexSet{}, false}}) {
        world.world.files().setSelection(selection);
        // The pins are reloaded after the selection changes, and asking earlier could get the
        // answer for the previous selection.
        ASSERT_TRUE(pumpUntil([&] { return !bar.isReloadingAnnotations(); }));
        EXPECT_EQ(world.validates("mapZoomToFit:"), placed) << selection.size();
        EXPECT_EQ(world.validates("mapCenterSelection:"), placed) << selection.size();
        EXPECT_TRUE(world.validates("mapZoomIn:"));
    }
}

// Live resizing can start from the divider or from the window. Both ways must set and clear the
// same flag on the map bar, and the end of a divider drag must also store the ratio.
TEST(EditorMapSection, DividerDragsAndWindowResizesSetTheMapAsideAndStoreTheRatio) {
    SectionWorld world;
    ASSERT_TRUE(world.opened);
    auto* section = &world.section();
    auto& centre = platform::NotificationCenter::defaultCenter();
    const int width = section->view()->width();
    // QSplitter does not report sizes set from code as a drag, so the two tracker notifications
    // are posted by hand around the checks. The second pane gets the remainder of the division, so
    // the sizes add up to the full width.
    section->splitView()->setSizes({width / 4, width - width / 4});
    centre.post(SplitViewTracker::willStartResizingNotification(), section->splitView());
    EXPECT_TRUE(section->mapBarController()->isLiveResizing());
    centre.post(SplitViewTracker::didEndResizingNotification(), section->splitView());
    EXPECT_FALSE(section->mapBarController()->isLiveResizing());
    // The expected ratio comes from where the divider really landed, since the handle keeps it
    // from being exactly a quarter. The cast avoids an integer division, which would give 0.
    EXPECT_NEAR(UserDefaultsKeys::mapSectionFileViewSplitRatio().read(),
                static_cast<double>(world.firstDivider()) / width, 1e-9);

    section->windowWillStartLiveResize();
    EXPECT_TRUE(section->mapBarController()->isLiveResizing());
    section->windowDidEndLiveResize();
    EXPECT_FALSE(section->mapBarController()->isLiveResizing());
}

} // namespace

/*
 * Opens real editor windows on small JPEG files and checks the tags section: its file bar, its
 * split view, its titles and its edit commands. Most tests write a user setting and pump events
 * until the section has followed it, then read the widgets or the stored setting back. Settings
 * that decide how the section first appears are written before the window is opened. Bars that
 * would need real content are supplied through factories, which the world object clears again when
 * it is destroyed.
 */
#include "TagsWorld.hpp"

#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Lumora/EditorWindow/EditorFileBars.hpp"
#include "Lumora/EditorWindow/EditorFileListBarController.hpp"
#include "Lumora/EditorWindow/EditorSections.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/SharedViews/FileItemTableCellView.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/TagInspector/TagValueTableView.hpp"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QSplitter>
#include <QVBoxLayout>

#include <cmath>

namespace {

using tagstest::TagsWorld;
using testsupport::pumpUntil;

// A grid bar that shows nothing.
class FakeGridBar : public EditorFileBarController {
public:
    // The base class needs the section it belongs to, which the factory passes on.
    explicit FakeGridBar(EditorViewController& section)
        : EditorFileBarController(section) {}

protected:
    QWidget* loadBarView() override { return new QLabel("Grid"); }
};

// The sidebar: a view of a fixed width.
class FakeSidebar : public EditorBarController {
public:
    // A known width lets the tests work out where the divider has to be.
    static constexpr int width = 260;
    using EditorBarController::EditorBarController;

protected:
    QWidget* loadBarView() override {
        auto* view = new QLabel("Sidebar");
        // Fixing the width keeps the splitter from stretching or shrinking this pane, whatever
        // sizes it gives the others.
        view->setFixedWidth(width);
        return view;
    }
};

// Lists the column identifiers in table order. With no file bar, or one that is not a list, the
// cast gives null and the result is empty.
std::vector<std::string> columns(const EditorTagsViewController& section) {
    std::vector<std::string> identifiers;
    if (const auto* bar = dynamic_cast<const EditorFileListBarController*>(section.fileBarController()))
        for (const FileItemTableCellView* type : bar->tableCellTypes())
            identifiers.push_back(type->defaultIdentifier());
    return identifiers;
}

// Each entry is a file name with the arguments that write its tags. The two files differ in both
// tags, so their rows can be told apart.
const tagstest::JpegSpecs twoFiles = {{"harbour.jpg", {"-EXIF:Make=Canon", "-IPTC:Headline=Harbour at dawn"}},
                                      {"market.jpg", {"-EXIF:Make=Nikon", "-IPTC:Headline=Market day"}}};

// The file pane is the leftmost one, so its width is also the position of the first divider.
int firstDivider(const EditorTagsViewController& section) {
    return section.fileContainerView()->width();
}

TEST(TagsSection, TheFileBarFollowsTheViewModeAndItsColumnsTheirSetting) {
    // The factory below refers to this counter, so it must outlive the registration. It is
    // declared before the world, whose destructor removes the factory first.
    int grids = 0;
    EditorFileBars::registerFactory(FileViewModeUserChoice::grid, [&grids](EditorViewController& section) {
        ++grids;
        return std::static_pointer_cast<EditorFileBarController>(EditorBarController::make<FakeGridBar>(section));
    });
    // Written before the window exists, so the section starts with the list.
    UserDefaultsKeys::tagsSectionFileViewMode().write(FileViewModeUserChoice::list);
    TagsWorld world;
    ASSERT_TRUE(world.open(twoFiles));
    auto& section = world.section();
    const std::vector<std::string> all = {"FileThumbnailTableCellView", "FileSourceTableCellView",
                                          "FileOrginalTagsTableCellView", "FileEditedTagsTableCellView",
                                          "FileSaveTableCellView"};
    EXPECT_EQ(columns(section), all);
    ASSERT_TRUE(section.fileBarController());
    EXPECT_EQ(section.fileBarController()->view()->parentWidget(), section.fileContainerView());

    // Kept to compare addresses later: the same pointer shows that the bar survived and only its
    // columns changed.
    const EditorFileBarController* listBar = section.fileBarController();
    UserDefaultsKeys::tagsSectionShowTagsInFileList().write(false);
    testsupport::pumpEvents();
    EXPECT_EQ(section.fileBarController(), listBar) << "the columns alone are rebuilt";
    // Of the five columns, the two that show original and edited tags are gone; the others keep
    // their order.
    EXPECT_EQ(columns(section), (std::vector<std::string>{"FileThumbnailTableCellView", "FileSourceTableCellView",
                                                          "FileSaveTableCellView"}));
    UserDefaultsKeys::tagsSectionShowTagsInFileList().write(true);
    testsupport::pumpEvents();
    EXPECT_EQ(columns(section), all);

    UserDefaultsKeys::tagsSectionFileViewMode().write(FileViewModeUserChoice::grid);
    testsupport::pumpEvents();
    EXPECT_EQ(grids, 1);
    EXPECT_TRUE(dynamic_cast<FakeGridBar*>(section.fileBarController()));
    EXPECT_EQ(section.fileBarController()->view()->parentWidget(), section.fileContainerView());
    // Changing the column setting while the grid is shown must leave the grid in place, yet the
    // new value has to be used once the list returns.
    UserDefaultsKeys::tagsSectionShowTagsInFileList().write(false);
    testsupport::pumpEvents();
    EXPECT_TRUE(dynamic_cast<FakeGridBar*>(section.fileBarController())) << "a grid has no columns";

    UserDefaultsKeys::tagsSectionFileViewMode().write(FileViewModeUserChoice::list);
    testsupport::pumpEvents();
    // Still 1: neither the column setting nor the way back to the list called the grid factory
    // again.
    EXPECT_EQ(grids, 1);
    // The new list has three columns, as the setting was turned off while the grid was up.
    EXPECT_EQ(columns(section), (std::vector<std::string>{"FileThumbnailTableCellView", "FileSourceTableCellView",
                                                          "FileSaveTableCellView"}));
}

TEST(TagsSection, TheDividerIsCentredInTheWidthTheSidebarLeavesAndItsRatioStored) {
    EditorTagsViewController::setSidebarFactory(
        [](EditorViewController& section) { return EditorBarController::make<FakeSidebar>(section); });
    TagsWorld world;
    ASSERT_TRUE(world.open(twoFiles));
    auto& section = world.section();
    const int width = section.view()->width();
    // Wide enough that more than 340 pixels remain for the file and tag panes beside the sidebar.
    ASSERT_GT(width, 600);
    // The handles take some pixels from the panes, so positions are compared with a tolerance of
    // two handle widths.
    const int handle = section.splitView()->handleWidth();

    UserDefaultsKeys::tagEditingSidebarState().write(EditingSidebarState::enabled);
    ASSERT_TRUE(
        pumpUntil([&] { return section.currentSidebarController() && section.sidebarContainerView()->isVisible(); }));
    EXPECT_EQ(section.splitView()->count(), 3);
    // The sidebar can be visible before it has its full width, and the divider is only meaningful
    // after that.
    ASSERT_TRUE(pumpUntil([&] { return section.sidebarContainerView()->width() == FakeSidebar::width; }));
    // With a width of 1000, the sidebar leaves 740 and the centre lies at 370.
    const double centre = (width - FakeSidebar::width) * 0.5;
    EXPECT_NEAR(firstDivider(section), centre, 2 * handle);
    // The ratio refers to the whole width, not to what the sidebar leaves: 370 of 1000 is stored
    // as 0.37. The tolerance is tiny because the value comes from the calculation and not from
    // rounded pixels.
    EXPECT_NEAR(UserDefaultsKeys::tagsSectionFileViewSplitRatio().read(), centre / width, 1e-9);
    EXPECT_NEAR(section.tagContainerView()->width(), firstDivider(section), 2 * handle)
        << "the file bar and the tag bar share the rest";
    testsupport::Screenshot::write(*world.window().mainWindow(), "tags-section-sidebar");

    UserDefaultsKeys::tagEditingSidebarState().write(EditingSidebarState::disabled);
    ASSERT_TRUE(pumpUntil([&] { return !section.currentSidebarController(); }));
    EXPECT_EQ(section.splitView()->count(), 2);
    EXPECT_FALSE(section.sidebarContainerView()->isVisible());
    // Without the sidebar the centre moves back to half of the full width, and the stored ratio
    // becomes 0.5 again.
    EXPECT_NEAR(firstDivider(section), width * 0.5, 2 * handle);
    EXPECT_DOUBLE_EQ(UserDefaultsKeys::tagsSectionFileViewSplitRatio().read(), 0.5);
}

TEST(TagsSection, AStoredRatioPutsTheDividerThereWhenTheSectionAppears) {
    // Has to be written before the window opens, because it is read when the section appears.
    UserDefaultsKeys::tagsSectionFileViewSplitRatio().write(0.3);
    TagsWorld world;
    ASSERT_TRUE(world.open(twoFiles));
    auto& section = world.section();
    const int width = section.view()->width();
    // The layout settles over several events, so this waits. A pane width is a whole number of
    // pixels, hence the margin of one.
    EXPECT_TRUE(pumpUntil([&] { return std::abs(firstDivider(section) - 0.3 * width) <= 1; }))
        << firstDivider(section) << " of " << width;

    // A split drag's end stores the ratio it left.
    section.splitView()->setSizes({width / 2, width / 2});
    // Setting sizes from code is not a drag, so the store is called by hand. The two halves leave
    // no room for the handle and the splitter adjusts them, which is why the check uses the actual
    // width and not 0.5.
    section.saveSplitRatio();
    EXPECT_NEAR(UserDefaultsKeys::tagsSectionFileViewSplitRatio().read(),
                static_cast<double>(firstDivider(section)) / width, 1e-9);
}

TEST(TagsSection, TitlesTheWindowWithTheNumberOfFiles) {
    TagsWorld world;
    // A section made directly, before any file is opened, gives the titles for zero files.
    auto empty = EditorViewController::make<EditorTagsViewController>(world.editor().window());
    EXPECT_EQ(empty->windowSubtitle(), TL("EditorMetadataWindowSubtitle", 0));
    EXPECT_EQ(empty->windowSubtitle(), "Files: 0");
    EXPECT_EQ(empty->windowTitle(), "Lumora");
    EXPECT_EQ(empty->windowTitleVisibility(), EditorViewController::TitleVisibility::hidden);

    ASSERT_TRUE(world.open(twoFiles));
    // With nothing selected the subtitle still says 2, so it counts the open files and not the
    // selection.
    world.files().deselectAllFiles();
    ASSERT_TRUE(world.waitForTable());
    EXPECT_EQ(world.window().subtitle(), "Files: 2") << "selected or not";
}

TEST(TagsSection, SendsCopyCutAndPasteToTheWindowWithoutSender) {
    TagsWorld world;
    ASSERT_TRUE(world.open(twoFiles));
    auto& window = world.window();
    std::vector<std::pair<std::string, QObject*>> sent;
    // The selector is captured by value because the loop variable ends with each turn, while the
    // list is shared by reference. The second function always enables the action, so validation
    // cannot hold a command back.
    for (const Selector selector : {"copySelectedTableValue:", "cutSelectedTableValue:", "pasteSelectedTableValue:"})
        window.responder()->addAction(
            selector, [&sent, selector](QObject* sender) { sent.emplace_back(selector, sender); },
            [](ValidatedItem&) { return true; });
    auto& section = world.section();
    section.copySectionContent();
    section.cutSectionContent();
    section.pasteSectionContent();
    // Both the order and the null sender are compared, so a command that passed the section as
    // sender would fail.
    EXPECT_EQ(sent, (std::vector<std::pair<std::string, QObject*>>{{"copySelectedTableValue:", nullptr},
                                                                   {"cutSelectedTableValue:", nullptr},
                                                                   {"pasteSelectedTableValue:", nullptr}}));
    EXPECT_EQ(section.canCopyContent(), window.canCopyTableValue());
}

TEST(TagsSection, ShowsTheTagsOfTheSelectedFiles) {
    TagsWorld world;
    ASSERT_TRUE(world.open(twoFiles));
    // Only the first file is selected, so the table shows the tags of harbour.jpg.
    ASSERT_TRUE(world.selectFiles({0}));
    auto& table = world.table();
    world.click(*world.row(TagName("EXIF", "Make")));
    // A click reaches the table's content later, through events. The selection must be there
    // before the wait for the table, or that wait could succeed on the old content.
    ASSERT_TRUE(pumpUntil([&] { return !world.window().tagValueTable()->content()->selection.empty(); }));
    ASSERT_TRUE(world.waitForTable());
    table.setFocus();
    // The click may have scrolled the table to reach its row; the picture should begin at the
    // first row.
    table.scrollToTop();
    testsupport::pumpEvents();
    testsupport::Screenshot::write(*world.window().mainWindow(), "tags-section");
}

} // namespace

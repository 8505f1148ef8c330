/*
 * Opens a real editor window on JPEGs written for the test and checks how its tags section answers
 * to user defaults, to the sidebar and to the file selection. Tests that watch the bars register
 * fakes before they construct the TagsWorld, so that the section finds them when it opens. A
 * setting is written through UserDefaultsKeys, the event loop is pumped, and only then are the
 * section's controllers and views looked at. The sizes come from the splitter on screen, so they
 * are compared with a tolerance, while the stored ratio is compared almost exactly.
 */
#include "TagsWorld.hpp"

#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Lumora/EditorWindow/EditorSections.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Shell/TL.hpp"
#include "Lumora/Shell/UserDefaultsKeys.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/TagInspector/TagValueTableView.hpp"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QSplitter>
#include <QVBoxLayout>

#include <cmath>

namespace {

using tagstest::TagsWorld;
using testsupport::pumpUntil;

// A file bar listing the window's file names, in the mode it was made for.
class FakeFileBar : public EditorBarController {
public:
    FakeFileBar(EditorViewController& section, FileViewModeUserChoice mode)
        : EditorBarController(section)
        , mode(mode) {}
    // Constant for the life of the bar, so a change of the view mode can only show up as a new
    // bar. The first test reads it to learn which bar the section holds now.
    const FileViewModeUserChoice mode;

protected:
    // The names are read once, when the view is loaded; the list does not follow later changes of
    // the window's files.
    QWidget* loadBarView() override {
        auto* list = new QListWidget;
        for (const auto& file : metadataFileList()->files())
            list->addItem(QString::fromStdString(file->filename()));
        return list;
    }
};

// The sidebar: a view of a fixed width.
class FakeSidebar : public EditorBarController {
public:
    // The divider test waits for the container to be exactly this wide and subtracts the same
    // number from the section's width, so both sides of the calculation use this constant.
    static constexpr int width = 260;
    using EditorBarController::EditorBarController;

protected:
    QWidget* loadBarView() override {
        auto* view = new QLabel("Sidebar");
        view->setFixedWidth(width);
        return view;
    }
};

// Records what the section asks of its file bar hooks. The hooks keep a pointer to the spy, so a
// test declares it before its TagsWorld: the world is then destroyed first and undoes the
// registration while the spy still exists.
struct FileBarsSpy {
    // One entry for each bar the section had made, in order, so its size tells whether a setting
    // led to a new bar or left the present one in place.
    std::vector<FileViewModeUserChoice> made;
    // The flag of each request to set up the tag columns, in order; a new bar gets such a request
    // as well.
    std::vector<bool> columns;

    void install() {
        EditorTagsViewController::setFileBars(
            {[this](EditorViewController& section,
                    FileViewModeUserChoice mode) -> std::shared_ptr<EditorBarController> {
                 made.push_back(mode);
                 return EditorBarController::make<FakeFileBar>(section, mode);
             },
             [this](EditorBarController&, bool showsTagColumns) { columns.push_back(showsTagColumns); },
             [](EditorBarController&) { return std::optional<std::size_t>(); }});
    }
};

const tagstest::JpegSpecs twoFiles = {{"harbour.jpg", {"-EXIF:Make=Canon", "-IPTC:Headline=Harbour at dawn"}},
                                      {"market.jpg", {"-EXIF:Make=Nikon", "-IPTC:Headline=Market day"}}};

// The file container is the leftmost pane and starts at the section's edge, so its width is also
// the position of the first divider.
int firstDivider(const EditorTagsViewController& section) {
    return section.fileContainerView()->width();
}

TEST(TagsSection, TheFileBarFollowsTheViewModeAndItsColumnsTheirSetting) {
    FileBarsSpy spy;
    spy.install();
    TagsWorld world;
    ASSERT_TRUE(world.open(twoFiles));
    // With no setting written, opening makes a single bar, in grid mode, and sets its columns
    // once, with tags shown.
    EXPECT_EQ(spy.made, std::vector{FileViewModeUserChoice::grid});
    EXPECT_EQ(spy.columns, std::vector{true});
    auto& section = world.section();
    ASSERT_TRUE(section.fileBarController());
    EXPECT_EQ(section.fileBarController()->view()->parentWidget(), section.fileContainerView());

    // The column setting reaches the bar that is already there: columns grows to two entries while
    // made stays at one.
    UserDefaultsKeys::tagsSectionShowTagsInFileList().write(false);
    testsupport::pumpEvents();
    EXPECT_EQ(spy.made.size(), 1u) << "the columns alone are rebuilt";
    EXPECT_EQ(spy.columns, (std::vector{true, false}));

    // A new mode needs a new bar, and that bar has to be told the column setting again. This is
    // why a second false follows, although the setting itself has not changed since the step
    // before.
    UserDefaultsKeys::tagsSectionFileViewMode().write(FileViewModeUserChoice::list);
    testsupport::pumpEvents();
    EXPECT_EQ(spy.made, (std::vector{FileViewModeUserChoice::grid, FileViewModeUserChoice::list}));
    EXPECT_EQ(spy.columns, (std::vector{true, false, false}));
    EXPECT_EQ(dynamic_cast<FakeFileBar*>(section.fileBarController())->mode, FileViewModeUserChoice::list);

    UserDefaultsKeys::generalUserChoiceGPSFormat().write(GPSFormatGeneralUserChoice::formatISO6709);
    testsupport::pumpEvents();
    EXPECT_EQ(spy.made.size(), 2u) << "other settings change nothing";
    EXPECT_EQ(spy.columns.size(), 3u);
}

TEST(TagsSection, TheDividerIsCentredInTheWidthTheSidebarLeavesAndItsRatioStored) {
    FileBarsSpy spy;
    spy.install();
    // Registered before the world is built, like the file bars, so that the section has a sidebar
    // to make once the state is enabled.
    EditorTagsViewController::setSidebarFactory(
        [](EditorViewController& section) { return EditorBarController::make<FakeSidebar>(section); });
    TagsWorld world;
    ASSERT_TRUE(world.open(twoFiles));
    auto& section = world.section();
    const int width = section.view()->width();
    // A window wider than 600 leaves more than 340 beside the sidebar of 260, so each bar still
    // gets about 170 and the panes are not squeezed out of the expected split.
    ASSERT_GT(width, 600);
    const int handle = section.splitView()->handleWidth();

    UserDefaultsKeys::tagEditingSidebarState().write(EditingSidebarState::enabled);
    ASSERT_TRUE(
        pumpUntil([&] { return section.currentSidebarController() && section.sidebarContainerView()->isVisible(); }));
    EXPECT_EQ(section.splitView()->count(), 3);
    ASSERT_TRUE(pumpUntil([&] { return section.sidebarContainerView()->width() == FakeSidebar::width; }));
    // The divider halves what the sidebar leaves, but the stored ratio is taken over the whole
    // width. In a section 1000 wide the divider goes to (1000 - 260) * 0.5 = 370 and the ratio
    // becomes 0.37, not 0.5.
    const double centre = (width - FakeSidebar::width) * 0.5;
    // The handles between the panes take their own share of the width, hence the tolerance of two
    // handle widths; the ratio below is computed from the ideal centre and needs none.
    EXPECT_NEAR(firstDivider(section), centre, 2 * handle);
    EXPECT_NEAR(UserDefaultsKeys::tagsSectionFileViewSplitRatio().read(), centre / width, 1e-9);
    EXPECT_NEAR(section.tagContainerView()->width(), firstDivider(section), 2 * handle)
        << "the file bar and the tag bar share the rest";
    testsupport::Screenshot::write(*world.window().mainWindow(), "tags-section-sidebar");

    // Without the sidebar its pane leaves the splitter, the divider returns to the middle of the
    // full width and the ratio is stored anew as 0.5.
    UserDefaultsKeys::tagEditingSidebarState().write(EditingSidebarState::disabled);
    ASSERT_TRUE(pumpUntil([&] { return !section.currentSidebarController(); }));
    EXPECT_EQ(section.splitView()->count(), 2);
    EXPECT_FALSE(section.sidebarContainerView()->isVisible());
    EXPECT_NEAR(firstDivider(section), width * 0.5, 2 * handle);
    EXPECT_DOUBLE_EQ(UserDefaultsKeys::tagsSectionFileViewSplitRatio().read(), 0.5);
}

TEST(TagsSection, AStoredRatioPutsTheDividerThereWhenTheSectionAppears) {
    // Written before the window exists, because the section takes the ratio when it appears. In a
    // section 1000 wide the divider has to settle within a pixel of 300.
    UserDefaultsKeys::tagsSectionFileViewSplitRatio().write(0.3);
    TagsWorld world;
    ASSERT_TRUE(world.open(twoFiles));
    auto& section = world.section();
    const int width = section.view()->width();
    EXPECT_TRUE(pumpUntil([&] { return std::abs(firstDivider(section) - 0.3 * width) <= 1; }))
        << firstDivider(section) << " of " << width;

    // A split drag's end stores the ratio it left.
    section.splitView()->setSizes({width / 2, width / 2});
    // QSplitter reports only moves made by the user, not those of setSizes, so the end of the drag
    // is played by this direct call.
    section.saveSplitRatio();
    // Compared with the width the splitter really gave, since the handle and whole pixels can move
    // it away from width / 2.
    EXPECT_NEAR(UserDefaultsKeys::tagsSectionFileViewSplitRatio().read(),
                static_cast<double>(firstDivider(section)) / width, 1e-9);
}

TEST(TagsSection, TitlesTheWindowWithTheNumberOfFiles) {
    TagsWorld world;
    // A second controller made on the window before any file is opened, to get the title for an
    // empty list.
    auto empty = EditorViewController::make<EditorTagsViewController>(world.editor().window());
    EXPECT_EQ(empty->windowSubtitle(), TL("EditorMetadataWindowSubtitle", 0));
    EXPECT_EQ(empty->windowSubtitle(), "Files: 0");
    EXPECT_EQ(empty->windowTitle(), "Lumora");
    EXPECT_EQ(empty->windowTitleVisibility(), EditorViewController::TitleVisibility::hidden);

    ASSERT_TRUE(world.open(twoFiles));
    // The subtitle counts the files of the list rather than the selection, so it has to stay at
    // two with nothing selected.
    world.files().deselectAllFiles();
    ASSERT_TRUE(world.waitForTable());
    EXPECT_EQ(world.window().subtitle(), "Files: 2") << "selected or not";
}

TEST(TagsSection, KeepsTheToolbarRowOfTheTagsSectionAndSendsCopyCutAndPasteWithoutSender) {
    std::vector<std::string> placeholderRow;
    {
        // This window lives only inside the block. Its toolbar row is kept as plain strings, which
        // can still be compared after the window is gone.
        editortest::EditorWorld placeholder;
        ASSERT_TRUE(placeholder.openJpegs({"one.jpg"}));
        placeholder.window()->switchToTagsSection();
        ASSERT_TRUE(placeholder.waitForSection(EditorContentSection::tags));
        placeholderRow = editortest::toolbarItems(*placeholder.window());
    }
    TagsWorld world;
    ASSERT_TRUE(world.open(twoFiles));
    EXPECT_EQ(editortest::toolbarItems(world.window()), placeholderRow);

    auto& window = world.window();
    std::vector<std::pair<std::string, QObject*>> sent;
    for (const Selector selector : {"copySelectedTableValue:", "cutSelectedTableValue:", "pasteSelectedTableValue:"})
        window.responder()->addAction(
            selector, [&sent, selector](QObject* sender) { sent.emplace_back(selector, sender); },
            [](ValidatedItem&) { return true; });
    auto& section = world.section();
    section.copySectionContent();
    section.cutSectionContent();
    section.pasteSectionContent();
    // The three calls arrive in the order they were made, each with a null sender.
    EXPECT_EQ(sent, (std::vector<std::pair<std::string, QObject*>>{{"copySelectedTableValue:", nullptr},
                                                                   {"cutSelectedTableValue:", nullptr},
                                                                   {"pasteSelectedTableValue:", nullptr}}));
    // Only the agreement of section and window is checked, whichever answer they give.
    EXPECT_EQ(section.canCopyContent(), window.canCopyTableValue());
}

TEST(TagsSection, ShowsTheTagsOfTheSelectedFiles) {
    FileBarsSpy spy;
    spy.install();
    TagsWorld world;
    ASSERT_TRUE(world.open(twoFiles));
    ASSERT_TRUE(world.selectFiles({0}));
    auto& table = world.table();
    const int headlineRow = *world.row(TagName("IPTC", "Headline"));
    world.click(headlineRow);
    // The click travels to the window's table first and to the view later: wait until the
    // selection is in the content, then until the bar has applied that content.
    ASSERT_TRUE(pumpUntil([&] { return !world.window().tagValueTable()->content()->selection.empty(); }));
    ASSERT_TRUE(world.waitForTable());
    table.setFocus();
    // Scrolled only after the table has settled, so that the picture shows the selected row in the
    // middle.
    table.scrollTo(table.model()->index(headlineRow, 0), QAbstractItemView::PositionAtCenter);
    testsupport::pumpEvents();
    testsupport::Screenshot::write(*world.window().mainWindow(), "tags-section");
}

} // namespace

/*
 * Drives the thumbnail grid as a user would and checks its sizes, zoom, selection, drops, pins,
 * loading, keys and tool tips. Tests build an editor world with files, put a grid bar or a bare
 * grid over them, then act through the slider, keys, mouse or selection and compare the grid with
 * the window's file list. Painting makes the grid ask for thumbnails and a queue makes them, so
 * the loading tests repaint and poll with `pumpUntil` before they measure. Several effects arrive
 * only on a later event loop turn, and a check made straight after the action can therefore differ
 * from one made after pumping.
 */
#include "EditorWorld.hpp"
#include "FileFixtures.hpp"
#include "ThumbnailFixtures.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Location.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/EditorWindow/EditorFileBars.hpp"
#include "Lumora/EditorWindow/EditorFileGridBarController.hpp"
#include "Lumora/EditorWindow/EditorPreviewViewController.hpp"
#include "Lumora/EditorWindow/EditorTagsViewController.hpp"
#include "Lumora/FileBrowser/FileCollectionView.hpp"
#include "Lumora/FileBrowser/FileCollectionViewItem.hpp"
#include "Lumora/FileBrowser/FileThumbnailTableCellView.hpp"
#include "Lumora/FileBrowser/FileThumbnailer.hpp"
#include "Lumora/FileBrowser/GridSliderView.hpp"
#include "Lumora/FileBrowser/MetadataFileTableModel.hpp"
#include "Lumora/Kestrel/Views/CurrentEvent.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/RowDragArchive.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Support/Gate.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>

#include <QApplication>
#include <QHelpEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QToolTip>
#include <QUrl>

namespace {

using editortest::EditorWorld;
using Mode = EditorFileGridBarController::SizeMode;
using testsupport::pumpUntil;

// Pins the size arithmetic for 800 points without any widget. The expected values fit a column
// count of 7 - 6 * zoom: 0.5 gives 4, 0 gives 7, 1 gives 1, and 0.8 gives 2.2, which settled mode
// turns into 2 whole columns while sliding keeps the fraction. Each height is three quarters of
// the width plus 14, as in 198.4 * 0.75 + 14 = 162.8.
TEST(FileGrid, ItemSizesFollowTheZoomTheWidthAndTheMode) {
    struct Case {
        double zoom;
        Mode mode;
        double width;
        double height;
    };
    // In the settled and sliding rows the gaps take 2.1 points between columns and 0.1 once, so
    // four columns give (800 - 6.4) / 4 = 198.4. Live resizing at zoom 0.8 divides 798 by 2.5
    // instead, giving 319.2. The last row shows that a zoom above 1 is clamped, since 1.5 gives
    // the same size as 1.0.
    const std::vector<Case> cases = {
        {0.5, Mode::settled, 198.4, 162.8},       // 4 columns
        {0.8, Mode::settled, 398.9, 313.175},     // 2 columns
        {0.8, Mode::liveResizing, 319.2, 253.4},  // 2 columns and half a column of slack
        {0.8, Mode::sliding, 362.4455, 285.834},  // 2.2 columns
        {0.0, Mode::settled, 112.4714, 98.3536},  // 7 columns
        {1.0, Mode::settled, 799.9, 613.925},     // 1 column
        {1.5, Mode::sliding, 799.9, 613.925},
    };
    for (const Case& expected : cases) {
        const QSizeF size = EditorFileGridBarController::itemSize(expected.zoom, 800, expected.mode);
        EXPECT_NEAR(size.width(), expected.width, 0.001) << expected.zoom << " " << static_cast<int>(expected.mode);
        EXPECT_NEAR(size.height(), expected.height, 0.001) << expected.zoom << " " << static_cast<int>(expected.mode);
    }
}

// Each callback appends to `sent`, so one vector records both which action ran and in what order.
// The click entry also carries the value read inside the callback, which shows that the slider
// already holds its new value when the action is sent.
TEST(FileGrid, TheSliderStepsByAFifthAndReportsTheThreePhasesOfADrag) {
    GridSliderView slider;
    EXPECT_EQ(slider.sizeHint(), QSize(60, 24));
    std::vector<std::string> sent;
    slider.clickAction = [&](GridSliderView& view) { sent.push_back("click " + std::to_string(view.value())); };
    slider.slideStartAction = [&](GridSliderView&) { sent.push_back("start"); };
    slider.slideContinueAction = [&](GridSliderView&) { sent.push_back("continue"); };
    slider.slideStopAction = [&](GridSliderView&) { sent.push_back("stop"); };

    // `setValue` is silent: neither 0.9 nor 0.1 appears in `sent`. The step from 0.9 stops at 1.0
    // and the one from 0.1 at 0.0, and both are compared exactly, so the clamped ends must not
    // carry rounding error.
    slider.setValue(0.9);
    slider.zoomIn();
    EXPECT_EQ(slider.value(), 1.0);
    slider.zoomIn();
    slider.setValue(0.1);
    slider.zoomOut();
    EXPECT_EQ(slider.value(), 0.0);
    EXPECT_EQ(sent, (std::vector<std::string>{"click 1.000000", "click 0.000000"})) << "a step at an end sends nothing";

    sent.clear();
    QSlider& knob = *slider.slider();
    // Pressing the knob sends the start, each position set while it is down sends a continue, and
    // releasing it sends the stop. No click may appear among them. The knob counts in thousandths
    // of the zoom, so position 650 reads back as 0.65.
    knob.setSliderDown(true);
    for (int position : {200, 400, 650})
        knob.setSliderPosition(position);
    knob.setSliderDown(false);
    EXPECT_EQ(sent, (std::vector<std::string>{"start", "continue", "continue", "continue", "stop"}));
    EXPECT_DOUBLE_EQ(slider.value(), 0.65);

    // Every other change of the knob is a step.
    sent.clear();
    // With the knob not held down, a change counts as a click. The arrow key moves it by a tenth,
    // from 0.65 to 0.75.
    QTest::keyClick(&knob, Qt::Key_Right);
    EXPECT_EQ(sent, (std::vector<std::string>{"click 0.750000"}));
    slider.resize(200, 24);
    slider.show();
    // The point lies 2 pixels from the left end, below the knob at 0.75, so the value must fall.
    // How far it falls depends on the widget style, and the expected entry is therefore built from
    // the value the slider reports. The size of 2 counts the key's entry from before plus exactly
    // one for this click.
    QTest::mouseClick(&knob, Qt::LeftButton, Qt::NoModifier, QPoint(2, knob.height() / 2));
    ASSERT_EQ(sent.size(), 2u) << "a click on the track";
    EXPECT_LT(slider.value(), 0.75);
    EXPECT_EQ(sent.back(), "click " + std::to_string(slider.value()));
}

/// A grid bar over a window's files, 800 points of items wide.
class GridBar : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so tests may rely on exactly six
    // files in rows 0 to 5. The call to `view()` comes before any bar is made on the section.
    void SetUp() override {
        ASSERT_TRUE(world.openJpegs({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg"}));
        section = EditorViewController::make<EditorPreviewViewController>(world.window());
        section->view();
    }

    // Makes a new bar on the fixture's section and resizes its view until the items have exactly
    // 800 points, the width that the expected sizes in these tests are computed for. A test may
    // call it again after switching the window's section, because the zoom a bar starts with
    // follows the window's current section and not the controller it was made on.
    std::shared_ptr<EditorFileGridBarController> makeBar() {
        auto bar = EditorBarController::make<EditorFileGridBarController>(*section);
        QWidget* view = bar->view();
        view->resize(800, 600);
        view->show();
        FileCollectionView& grid = *bar->fileCollectionView();
        grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Wide enough that the items get exactly 800 points, whether the scroll bar shows or not.
        EXPECT_TRUE(pumpUntil([&] {
            const int width = grid.viewport()->width();
            // The viewport is narrower than the view by the scroll bar and any frame, so the view
            // grows by whatever is still lacking: a viewport of 780 makes it 20 wider. The layout
            // may answer later, so the width is measured again on each poll.
            if (width != 800)
                view->resize(view->width() + 800 - width, 600);
            return width == 800;
        }));
        // The width has only now reached its final value, so the item size is computed again
        // before a test reads it.
        bar->updateItemSize();
        return bar;
    }

    EditorWorld world;
    // Declared after `world` and so destroyed before it, since it is made on that world's window.
    std::shared_ptr<EditorPreviewViewController> section;
};

TEST_F(GridBar, EachSectionKeepsItsOwnZoomAndOtherSectionsKeepNone) {
    world.window()->setSection(EditorContentSection::tags);
    ASSERT_TRUE(world.waitForSection(EditorContentSection::tags));
    auto tags = makeBar();
    EXPECT_DOUBLE_EQ(tags->collectionZoomFactor(), 0.8);
    EXPECT_NEAR(tags->currentItemSize().width(), 398.9, 0.001) << "two columns";
    tags->sliderView()->setValue(0.5);
    // Setting the slider's value sends no action, so the handler is called by hand to apply the
    // zoom to the items and store it.
    tags->sliderZoomClick(*tags->sliderView());
    EXPECT_NEAR(tags->currentItemSize().width(), 198.4, 0.001);
    EXPECT_DOUBLE_EQ(UserDefaultsKeys::tagsSectionFileCollectionZoom().read(tags->userDefaults()), 0.5);

    world.window()->setSection(EditorContentSection::map);
    ASSERT_TRUE(world.waitForSection(EditorContentSection::map));
    auto map = makeBar();
    EXPECT_DOUBLE_EQ(map->collectionZoomFactor(), 0.8);
    map->sliderView()->setValue(0.2);
    map->sliderZoomClick(*map->sliderView());
    EXPECT_DOUBLE_EQ(UserDefaultsKeys::tagsSectionFileCollectionZoom().read(map->userDefaults()), 0.5);
    EXPECT_DOUBLE_EQ(UserDefaultsKeys::mapSectionFileCollectionZoom().read(map->userDefaults()), 0.2);

    world.window()->setSection(EditorContentSection::preview);
    ASSERT_TRUE(world.waitForSection(EditorContentSection::preview));
    auto other = makeBar();
    EXPECT_DOUBLE_EQ(other->collectionZoomFactor(), 0.5);
    other->sliderView()->setValue(0.9);
    // With 0.9 applied in the preview section, the two stored values must still read 0.5 and 0.2.
    other->sliderZoomClick(*other->sliderView());
    EXPECT_DOUBLE_EQ(UserDefaultsKeys::tagsSectionFileCollectionZoom().read(other->userDefaults()), 0.5);
    EXPECT_DOUBLE_EQ(UserDefaultsKeys::mapSectionFileCollectionZoom().read(other->userDefaults()), 0.2);
}

TEST_F(GridBar, SlidingUsesFractionalColumnsAndTheStopSettlesThem) {
    auto bar = makeBar();
    GridSliderView& slider = *bar->sliderView();
    slider.setValue(0.8);
    bar->sliderZoomSlideStart(slider);
    EXPECT_NEAR(bar->currentItemSize().width(), 362.4455, 0.001);
    slider.setValue(0.7);
    bar->sliderZoomSlideContinue(slider);
    EXPECT_NEAR(bar->currentItemSize().width(), EditorFileGridBarController::itemSize(0.7, 800, Mode::sliding).width(),
                0.001);
    bar->sliderZoomSlideStop(slider);
    EXPECT_NEAR(bar->currentItemSize().width(), EditorFileGridBarController::itemSize(0.7, 800, Mode::settled).width(),
                0.001);
    // After a slide has stopped no top left item is remembered. The start of a live resize
    // remembers one, here item 0 because the grid has not been scrolled.
    EXPECT_FALSE(bar->saveTopLeftIndexPath());

    bar->windowWillStartLiveResize();
    EXPECT_TRUE(bar->isLiveResizing());
    EXPECT_EQ(bar->saveTopLeftIndexPath(), 0);
    // Within a live resize this call uses the resizing sizes. Once the resize has ended, the
    // settled width is back without a further call from the test.
    bar->updateItemSize();
    EXPECT_NEAR(bar->currentItemSize().width(),
                EditorFileGridBarController::itemSize(0.7, 800, Mode::liveResizing).width(), 0.001);
    bar->windowDidEndLiveResize();
    EXPECT_FALSE(bar->isLiveResizing());
    EXPECT_NEAR(bar->currentItemSize().width(), EditorFileGridBarController::itemSize(0.7, 800, Mode::settled).width(),
                0.001);
}

// Covers the whole path from real input on the knob to the size of the items, without calling the
// bar's handlers directly. The first assertion fixes the start at 0.5, so that one key step to the
// left must give 0.4.
TEST_F(GridBar, AnArrowKeyOrAClickOnTheSliderTrackZoomsTheGrid) {
    auto bar = makeBar();
    GridSliderView& slider = *bar->sliderView();
    ASSERT_DOUBLE_EQ(bar->collectionZoomFactor(), 0.5);
    QTest::keyClick(slider.slider(), Qt::Key_Left);
    EXPECT_NEAR(bar->collectionZoomFactor(), 0.4, 1e-9);
    EXPECT_NEAR(bar->currentItemSize().width(), EditorFileGridBarController::itemSize(0.4, 800, Mode::settled).width(),
                0.001);
    QSlider& knob = *slider.slider();
    QTest::mouseClick(&knob, Qt::LeftButton, Qt::NoModifier, QPoint(knob.width() - 2, knob.height() / 2));
    // The style decides how far a click on the track moves the knob, so only the direction is
    // fixed, and the expected width is worked out from the zoom the bar reports.
    EXPECT_GT(bar->collectionZoomFactor(), 0.5);
    EXPECT_NEAR(bar->currentItemSize().width(),
                EditorFileGridBarController::itemSize(bar->collectionZoomFactor(), 800, Mode::settled).width(), 0.001);
}

// `shouldSelectItems` gets the items about to be selected and returns the whole selection that
// should result. Without Shift, 5 simply joins 2 and 3. With Shift, the gap between the selection
// and the clicked item is filled as well: 5 adds 4 and 5, while 0 adds 0 and 1. With nothing
// selected there is no end to start a range from, so 4 stays alone.
TEST_F(GridBar, ShiftClicksAddTheRangeToTheSelectionInBothDirections) {
    auto bar = makeBar();
    selectOnlyRows(*bar->fileCollectionView(), {2, 3});
    EXPECT_EQ(bar->shouldSelectItems({5}), platform::IndexSet({2, 3, 5}));
    CurrentEvent::script(Qt::ShiftModifier);
    EXPECT_EQ(bar->shouldSelectItems({5}), platform::IndexSet({2, 3, 4, 5}));
    EXPECT_EQ(bar->shouldSelectItems({0}), platform::IndexSet({0, 1, 2, 3}));
    selectOnlyRows(*bar->fileCollectionView(), {});
    EXPECT_EQ(bar->shouldSelectItems({4}), platform::IndexSet({4})) << "no range without a selection";
    // The scripted modifiers are set through a static call and not on this bar, so they are
    // cleared here to keep Shift from reaching later tests.
    CurrentEvent::script(std::nullopt);
}

// The two directions differ in timing. A selection made in the grid reaches the list only after
// events have run, whereas one made in the list shows in the grid at once.
TEST_F(GridBar, SelectionsStayEqualBetweenTheGridAndTheList) {
    auto bar = makeBar();
    selectOnlyRows(*bar->fileCollectionView(), {1, 4});
    EXPECT_TRUE(pumpUntil([&] { return world.files().selection() == platform::IndexSet({1, 4}); }))
        << "the grid's selection reaches the list on a later turn";
    world.files().setSelection({0, 5});
    EXPECT_EQ(selectedRows(*bar->fileCollectionView()), platform::IndexSet({0, 5}));
    // Running the pending events gives the grid's delayed report a chance to arrive. It must not
    // replace the list's new selection with the older 1 and 4.
    testsupport::pumpEvents();
    EXPECT_EQ(world.files().selection(), platform::IndexSet({0, 5}));
}

// The drop place counts positions in the order before the move. Dropping items 0 and 1 at 4 puts
// them before the old item 4, `e.jpg`, and once they have left the front they end up in rows 2 and
// 3. The grid's model has to show the new order too, still with six rows.
TEST_F(GridBar, DraggedItemsMoveBeforeTheDropAndStaleDropsAreRefused) {
    auto bar = makeBar();
    world.files().setSelection({0, 1});
    const auto data = bar->writeSelectedItems();
    ASSERT_TRUE(data);
    EXPECT_EQ(bar->validateDrop(*data, true), Qt::MoveAction);
    EXPECT_TRUE(bar->acceptDrop(*data, 4));
    EXPECT_EQ(editortest::names(world.files().files()), "c.jpg d.jpg a.jpg b.jpg e.jpg f.jpg");
    EXPECT_EQ(bar->fileCollectionModel()->rowCount(), 6);
    EXPECT_EQ(MetadataFileTableModel::file(bar->fileCollectionModel()->index(2, 0))->filename(), "a.jpg");

    // The archive has the right drag type but names item 7, while the list ends at 5. Both refused
    // drops must leave the order exactly as the accepted one made it.
    const auto stale = RowDragArchive::archive({7}, EditorFileGridBarController::dragType());
    EXPECT_FALSE(bar->acceptDrop(*stale, 1)) << "an item the list no longer has";
    EXPECT_FALSE(bar->acceptDrop(*data, 9)) << "a place past the end";
    EXPECT_EQ(editortest::names(world.files().files()), "c.jpg d.jpg a.jpg b.jpg e.jpg f.jpg");

    // Data from elsewhere is judged by its content: plain text is ignored, while the URL of a
    // local file gets some action.
    QMimeData plain;
    plain.setText("words");
    EXPECT_EQ(bar->validateDrop(plain, false), Qt::IgnoreAction);
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QString::fromStdString((world.folder() / "a.jpg").string()))});
    EXPECT_NE(bar->validateDrop(files, false), Qt::IgnoreAction);
}

// Looks at one file before and after an edit. Before it, the name has the palette's text colour
// and there is no pin; once a coordinate is set, the name takes the highlight colour and a pin
// appears. Colours and rectangles are asked of the item directly, with a fixed frame, so nothing
// depends on the layout or on painting.
TEST_F(GridBar, NamesTakeTheAccentColourWhileEditedAndPinsFollowTheLocation) {
    auto bar = makeBar();
    FileCollectionViewItem& item = *bar->fileCollectionView()->fileItem();
    const auto file = world.files().files()[0];
    const QModelIndex index = bar->fileCollectionModel()->index(0, 0);
    const QPalette palette = bar->fileCollectionView()->palette();
    const QRectF frame(0, 0, 198, 162);
    EXPECT_EQ(item.nameColour(*file, palette), palette.color(QPalette::Text));
    EXPECT_FALSE(item.pinRect(frame, index));

    // The edit goes through the task manager as an edition task, so its effect can be read only
    // after the tasks are idle. The lambda keeps its own shared pointer to the file.
    TaskManager::shared().addTask(std::make_shared<EditionTask>("Edit", [file] {
        setGPSCoordinate(*file->editor(), TypedTagValue<Coordinate>::value(Coordinate(45.5, 6.25)));
    }));
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_EQ(item.nameColour(*file, palette), palette.color(QPalette::Highlight));
    const auto pin = item.pinRect(frame, index);
    ASSERT_TRUE(pin);
    // The picture's size is not known until its thumbnail has loaded, and this test does not wait
    // for that. When it is missing, the expected rectangle comes from the item's image area
    // instead, and the pin has to keep 4 points from the right and bottom edges either way.
    const auto size = item.displayedContentsSize(index);
    const QRectF picture =
        size ? item.imageRect(frame, *size) : ImageCollectionViewItem::drawRect(item.imageArea(frame));
    EXPECT_DOUBLE_EQ(pin->right(), picture.right() - 4);
    EXPECT_DOUBLE_EQ(pin->bottom(), picture.bottom() - 4);
}

// Checks the pin against the picture's real rectangle, which leaves part of the frame empty when
// the proportions differ. The set has a wide picture, a tall one, and two stored as 160 by 90 that
// are displayed turned. A pin placed from the stored size would miss the corner of the turned
// ones.
TEST_F(GridBar, ThePinSitsInTheCornerOfEveryPictureAsDrawn) {
    // Points the cache directory into the test's own folder until the end of the scope, so
    // thumbnails left by other runs cannot stand in for the ones made here.
    testsupport::ScopedEnvironment cache{"XDG_CACHE_HOME", world.folder().path().c_str()};
    auto bar = makeBar();
    const auto& folder = world.folder();
    ASSERT_TRUE(world.openAndWait({thumbnailtest::makePicture(folder / "wide.jpg", 160, 90, Qt::red),
                                   thumbnailtest::makePicture(folder / "tall.jpg", 480, 640, Qt::red),
                                   thumbnailtest::makePicture(folder / "turned.jpg", 160, 90, Qt::red, 6),
                                   thumbnailtest::makePicture(folder / "turned-left.jpg", 160, 90, Qt::red, 8)},
                                  10));
    // The four new files follow the fixture's six, which makes ten in all, and are moved from rows
    // 6 to 9 to the front. Rows 0 to 3 are then the pictures, in view where painting asks for
    // their thumbnails.
    world.files().moveFiles({6, 7, 8, 9}, 0);
    const std::vector pictures(world.files().files().begin(), world.files().files().begin() + 4);
    TaskManager::shared().addTask(std::make_shared<EditionTask>("Edit", [pictures] {
        for (const auto& file : pictures)
            setGPSCoordinate(*file->editor(), TypedTagValue<Coordinate>::value(Coordinate(45.5, 6.25)));
    }));
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    FileCollectionView& grid = *bar->fileCollectionView();
    FileCollectionViewItem& item = *grid.fileItem();
    // The state query is only a look at the loader; the repaint on each poll is what makes the
    // grid ask for pictures it still lacks.
    EXPECT_TRUE(pumpUntil([&] {
        grid.viewport()->repaint();
        return std::all_of(pictures.begin(), pictures.end(), [&](const auto& file) {
            return item.loader().state(file) == FileThumbnailLoader::LoadingState::loaded;
        });
    }));
    const QRectF frame(0, 0, 198, 162);
    for (int row = 0; row < 4; ++row) {
        const QModelIndex index = bar->fileCollectionModel()->index(row, 0);
        const auto name = MetadataFileTableModel::file(index)->filename();
        const auto size = item.displayedContentsSize(index);
        ASSERT_TRUE(size) << name;
        // Only `wide.jpg` may come out wider than tall. The two turned files are stored with the
        // same 160 by 90 pixels, so this fails if their orientation is ignored.
        EXPECT_EQ(size->width() > size->height(), name == "wide.jpg") << name;
        const QRectF picture = item.imageRect(frame, *size);
        const auto pin = item.pinRect(frame, index);
        ASSERT_TRUE(pin) << name;
        EXPECT_DOUBLE_EQ(pin->right(), picture.right() - 4) << name;
        EXPECT_DOUBLE_EQ(pin->bottom(), picture.bottom() - 4) << name;
        EXPECT_TRUE(picture.contains(*pin)) << name;
    }
    grid.viewport()->repaint();
    testsupport::Screenshot::write(*bar->view(), "file-grid-pins");
}

// Mixes an upright picture, a turned one, a raw file and a sound, and each of the four must reach
// the loaded state. Row 1 is selected and the zoom lowered to 0.4 first, so that the screenshot
// shows a selected item among smaller ones.
TEST_F(GridBar, TheGridShowsEachFilesThumbnail) {
    testsupport::ScopedEnvironment cache{"XDG_CACHE_HOME", world.folder().path().c_str()};
    auto bar = makeBar();
    const auto& folder = world.folder();
    ASSERT_TRUE(world.openAndWait({thumbnailtest::makePicture(folder / "wide.jpg", 160, 90, QColor(220, 80, 60)),
                                   thumbnailtest::makePicture(folder / "tall.jpg", 60, 90, QColor(40, 120, 220), 6),
                                   thumbnailtest::makeRawFile(folder / "raw.dng", 96, 64, 1),
                                   thumbnailtest::makeSound(folder / "sound.wav")},
                                  10));
    world.files().moveFiles({6, 7, 8, 9}, 0);
    const std::vector more(world.files().files().begin(), world.files().files().begin() + 4);
    world.files().setSelection({1});
    bar->sliderView()->setValue(0.4);
    bar->sliderZoomClick(*bar->sliderView());
    FileCollectionView& grid = *bar->fileCollectionView();
    FileThumbnailLoader& loader = grid.fileItem()->loader();
    EXPECT_TRUE(pumpUntil([&] {
        grid.viewport()->repaint();
        for (const auto& file : more)
            if (loader.state(file) != FileThumbnailLoader::LoadingState::loaded)
                return false;
        return true;
    }));
    grid.viewport()->repaint();
    testsupport::Screenshot::write(*bar->view(), "file-grid");
}

} // namespace

namespace {

TEST(FileGridKeys, TheSpaceBarInTheGridTogglesQuickLookAndOtherKeysKeepTheirMeaning) {
    const auto quickLook = EditorWorld::provideQuickLook();
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"a.jpg", "b.jpg", "c.jpg"}));
    auto section = EditorViewController::make<EditorPreviewViewController>(world.window());
    section->view();
    auto bar = EditorBarController::make<EditorFileGridBarController>(*section);
    bar->view()->resize(600, 400);
    bar->view()->show();
    world.files().setSelection({0});
    FileCollectionView& grid = *bar->fileCollectionView();
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(quickLook->shown, 1);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(world.files().selection(), platform::IndexSet({1})) << "the bar's next-file command";
}

} // namespace

namespace {

/// The window's tags section, switched to, its file bar made by the grid's factory (registered before the window
/// was made, unregistered here); none when the section did not show.
EditorTagsViewController* showTagsSection(EditorWorld& world) {
    world.window()->setSection(EditorContentSection::tags);
    const bool shown = world.waitForSection(EditorContentSection::tags);
    // The registration is static and outlives the world, so it is removed whether or not the
    // section showed. It must stay in place until the wait is over, because the section gets its
    // file bar from the factory as it appears.
    EditorFileBars::registerFactory(FileViewModeUserChoice::grid, nullptr);
    return shown ? dynamic_cast<EditorTagsViewController*>(world.window()->editorViewController()) : nullptr;
}

// Here the section makes the bar itself, unlike in the fixture above, so the factory and the
// section have to be registered before the world exists. The list's selection and the tags zoom of
// 0.8 must then reach that bar without further setup.
TEST(FileGridInTags, TheTagsSectionShowsItsFilesAsTheGridInGridMode) {
    EditorFileGridBarController::registerAsGridBar();
    EditorTagsViewController::registerSection();
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"a.jpg", "b.jpg", "c.jpg"}));
    auto* tags = showTagsSection(world);
    ASSERT_TRUE(tags);
    auto* grid = dynamic_cast<EditorFileGridBarController*>(tags->fileBarController());
    ASSERT_TRUE(grid) << "the tags section's default mode is the grid";
    EXPECT_EQ(grid->fileCollectionModel()->rowCount(), 3);
    world.files().setSelection({2});
    EXPECT_EQ(selectedRows(*grid->fileCollectionView()), platform::IndexSet({2}));
    EXPECT_DOUBLE_EQ(grid->collectionZoomFactor(), 0.8);
    FileThumbnailLoader& loader = grid->fileCollectionView()->fileItem()->loader();
    EXPECT_TRUE(pumpUntil([&] {
        grid->fileCollectionView()->viewport()->repaint();
        return loader.state(world.files().files()[2]) == FileThumbnailLoader::LoadingState::loaded;
    }));
    testsupport::Screenshot::write(*world.window()->window(), "tags-section-grid");
}

/// The bounds of the pixels of `colour` in `image`.
QRect drawnBox(const QImage& image, QColor colour) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) <= 12 && std::abs(pixel.green() - colour.green()) <= 12 &&
                std::abs(pixel.blue() - colour.blue()) <= 12)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// Compares three views of the same item: where its picture is painted, where the layout says it
// is, and which file a click there selects. Each file has its own plain colour, so its painted
// place can be found in a grab of the viewport. The whole check runs once as the section appears
// and again after the splitter has changed the grid's width.
TEST(FileGridInTags, AClickSelectsTheFileWhosePictureIsDrawnThereAfterTheSectionAppearsAndTheSplitterMoves) {
    EditorFileGridBarController::registerAsGridBar();
    EditorTagsViewController::registerSection();
    EditorWorld world;
    const auto& folder = world.folder();
    const std::vector<QColor> colours = {QColor(20, 40, 200), QColor(220, 40, 30), QColor(30, 200, 60)};
    ASSERT_TRUE(world.openAndWait({thumbnailtest::makePicture(folder / "harbour.jpg", 640, 480, colours[0]),
                                   thumbnailtest::makePicture(folder / "market.jpg", 640, 480, colours[1]),
                                   thumbnailtest::makePicture(folder / "sunset.jpg", 640, 480, colours[2])},
                                  3));
    auto* tags = showTagsSection(world);
    ASSERT_TRUE(tags);
    auto* bar = dynamic_cast<EditorFileGridBarController*>(tags->fileBarController());
    ASSERT_TRUE(bar);
    FileCollectionView& grid = *bar->fileCollectionView();
    FileThumbnailLoader& loader = grid.fileItem()->loader();
    ASSERT_TRUE(pumpUntil([&] {
        grid.viewport()->repaint();
        for (const auto& file : world.files().files())
            if (loader.state(file) != FileThumbnailLoader::LoadingState::loaded)
                return false;
        return true;
    }));

    // Where the items are in the grid's contents: a click scrolls its item into view on a later turn.
    const auto itemRects = [&] {
        std::vector<QRect> rects;
        for (int row = 0; row < 3; ++row)
            rects.push_back(grid.visualRect(bar->fileCollectionModel()->index(row, 0))
                                .translated(0, grid.verticalScrollBar()->value()));
        return rects;
    };
    // The layout holds once made (its height bringing the scroll bar or not), each picture is drawn where
    // hit-testing finds it, and a click at its centre selects its file.
    const auto clickEachPicture = [&](const std::string& when) {
        testsupport::pumpEvents();
        const auto settled = itemRects();
        // The expected outcome is a timeout: the item rectangles have to stay the same for the
        // full half second. A late layout pass, such as one caused by the scroll bar appearing,
        // would end the wait early and fail the check.
        EXPECT_FALSE(pumpUntil([&] { return itemRects() != settled; }, std::chrono::milliseconds(500)))
            << when << ": the layout changed by itself";
        for (int row = 0; row < 3; ++row) {
            testsupport::pumpEvents();
            // Grabbed again for each row, since the click before may have scrolled the grid.
            // Positions in the image are used directly as viewport positions, which needs one
            // image pixel per widget point.
            const QRect drawn = drawnBox(grid.viewport()->grab().toImage(), colours[row]);
            ASSERT_FALSE(drawn.isEmpty()) << when << ": row " << row;
            const QModelIndex index = bar->fileCollectionModel()->index(row, 0);
            // Its shown part; the edges drawn half blend into the background.
            const QRectF hit = grid.fileItem()
                                   ->imageRect(grid.visualRect(index), *grid.fileItem()->displayedContentsSize(index))
                                   .intersected(grid.viewport()->rect());
            EXPECT_NEAR(hit.left(), drawn.left(), 2) << when << ": row " << row;
            EXPECT_NEAR(hit.top(), drawn.top(), 2) << when << ": row " << row;
            EXPECT_NEAR(hit.width(), drawn.width(), 2) << when << ": row " << row;
            EXPECT_NEAR(hit.height(), drawn.height(), 2) << when << ": row " << row;
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, drawn.center());
            const platform::IndexSet clicked{static_cast<std::size_t>(row)};
            EXPECT_TRUE(pumpUntil([&] { return world.files().selection() == clicked; }))
                << when << ": a click on the drawn picture of row " << row;
        }
        const QRect first = grid.visualRect(bar->fileCollectionModel()->index(0, 0));
        const QRect second = grid.visualRect(bar->fileCollectionModel()->index(1, 0));
        const QRect third = grid.visualRect(bar->fileCollectionModel()->index(2, 0));
        EXPECT_EQ(second.top(), first.top()) << when << ": two columns at the tags section's zoom";
        EXPECT_GT(third.top(), first.top()) << when;
    };
    clickEachPicture("as the section appears");
    testsupport::Screenshot::write(*world.window()->window(), "tags-section-grid-clicked");

    // A drag of the divider, as a user makes it: the grid resizes live, then settles.
    QSplitterHandle& handle = *tags->splitView()->handle(1);
    const QPoint grip = handle.rect().center();
    const int narrow = grid.width();
    QTest::mousePress(&handle, Qt::LeftButton, Qt::NoModifier, grip);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(&handle, grip + QPoint(20 * step, 0));
    QTest::mouseRelease(&handle, Qt::LeftButton, Qt::NoModifier, grip + QPoint(200, 0));
    // Releasing the mouse does not end the live resize at once. The bar settles on a later turn,
    // and the clicks have to wait for that because the item sizes change again then.
    EXPECT_TRUE(bar->isLiveResizing());
    ASSERT_TRUE(pumpUntil([&] { return !bar->isLiveResizing(); }));
    EXPECT_GT(grid.width(), narrow + 150) << "the divider moved";
    clickEachPicture("after the divider moved");
    testsupport::Screenshot::write(*world.window()->window(), "tags-section-grid-divider-moved");
}

} // namespace

namespace {

/// A file grid over a list's files, their pictures made by a generator of the test's on the grid's queue and drawn
/// as they come, as the grid's own loader draws them.
struct GeneratedGrid {
    // Members are initialised in the order they are declared, so `loader` has to stay above
    // `grid`, which takes it as an argument. The loader's callback reaches `grid` through `this`
    // and may therefore run only once the grid exists. The model gets its cell type before the
    // grid gets the model.
    GeneratedGrid(MetadataFileList& list, FileThumbnailLoader::Generator generator, QSize cell)
        : model(list)
        , loader(FileThumbnailLoader::make(
              FileCollectionViewItem::queue(),
              [this](const std::shared_ptr<MetadataFile>&) { grid.viewport()->update(); }, std::move(generator)))
        , grid(cell, loader) {
        model.setTableCellTypes({&column});
        grid.setModel(&model);
    }

    MetadataFileTableModel model;
    FileThumbnailTableCellView column;
    std::shared_ptr<FileThumbnailLoader> loader;
    FileCollectionView grid;
};

/// The rows of the grid's items that lie at least partly in its viewport.
std::vector<int> shownRows(const FileCollectionView& grid) {
    std::vector<int> rows;
    for (int row = 0; row < grid.model()->rowCount(); ++row)
        if (grid.visualRect(grid.model()->index(row, 0)).intersects(grid.viewport()->rect()))
            rows.push_back(row);
    return rows;
}

// Puts more items in view than the loader's capacity for shown items, where evicting a picture
// that is still visible would make the grid request it again without end. The generator counts its
// calls per file, so the test can tell a picture made once from one that was dropped and made
// again.
TEST(FileGridLoading, WithMoreItemsShownThanTheLoaderKeepsEachEndsWithItsPictureOrIconAndTheLoaderGoesIdle) {
    testsupport::TempDir folder;
    testsupport::ScopedEnvironment cache{"XDG_CACHE_HOME", folder.path().c_str()};
    // 200 files: copies of one picture and, every fifth, a file whose decoding fails.
    const auto picture = thumbnailtest::makePicture(folder / "source" / "picture.jpg", 320, 240, QColor(200, 120, 40));
    const auto cut = thumbnailtest::makeDamagedRawFile(folder / "source" / "cut.dng", 640, 480, 1, false);
    std::vector<std::shared_ptr<MetadataFile>> files;
    for (int index = 0; index < 200; ++index) {
        // Indexes 4, 9, 14 and so on are damaged, 40 of the 200 files. Row numbers equal these
        // indexes, so the same remainder tells below which rows must end with an icon.
        const bool damaged = index % 5 == 4;
        const auto path = folder / ("file" + std::to_string(1000 + index) + (damaged ? ".dng" : ".jpg"));
        std::filesystem::copy_file(damaged ? cut : picture, path);
        files.push_back(editortest::emptyFile(path));
    }
    MetadataFileList list;
    list.setFiles(files);
    std::mutex mutex;
    std::map<const MetadataFile*, int> calls;
    GeneratedGrid shownGrid(
        list,
        [&](const std::shared_ptr<MetadataFile>& file) {
            {
                // The generator runs on the grid's queue, away from the test's thread, so the
                // counter needs the lock. The inner block releases it before the slow thumbnail
                // work, which would otherwise run one file at a time.
                std::lock_guard lock(mutex);
                ++calls[file.get()];
            }
            return FileThumbnailer(file).generateThumbnail();
        },
        QSize(100, 80));
    FileCollectionView& grid = shownGrid.grid;
    const auto& loader = shownGrid.loader;
    grid.setGridSize(QSize(100, 80));
    grid.setIconSize(QSize(98, 78));
    grid.resize(1040, 900);
    grid.show();
    testsupport::pumpEvents();
    const std::vector<int> shown = shownRows(grid);
    // Without this the test would prove nothing: if the window showed fewer items than the
    // capacity, no picture would ever be up for eviction.
    ASSERT_GT(shown.size(), FileThumbnailLoaderLimits{}.shownCapacity) << "more items shown than the loader keeps";

    // Left to draw itself, as the view does when pictures come.
    const auto allShown = [&] {
        // A file that cannot be decoded also counts as loaded, with an icon as its thumbnail, so
        // this can become true for every shown row.
        return std::all_of(shown.begin(), shown.end(), [&](int row) {
            return loader->state(files[row]) == FileThumbnailLoader::LoadingState::loaded;
        });
    };
    ASSERT_TRUE(pumpUntil(allShown, std::chrono::seconds(60))) << "no request is lost";
    ASSERT_TRUE(pumpUntil([] { return FileCollectionViewItem::queue().operationCount() == 0; }));
    // An empty queue at one moment could be a pause between two rounds of requests. The queue
    // therefore has to stay empty for a further 1.5 seconds, and the expected outcome is the
    // timeout.
    EXPECT_FALSE(pumpUntil([] { return FileCollectionViewItem::queue().operationCount() != 0; },
                           std::chrono::milliseconds(1500)))
        << "the loader stays idle";
    std::lock_guard lock(mutex);
    for (int row : shown) {
        SCOPED_TRACE(files[row]->filename());
        EXPECT_EQ(calls[files[row].get()], 1) << "made once, never evicted and made again";
        ASSERT_NE(loader->thumbnail(files[row]), nullptr);
        EXPECT_EQ(loader->thumbnail(files[row])->kind,
                  row % 5 == 4 ? FileContent::Kind::icon : FileContent::Kind::image);
    }
    testsupport::Screenshot::write(grid, "file-grid-smallest-zoom");
}

} // namespace

namespace {

/// A grid bar over 60 files, four columns of them, about three rows in view.
class LongGrid : public ::testing::Test {
protected:
    // Three digit numbers from 100 to 159 give all the names the same length. The bar takes the
    // focus before the keys are sent, and events run after the first file is selected so that each
    // test starts from a grid that has already reacted to it.
    void SetUp() override {
        std::vector<std::string> names;
        for (int index = 0; index < 60; ++index)
            names.push_back("photo" + std::to_string(100 + index) + ".jpg");
        ASSERT_TRUE(world.openJpegs(names));
        section = EditorViewController::make<EditorPreviewViewController>(world.window());
        section->view();
        bar = EditorBarController::make<EditorFileGridBarController>(*section);
        bar->view()->resize(840, 560);
        bar->view()->show();
        bar->focusContent();
        testsupport::pumpEvents();
        world.files().setSelection({0});
        testsupport::pumpEvents();
    }

    FileCollectionView& grid() const { return *bar->fileCollectionView(); }

    /// Whether the selected item lies wholly inside the grid's view.
    bool selectionShown() const {
        // An empty selection or one of several items counts as not shown, so a wait on this also
        // insists on a single item. An item that is partly cut off fails as well.
        const auto& selection = world.files().selection();
        if (selection.size() != 1)
            return false;
        const QRect item =
            grid().visualRect(bar->fileCollectionModel()->index(static_cast<int>(*selection.begin()), 0));
        return grid().viewport()->rect().contains(item);
    }

    EditorWorld world;
    std::shared_ptr<EditorPreviewViewController> section;
    std::shared_ptr<EditorFileGridBarController> bar;
};

// Paging depends on how many rows fit, so those steps ask only for one item before the last. Home,
// End and Down have exact targets.
TEST_F(LongGrid, EveryKeyboardMoveSelectsOneItemAndKeepsItInView) {
    struct Step {
        Qt::Key key;
        std::optional<std::size_t> selected; ///< none: any one item, other than the last
    };
    // Every step has to change the selection, because the loop waits for that before it looks at
    // the result. Home therefore comes only after a move away from the first item.
    const std::vector<Step> steps = {
        {Qt::Key_PageDown, std::nullopt},
        {Qt::Key_PageDown, std::nullopt},
        {Qt::Key_Home, 0},
        {Qt::Key_End, 59},
        {Qt::Key_Home, 0},
        {Qt::Key_Down, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(QKeySequence(step.key).toString().toStdString());
        const auto before = world.files().selection();
        QTest::keyClick(&grid(), step.key);
        EXPECT_TRUE(pumpUntil([&] { return world.files().selection() != before; }));
        ASSERT_EQ(world.files().selection().size(), 1u) << "one item selected";
        if (step.selected)
            EXPECT_EQ(*world.files().selection().begin(), *step.selected);
        else
            EXPECT_LT(*world.files().selection().begin(), 59u) << "a page, not the end";
        EXPECT_TRUE(pumpUntil([&] { return selectionShown(); })) << "row " << *world.files().selection().begin();
    }
    // Down from the bottom of the view scrolls on.
    world.files().setSelection({0});
    testsupport::pumpEvents();
    // Down moves by one item, not by one row of the grid. With four columns, sixteen presses reach
    // item 16 in the fifth row, below the roughly three rows in view, so the grid must have
    // scrolled on the way.
    for (int press = 0; press < 16; ++press) {
        QTest::keyClick(&grid(), Qt::Key_Down);
        ASSERT_TRUE(pumpUntil([&] { return world.files().selection() == platform::IndexSet{std::size_t(press) + 1}; }));
        EXPECT_TRUE(pumpUntil([&] { return selectionShown(); })) << "row " << press + 1;
    }
    testsupport::Screenshot::write(*bar->view(), "file-grid-keys");
}

// The grid is scrolled to its end and the new selection includes item 0, far above the view. When
// that selection comes back from the list, the grid must not scroll up to show it. The last round
// of events gives a late scroll the chance to happen before the position is compared.
TEST_F(LongGrid, AClickFarDownTheGridKeepsTheViewWhereItIs) {
    grid().verticalScrollBar()->setValue(grid().verticalScrollBar()->maximum());
    testsupport::pumpEvents();
    const int scrolled = grid().verticalScrollBar()->value();
    selectOnlyRows(grid(), {0, 58});
    EXPECT_TRUE(pumpUntil([&] { return world.files().selection() == platform::IndexSet({0, 58}); }));
    testsupport::pumpEvents();
    EXPECT_EQ(grid().verticalScrollBar()->value(), scrolled) << "a selection made in the grid moves nothing";
}

} // namespace

namespace {

// Holds the only thumbnail at a gate inside the generator, so that the loading state lasts as long
// as the test needs. Once the gate opens, the indicator has to stop, which shows that it does not
// keep running for a finished item.
TEST(FileGridItems, TheSpinnerTurnsWhileAPictureLoadsAndTheToolTipIsTheFullPath) {
    testsupport::TempDir folder;
    testsupport::ScopedEnvironment cache{"XDG_CACHE_HOME", folder.path().c_str()};
    const auto path = thumbnailtest::makePicture(folder / "holiday" / "harbour.jpg", 320, 240, QColor(30, 90, 200));
    MetadataFileList list;
    list.setFiles({editortest::emptyFile(path)});
    Gate gate;
    GeneratedGrid shownGrid(
        list,
        [&gate](const std::shared_ptr<MetadataFile>& file) {
            gate.pass();
            return FileThumbnailer(file).generateThumbnail();
        },
        QSize(200, 164));
    FileCollectionView& grid = shownGrid.grid;
    const auto& loader = shownGrid.loader;
    const MetadataFileTableModel& model = shownGrid.model;
    grid.resize(440, 200);
    grid.show();
    // One waiter at the gate means the grid has asked for the picture and the generator is blocked
    // in the queue, so the spinner is looked at during a load that is really under way.
    ASSERT_TRUE(pumpUntil([&] { return gate.waiting() == 1; }));
    const FileCollectionViewItem& item = *grid.fileItem();
    const int first = item.spinnerStep();
    EXPECT_TRUE(pumpUntil([&] { return item.spinnerStep() != first; }, std::chrono::milliseconds(2000)))
        << "the indicator turns";
    gate.open();
    ASSERT_TRUE(pumpUntil([&] { return loader->state(list.files()[0]) == FileThumbnailLoader::LoadingState::loaded; }));
    // The step under way when the picture came ends, then the indicator stops.
    ASSERT_TRUE(pumpUntil([&] { return !item.isTurningSpinners(); }));
    const int settled = item.spinnerStep();
    // The expected outcome is again a timeout: the step must stay the same for 400 milliseconds.
    EXPECT_FALSE(pumpUntil([&] { return item.spinnerStep() != settled; }, std::chrono::milliseconds(400)))
        << "and stops with the load";

    const QModelIndex index = model.index(0, 0);
    const QPoint centre = grid.visualRect(index).center();
    // The help event is sent straight to the viewport, so the test need not wait for the delay of
    // a real hover. The file sits in a subfolder, which lets the comparison tell the full path
    // from a bare name.
    QHelpEvent help(QEvent::ToolTip, centre, grid.viewport()->mapToGlobal(centre));
    QApplication::sendEvent(grid.viewport(), &help);
    EXPECT_EQ(QToolTip::text().toStdString(), path.string());
    // The tool tip belongs to the whole application, not to this grid, so it is hidden before the
    // test ends.
    QToolTip::hideText();
}

} // namespace

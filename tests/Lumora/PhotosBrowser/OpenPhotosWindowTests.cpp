/*
 * Tests the photo browser's window on its own, over small libraries built by BrowserWorld: albums
 * and order, zoom and columns, selection, live changes, import, badges, full screen and cached
 * pictures. Each test makes a world, presents a browser and then calls its actions directly or
 * changes files on disk. Answers, imports, thumbnails and library changes arrive through the event
 * loop, so they are awaited with pumpUntil. The zoom is a stored default that outlives a browser,
 * so tests that depend on it write it before presenting.
 */
#include "BrowserWorld.hpp"

#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/SpinningIndicator.hpp"
#include "Lumora/Photos/OpenPhotosWindowController.hpp"
#include "Lumora/Photos/PhotoCollectionView.hpp"
#include "Lumora/Photos/PhotoCollectionViewItem.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <set>

namespace {

using browsertest::BrowserWorld;
using browsertest::TreeFile;
using Strings = std::vector<std::string>;

// Dates run against the listing order, so that sorting shows: newest first is b (2022), a (2021),
// top (2020), c (2019). The clip is there to be left out of the grid while its folder still counts
// as an album.
const std::vector<TreeFile> tree{
    {"top.jpg", "2020:01:01 10:00:00"},    {"Trip/a.jpg", "2021:05:03 10:34:56"},
    {"Trip/b.jpg", "2022:07:01 08:00:00"}, {"Trip/Day 2/c.jpg", "2019:03:01 12:00:00"},
    {"Clips/clip.mp4", std::nullopt},
};

/// Items at the top dated by their files' times, for layouts.
std::vector<TreeFile> manyItems(int count = 12) {
    std::vector<TreeFile> files;
    for (int index = 0; index < count; ++index)
        files.push_back({"item" + std::to_string(index) + ".jpg", std::nullopt});
    return files;
}

// Counts the distinct left edges among items level with the first one. Twelve items in 5 columns
// lie as 5, 5 and 2, and only the first row counts, giving 5. The grid needs at least one item,
// and more items than columns for the result to mean the layout's width.
int columns(const OpenPhotosWindowController& browser) {
    const PhotoCollectionView& grid = *browser.outlets().collectionView;
    const QAbstractItemModel& model = *grid.model();
    std::set<int> lefts;
    const int top = grid.visualRect(model.index(0, 0)).top();
    for (int row = 0; row < model.rowCount(); ++row)
        if (const QRect frame = grid.visualRect(model.index(row, 0)); frame.top() == top)
            lefts.insert(frame.left());
    return static_cast<int>(lefts.size());
}

} // namespace

TEST(PhotosBrowser, AlbumsAreLibraryFavouritesRawThenTheFoldersAndTheGridShowsStillImagesNewestFirst) {
    BrowserWorld world(tree);
    const auto browser = world.present();

    // Three fixed albums come first, then one per folder. A nested folder is titled by its whole
    // path, and the files at the top get no folder album of their own.
    EXPECT_EQ(BrowserWorld::albumTitles(*browser),
              (Strings{"Library", "Favourites", "RAW", "Clips", "Trip", "Trip/Day 2"}));
    EXPECT_EQ(selectedRows(*browser->outlets().albumsTableView), platform::IndexSet{0});
    EXPECT_EQ(BrowserWorld::shownItems(*browser), (Strings{"Trip/b.jpg", "Trip/a.jpg", "top.jpg", "Trip/Day 2/c.jpg"}));
    // The grid draws pictures alone; each item tells its file's name to those who point at it or read it out.
    const QAbstractItemModel& grid = *browser->outlets().collectionView->model();
    // Both roles give the bare file name without its folder. The display role must stay empty, or
    // a view could draw text over the pictures.
    for (const int role : {int(Qt::ToolTipRole), int(Qt::AccessibleTextRole)}) {
        EXPECT_EQ(grid.index(0, 0).data(role).toString(), "b.jpg");
        EXPECT_EQ(grid.index(3, 0).data(role).toString(), "c.jpg");
        EXPECT_FALSE(grid.index(0, 0).data(Qt::DisplayRole).isValid());
    }
    EXPECT_TRUE(browser->outlets().emptyLibraryLabel->isHidden());
    EXPECT_TRUE(browser->outlets().albumsPlaceholderView->isHidden());

    struct Case {
        int row;
        Strings shown;
    };
    // Row 3 is Clips, which holds only a video, so it shows nothing. Row 4 is Trip, which leaves
    // out c.jpg from its subfolder. Row 1 is Favourites, with none marked. The empty label must
    // show exactly when the list is empty.
    for (const auto& [row, shown] : {Case{3, {}}, Case{4, {"Trip/b.jpg", "Trip/a.jpg"}}, Case{1, {}}}) {
        BrowserWorld::selectAlbum(*browser, row);
        EXPECT_EQ(BrowserWorld::shownItems(*browser), shown) << "album " << row;
        EXPECT_EQ(browser->outlets().emptyLibraryLabel->isHidden(), !shown.empty()) << "album " << row;
    }
}

TEST(PhotosBrowser, TheZoomFactorSetsTheColumns) {
    struct Case {
        double zoom;
        int columns;
    };
    BrowserWorld world(manyItems());
    for (const auto& [zoom, expected] : {Case{0, 10}, Case{0.8, 5}, Case{1, 4}}) {
        // Written before present(), as each case checks the layout a new browser opens with.
        UserDefaultsKeys::photoCollectionZoom().write(zoom);
        const auto browser = world.present();
        const double width = browser->outlets().collectionView->layoutWidth();
        // The columns share the width left after gaps of 2 between them, less 0.1 each. With a
        // width of 498 and 5 columns: (498 - 8) / 5 - 0.1 = 97.9. Five such items and their gaps
        // take 497.5, so the fifth still fits on the row.
        const double side = (width - 2.0 * (expected - 1)) / expected - 0.1;
        EXPECT_NEAR(browser->itemSize(OpenPhotosWindowController::ItemSizeMode::regular).width(), side, 1e-9)
            << "zoom " << zoom;
        EXPECT_EQ(browser->currentItemSize().width(), browser->currentItemSize().height());
        EXPECT_EQ(columns(*browser), expected) << "zoom " << zoom;
        browser->cancel(nullptr);
        // The sheet must have ended before the next case presents another on the same host.
        ASSERT_TRUE(testsupport::pumpUntil([&] { return world.response().has_value(); }));
    }
}

TEST(PhotosBrowser, ZoomButtonsStepByAFifthAndChangeAndWriteNothingAtTheEnds) {
    struct Case {
        double stored;
        bool in;
        double after;
    };
    BrowserWorld world(manyItems());
    // A step is 0.2: from 0.8 it leads to 1 or 0.6. At 1 going in and at 0 going out, the factor
    // stays where it is.
    for (const auto& [stored, in, after] :
         {Case{1, true, 1}, Case{0, false, 0}, Case{0.8, true, 1}, Case{0.8, false, 0.6}}) {
        UserDefaultsKeys::photoCollectionZoom().write(stored);
        const auto browser = world.present();
        // A value written elsewhere meanwhile shows whether the step wrote one.
        UserDefaultsKeys::photoCollectionZoom().write(0.3);
        in ? browser->zoomIn(nullptr) : browser->zoomOut(nullptr);
        EXPECT_NEAR(browser->collectionZoomFactor(), after, 1e-9) << stored << (in ? " in" : " out");
        // When the step changes nothing, the 0.3 must survive, which proves nothing was written.
        // From 0.8 going out, 0.6 must replace it, which also shows that the step starts from the
        // browser's own factor and not from the stored 0.3.
        EXPECT_NEAR(UserDefaultsKeys::photoCollectionZoom().read(), stored == after ? 0.3 : after, 1e-9)
            << stored << (in ? " in" : " out");
        browser->cancel(nullptr);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return world.response().has_value(); }));
    }

    // The zoom actions of another sender than the slider do nothing.
    UserDefaultsKeys::photoCollectionZoom().write(0.8);
    const auto browser = world.present();
    const QSizeF before = browser->currentItemSize();
    // The first call passes a button that is not the slider, the second no sender at all; neither
    // may touch the factor or the item size.
    browser->zoomClick(browser->outlets().chooseButton);
    browser->zoomSlideStop(nullptr);
    EXPECT_EQ(browser->collectionZoomFactor(), 0.8);
    EXPECT_EQ(browser->currentItemSize(), before);
}

TEST(PhotosBrowser, TheTopLeftItemStaysInViewAcrossAZoomAndAResize) {
    BrowserWorld world(manyItems(80));
    UserDefaultsKeys::photoCollectionZoom().write(1.0);
    const auto browser = world.present();
    PhotoCollectionView& grid = *browser->outlets().collectionView;
    // Zoom 1 gives 4 columns, so item 20 starts the sixth row and can stand at the top left.
    // Eighty items leave enough rows below it to scroll that far.
    grid.scrollTo(grid.model()->index(20, 0), QAbstractItemView::PositionAtTop);
    ASSERT_EQ(browser->topLeftVisibleItem(), 20);

    browser->zoomOut(nullptr);
    EXPECT_EQ(columns(*browser), 5);
    EXPECT_EQ(browser->topLeftVisibleItem(), 20) << "20 starts a row of 5 as it did one of 4";
    EXPECT_FALSE(browser->saveTopLeftIndexPath()) << "a zoom step forgets the item once done";

    QWidget& window = *browser->windowIfLoaded();
    window.resize(window.width() - 150, window.height());
    // Waits for the resize to begin before waiting for it to end; the second wait alone could pass
    // before the resize was noticed.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return browser->isLiveResizing(); }));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !browser->isLiveResizing(); }));
    // The window is narrower but the zoom still asks for 5 columns, so the items shrink instead
    // and item 20 goes on starting a row.
    EXPECT_EQ(columns(*browser), 5);
    EXPECT_EQ(browser->currentItemSize(), browser->itemSize(OpenPhotosWindowController::ItemSizeMode::regular))
        << "the end of a resize settles the item size for the new width";
    EXPECT_EQ(browser->topLeftVisibleItem(), 20);
}

TEST(PhotosBrowser, ShiftAddsTheRangeToTheSelectionBothWays) {
    struct Case {
        platform::IndexSet proposed;
        bool shift;
        platform::IndexSet selected;
    };
    BrowserWorld world(manyItems());
    const auto browser = world.present();
    // With 3 and 4 selected, Shift fills the span from the lowest to the highest of old and
    // proposed rows: proposing 1 gives 1 to 4, proposing 7 gives 3 to 7. Without Shift the
    // proposed row simply joins, giving 3, 4 and 7.
    for (const auto& [proposed, shift, selected] : {Case{{1}, true, {1, 2, 3, 4}}, Case{{7}, true, {3, 4, 5, 6, 7}},
                                                    Case{{7}, false, {3, 4, 7}}, Case{{0, 1}, true, {0, 1, 2, 3, 4}}}) {
        // The answer depends on the grid's current selection, so it is set afresh for each case.
        selectOnlyRows(*browser->outlets().collectionView, {3, 4});
        EXPECT_EQ(browser->shouldSelectItems(proposed, shift), selected) << *proposed.begin() << " " << shift;
    }
    browser->outlets().collectionView->clearSelection();
    // With nothing selected there is no other end for a range, so Shift yields the proposed item
    // alone.
    EXPECT_EQ(browser->shouldSelectItems({5}, true), platform::IndexSet{5});
}

TEST(PhotosBrowser, AnInsertionArrivesAsOneBatchAndAMoveAsAFullReload) {
    BrowserWorld world(tree);
    const auto browser = world.present();
    const QAbstractItemModel& model = *browser->outlets().collectionView->model();
    int inserted = 0;
    int resets = 0;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&] { ++inserted; });
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });

    BrowserWorld::selectAlbum(*browser, 4);
    // Choosing another album may itself reset the model, so the count starts again here and covers
    // only what the new file causes.
    resets = 0;
    browsertest::writeJpeg(world.root() / "Trip/new.jpg", {"-EXIF:DateTimeOriginal=2023:01:01 00:00:00"});
    world.library().rescan();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return BrowserWorld::shownItems(*browser).size() == 3; }));
    EXPECT_EQ(BrowserWorld::shownItems(*browser), (Strings{"Trip/new.jpg", "Trip/b.jpg", "Trip/a.jpg"}));
    // One signal and no reset means the grid could keep its other rows, and with them its place,
    // while the new item came in at the front.
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(selectedRows(*browser->outlets().albumsTableView), platform::IndexSet{4}) << "the album stays chosen";

    // An identifier is a path, so a renamed file comes back under another identifier. The test
    // expects a reset for this rather than row changes.
    std::filesystem::rename(world.root() / "Trip/a.jpg", world.root() / "Trip/renamed.jpg");
    world.library().rescan();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return resets > 0; }));
    EXPECT_EQ(selectedRows(*browser->outlets().albumsTableView), platform::IndexSet{0}) << "a reload chooses Library";
    // The Library album holds the four stills of the tree, one of them renamed, and the new one;
    // the clip is still left out.
    EXPECT_EQ(BrowserWorld::shownItems(*browser).size(), 5u);
}

TEST(PhotosBrowser, ChoosingThreeOfWhichOneLostItsFileEndsWithTwoSources) {
    BrowserWorld world(tree);
    const auto browser = world.present();
    EXPECT_FALSE(browser->outlets().chooseButton->isEnabled());
    ValidatedItem choose("choose:");
    EXPECT_FALSE(browser->validateUserInterfaceItem(choose));

    // Reads the bar anew on each call, so that the states before and after the selection can be
    // compared. Items without a button are passed over.
    const auto touchBarStates = [&] {
        std::vector<std::pair<std::string, bool>> states;
        for (const auto* item : browser->dynamicTouchBar().displayedItems())
            if (item->button())
                states.emplace_back(item->button()->action, item->isEnabled());
        return states;
    };
    using States = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(touchBarStates(), (States{{"cancel:", true}, {"choose:", false}}));

    selectOnlyRows(*browser->outlets().collectionView, {0, 1, 2});
    EXPECT_TRUE(browser->validateUserInterfaceItem(choose));
    EXPECT_TRUE(browser->outlets().chooseButton->isEnabled());
    EXPECT_EQ(touchBarStates(), (States{{"cancel:", true}, {"choose:", true}}));
    // The name is taken while the file still exists. No rescan follows the removal, so the browser
    // still offers the item and finds it missing only on import.
    const auto gone = BrowserWorld::shownItems(*browser)[1];
    std::filesystem::remove(world.root() / gone);
    browser->choose(nullptr);
    // Checked before any events are pumped: choose() has already counted the three imports and
    // swapped the button for the progress indicator.
    EXPECT_EQ(browser->waitingImportCount(), 3);
    EXPECT_TRUE(browser->outlets().chooseButton->isHidden());
    EXPECT_FALSE(browser->outlets().progressIndicator->isHidden());

    ASSERT_TRUE(testsupport::pumpUntil([&] { return world.response().has_value(); }));
    // Choosing answers 1 even though one import failed, where cancelling answers 0. The failed
    // item is left out of the sources and does not stop the others.
    EXPECT_EQ(world.response(), 1);
    EXPECT_EQ(browser->waitingImportCount(), 0);
    ASSERT_EQ(browser->sources().size(), 2u);
    for (const auto& source : browser->sources()) {
        ASSERT_TRUE(source.asset());
        EXPECT_NE(source.asset()->localIdentifier, gone);
        EXPECT_EQ(source.url(), world.root() / source.asset()->localIdentifier);
    }
}

TEST(PhotosBrowser, TheSheetShowsEachItemsThumbnailWithItsBadges) {
    std::vector<TreeFile> files = manyItems(14);
    files.push_back({"Trip/a.jpg", "2021:05:03 10:34:56"});
    files.push_back({"Trip/b.jpg", "2022:07:01 08:00:00"});
    BrowserWorld world(files);
    browsertest::writeJpeg(world.root() / "Trip/located.jpg",
                           {"-EXIF:DateTimeOriginal=2029:02:01 10:00:00", "-GPSLatitude=48.8583", "-GPSLatitudeRef=N",
                            "-GPSLongitude=2.2945", "-GPSLongitudeRef=E"});
    platform::PhotoAsset favourite;
    favourite.isFavorite = true;
    // Adds a further item made from an existing file, with the favourite mark. The total of 18
    // checked below is 14 plain items, the two in Trip, the located one and this one.
    world.library().addAsset(world.root() / "Trip/b.jpg", favourite);
    const auto browser = world.present();
    const auto shown = BrowserWorld::shownItems(*browser);
    ASSERT_EQ(shown.size(), 18u);
    EXPECT_EQ(shown[0], "Trip/located.jpg") << "dated after the others' file times";

    // Every item in view gets its picture.
    const PhotoCollectionView& grid = *browser->outlets().collectionView;
    EXPECT_TRUE(testsupport::pumpUntil([&] {
        const auto visible = grid.visibleItems();
        // all_of is true for an empty range, so the check for visible items keeps the wait from
        // ending before the grid is laid out. A cell must exist and hold its sharp picture, not
        // merely be made.
        return !visible.empty() && std::ranges::all_of(visible, [&](const auto& item) {
            const auto* cell = browser->outlets().collectionItem->cell(item.first);
            return cell && cell->highQualityImage();
        });
    }));
    const QAbstractItemModel& model = *grid.model();
    const QRectF first = grid.visualRect(model.index(0, 0));
    // The first item carries coordinates but no mark, so it has a place for the pin and none for
    // the favourite badge.
    EXPECT_TRUE(browser->outlets().collectionItem->mapPinRect(first, model.index(0, 0)));
    EXPECT_FALSE(browser->outlets().collectionItem->favoriteRect(first, model.index(0, 0)));
    // Looks for the added item, whose identifier has no folder; Trip/b.jpg is a separate item and
    // was not marked.
    const auto favouriteRow = static_cast<int>(std::ranges::find(shown, "b.jpg") - shown.begin());
    const QModelIndex favouriteIndex = model.index(favouriteRow, 0);
    EXPECT_TRUE(browser->outlets().collectionItem->favoriteRect(grid.visualRect(favouriteIndex), favouriteIndex));
    selectOnlyRows(*browser->outlets().collectionView, {1});
    testsupport::pumpEvents();
    testsupport::Screenshot::write(*browser->windowIfLoaded(), "photos-browser");
}

TEST(PhotosBrowser, CancelEndsWithNothingAndAFullScreenTransitionHidesTheItems) {
    BrowserWorld world(tree);
    const auto browser = world.present();

    // The window's notifications are called directly, so no real transition is needed. The grid is
    // emptied while the change runs, and its four stills come back once it is done.
    browser->windowWillEnterFullScreen();
    EXPECT_EQ(browser->outlets().collectionView->model()->rowCount(), 0);
    EXPECT_TRUE(browser->outlets().containerView->isHidden());
    browser->windowDidEnterFullScreen();
    EXPECT_EQ(browser->outlets().collectionView->model()->rowCount(), 4);

    // Something is selected on purpose: cancelling must give no sources even when there was a
    // choice to return.
    selectOnlyRows(*browser->outlets().collectionView, {0});
    browser->cancel(nullptr);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return world.response().has_value(); }));
    EXPECT_EQ(world.response(), 0);
    EXPECT_TRUE(browser->sources().empty());
}

namespace {

/// The colour at the middle of the first grid item's sharp picture, once the browser over the world shows it.
std::optional<QColor> firstPictureColour(BrowserWorld& world) {
    const auto browser = world.present();
    const PhotoCollectionView& grid = *browser->outlets().collectionView;
    const PhotoCollectionViewCell* cell = nullptr;
    if (!testsupport::pumpUntil([&] {
            cell = browser->outlets().collectionItem->cell(grid.model()->index(0, 0));
            return cell && cell->highQualityImage();
        }))
        return std::nullopt;
    // The image still belongs to the cell, so its colour is copied out before the browser is
    // cancelled. The middle is sampled to stay clear of the edges.
    const QImage& picture = *cell->highQualityImage();
    const QColor colour = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    browser->cancel(nullptr);
    testsupport::pumpUntil([&] { return world.response().has_value(); });
    return colour;
}

} // namespace

// Two libraries holding an item of the same name: the second browser shows the second library's picture, not the
// one the first browser had kept.
TEST(PhotosBrowser, AnotherLibraryShowsItsOwnPicturesForTheSameNames) {
    std::optional<QColor> first;
    {
        // The inner scope ends the first world, and with it the first library, before the second
        // is built; only the colour is carried out.
        BrowserWorld world({});
        // Saved directly and not through writeJpeg, which picks its colour from the file name and
        // would paint both libraries' pictures alike.
        QImage red(64, 64, QImage::Format_RGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(QString::fromStdString((world.root() / "same.jpg").string()), "JPEG"));
        world.library().rescan();
        first = firstPictureColour(world);
    }
    BrowserWorld world({});
    QImage blue(64, 64, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(QString::fromStdString((world.root() / "same.jpg").string()), "JPEG"));
    world.library().rescan();
    const auto second = firstPictureColour(world);
    ASSERT_TRUE(first && second);
    // JPEG does not keep colours exactly, so a strong channel is asked for and not a full 255. If
    // the first library's red were shown again, the blue check would fail.
    EXPECT_GT(first->red(), 200);
    EXPECT_GT(second->blue(), 200) << "red " << second->red();
}

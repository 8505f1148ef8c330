/*
 * Checks the artwork tiles and the table cells of the search sheet against pictures from a
 * loopback server. Setting an artwork on a tile changes its label at once and queues a thumbnail
 * fetch; the image arrives later, through the event loop, so the tests pump events before they
 * look. Gates hold chosen requests at the server, which fixes the order of otherwise racing
 * fetches, and request counts show which fetches really took place.
 */
#include "SheetWorld.hpp"

#include "Lumora/CatalogueSearch/ArtworkCollectionViewItem.hpp"
#include "Lumora/CatalogueSearch/StoreMediaSearchTableCellView.hpp"
#include "Lumora/CatalogueSearch/StoreMediaSearchTableModel.hpp"
#include "Lumora/Support/Pump.hpp"

#include <gtest/gtest.h>

#include <QTableView>

#include <thread>

namespace {

using cataloguetest::ArtworkServer;
using platform::MetadataArtwork;
using Kind = MetadataArtwork::Kind;

QRgb shownColour(const ArtworkCollectionViewItem& items, std::size_t row) {
    const QImage image = items.displayedImage(row);
    // A tile without an image gives 0, which is fully transparent and so never equals one of the
    // opaque colours compared with it.
    return image.isNull() ? 0 : image.pixel(0, 0);
}

QRgb colour(int number) {
    return ArtworkServer::colour(number).rgb();
}

TEST(ArtworkItems, ShowTheLabelOfTheirKind) {
    const std::pair<std::optional<MetadataArtwork>, const char*> cases[] = {
        {MetadataArtwork{"u", "t", std::nullopt, Kind::poster}, "poster"},
        {MetadataArtwork{"u", "t", std::nullopt, Kind::season}, "season"},
        {MetadataArtwork{"u", "t", std::nullopt, Kind::episode}, "episode"},
        {MetadataArtwork{"u", "t", std::nullopt, Kind::backdrop}, "backdrop"},
        {MetadataArtwork{"u", "t", std::nullopt, Kind::none}, "none"},
        {std::nullopt, ""}};
    // A tile without an artwork has an empty label, which differs from the artwork kind none,
    // whose label is that word.
    for (const auto& [artwork, label] : cases)
        EXPECT_EQ(ArtworkCollectionViewItem::label(artwork).toStdString(), label);
}

TEST(ArtworkItems, FetchOnceForAnArtworkAndDropTheImageOfOneReplaced) {
    ArtworkServer pictures;
    ArtworkCollectionViewItem items;
    items.setItemCount(1);
    const auto first = pictures.artwork(1, Kind::poster);
    const auto second = pictures.artwork(2, Kind::backdrop);

    items.setRepresentedObject(0, first);
    EXPECT_TRUE(items.isShowingProgress(0));
    // Waits for the image itself, not for a fixed time, as the fetch ends on another thread.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !items.displayedImage(0).isNull(); }));
    EXPECT_FALSE(items.isShowingProgress(0));
    EXPECT_EQ(shownColour(items, 0), colour(1));
    EXPECT_EQ(items.displayedImage(0).size(), QSize(60, 90)) << "the thumbnail, not the full picture";
    // Differs from the first artwork in kind only. As equality goes by the address, setting it is
    // ignored as a whole: no new fetch, the image stays, and the label remains "poster" instead of
    // "season".
    MetadataArtwork same = first;
    same.kind = Kind::season;
    items.setRepresentedObject(0, same);
    testsupport::pumpEvents();
    EXPECT_EQ(pictures.requests("/thumb/"), 1u) << "the same address is the same artwork";
    EXPECT_EQ(items.labelText(0).toStdString(), "poster");
    EXPECT_FALSE(items.displayedImage(0).isNull());

    // A slow fetch whose artwork is replaced meanwhile.
    const auto slow = pictures.hold("/thumb/3");
    items.setRepresentedObject(0, pictures.artwork(3, Kind::poster));
    // The request must have reached the gate before the artwork is replaced; otherwise the fetch
    // might be dropped before it starts and no late answer would be tested.
    ASSERT_TRUE(slow->waitForWaiting(1));
    items.setRepresentedObject(0, second);
    EXPECT_EQ(items.labelText(0).toStdString(), "backdrop") << "the label changes at once";
    EXPECT_TRUE(items.displayedImage(0).isNull());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !items.displayedImage(0).isNull(); }));
    EXPECT_EQ(shownColour(items, 0), colour(2));
    slow->open();
    // An empty queue means the held fetch has ended too. The events pumped next deliver anything
    // it posted, so a stale image would have arrived by the time the colour is checked.
    ASSERT_TRUE(
        testsupport::pumpUntil([&] { return ArtworkCollectionViewItem::artworkImageQueue().operationCount() == 0; }));
    testsupport::pumpEvents();
    EXPECT_EQ(shownColour(items, 0), colour(2)) << "the stale image is dropped";
    EXPECT_FALSE(items.isShowingProgress(0));

    items.setRepresentedObject(0, std::nullopt);
    EXPECT_EQ(items.labelText(0).toStdString(), "");
    EXPECT_TRUE(items.displayedImage(0).isNull());
    testsupport::pumpEvents();
    // Three fetches so far, for artworks 1, 3 and 2; neither the equal artwork nor the empty one
    // added any.
    EXPECT_EQ(pictures.requests("/thumb/"), 3u) << "no artwork, no fetch";
}

TEST(ArtworkItems, NeverFetchMoreThanEightAtOnceAndSkipAnArtworkReplacedBeforeItsTurn) {
    ArtworkServer pictures;
    ArtworkCollectionViewItem items;
    const std::size_t count = 12;
    items.setItemCount(count);
    // Matches the common start of the thumbnail paths, so it holds the fetches of every row.
    const auto gate = pictures.hold("/thumb/");
    // Rows 0 to 11 ask for artworks 10 to 21. Eight requests wait at the gate and four stay
    // queued, among them artwork 21 of the last row.
    for (std::size_t row = 0; row < count; ++row)
        items.setRepresentedObject(row, pictures.artwork(static_cast<int>(row) + 10, Kind::poster));
    ASSERT_TRUE(gate->waitForWaiting(8));
    // The queue is full: the last item's fetch has not started when its artwork is replaced.
    items.setRepresentedObject(count - 1, pictures.artwork(99, Kind::poster));
    // A ninth request would be an error that no event announces, so the test can only give it time
    // to show up.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(gate->waiting(), 8);
    gate->open();
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        for (std::size_t row = 0; row < count; ++row)
            if (items.displayedImage(row).isNull())
                return false;
        return true;
    }));
    EXPECT_EQ(pictures.peakThumbnails(), 8);
    EXPECT_EQ(pictures.requests("/thumb/21.png"), 0u) << "replaced before its fetch started";
    EXPECT_EQ(shownColour(items, count - 1), colour(99));
    // Thirteen artworks were set and one was skipped before its turn, which leaves twelve
    // requests, one for each row.
    EXPECT_EQ(pictures.requests("/thumb/"), count);
}

TEST(StoreMediaSearchCells, ShowExactlyTheirTextAndNothingForNone) {
    // Texts that a careless conversion would change: "1.10" read as a number loses its zero, and
    // "%@ 100%" used as a format string would be expanded.
    const std::vector<std::optional<QString>> values{QString("1.10"), QString("2x5 - Breakage"), std::nullopt,
                                                     QString("%@ 100%")};
    // The model asks this function for the value of a row whenever it needs one, so the list must
    // outlive the model.
    StoreMediaSearchTableModel model(
        {StoreMediaSearchTableCellView::resultValueColumnIdentifier},
        [&](int row, const std::string&) { return values[static_cast<std::size_t>(row)]; });
    model.reload(values.size());
    for (std::size_t row = 0; row < values.size(); ++row) {
        const QModelIndex index = model.index(static_cast<int>(row), 0);
        // The value keeps the difference between no text and an empty one, while the displayed
        // text turns both into an empty string.
        EXPECT_EQ(StoreMediaSearchTableCellView::objectValue(index), values[row]);
        EXPECT_EQ(StoreMediaSearchTableCellView::displayedText(index), values[row].value_or(QString()));
    }
    model.reload(0);
    EXPECT_EQ(model.rowCount(), 0) << "after a reload to nothing every cell is gone";
}

} // namespace

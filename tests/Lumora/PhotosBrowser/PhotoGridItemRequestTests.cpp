/*
 * Checks when a photo grid cell asks an image manager for a small fast image and a larger sharp
 * one, and which late answers it ignores. Each test gives a cell an asset and usually a layout
 * size, answers the source's recorded requests by position, and looks at what the cell shows.
 * Positions count the pictures the source was asked to make, not the requests the cell sent,
 * because the manager lets equal requests share one making. Answers reach the cell only when the
 * event loop is pumped, so a check has to follow the pumping.
 */
#include "ScriptedImageSource.hpp"

#include "Lumora/Photos/PhotoCollectionViewCell.hpp"
#include "Lumora/Support/Pump.hpp"

#include <gtest/gtest.h>

namespace {

using photostest::ScriptedImageSource;
using testsupport::pumpEvents;

// Builds a new object on each call, so two calls with one identifier give equal assets at
// different addresses. The repeated-asset test needs that to tell comparison by content from
// comparison by pointer.
std::shared_ptr<const platform::PhotoAsset> photoAsset(const std::string& identifier, bool favorite = false) {
    auto asset = std::make_shared<platform::PhotoAsset>();
    asset->localIdentifier = identifier;
    asset->isFavorite = favorite;
    return asset;
}

/// One grid item over a scripted source; every answer is pumped through the main loop.
class PhotoGridItemRequests : public ::testing::Test {
protected:
    // Declared before the manager and the cell because each is built from the one above it. On
    // teardown the cell goes first, while the counter its callback writes to still exists.
    std::shared_ptr<ScriptedImageSource> source = std::make_shared<ScriptedImageSource>();
    std::shared_ptr<PhotoImageManager> manager = std::make_shared<PhotoImageManager>(source);
    int changes = 0;
    PhotoCollectionViewCell cell{manager, [this](bool) { ++changes; }};

    // An empty colour answers with no picture. Pumping runs the cell's handlers, which may send a
    // sharp request themselves, so the list of positions can grow during this call.
    void answer(std::size_t position, std::optional<QColor> colour) {
        source->answer(position, colour);
        pumpEvents();
    }
    const ScriptedImageSource::Asked& asked(std::size_t position) { return source->asked().at(position); }
    bool isHighQuality(std::size_t position) {
        return asked(position).request.options == PhotoImageRequestOptions::highQuality();
    }
    // One corner pixel is enough to tell the pictures apart, since each request is answered with a
    // single colour.
    std::optional<QColor> shown() const {
        const auto image = cell.displayedImage();
        return image ? std::optional(image->pixelColor(0, 0)) : std::nullopt;
    }
};

TEST_F(PhotoGridItemRequests, AFastSmallImageThenOneOfTheItemsSidePlusAHundredWhichReplacesIt) {
    const auto asset = photoAsset("a");
    cell.setRepresentedObject(asset);
    ASSERT_EQ(source->asked().size(), 1u);
    EXPECT_EQ(asked(0).request.targetSize, QSize(50, 50));
    EXPECT_EQ(asked(0).request.options, PhotoImageRequestOptions::fast());
    EXPECT_EQ(asked(0).request.contentMode, PhotoImageContentMode::aspectFill);
    EXPECT_TRUE(cell.lowQualityImageRequestID());
    EXPECT_FALSE(cell.displayedImage());

    cell.layout(QSizeF(150, 150));
    ASSERT_EQ(source->asked().size(), 2u) << "a new item asks for its sharp image at its first layout";
    EXPECT_TRUE(isHighQuality(1));
    // The side plus 100: 150 + 100 = 250. The item can therefore grow by 100 before this image
    // becomes too small for it.
    EXPECT_EQ(asked(1).request.targetSize, QSize(250, 250));
    const auto firstHigh = cell.highQualityImageRequestID();

    // The fast answer makes the cell send another request for the same 250 picture. The manager
    // joins it to the making already under way, so only the identifier changes and one answer at
    // position 1 serves both.
    answer(0, Qt::red);
    EXPECT_EQ(shown(), QColor(Qt::red));
    EXPECT_NE(cell.highQualityImageRequestID(), firstHigh) << "the fast image brings a second sharp request";
    EXPECT_EQ(source->asked().size(), 2u) << "which shares the making of the first";

    answer(1, Qt::blue);
    EXPECT_EQ(shown(), QColor(Qt::blue)) << "the sharp image replaces the fast one";
    EXPECT_EQ(cell.highQualityWidth(), 250.0);
    EXPECT_TRUE(cell.lowQualityImageRequestID()) << "identifiers stay after their answers";
    EXPECT_TRUE(cell.highQualityImageRequestID());
}

TEST_F(PhotoGridItemRequests, ALayoutAsksAgainOnlyWhenTheItemOutgrowsTheSharpImage) {
    struct Case {
        double side;
        std::optional<int> requested;
    };
    // The sharp image is 250 wide, so sides of 240 and 250 still fit it and ask for nothing, while
    // 260 asks for 260 + 100 = 360. A side of 300.5 gives 400.5, which is requested as 401 whole
    // pixels.
    for (const Case& test : {Case{240, std::nullopt}, Case{250, std::nullopt}, Case{260, 360}, Case{300.5, 401}}) {
        SCOPED_TRACE(test.side);
        PhotoCollectionViewCell item(manager, {});
        // The side is part of the identifier so that each case has its own picture. With one
        // shared identifier, a later case would get the 250 picture the manager kept from an
        // earlier one, and the source would not be asked.
        item.setRepresentedObject(photoAsset("a" + std::to_string(test.side)));
        item.layout(QSizeF(150, 100));
        // The first layout has just asked for the sharp image, so it is the newest request,
        // whatever earlier cases left in the list.
        const std::size_t high = source->asked().size() - 1;
        ASSERT_TRUE(isHighQuality(high));
        source->answer(high, Qt::blue);
        pumpEvents();
        ASSERT_EQ(item.highQualityWidth(), 250.0);
        const auto stored = item.highQualityImageRequestID();
        const std::size_t before = source->asked().size();

        // Here the height is the longer side, while the first layout had the longer width, so the
        // larger of the two has to be what counts.
        item.layout(QSizeF(test.side * 0.5, test.side));
        if (!test.requested) {
            EXPECT_EQ(source->asked().size(), before);
            EXPECT_EQ(item.highQualityImageRequestID(), stored);
            continue;
        }
        ASSERT_EQ(source->asked().size(), before + 1);
        EXPECT_TRUE(isHighQuality(before));
        EXPECT_EQ(asked(before).request.targetSize, QSize(*test.requested, *test.requested));
        EXPECT_NE(item.highQualityImageRequestID(), stored);
        EXPECT_EQ(item.highQualityWidth(), 250.0) << "until the new one is answered";
        EXPECT_EQ(item.displayedImage()->pixelColor(0, 0), QColor(Qt::blue)) << "the old one stays meanwhile";
    }
}

TEST_F(PhotoGridItemRequests, ResultsForAnAssetTheItemNoLongerShowsChangeNothing) {
    cell.setRepresentedObject(photoAsset("a"));
    cell.layout(QSizeF(150, 150));
    answer(0, Qt::red);
    // Two sharp requests for a (the second replaced the first's identifier without cancelling it); the grid then
    // gives the item b, which cancels the stored one only.
    ASSERT_EQ(source->asked().size(), 2u);
    cell.setRepresentedObject(photoAsset("b"));
    EXPECT_FALSE(cell.displayedImage()) << "another asset shows nothing until its image comes";
    ASSERT_EQ(source->asked().size(), 3u);
    EXPECT_EQ(asked(2).identifier(), "b");
    EXPECT_FALSE(asked(1).isCancelled()) << "the first sharp request of a still waits";

    // A request still waits for this picture, so the manager delivers it. The cell itself has to
    // notice that it now shows b.
    answer(1, Qt::blue);
    EXPECT_FALSE(cell.displayedImage()) << "a's late sharp image is dropped";
    EXPECT_FALSE(cell.highQualityWidth());

    cell.setRepresentedObject(photoAsset("c"));
    EXPECT_TRUE(asked(2).isCancelled());
    // Counted after c has sent its own fast request, so the comparison below sees only what b's
    // late answer might add.
    const std::size_t before = source->asked().size();
    answer(2, Qt::green);
    EXPECT_FALSE(cell.displayedImage()) << "b's late fast image is dropped";
    EXPECT_EQ(source->asked().size(), before) << "and starts no sharp request";
}

TEST_F(PhotoGridItemRequests, TheSameAssetAgainOrNoneTwiceRequestsNothingAndKeepsTheImage) {
    cell.setRepresentedObject(nullptr);
    EXPECT_TRUE(source->asked().empty());
    EXPECT_EQ(changes, 0);
    cell.layout(QSizeF(150, 150));
    EXPECT_TRUE(source->asked().empty()) << "nothing to ask for without an asset";

    const auto asset = photoAsset("a");
    cell.setRepresentedObject(asset);
    cell.layout(QSizeF(151, 151));
    answer(0, Qt::red);
    answer(1, Qt::blue);
    const std::size_t before = source->asked().size();
    const auto low = cell.lowQualityImageRequestID();
    const auto high = cell.highQualityImageRequestID();
    cell.setRepresentedObject(asset);
    cell.setRepresentedObject(photoAsset("a"));
    EXPECT_EQ(source->asked().size(), before) << "another snapshot of the unchanged item is the same asset";
    EXPECT_EQ(cell.lowQualityImageRequestID(), low);
    EXPECT_EQ(cell.highQualityImageRequestID(), high);
    EXPECT_EQ(shown(), QColor(Qt::blue));

    // Only the favourite flag differs. That is enough for the cell to start over, while the
    // manager still recognises the pictures it kept.
    cell.setRepresentedObject(photoAsset("a", true));
    EXPECT_TRUE(cell.asset()->isFavorite);
    EXPECT_FALSE(cell.displayedImage()) << "a changed item is shown afresh";
    ASSERT_TRUE(cell.lowQualityImageRequestID());
    EXPECT_NE(cell.lowQualityImageRequestID(), low);
    EXPECT_FALSE(cell.highQualityImageRequestID()) << "the answered sharp request's identifier was cancelled";
    // Kept pictures are delivered later too, so two answers must pass through the loop: the fast
    // one leads to the sharp request, and that one brings blue.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return shown() == QColor(Qt::blue); }));
    EXPECT_EQ(source->asked().size(), before) << "the manager kept both pictures";

    cell.prepareForReuse();
    EXPECT_FALSE(cell.asset());
    EXPECT_FALSE(cell.displayedImage());
    EXPECT_FALSE(cell.lowQualityImageRequestID()) << "cleared when cancelled";
    EXPECT_FALSE(cell.highQualityImageRequestID());
}

TEST_F(PhotoGridItemRequests, AFastRequestWithoutAPictureStillLeadsToTheSharpOne) {
    cell.setRepresentedObject(photoAsset("a"));
    answer(0, std::nullopt);
    EXPECT_FALSE(cell.lowQualityImage());
    ASSERT_EQ(source->asked().size(), 2u);
    EXPECT_TRUE(isHighQuality(1));
    // The side counts as 0 before the first layout, so the target is 0 + 100 = 100.
    EXPECT_EQ(asked(1).request.targetSize, QSize(100, 100)) << "an item not laid out yet has no side";
    answer(1, std::nullopt);
    EXPECT_FALSE(cell.displayedImage());
    // The width is the one that was asked for, so it is set even though no picture came.
    EXPECT_EQ(cell.highQualityWidth(), 100.0);
}

TEST_F(PhotoGridItemRequests, WhicheverSharpResultComesLastStaysShown) {
    cell.setRepresentedObject(photoAsset("a"));
    cell.layout(QSizeF(150, 150));
    // No sharp image is held yet, so growing from 150 to 200 asks for 200 + 100 = 300 and gives up
    // the request for 250. Nobody else waits for that picture, so its making is withdrawn as well.
    cell.layout(QSizeF(200, 200));
    ASSERT_EQ(source->asked().size(), 3u);
    EXPECT_TRUE(asked(1).isCancelled()) << "a larger layout before any answer cancels the stored request";
    answer(0, Qt::red);
    ASSERT_EQ(source->asked().size(), 3u) << "the fast image's sharp request joins the one for 300";
    // Two requests wait on position 2, one from the layout and one brought by the fast answer.
    // Both deliver the same picture, so their order makes no difference to what is shown.
    answer(2, Qt::blue);
    EXPECT_EQ(shown(), QColor(Qt::blue));
    EXPECT_EQ(cell.highQualityWidth(), 300.0);
}

} // namespace

namespace {

TEST_F(PhotoGridItemRequests, TheSharpImageFadesInOverTheImageItReplaces) {
    using Clock = PhotoCollectionViewCell::Clock;
    cell.setRepresentedObject(photoAsset("a"));
    cell.layout(QSizeF(150, 150));
    answer(0, Qt::red);
    EXPECT_FALSE(cell.fade(Clock::now())) << "the fast image comes without a fade";
    answer(1, Qt::blue);
    // Taken after the sharp answer was pumped, so the fade began no later than this. Adding
    // fadeDuration then reaches its end however slowly the test runs.
    const auto now = Clock::now();
    const auto fading = cell.fade(now);
    ASSERT_TRUE(fading);
    EXPECT_EQ(fading->first.pixelColor(0, 0), QColor(Qt::red)) << "the image replaced";
    EXPECT_GE(fading->second, 0.0);
    EXPECT_LT(fading->second, 1.0);
    EXPECT_EQ(shown(), QColor(Qt::blue)) << "the sharp one is the one shown";
    EXPECT_FALSE(cell.fade(now + PhotoCollectionViewCell::fadeDuration)) << "over after its duration";

    cell.setRepresentedObject(photoAsset("b"));
    // The same moment lay inside the fade above, so an empty result comes from the change of asset
    // and not from time passing.
    EXPECT_FALSE(cell.fade(now)) << "another asset ends it";
    // Position 2 is b's fast request. Position 3, its sharp one, comes into being only when the
    // fast one is answered, so these two lines cannot be swapped.
    answer(2, std::nullopt);
    answer(3, std::nullopt);
    EXPECT_FALSE(cell.fade(Clock::now())) << "no sharp picture, nothing to fade in";
}

} // namespace

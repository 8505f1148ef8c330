/*
 * Tests the image manager between its callers and a source of pictures: sharing, cancelling,
 * keeping, caching ahead and replacing the source. A request either joins a making in progress,
 * uses a kept picture or asks the source, and its handler runs later from the main loop in each
 * case. The scripted source records what it was asked, and a test answers by position and then
 * pumps events before it looks at the results. The number of recorded requests shows whether a
 * picture was shared, kept or made again.
 */
#include "ScriptedImageSource.hpp"

#include "Lumora/Photos/PhotoImageManager.hpp"
#include "Lumora/Support/Pump.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <limits>
#include <set>

namespace {

using photostest::ScriptedImageSource;
using testsupport::pumpEvents;
using testsupport::pumpUntil;

// Two assets with one identifier but different content are different pictures to the manager.
std::shared_ptr<const platform::PhotoAsset> versionedAsset(const std::string& identifier,
                                                           const std::string& content = "") {
    auto asset = std::make_shared<platform::PhotoAsset>();
    asset->localIdentifier = identifier;
    asset->contentVersion = content;
    return asset;
}

const QSize small(50, 50);
const auto fill = PhotoImageContentMode::aspectFill;

// Collects what handlers receive, in order of arrival. Both vectors grow together, so an index
// means the same answer in each.
struct Answers {
    std::vector<QImage> images;
    std::vector<bool> onMainThread;

    // The handler holds a pointer to this object, which must stay alive and in place for as long
    // as an answer may come. Several requests can use one collector, and their answers then share
    // one list.
    PhotoImageManager::ResultHandler handler() {
        return [this](QImage image) {
            images.push_back(std::move(image));
            onMainThread.push_back(QThread::currentThread() == qApp->thread());
        };
    }
};

class PhotoImages : public ::testing::Test {
protected:
    std::shared_ptr<ScriptedImageSource> source = std::make_shared<ScriptedImageSource>();
    PhotoImageManager manager{source};
};

TEST_F(PhotoImages, AnswersComeLaterOnTheMainThreadWithTheSourcesPictureAndEachRequestHasItsOwnID) {
    Answers answers;
    const auto first =
        manager.requestImage(versionedAsset("a"), small, fill, PhotoImageRequestOptions::fast(), answers.handler());
    const auto second = manager.requestImage(versionedAsset("b"), QSize(360, 360), fill,
                                             PhotoImageRequestOptions::highQuality(), answers.handler());
    EXPECT_NE(first, second);
    ASSERT_EQ(source->asked().size(), 2u);
    EXPECT_EQ(source->asked()[1].request.targetSize, QSize(360, 360));
    EXPECT_EQ(source->asked()[1].request.options, PhotoImageRequestOptions::highQuality());

    // The last argument makes the source answer on a thread of its own. Nothing is pumped before
    // the next check, so an image already there would mean the handler had run outside the main
    // loop.
    source->answer(0, Qt::red, true);
    EXPECT_TRUE(answers.images.empty()) << "never in place";
    ASSERT_TRUE(pumpUntil([&] { return answers.images.size() == 1; }));
    EXPECT_EQ(answers.images[0].size(), small);
    EXPECT_EQ(answers.images[0].pixelColor(0, 0), QColor(Qt::red));
    EXPECT_TRUE(answers.onMainThread[0]) << "a source answering on its own thread is moved to the main thread";

    source->answer(1, std::nullopt);
    ASSERT_TRUE(pumpUntil([&] { return answers.images.size() == 2; }));
    EXPECT_TRUE(answers.images[1].isNull()) << "no picture is an answer too";
}

TEST_F(PhotoImages, ACancelledRequestIsNeverAnsweredAndItsLoadIsWithdrawnOnceNobodyWaits) {
    Answers kept;
    Answers dropped;
    const auto options = PhotoImageRequestOptions::fast();
    const auto first = manager.requestImage(versionedAsset("a"), small, fill, options, dropped.handler());
    manager.requestImage(versionedAsset("a"), small, fill, options, kept.handler());
    ASSERT_EQ(source->asked().size(), 1u) << "requests for one picture share its making";

    manager.cancelImageRequest(first);
    EXPECT_FALSE(source->asked()[0].isCancelled()) << "another request still waits";
    source->answer(0, Qt::blue);
    ASSERT_TRUE(pumpUntil([&] { return kept.images.size() == 1; }));
    // Another round of events gives an answer to the cancelled request the chance to show up
    // before its absence is checked.
    pumpEvents();
    EXPECT_TRUE(dropped.images.empty());

    const auto alone = manager.requestImage(versionedAsset("c"), small, fill, options, dropped.handler());
    manager.cancelImageRequest(alone);
    ASSERT_EQ(source->asked().size(), 2u);
    EXPECT_TRUE(source->asked()[1].isCancelled()) << "nobody waits: the source may skip it";
    // The source answers in spite of the withdrawal. That picture must neither reach the handler
    // nor be kept, so the one kept picture is still a's.
    source->answer(1, Qt::blue);
    pumpEvents();
    EXPECT_TRUE(dropped.images.empty());
    EXPECT_EQ(manager.cachedCount(), 1u) << "a withdrawn picture is not kept";

    // Cancelling an identifier a second time, or a number picked at random, must simply have no
    // effect. There is no expectation to check beyond the calls returning.
    manager.cancelImageRequest(alone);
    manager.cancelImageRequest(12345);
}

TEST_F(PhotoImages, AKeptPictureAnswersWithoutTheSourceButStillLaterAndCanBeCancelled) {
    Answers answers;
    const auto options = PhotoImageRequestOptions::fast();
    manager.requestImage(versionedAsset("a"), small, fill, options, answers.handler());
    source->answer(0, Qt::green);
    ASSERT_TRUE(pumpUntil([&] { return answers.images.size() == 1; }));
    EXPECT_EQ(manager.cachedCount(), 1u);

    // Identifier, content, size, mode and options all match the first request, so the kept picture
    // is used.
    manager.requestImage(versionedAsset("a"), small, fill, options, answers.handler());
    EXPECT_EQ(source->asked().size(), 1u);
    EXPECT_EQ(answers.images.size(), 1u) << "never in place";
    ASSERT_TRUE(pumpUntil([&] { return answers.images.size() == 2; }));
    EXPECT_EQ(answers.images[1].pixelColor(0, 0), QColor(Qt::green));

    // An answer from a kept picture is only queued, which leaves room to cancel it before it is
    // delivered.
    const auto cancelled = manager.requestImage(versionedAsset("a"), small, fill, options, answers.handler());
    manager.cancelImageRequest(cancelled);
    pumpEvents();
    EXPECT_EQ(answers.images.size(), 2u);

    struct Other {
        const char* what;
        QSize size;
        PhotoImageContentMode mode;
        PhotoImageRequestOptions options;
    };
    // Each entry differs from the kept picture in one property only, so a new request to the
    // source proves that this property is part of what identifies a picture.
    for (const Other& other : {Other{"another size", QSize(60, 60), fill, options},
                               Other{"another mode", small, PhotoImageContentMode::aspectFit, options},
                               Other{"another quality", small, fill, PhotoImageRequestOptions::highQuality()}}) {
        const auto before = source->asked().size();
        manager.requestImage(versionedAsset("a"), other.size, other.mode, other.options, {});
        EXPECT_EQ(source->asked().size(), before + 1) << other.what << " is another picture";
    }
    const auto before = source->asked().size();
    manager.requestImage(versionedAsset("a", "rewritten"), small, fill, options, {});
    EXPECT_EQ(source->asked().size(), before + 1) << "another content is another picture";
}

TEST_F(PhotoImages, CachingMakesThePicturesAheadAndStoppingForgetsThemOrWithdrawsTheirMaking) {
    const auto options = PhotoImageRequestOptions::fast();
    const std::vector assets = {versionedAsset("a"), versionedAsset("b"), versionedAsset("c")};
    manager.startCachingImages(assets, small, fill, options);
    ASSERT_EQ(source->asked().size(), 3u);
    manager.startCachingImages(assets, small, fill, options);
    EXPECT_EQ(source->asked().size(), 3u) << "once each";

    source->answer(0, Qt::red);
    ASSERT_TRUE(pumpUntil([&] { return manager.cachedCount() == 1; }));

    Answers answers;
    manager.requestImage(assets[1], small, fill, options, answers.handler());
    EXPECT_EQ(source->asked().size(), 3u) << "the request joins the caching load";
    // One answer serves both sides: the request gets its image, and the picture is kept because
    // caching asked for it. With a that makes two.
    source->answer(1, Qt::blue);
    ASSERT_TRUE(pumpUntil([&] { return answers.images.size() == 1; }));
    EXPECT_EQ(manager.cachedCount(), 2u);

    // The two assets are in different states. The picture of a is kept and gets forgotten, while c
    // is still being made and gets withdrawn, so only b remains.
    manager.stopCachingImages({assets[0], assets[2]}, small, fill, options);
    EXPECT_EQ(manager.cachedCount(), 1u);
    EXPECT_TRUE(source->asked()[2].isCancelled());
    // A late answer for c must not put it back among the kept pictures.
    source->answer(2, Qt::red);
    pumpEvents();
    EXPECT_EQ(manager.cachedCount(), 1u);

    manager.requestImage(assets[0], small, fill, options, {});
    EXPECT_EQ(source->asked().size(), 4u) << "a forgotten picture is made again";

    // Forgets b, the last kept picture. The new making of a at position 3 goes on, because
    // stopping the caching does not cancel ordinary requests.
    manager.stopCachingImagesForAllAssets();
    EXPECT_EQ(manager.cachedCount(), 0u);
    EXPECT_FALSE(source->asked()[3].isCancelled()) << "a request still waits for it";
}

TEST(PhotoImagesLimits, KeptPicturesStayWithinTheLimitLeastRecentlyUsedFirstOut) {
    const auto source = std::make_shared<ScriptedImageSource>();
    source->answerAutomatically(QColor(Qt::gray));
    // At 4 bytes a pixel a 50 by 50 picture takes 10000 bytes, so the limit of 30000 below holds
    // exactly three.
    const std::size_t onePicture = 50 * 50 * 4;
    PhotoImageManager manager(source, {3 * onePicture});
    const auto options = PhotoImageRequestOptions::fast();
    std::vector<std::shared_ptr<const platform::PhotoAsset>> assets;
    for (const char* identifier : {"a", "b", "c", "d"})
        assets.push_back(versionedAsset(identifier));
    manager.startCachingImages({assets[0], assets[1], assets[2]}, small, fill, options);
    ASSERT_TRUE(pumpUntil([&] { return manager.cachedCount() == 3; }));
    // Using a again makes b the least recently used. Without this request a would be the one to
    // go.
    manager.requestImage(assets[0], small, fill, options, {});
    pumpEvents();
    // A fourth picture would bring the total to 40000 bytes, so one has to leave.
    manager.startCachingImages({assets[3]}, small, fill, options);
    // The number of kept pictures is 3 both before and after, so it cannot show that d has
    // arrived. No load left in progress does.
    ASSERT_TRUE(pumpUntil([&] { return manager.loadCount() == 0; }));
    EXPECT_EQ(manager.cachedCount(), 3u);
    EXPECT_LE(manager.cachedBytes(), 3 * onePicture);

    const auto asked = source->asked().size();
    for (const std::size_t kept : {0, 2, 3})
        manager.requestImage(assets[kept], small, fill, options, {});
    EXPECT_EQ(source->asked().size(), asked) << "a (used again), c and d are kept";
    // Has to come after the three requests above, since making b again would push another picture
    // out.
    manager.requestImage(assets[1], small, fill, options, {});
    EXPECT_EQ(source->asked().size(), asked + 1) << "b, the least recently used, went";
    // Delivers the answers still queued while the manager and the source exist.
    pumpEvents();
}

TEST_F(PhotoImages, RequestIDsAreThirtyTwoBitAndEveryRequestWithoutAnItemIsAnsweredWithNoPicture) {
    static_assert(std::is_same_v<PhotoImageManager::RequestID, std::int32_t>);
    Answers answers;
    std::set<PhotoImageManager::RequestID> ids;
    for (int count = 0; count < 3; ++count)
        ids.insert(manager.requestImage(nullptr, small, fill, PhotoImageRequestOptions::fast(), answers.handler()));
    // A set drops repeats, so three entries mean three different identifiers. Its first entry is
    // the smallest, so one comparison with 0 covers them all.
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_GT(*ids.begin(), 0);
    // Without an asset there is nothing to make and the source is not asked, yet the handlers
    // still run, later and with a null image.
    ASSERT_TRUE(pumpUntil([&] { return answers.images.size() == 3; }));
    EXPECT_TRUE(answers.images[0].isNull());
    EXPECT_TRUE(source->asked().empty());
}

TEST_F(PhotoImages, ANewSourceStartsAfreshWhileTheOldOnesPicturesStillReachTheirRequests) {
    Answers answers;
    const auto options = PhotoImageRequestOptions::fast();
    manager.requestImage(versionedAsset("a"), small, fill, options, answers.handler());
    const auto replacement = std::make_shared<ScriptedImageSource>();
    // The call returns the source it replaces. The request sent before it stays tied to that old
    // source.
    EXPECT_EQ(manager.setSource(replacement), source);
    // Asks for the same picture again while the old making is still open. Joining that one would
    // leave the replacement unasked.
    manager.requestImage(versionedAsset("a"), small, fill, options, answers.handler());
    ASSERT_EQ(replacement->asked().size(), 1u) << "a new making on the new source";
    source->answer(0, Qt::red);
    ASSERT_TRUE(pumpUntil([&] { return answers.images.size() == 1; }));
    EXPECT_EQ(manager.cachedCount(), 0u) << "the old source's picture is not kept";
    // Position 0 counts within the replacement's own list, which is separate from that of the old
    // source.
    replacement->answer(0, Qt::blue);
    ASSERT_TRUE(pumpUntil([&] { return answers.images.size() == 2; }));
    EXPECT_EQ(answers.images[1].pixelColor(0, 0), QColor(Qt::blue));
}

} // namespace

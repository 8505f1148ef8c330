/*
 * Tests the raw and the image renderer directly, then the providers that try one after the other.
 * A renderer either declines a file or returns a reply that already knows its context size; pixels
 * appear only when that reply is drawn into a DrawingContext, which is given the context size and
 * the size in pixels. The tests therefore check sizes without drawing, and drawing apart from
 * sizes, including a raw that can be sized but not developed. The providers hand the outcome to a
 * callback, as a reply or as an error.
 */
#include "Glimmer/Providers/QuickLookPreviewProvider.hpp"
#include "Glimmer/Providers/QuickLookThumbnailProvider.hpp"
#include "Glimmer/Renderers/CoreImageQuickLookImageRenderer.hpp"
#include "Glimmer/Renderers/DevelinQuickLookImageRenderer.hpp"
#include "Glimmer/ThumbnailerFixtures.hpp"
#include "Support/OpenCounter.hpp"

#include <gtest/gtest.h>

#include <QColor>

#include <array>

namespace {

using glimmertest::writeDng;
using testsupport::TempDir;

QLFileThumbnailRequest thumbnailRequest(const std::filesystem::path& path, double maximum = 128) {
    return {path, QSizeF(maximum, maximum)};
}

// Gives only the size a reply announces and never draws it. An empty result means the renderer
// declined the file, so a test can tell that from a wrong size.
std::optional<QSizeF> thumbnailContext(const QuickLookImageRenderer& renderer, const std::filesystem::path& path,
                                       double maximum = 128) {
    const auto reply = renderer.makeThumbnailReply(thumbnailRequest(path, maximum));
    return reply ? std::optional(reply->contextSize()) : std::nullopt;
}

std::optional<QSizeF> previewContext(const QuickLookImageRenderer& renderer, const std::filesystem::path& path) {
    const auto reply = renderer.makePreviewReply({path});
    return reply ? std::optional(reply->contextSize()) : std::nullopt;
}

// True only if every pixel has alpha 0, which also holds for an image without pixels; a single
// faint pixel makes it false.
bool isTransparent(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() != 0)
                return false;
    return true;
}

TEST(Renderers, RawContextsAreAnEighthAndAQuarterOfTheOrientedFullSize) {
    TempDir folder;
    struct Case {
        std::uint32_t width, height;
        std::uint16_t orientation;
        QSizeF thumbnail, preview;
    };
    // Orientations 6 and 8 swap the sides, while 3 is a half turn and keeps them. 601 / 8 = 75.125
    // and 601 / 4 = 150.25: the context keeps its fractions, and rounding to pixels comes later.
    const Case cases[] = {
        {640, 480, 1, {80, 60}, {160, 120}},
        {640, 480, 6, {60, 80}, {120, 160}},
        {640, 480, 8, {60, 80}, {120, 160}},
        {640, 480, 3, {80, 60}, {160, 120}},
        {601, 401, 1, {75.125, 50.125}, {150.25, 100.25}},
    };
    const DevelinQuickLookImageRenderer raw;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " orientation " << c.orientation);
        const auto path = writeDng(folder, "raw.dng", c.width, c.height, c.orientation);
        EXPECT_EQ(thumbnailContext(raw, path), c.thumbnail);
        EXPECT_EQ(previewContext(raw, path), c.preview);
        // The asked size changes nothing.
        EXPECT_EQ(thumbnailContext(raw, path, 16), c.thumbnail);
        EXPECT_EQ(thumbnailContext(raw, path, 4096), c.thumbnail);
    }
}

TEST(Renderers, TheImageRendererSizesAtTheFullOrientedSizeAndTheRawRendererDeclines) {
    TempDir folder;
    const auto turned = glimmertest::writeQuadrantJpeg(folder, "turned.jpg", 40, 30, 6);
    const auto plain = glimmertest::writeQuadrantJpeg(folder, "plain.jpg", 40, 30, 1);
    const CoreImageQuickLookImageRenderer image;
    EXPECT_EQ(thumbnailContext(image, turned), QSizeF(30, 40));
    EXPECT_EQ(thumbnailContext(image, turned, 8), QSizeF(30, 40));
    EXPECT_EQ(previewContext(image, turned), QSizeF(30, 40));
    EXPECT_EQ(thumbnailContext(image, plain), QSizeF(40, 30));
    // The raw renderer has to decline a plain JPEG, or the providers, which ask it first, would
    // never reach the image renderer.
    EXPECT_FALSE(DevelinQuickLookImageRenderer().makeThumbnailReply(thumbnailRequest(turned)));
    EXPECT_FALSE(DevelinQuickLookImageRenderer().makePreviewReply({turned}));

    // Drawn at the context's own size, the picture comes upright.
    const auto reply = image.makeThumbnailReply(thumbnailRequest(turned));
    ASSERT_TRUE(reply);
    DrawingContext context(reply->contextSize(), QSize(30, 40));
    EXPECT_TRUE(reply->draw(context));
    EXPECT_EQ(glimmertest::corners(context.image()), "BRWG");
}

TEST(Renderers, FilesNeitherRendererCanSizeGetNoReply) {
    TempDir folder;
    const auto text = folder.write("notes.dng", "these are no pixels\n");
    const auto empty = folder.write("empty.jpg", "");
    const DevelinQuickLookImageRenderer raw;
    const CoreImageQuickLookImageRenderer image;
    // Beside a text file posing as a raw and an empty file, the list holds a path that does not
    // exist and a folder.
    for (const auto& path : {text, empty, folder / "missing.dng", folder.path()}) {
        SCOPED_TRACE(path.string());
        // The array type is spelled out because the two addresses have different types, from which
        // a bare braced list could not deduce one.
        for (const QuickLookImageRenderer* renderer : std::array<const QuickLookImageRenderer*, 2>{&raw, &image}) {
            EXPECT_FALSE(renderer->makeThumbnailReply(thumbnailRequest(path)));
            EXPECT_FALSE(renderer->makePreviewReply({path}));
        }
    }
}

TEST(Renderers, ARawFileLibRawOpensButCannotDevelopGetsAReplyWhoseDrawingFails) {
    TempDir folder;
    const auto damaged = writeDng(folder, "damaged.dng", 640, 480, 1, 2);
    const DevelinQuickLookImageRenderer raw;

    const auto thumbnail = raw.makeThumbnailReply(thumbnailRequest(damaged));
    // The size can be told without developing the mosaic, so damaged data does not prevent a
    // reply. The failure shows only when the reply is drawn.
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->contextSize(), QSizeF(80, 60));
    // From here on this variable hides the helper function of the same name, as previewContext
    // does further down.
    DrawingContext thumbnailContext(thumbnail->contextSize(), QSize(80, 60));
    EXPECT_FALSE(thumbnail->draw(thumbnailContext));
    EXPECT_FALSE(thumbnailContext.hasDrawn());

    const auto preview = raw.makePreviewReply({damaged});
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->isBitmap());
    DrawingContext previewContext(preview->contextSize(), QSize(160, 120));
    preview->draw(previewContext);
    EXPECT_FALSE(previewContext.hasDrawn());
    // A failed drawing must leave the context untouched: no half-drawn picture and no background
    // colour.
    EXPECT_TRUE(isTransparent(previewContext.image()));
}

TEST(Renderers, ARawReplyDrawsTheDevelopedPictureStretchedOverTheContext) {
    TempDir folder;
    const auto path = writeDng(folder, "raw.dng", 640, 480);
    // The renderer is a temporary that is gone after this statement, so the reply must be able to
    // draw without it.
    const auto reply = DevelinQuickLookImageRenderer().makeThumbnailReply(thumbnailRequest(path));
    ASSERT_TRUE(reply);
    // Drawn at twice the context's size: the whole picture is covered, opaque, red growing rightwards.
    DrawingContext context(reply->contextSize(), QSize(160, 120));
    ASSERT_TRUE(reply->draw(context));
    const QImage& image = context.image();
    // These are the outermost pixels of 160 × 120. A picture drawn at the context's 80 × 60
    // without stretching would leave three of them transparent.
    for (const QPoint corner : {QPoint(0, 0), QPoint(159, 0), QPoint(0, 119), QPoint(159, 119)})
        EXPECT_EQ(image.pixelColor(corner).alpha(), 255) << corner.x() << "," << corner.y();
    EXPECT_GT(image.pixelColor(150, 60).red(), image.pixelColor(10, 60).red() + 60);
    EXPECT_GT(image.pixelColor(80, 110).blue(), image.pixelColor(80, 10).blue() + 60);
}

TEST(Renderers, AnImageReplyOpensTheFileOnceAndDrawsItUpright) {
    TempDir folder;
    const auto path = glimmertest::writeQuadrantJpeg(folder, "turned.jpg", 64, 48, 6);
    const CoreImageQuickLookImageRenderer renderer;
    {
        // The counter spans both making and drawing the reply, so a count of one means that
        // drawing goes on with what sizing has opened. The block ends this counter before the
        // preview gets one of its own.
        testsupport::OpenCounter opens(path);
        const auto reply = renderer.makeThumbnailReply(thumbnailRequest(path));
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->contextSize(), QSizeF(48, 64));
        DrawingContext context(reply->contextSize(), QSize(48, 64));
        ASSERT_TRUE(reply->draw(context));
        EXPECT_EQ(glimmertest::corners(context.image()), "BRWG");
        EXPECT_EQ(opens.count(), 1u);
    }
    testsupport::OpenCounter opens(path);
    const auto reply = renderer.makePreviewReply({path});
    ASSERT_TRUE(reply);
    DrawingContext context(reply->contextSize(), QSize(48, 64));
    reply->draw(context);
    EXPECT_EQ(glimmertest::corners(context.image()), "BRWG");
    EXPECT_EQ(opens.count(), 1u);
}

TEST(Providers, TheRawReplyComesFirstThenTheImageReplyElseUnsupported) {
    TempDir folder;
    const auto dng = writeDng(folder, "raw.dng", 640, 480);
    const auto jpeg = glimmertest::writeQuadrantJpeg(folder, "turned.jpg", 40, 30, 6);
    const auto text = folder.write("notes.txt", "no image\n");
    struct Case {
        std::filesystem::path path;
        std::optional<QSizeF> thumbnail, preview;
    };
    const Case cases[] = {
        {dng, QSizeF(80, 60), QSizeF(160, 120)},
        {jpeg, QSizeF(30, 40), QSizeF(30, 40)},
        {text, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        // The second round asks new provider objects for the same file and must get the same
        // answers.
        for (int round = 0; round < 2; ++round) {
            // The callbacks count into this local by reference and the total is checked straight
            // after the calls, so the providers must answer before they return. One answer from
            // each makes two.
            int calls = 0;
            QuickLookThumbnailProvider().provideThumbnail(
                thumbnailRequest(c.path), [&](std::optional<QLThumbnailReply> reply, auto error) {
                    ++calls;
                    EXPECT_EQ(reply ? std::optional(reply->contextSize()) : std::nullopt, c.thumbnail);
                    // Exactly one of reply and error may be present: an error where no size is
                    // expected, none otherwise.
                    EXPECT_EQ(error.has_value(), !c.thumbnail);
                    if (error) {
                        EXPECT_EQ(*error, QuickLookThumbnailProvider::GenerationError::unsupportedFileFormat);
                    }
                });
            QuickLookPreviewProvider().providePreview({c.path}, [&](std::optional<QLPreviewReply> reply, auto error) {
                ++calls;
                EXPECT_EQ(reply ? std::optional(reply->contextSize()) : std::nullopt, c.preview);
                EXPECT_TRUE(!reply || reply->isBitmap());
                EXPECT_EQ(error.has_value(), !c.preview);
                if (error) {
                    EXPECT_EQ(*error, QuickLookPreviewProvider::GenerationError::unsupportedFileFormat);
                }
            });
            EXPECT_EQ(calls, 2);
        }
    }
}

} // namespace

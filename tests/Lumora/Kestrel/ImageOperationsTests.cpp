/*
 * Checks how pictures are read, turned upright, scaled, encoded and decoded, and that unusable
 * input gives an empty result. Most tests use one picture with a different colour in each
 * quadrant, so that four letters, read from the corners, tell which way it lies. A picture is
 * built in memory, written to a temporary folder or encoded to bytes, passed through the
 * operation, and then judged by its size and corners. Orientation numbers are those of Exif, where
 * 5 to 8 swap width and height.
 */
#include "Lumora/Kestrel/Core/CompactFirst.hpp"
#include "Lumora/Kestrel/Core/KestrelImage.hpp"
#include "Lumora/Kestrel/Imaging/EmbeddedPreview.hpp"
#include "Lumora/Kestrel/Imaging/ImageFile.hpp"
#include "Lumora/Kestrel/Imaging/ImageMetadata.hpp"
#include "Lumora/Kestrel/Imaging/ImageThumbailer.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QImage>

#include <array>
#include <string>
#include <vector>

namespace {

using testsupport::TempDir;

// Red top left, green top right, blue bottom left, white bottom right.
QImage quadrantImage(int width, int height) {
    const auto rgb = testsupport::quadrants(width, height);
    // The QImage made here merely borrows the pixels, so copy() is needed before `rgb` goes away.
    // The row length is given because QImage otherwise expects rows padded to 4 bytes: at width 30
    // it would take 92 bytes per row where there are 90.
    return QImage(rgb.data(), width, height, width * 3, QImage::Format_RGB888).copy();
}

// The colour of each corner, named by its first letter: top left, top right, bottom left, bottom right.
std::string corners(const QImage& image) {
    // The limits leave room for what JPEG compression does to the colours: (250, 12, 9) still
    // counts as red. A blended or washed-out pixel gives '?' and fails the comparison.
    const auto name = [&](int x, int y) {
        const QColor colour = image.pixelColor(x, y);
        if (colour.red() > 200 && colour.green() > 200 && colour.blue() > 200)
            return 'W';
        if (colour.red() > 200 && colour.green() < 60 && colour.blue() < 60)
            return 'R';
        if (colour.green() > 200 && colour.red() < 60 && colour.blue() < 60)
            return 'G';
        if (colour.blue() > 200 && colour.red() < 60 && colour.green() < 60)
            return 'B';
        return '?';
    };
    // Samples one pixel in from each edge: a 16 by 8 picture is read at x 1 and 14, y 1 and 6.
    // Pictures must be large enough for these points to fall into different quadrants.
    const int right = image.width() - 2, bottom = image.height() - 2;
    return {name(1, 1), name(right, 1), name(1, bottom), name(right, bottom)};
}

std::filesystem::path writeJpeg(const TempDir& folder, const std::string& name, const QImage& image) {
    const auto path = folder / name;
    // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that gives a path.
    EXPECT_TRUE(image.save(QString::fromStdString(path.string()), "JPEG", 95));
    return path;
}

TEST(ImageOperations, OrientedTurnsTheStoredPictureUprightForEveryOrientation) {
    const QImage stored = quadrantImage(40, 20);
    struct Case {
        int orientation;
        const char* corners;
    };
    // Orientation 6 turns the stored RGBW clockwise: blue comes to the top left, red to the top
    // right, white to the bottom left and green to the bottom right, hence "BRWG". The values 0
    // and 9 lie outside 1 to 8 and leave the picture as stored.
    const std::array<Case, 10> cases{{{1, "RGBW"},
                                      {2, "GRWB"},
                                      {3, "WBGR"},
                                      {4, "BWRG"},
                                      {5, "RBGW"},
                                      {6, "BRWG"},
                                      {7, "WGBR"},
                                      {8, "GWRB"},
                                      {0, "RGBW"},
                                      {9, "RGBW"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        const QImage upright = KestrelImage::oriented(stored, c.orientation);
        EXPECT_EQ(corners(upright), c.corners);
        const bool quarterTurn = c.orientation >= 5 && c.orientation <= 8;
        EXPECT_EQ(upright.size(), quarterTurn ? QSize(20, 40) : QSize(40, 20));
        // Turning back must restore the stored pixels exactly. QImage's comparison also looks at
        // the pixel format, which turning may change, so the original is converted first.
        EXPECT_EQ(KestrelImage::unoriented(upright, c.orientation), stored.convertToFormat(upright.format()));
    }
}

TEST(ImageOperations, AnOrientationSixJpegReadsItsSizeTurnedAndGivesAnUprightThumbnail) {
    TempDir folder;
    const auto path = writeJpeg(folder, "turned.jpg", quadrantImage(64, 32));
    // The "#" makes exiftool take 6 as the number itself and not as a description. Only the tag
    // changes; the pixels stay 64 by 32.
    testsupport::exiftool({"-overwrite_original", "-Orientation#=6", path.string()});

    const auto metadata = ImageMetadata::read(path);
    ASSERT_TRUE(metadata);
    EXPECT_EQ(metadata->pixelSize, QSize(64, 32));
    EXPECT_EQ(metadata->orientation, 6);
    EXPECT_EQ(metadata->format, "jpeg");
    EXPECT_EQ(metadata->orientedSize(), QSize(32, 64));

    const auto upright = ImageFile(path).upright({});
    ASSERT_TRUE(upright);
    EXPECT_EQ(upright->size(), QSize(32, 64));
    EXPECT_EQ(corners(*upright), "BRWG");

    // The limit applies to the longer side after turning: 32 by 64 is divided by 4 to fit 16,
    // giving 8 by 16.
    const auto small = ImageFile(path).upright({16});
    ASSERT_TRUE(small);
    EXPECT_EQ(small->size(), QSize(8, 16));

    // The thumbnailer keeps the stored orientation and never enlarges.
    const auto stored = ImageThumbailer(16).thumbnail(path);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), QSize(16, 8));
    EXPECT_EQ(corners(*stored), "RGBW");
    EXPECT_EQ(ImageThumbailer(1000).thumbnail(path)->size(), QSize(64, 32));
}

TEST(ImageOperations, FilesThatAreNoImagesGiveNothing) {
    TempDir folder;
    const auto text = folder.write("notes.jpg", "not a picture at all");
    // The first 40 bytes of a real JPEG: it starts like one but holds no complete picture. It is
    // left out of the metadata checks below, which cover the text and the missing file.
    const auto truncated = folder.write("cut.jpg", testsupport::tinyJpeg().substr(0, 40));
    for (const auto& path : {text, truncated, folder / "missing.png"}) {
        SCOPED_TRACE(path.string());
        EXPECT_FALSE(ImageFile(path).upright({}));
        EXPECT_FALSE(ImageThumbailer(32).thumbnail(path));
    }
    EXPECT_FALSE(ImageMetadata::read(text));
    EXPECT_FALSE(ImageMetadata::read(folder / "missing.png"));
    EXPECT_FALSE(KestrelImage::image("garbage"));
}

// The preview reading hands exiv2 only content of a kind it reads previews from: a movie is never opened by its
// video reader, which overruns its buffers on a damaged one, whatever name the file had.
TEST(ImageOperations, EmbeddedPreviewsAreLookedForOnlyInContentOfAKindThatHoldsThem) {
    EXPECT_FALSE(EmbeddedPreview::of(testsupport::quickTimeWithOverlongUserData()));
    EXPECT_FALSE(EmbeddedPreview::of(testsupport::tinyMp4(1000)));
    TempDir folder;
    const auto jpeg = folder / "preview.jpg";
    QImage picture(96, 64, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(jpeg.string())));
    const auto raw = testsupport::writePreviewOnlyRaw(folder / "preview.cr3", jpeg, 6);
    const auto preview = EmbeddedPreview::of(testsupport::readFile(raw));
    ASSERT_TRUE(preview);
    // The raw file is written with orientation 6, and the preview has to carry it along: the 96 by
    // 64 picture comes out as 64 by 96.
    EXPECT_EQ(preview->upright().size(), QSize(64, 96));
}

TEST(ImageOperations, EncodesDecodesAndDrawsImages) {
    const auto jpeg = KestrelImage::jpegData(quadrantImage(20, 20), 0.9);
    ASSERT_TRUE(jpeg);
    const auto decoded = KestrelImage::image(*jpeg);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(corners(*decoded), "RGBW");
    EXPECT_FALSE(KestrelImage::jpegData(QImage(), 0.9));

    const auto drawn = KestrelImage::rgbaDraw(4, 3, [](QImage& image) {
        image.fill(Qt::red);
        return true;
    });
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->size(), QSize(4, 3));
    EXPECT_EQ(drawn->pixelColor(2, 2), QColor(Qt::red));
    // The drawing function decides by its result: false discards the canvas. A width of 0 gives
    // nothing even though the function would have agreed.
    EXPECT_FALSE(KestrelImage::rgbaDraw(4, 3, [](QImage&) { return false; }));
    EXPECT_FALSE(KestrelImage::rgbaDraw(0, 3, [](QImage&) { return true; }));
}

// Cover art, downloaded artwork: bytes from outside are decoded in the decoder program, in every format, and a
// decoder that crashes on them costs the picture only.
TEST(ImageOperations, ImagesOfBytesAreDecodedInTheDecoderProgram) {
    QImage picture(30, 20, QImage::Format_ARGB32);
    // Half-transparent blue. Size and blue are compared but alpha is not, so the check does not
    // depend on how a format stores transparency.
    picture.fill(QColor(0, 0, 255, 128));
    for (const char* format : {"png", "bmp", "tiff", "webp"}) {
        SCOPED_TRACE(format);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Saving needs a Qt image plugin for the format; a missing one, as for tiff or webp, ends
        // the test here and not at the decoding.
        ASSERT_TRUE(picture.save(&buffer, format));
        const auto decoded = KestrelImage::image(bytes.toStdString());
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->size(), QSize(30, 20));
        EXPECT_EQ(decoded->pixelColor(5, 5).blue(), 255);
    }
    TempDir folder;
    const auto crashes = folder.write("crashes", "#!/bin/sh\nkill -SEGV $$\n");
    std::filesystem::permissions(crashes, std::filesystem::perms::owner_all);
    const testsupport::ScopedEnvironment decoder{"LUMORA_DECODER", crashes.c_str()};
    // The same kind of picture decodes well in the test before, so the empty result comes from the
    // crash and not from the bytes.
    EXPECT_FALSE(KestrelImage::image(*KestrelImage::jpegData(quadrantImage(20, 20), 0.9)));
}

TEST(CompactFirst, GivesTheFirstResultAndAsksNoFurther) {
    std::vector<int> asked;
    const std::vector<int> elements{1, 2, 3, 4};
    // The result type is spelled out because the two branches return different types, a string
    // optional and nullopt. Element 2 gives the first result, so 3 and 4 are not asked.
    const auto result = compactFirst(elements, [&](int element) -> std::optional<std::string> {
        asked.push_back(element);
        return element >= 2 ? std::optional<std::string>("found " + std::to_string(element)) : std::nullopt;
    });
    EXPECT_EQ(result, "found 2");
    EXPECT_EQ(asked, (std::vector<int>{1, 2}));
    EXPECT_FALSE(compactFirst(elements, [](int) -> std::optional<int> { return std::nullopt; }));
    EXPECT_FALSE(compactFirst(std::vector<int>{}, [](int element) -> std::optional<int> { return element; }));
}

} // namespace

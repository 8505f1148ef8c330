/*
 * Feeds LibRawUtility DNGs built in memory and checks the size, colours and orientation of what
 * comes back. The helpers at the top set up a fixture, makeDng turns it into bytes, and the tests
 * pass these to the decoding functions and examine the bitmaps with rgb, near and expectSize.
 * Sound files are checked for agreement between the full image, its previews and the embedded
 * thumbnail. Damaged, cut or underfilled files must give an empty result, while the size or the
 * embedded preview may still be readable.
 */
#include "Develin/DevelinVersion.hpp"
#include "Develin/Fixtures/JpegFixture.hpp"
#include "Develin/LibRawUtility.hpp"
#include "Support/Command.hpp"
#include "Support/DngFixture.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

using testsupport::DngFixture;
using testsupport::makeDng;

namespace {

// Fields not set here keep the fixture's defaults; several tests rely on this giving a file
// without a thumbnail.
DngFixture mosaic(std::uint32_t width, std::uint32_t height, std::uint16_t orientation = 1) {
    DngFixture fixture;
    fixture.width = width;
    fixture.height = height;
    fixture.orientation = orientation;
    return fixture;
}

// The width and height are what the DNG declares for the thumbnail, given separately from the JPEG
// bytes. The tests pass the encoded size, 40 × 24, even where an orientation tag makes the decoded
// picture 24 × 40.
DngFixture withJpegThumbnail(const std::string& jpeg, std::uint32_t width, std::uint32_t height) {
    DngFixture fixture;
    fixture.thumbnail = DngFixture::Thumbnail::jpeg;
    fixture.thumbnailWidth = width;
    fixture.thumbnailHeight = height;
    fixture.jpegThumbnail = jpeg;
    return fixture;
}

// Gives the pixel as one value, so that a single comparison covers all three channels.
std::array<int, 3> rgb(const RGBBitmap& bitmap, std::uint32_t x, std::uint32_t y) {
    const std::uint8_t* p = bitmap.pixel(x, y);
    return {p[0], p[1], p[2]};
}

/// Whether a decoded JPEG pixel is close to the expected flat colour.
bool near(std::array<int, 3> actual, std::array<int, 3> expected) {
    // JPEG is lossy, so each channel may be off by up to 24: for an expected 255, 231 passes and
    // 230 does not.
    for (std::size_t c = 0; c < 3; ++c)
        if (std::abs(actual[c] - expected[c]) > 24)
            return false;
    return true;
}

constexpr std::array<int, 3> red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255};

// Must return void, since ASSERT_TRUE leaves the function without a value. Rows are expected
// without padding: a bitmap 65 pixels wide has a stride of 195 bytes.
void expectSize(const std::optional<RGBBitmap>& bitmap, std::uint32_t width, std::uint32_t height) {
    ASSERT_TRUE(bitmap.has_value());
    EXPECT_EQ(bitmap->width, width);
    EXPECT_EQ(bitmap->height, height);
    EXPECT_EQ(bitmap->stride, std::size_t{width} * 3);
    EXPECT_EQ(bitmap->pixels.size(), bitmap->stride * height);
}

// Width and height are those of the stored mosaic. The other sizes are as seen after turning, so
// orientations 6 and 8 exchange the two sides: 96 × 40 with orientation 6 is shown as 40 × 96, and
// its half preview is 20 × 48.
struct SizeCase {
    std::uint32_t width, height;
    std::uint16_t orientation;
    std::uint32_t shownWidth, shownHeight; // of the developed image
    std::uint32_t halfWidth, halfHeight;   // of the half-size preview
};

class LibRawUtilitySizes : public testing::TestWithParam<SizeCase> {};

TEST_P(LibRawUtilitySizes, DimensionFullImageAndPreviewsAgree) {
    const SizeCase c = GetParam();
    const std::string dng = makeDng(mosaic(c.width, c.height, c.orientation));

    EXPECT_EQ(LibRawUtility::imageDimensionFromData(dng), (PixelSize{double(c.shownWidth), double(c.shownHeight)}));
    expectSize(LibRawUtility::imageFromData(dng), c.shownWidth, c.shownHeight);
    expectSize(LibRawUtility::preview2FromData(dng), c.halfWidth, c.halfHeight);
    // The smaller previews divide the half size again and round down: 130 × 74 gives 65 × 37 at
    // half size, then 32 × 18, then 16 × 9.
    expectSize(LibRawUtility::preview4FromData(dng), c.halfWidth / 2, c.halfHeight / 2);
    expectSize(LibRawUtility::preview8FromData(dng), c.halfWidth / 4, c.halfHeight / 4);
}

INSTANTIATE_TEST_SUITE_P(Orientations, LibRawUtilitySizes,
                         testing::Values(SizeCase{64, 48, 1, 64, 48, 32, 24}, SizeCase{64, 48, 3, 64, 48, 32, 24},
                                         SizeCase{64, 48, 6, 48, 64, 24, 32}, SizeCase{64, 48, 8, 48, 64, 24, 32},
                                         SizeCase{96, 40, 6, 40, 96, 20, 48}, SizeCase{130, 74, 1, 130, 74, 65, 37},
                                         // An odd mosaic loses its last row and column at half size.
                                         SizeCase{65, 37, 1, 65, 37, 32, 18}, SizeCase{65, 37, 8, 37, 65, 18, 32}),
                         [](const testing::TestParamInfo<SizeCase>& param) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique in the suite, so a new case needs its own mix of size and
                             // orientation, as in 65x37_orientation8.
                             return std::to_string(param.param.width) + "x" + std::to_string(param.param.height) +
                                    "_orientation" + std::to_string(param.param.orientation);
                         });

TEST(LibRawUtility, ReducedPreviewsAreTheHalfPreviewSampled) {
    for (std::uint16_t orientation : {1, 6}) {
        const std::string dng = makeDng(mosaic(130, 74, orientation));
        const auto half = LibRawUtility::preview2FromData(dng);
        ASSERT_TRUE(half.has_value());
        // Skips 0 and 1 both mean no further sampling and return the half preview unchanged.
        EXPECT_EQ(LibRawUtility::previewImageFromData(dng, 0), half);
        EXPECT_EQ(LibRawUtility::previewImageFromData(dng, 1), half);
        // Skip 3 has no function of its own and goes through previewImageFromData. From a half
        // preview of 65 × 37 it gives 21 × 12, and its last pixel (20, 11) is (60, 33) of the half
        // preview.
        for (unsigned skip : {2u, 3u, 4u}) {
            SCOPED_TRACE(testing::Message() << "orientation " << orientation << ", skip " << skip);
            const auto sampled = skip == 2   ? LibRawUtility::preview4FromData(dng)
                                 : skip == 4 ? LibRawUtility::preview8FromData(dng)
                                             : LibRawUtility::previewImageFromData(dng, skip);
            ASSERT_TRUE(sampled.has_value());
            ASSERT_EQ(sampled->width, half->width / skip);
            ASSERT_EQ(sampled->height, half->height / skip);
            // Exact equality holds because pixels are picked, not averaged. The coordinates are
            // those of the turned picture, so sampling starts at its top left corner for
            // orientation 6 as well.
            for (std::uint32_t y = 0; y < sampled->height; ++y)
                for (std::uint32_t x = 0; x < sampled->width; ++x)
                    ASSERT_EQ(rgb(*sampled, x, y), rgb(*half, x * skip, y * skip)) << x << "," << y;
        }
    }
}

TEST(LibRawUtility, DevelopedImageShowsTheMosaicGradient) {
    // Red grows to the right, blue downwards; green stays in between.
    const auto image = LibRawUtility::imageFromData(makeDng(mosaic(64, 48)));
    ASSERT_TRUE(image.has_value());
    // The points lie four pixels inside the edges, and each pair shares its row or column, so only
    // one of the two gradients changes between them.
    const auto left = rgb(*image, 4, 24), right = rgb(*image, 59, 24);
    const auto top = rgb(*image, 32, 4), bottom = rgb(*image, 32, 43);
    // The margin of 40 levels keeps small differences from passing as a gradient.
    EXPECT_LT(left[0] + 40, right[0]);
    EXPECT_LT(top[2] + 40, bottom[2]);
    EXPECT_NE(image->pixels, std::vector<std::uint8_t>(image->pixels.size(), image->pixels.front()));
}

TEST(LibRawUtility, MonochromeImagesComeBackGreyAndPreviewsStillShrink) {
    // LibRaw develops a linear image at full size even when asked for half; the preview is sampled instead.
    for (std::uint16_t orientation : {1, 8}) {
        DngFixture fixture = mosaic(64, 48, orientation);
        fixture.monochrome = true;
        const std::string dng = makeDng(fixture);
        const bool turned = orientation == 8;
        const auto image = LibRawUtility::imageFromData(dng);
        expectSize(image, turned ? 48 : 64, turned ? 64 : 48);
        // Equal channels in every pixel are what makes the RGB bitmap grey.
        for (std::size_t i = 0; i < image->pixels.size(); i += 3)
            ASSERT_TRUE(image->pixels[i] == image->pixels[i + 1] && image->pixels[i] == image->pixels[i + 2]) << i;
        const auto half = LibRawUtility::preview2FromData(dng);
        expectSize(half, turned ? 24 : 32, turned ? 32 : 24);
        // Comparing with the full image proves that the preview is every second pixel of it,
        // already turned: (23, 31) of the turned preview is (46, 62) of the image.
        for (std::uint32_t y = 0; y < half->height; ++y)
            for (std::uint32_t x = 0; x < half->width; ++x)
                ASSERT_EQ(rgb(*half, x, y), rgb(*image, 2 * x, 2 * y)) << x << "," << y;
        expectSize(LibRawUtility::preview8FromData(dng), turned ? 6 : 8, turned ? 8 : 6);
    }
}

TEST(LibRawUtility, BitmapThumbnailComesBackAsRgb) {
    DngFixture fixture;
    fixture.thumbnail = DngFixture::Thumbnail::bitmap;
    fixture.thumbnailWidth = 20;
    fixture.thumbnailHeight = 14;
    const auto thumbnail = LibRawUtility::embeddedThumbFromData(makeDng(fixture));
    expectSize(thumbnail, 20, 14);
    const auto pixels = testsupport::quadrants(20, 14);
    // A bitmap thumbnail is stored without loss, so its bytes must match exactly, unlike those of
    // the JPEG tests.
    EXPECT_EQ(thumbnail->pixels, pixels);
}

TEST(LibRawUtility, JpegThumbnailIsDecodedAtFullSize) {
    const std::string jpeg = develintest::encodeJpeg(40, 24, testsupport::quadrants(40, 24));
    const auto thumbnail = LibRawUtility::embeddedThumbFromData(makeDng(withJpegThumbnail(jpeg, 40, 24)));
    expectSize(thumbnail, 40, 24);
    // The quadrants meet at x = 20 and y = 12. The points keep away from those borders, where JPEG
    // compression blends neighbouring colours.
    EXPECT_TRUE(near(rgb(*thumbnail, 5, 5), red));
    EXPECT_TRUE(near(rgb(*thumbnail, 34, 5), green));
    EXPECT_TRUE(near(rgb(*thumbnail, 5, 18), blue));
    EXPECT_TRUE(near(rgb(*thumbnail, 34, 18), white));
}

TEST(LibRawUtility, JpegThumbnailIsTurnedByItsOwnOrientation) {
    testsupport::TempDir folder;
    const auto file = folder.write("thumb.jpg", develintest::encodeJpeg(40, 24, testsupport::quadrants(40, 24)));
    // The # makes exiftool take 6 as the raw tag value instead of a description to look up.
    testsupport::exiftool({"-q", "-overwrite_original", "-Orientation#=6", file.string()});
    const auto thumbnail =
        LibRawUtility::embeddedThumbFromData(makeDng(withJpegThumbnail(testsupport::readFile(file), 40, 24)));
    // A quarter turn clockwise: the bottom left quadrant comes to the top left.
    expectSize(thumbnail, 24, 40);
    // A quarter turn takes (x, y) of the 40 × 24 picture to (23 - y, x): red at (5, 5) moves to
    // (18, 5), and blue at (5, 18) to (5, 5).
    EXPECT_TRUE(near(rgb(*thumbnail, 5, 5), blue));
    EXPECT_TRUE(near(rgb(*thumbnail, 18, 5), red));
    EXPECT_TRUE(near(rgb(*thumbnail, 5, 34), white));
    EXPECT_TRUE(near(rgb(*thumbnail, 18, 34), green));
}

TEST(LibRawUtility, ThePreviewOfAFileWhoseDataEndsEarlyIsTurnedAsItsDevelopmentWouldBe) {
    testsupport::TempDir folder;
    const auto file = folder.write("thumb.jpg", develintest::encodeJpeg(40, 24, testsupport::quadrants(40, 24)));
    testsupport::exiftool({"-q", "-overwrite_original", "-Orientation#=3", file.string()});
    const std::string jpeg = testsupport::readFile(file);
    struct Case {
        std::uint16_t orientation;
        std::uint32_t width, height;
        std::array<int, 3> topLeft, bottomRight;
    };
    // Its JPEG's own orientation (a half turn) is not the file's: the file's alone turns the preview.
    for (const Case& expected :
         {Case{1, 40, 24, red, white}, Case{6, 24, 40, blue, green}, Case{3, 40, 24, white, red}}) {
        // If the JPEG's own half turn were applied, the first case would show white at the top
        // left instead of red.
        SCOPED_TRACE(expected.orientation);
        DngFixture fixture = withJpegThumbnail(jpeg, 40, 24);
        fixture.width = 320;
        fixture.height = 240;
        fixture.orientation = expected.orientation;
        // With the thumbnail stored ahead of a mosaic much larger than it, cutting the file in
        // half loses mosaic data but leaves the JPEG complete.
        fixture.thumbnailBytesFirst = true;
        const std::string whole = makeDng(fixture);
        const std::string_view cut(whole.data(), whole.size() / 2);
        // Developing needs the missing mosaic data and fails, which is the situation the embedded
        // preview is there for.
        EXPECT_FALSE(LibRawUtility::preview4FromData(cut).has_value());
        const auto preview = LibRawUtility::embeddedPreviewFromData(cut);
        expectSize(preview, expected.width, expected.height);
        EXPECT_TRUE(near(rgb(*preview, 3, 3), expected.topLeft));
        EXPECT_TRUE(near(rgb(*preview, expected.width - 4, expected.height - 4), expected.bottomRight));
    }
    EXPECT_FALSE(LibRawUtility::embeddedPreviewFromData(makeDng(mosaic(64, 48))).has_value()) << "none held";
}

TEST(LibRawUtility, FileWithoutThumbnailGivesNone) {
    EXPECT_FALSE(LibRawUtility::embeddedThumbFromData(makeDng(mosaic(64, 48))).has_value());
}

TEST(LibRawUtility, GarbageGivesNothing) {
    using namespace std::string_literals;
    const std::string dng = makeDng(mosaic(64, 48));
    std::string flipped = dng;
    // Inverting every seventh byte, from the first on, damages the file's signature as well as its
    // later content.
    for (std::size_t i = 0; i < flipped.size(); i += 7)
        flipped[i] = static_cast<char>(~flipped[i]);
    // Entries with zero bytes inside need the s suffix or an explicit length; as plain literals
    // they would end at the first zero.
    const std::vector<std::string> garbage{"",
                                           std::string(1, '\0'),
                                           "II*",
                                           std::string(4096, 'x'),
                                           std::string(4096, '\0'),
                                           "II*\0\xff\xff\xff\xff"s + std::string(64, '\0'),
                                           "MM\0*\0\0\0\x08"s + std::string(2, '\xff'),
                                           flipped};
    for (std::size_t i = 0; i < garbage.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string& data = garbage[i];
        // The size has no optional around it: a failure shows as a default PixelSize.
        EXPECT_EQ(LibRawUtility::imageDimensionFromData(data), PixelSize{});
        EXPECT_FALSE(LibRawUtility::imageFromData(data).has_value());
        EXPECT_FALSE(LibRawUtility::preview2FromData(data).has_value());
        EXPECT_FALSE(LibRawUtility::preview8FromData(data).has_value());
        EXPECT_FALSE(LibRawUtility::embeddedThumbFromData(data).has_value());
    }
}

TEST(LibRawUtility, TruncatedFilesGiveNothingAndStaySilent) {
    const std::string jpeg = develintest::encodeJpeg(40, 24, testsupport::quadrants(40, 24));
    DngFixture bitmap;
    bitmap.thumbnail = DngFixture::Thumbnail::bitmap;
    for (const std::string& dng : {makeDng(withJpegThumbnail(jpeg, 40, 24)), makeDng(bitmap)}) {
        // The cuts run from a bare header to a file lacking only its last byte. The thumbnail must
        // be refused at each of them, since a partly read one counts as none.
        for (std::size_t length : {std::size_t{8}, std::size_t{100}, std::size_t{400}, dng.size() / 2,
                                   dng.size() - jpeg.size() / 2, dng.size() - 1}) {
            SCOPED_TRACE(testing::Message() << length << " of " << dng.size() << " bytes");
            const std::string_view cut(dng.data(), length);
            // Only one stderr capture may be open at a time, so each round must reach
            // GetCapturedStderr. The checks in between are therefore EXPECT, which does not leave
            // the test.
            testing::internal::CaptureStderr();
            EXPECT_FALSE(LibRawUtility::embeddedThumbFromData(cut).has_value());
            // Half the file is the longest cut for which a missing image is demanded; for longer
            // ones only the thumbnail is checked.
            if (length < dng.size() / 2 + 1) {
                EXPECT_FALSE(LibRawUtility::imageFromData(cut).has_value());
                EXPECT_FALSE(LibRawUtility::preview4FromData(cut).has_value());
            }
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        }
    }
}

TEST(LibRawUtility, HugeMosaicWithoutItsDataGivesNothing) {
    DngFixture fixture = mosaic(20000, 15000);
    // The header declares 300 million samples but only two rows are written. The size can still be
    // read from the header, while developing must fail.
    fixture.writtenRows = 2;
    const std::string dng = makeDng(fixture);
    EXPECT_EQ(LibRawUtility::imageDimensionFromData(dng), (PixelSize{20000, 15000}));
    EXPECT_FALSE(LibRawUtility::imageFromData(dng).has_value());
    EXPECT_FALSE(LibRawUtility::preview8FromData(dng).has_value());
}

TEST(LibRawUtility, VersionSymbols) {
    EXPECT_EQ(DevelinVersionNumber, 1.0);
    // Compares the text, closing newline included, not the addresses; the cast supplies the
    // pointer type EXPECT_STREQ takes.
    EXPECT_STREQ(reinterpret_cast<const char*>(DevelinVersionString), "@(#)PROGRAM:Develin  PROJECT:Develin-1\n");
}

} // namespace

TEST(LibRawUtility, ARawStoringFarTooFewBytesForItsPixelsHasNoPictureButItsPreview) {
    using namespace std::string_literals;
    // What a lossless JPEG stream of a few bytes begins with: start of image, a frame header, end of image.
    const std::string tinyLosslessJpeg("\xff\xd8\xff\xc3\x00\x0b\x10\x00\x10\x00\x10\x01\x00\x11\x00\xff\xd9\0\0\0\0\0",
                                       22);
    const std::string jpeg = develintest::encodeJpeg(40, 24, testsupport::quadrants(40, 24));
    struct Case {
        const char* name;
        std::string raw;
        PixelSize size;
        bool hasPreview;
    };
    // Declares 3516 × 2328 pixels, over eight million, for 22 stored bytes. The strip below does
    // the same but carries a thumbnail too.
    DngFixture tile = mosaic(3516, 2328);
    tile.compression = 7;
    tile.tiled = true;
    tile.storedData = tinyLosslessJpeg;
    DngFixture strip = withJpegThumbnail(jpeg, 40, 24);
    strip.width = 3516;
    strip.height = 2328;
    strip.compression = 7;
    strip.storedData = tinyLosslessJpeg;
    const std::vector<Case> cases = {
        {"a DNG whose one tile ends the file", makeDng(tile), {3516, 2328}, false},
        {"a DNG with a tiny strip and a preview after it", makeDng(strip), {3516, 2328}, true},
        {"a NEF with a tiny strip and more data after it",
         testsupport::makeNikonRaw(std::string(18, '\x55'), 70000),
         {3039, 2014},
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The declared size is still reported although the pixels behind it cannot be developed.
        EXPECT_EQ(LibRawUtility::imageDimensionFromData(test.raw), test.size);
        EXPECT_FALSE(LibRawUtility::imageFromData(test.raw).has_value());
        EXPECT_FALSE(LibRawUtility::preview8FromData(test.raw).has_value());
        const auto preview = LibRawUtility::embeddedPreviewFromData(test.raw);
        // Only the strip has a preview to look at; the other two must give none rather than a
        // made-up picture.
        ASSERT_EQ(preview.has_value(), test.hasPreview);
        if (preview) {
            EXPECT_TRUE(near(rgb(*preview, 3, 3), red));
        }
    }

    // A picture that is flat indeed stores its samples, and is developed.
    DngFixture flat = mosaic(64, 48);
    // Two bytes for each of the 3072 samples, the same pair throughout: the data is complete,
    // though uniform.
    for (std::size_t sample = 0; sample < 64 * 48; ++sample)
        flat.storedData += "\x08\x04"s;
    const auto developed = LibRawUtility::imageFromData(makeDng(flat));
    ASSERT_TRUE(developed.has_value());
    // Two distant pixels are equal, so flat content alone is no reason to refuse a file.
    EXPECT_EQ(rgb(*developed, 10, 10), rgb(*developed, 50, 40));
}

/*
 * These tests feed hand-made LibRaw structures to LibRawUtility and check the RGB bitmaps that
 * come back. Sample values are computed from pixel positions, so a swapped channel, a shifted row
 * or a wrong sampling step shows up as a wrong number. Refusals are checked by spoiling one
 * property of an otherwise good input at a time, which is why fields are put back between checks.
 */
#include "Develin/Fixtures/JpegFixture.hpp"
#include "Develin/Fixtures/ProcessedImageFixture.hpp"
#include "Develin/LibRawUtility.hpp"
#include "Support/Fixtures.hpp"

#include <gtest/gtest.h>

using develintest::positional;
using develintest::processedImage;

namespace {

// An odd width gives a stride of 7 × 3 = 21 bytes, so rows padded to a multiple of four would fail
// here.
TEST(LibRawImage, CopiesThePixelsOfAnRgbImage) {
    const auto image = processedImage(7, 5, 3, 8, positional);
    const auto bitmap = LibRawUtility::createImageFromLibRawImage(*image);
    ASSERT_TRUE(bitmap.has_value());
    EXPECT_EQ(bitmap->width, 7u);
    EXPECT_EQ(bitmap->height, 5u);
    EXPECT_EQ(bitmap->stride, 21u);
    EXPECT_EQ(bitmap->pixels, std::vector<std::uint8_t>(image->data, image->data + image->data_size));
}

TEST(LibRawImage, SamplesEverySkipthPixelAndDropsTheRemainder) {
    // Large enough to be sampled by several threads.
    const auto image = processedImage(3001, 2001, 3, 8, positional);
    // 3001 / 2 and 2001 / 2 round down to 1500 and 1000, so the last source column and row are
    // left out.
    const auto bitmap = LibRawUtility::createPreviewFromLibRawImage(*image, 2);
    ASSERT_TRUE(bitmap.has_value());
    ASSERT_EQ(bitmap->width, 1500u);
    ASSERT_EQ(bitmap->height, 1000u);
    for (std::uint32_t y = 0; y < bitmap->height; ++y)
        for (std::uint32_t x = 0; x < bitmap->width; ++x) {
            const std::uint8_t* p = bitmap->pixel(x, y);
            // Output pixel (x, y) must come from source pixel (2x, 2y), taken as it is and not
            // averaged with its neighbours.
            const auto sx = static_cast<std::uint16_t>(2 * x), sy = static_cast<std::uint16_t>(2 * y);
            ASSERT_EQ(p[0], positional(sx, sy, 0)) << x << "," << y;
            ASSERT_EQ(p[1], positional(sx, sy, 1)) << x << "," << y;
            ASSERT_EQ(p[2], positional(sx, sy, 2)) << x << "," << y;
        }
}

TEST(LibRawImage, SixteenBitAndMonochromeImagesBecomeEightBitRgb) {
    // The wanted value sits in the high byte and the low byte is full, so the conversion must drop
    // the low byte: 0x05ff has to give 5, where rounding would give 6.
    const auto wide = processedImage(4, 3, 3, 16, [](std::uint16_t x, std::uint16_t y, std::uint16_t c) {
        return static_cast<std::uint16_t>((positional(x, y, c) << 8) | 0xff);
    });
    const auto expected = processedImage(4, 3, 3, 8, positional);
    auto bitmap = LibRawUtility::createImageFromLibRawImage(*wide);
    ASSERT_TRUE(bitmap.has_value());
    EXPECT_EQ(bitmap->pixels, std::vector<std::uint8_t>(expected->data, expected->data + expected->data_size));

    for (std::uint16_t bits : {8, 16}) {
        // The largest sample is 5 * 40 + 3 = 203, which fits in a byte, so both depths carry the
        // same grey value.
        const auto grey = processedImage(6, 4, 1, bits, [bits](std::uint16_t x, std::uint16_t y, std::uint16_t) {
            return static_cast<std::uint16_t>((x * 40 + y) << (bits == 16 ? 8 : 0));
        });
        bitmap = LibRawUtility::createPreviewFromLibRawImage(*grey, 2);
        ASSERT_TRUE(bitmap.has_value());
        ASSERT_EQ(bitmap->width, 3u);
        ASSERT_EQ(bitmap->height, 2u);
        // With a step of 2, pixel (2, 1) comes from source pixel (4, 2): 4 * 40 + 2 = 162,
        // repeated in all three channels.
        const std::uint8_t* p = bitmap->pixel(2, 1);
        EXPECT_EQ((std::vector<int>{p[0], p[1], p[2]}), (std::vector<int>{162, 162, 162})) << bits;
    }
}

TEST(LibRawImage, RefusesWhatItCannotReadSafely) {
    // The image needs 8 × 8 × 3 = 192 bytes but declares 191.
    const auto tooShort = processedImage(8, 8, 3, 8, positional, 1);
    EXPECT_FALSE(LibRawUtility::createImageFromLibRawImage(*tooShort).has_value());

    for (std::uint16_t colors : {2, 4}) {
        const auto image = processedImage(8, 8, colors, 8, positional);
        EXPECT_FALSE(LibRawUtility::createImageFromLibRawImage(*image).has_value()) << colors;
    }
    auto image = processedImage(8, 8, 3, 8, positional);
    // The depth is changed after building, because the fixture lays out its buffer by the depth it
    // is given.
    image->bits = 12;
    EXPECT_FALSE(LibRawUtility::createImageFromLibRawImage(*image).has_value());
    image->bits = 8;
    image->type = LIBRAW_IMAGE_JPEG;
    EXPECT_FALSE(LibRawUtility::createImageFromLibRawImage(*image).has_value());
    image->type = LIBRAW_IMAGE_BITMAP;

    // A step of 0 is no step at all, and 9 would leave 8 / 9 = 0 pixels a side; 8 is the largest
    // that still yields one pixel.
    EXPECT_FALSE(LibRawUtility::createPreviewFromLibRawImage(*image, 0).has_value());
    EXPECT_FALSE(LibRawUtility::createPreviewFromLibRawImage(*image, 9).has_value());
    EXPECT_TRUE(LibRawUtility::createPreviewFromLibRawImage(*image, 8).has_value());
}

TEST(LibRawImage, DecodesJpegThumbnailsAndRefusesDamagedOnes) {
    std::string jpeg = develintest::encodeJpeg(32, 16, testsupport::quadrants(32, 16));
    libraw_thumbnail_t thumbnail{};
    thumbnail.tformat = LIBRAW_THUMBNAIL_JPEG;
    // The thumbnail only points into the string, so jpeg has to stay alive and unchanged while it
    // is used.
    thumbnail.thumb = jpeg.data();
    thumbnail.tlength = static_cast<unsigned>(jpeg.size());
    const auto decoded = LibRawUtility::createImageFromJpegThumb(thumbnail);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, 32u);
    EXPECT_EQ(decoded->height, 16u);

    thumbnail.tlength = static_cast<unsigned>(jpeg.size() / 2);
    EXPECT_FALSE(LibRawUtility::createImageFromJpegThumb(thumbnail).has_value()) << "cut in half";
    thumbnail.tlength = 0;
    EXPECT_FALSE(LibRawUtility::createImageFromJpegThumb(thumbnail).has_value()) << "empty";
    // The full length returns before the format is changed, so that the format is the only thing
    // wrong.
    thumbnail.tlength = static_cast<unsigned>(jpeg.size());
    thumbnail.tformat = LIBRAW_THUMBNAIL_BITMAP;
    EXPECT_FALSE(LibRawUtility::createImageFromJpegThumb(thumbnail).has_value()) << "not a JPEG";
    thumbnail.tformat = LIBRAW_THUMBNAIL_JPEG;
    thumbnail.thumb = nullptr;
    EXPECT_FALSE(LibRawUtility::createImageFromJpegThumb(thumbnail).has_value()) << "no bytes";

    // Starts with valid JPEG markers, so a check of the first bytes alone would let it through.
    std::string garbage = "\xff\xd8\xff\xe0" + std::string(200, '\x5a');
    thumbnail.thumb = garbage.data();
    thumbnail.tlength = static_cast<unsigned>(garbage.size());
    EXPECT_FALSE(LibRawUtility::createImageFromJpegThumb(thumbnail).has_value()) << "garbage";

    // A header that claims 65000 × 65000 pixels.
    std::string huge = jpeg;
    // In a baseline frame header, the marker, length and precision take five bytes; height and
    // width follow, two bytes each. Overwriting these four with 0xfde8 = 65000 twice keeps the
    // file's length and its other segments in place.
    const auto sof = huge.find("\xff\xc0");
    ASSERT_NE(sof, std::string::npos);
    huge.replace(sof + 5, 4, "\xfd\xe8\xfd\xe8");
    thumbnail.thumb = huge.data();
    thumbnail.tlength = static_cast<unsigned>(huge.size());
    // At three bytes a pixel, the claimed size would need over 12 GB, so it has to be refused and
    // not allocated.
    EXPECT_FALSE(LibRawUtility::createImageFromJpegThumb(thumbnail).has_value()) << "huge";
}

} // namespace

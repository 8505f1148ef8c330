/*
 * Encodes small pictures as JPEG and decodes them again, then does the same with damaged data.
 * Unreadable bytes give an empty optional, while a picture that is merely torn still decodes and
 * reports warnings.
 */
#include "Platform/BitmapImage.hpp"

#include <gtest/gtest.h>

TEST(BitmapImage, JPEGBytesBothWays) {
    platform::BitmapImage grey;
    grey.width = 4;
    grey.height = 2;
    grey.components = 1;
    grey.pixels.assign(8, 200);
    const auto data = grey.jpegData(100);
    ASSERT_TRUE(data);
    const auto back = platform::BitmapImage::fromData(*data);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 4u);
    EXPECT_EQ(back->height, 2u);
    EXPECT_EQ(back->components, 1);
    // JPEG is lossy even at quality 100, so the grey value may move a little.
    EXPECT_NEAR(back->pixels[0], 200, 2);

    EXPECT_FALSE(platform::BitmapImage().jpegData());
    // The last string carries its length because it contains a NUL byte.
    for (const std::string& bytes : {std::string(), std::string("not a picture"), data->substr(0, 20),
                                     std::string("\xff\xd8\xff\xc0\x00\x11\x08\xff\xff\xff\xff\x03", 12)})
        EXPECT_FALSE(platform::BitmapImage::fromData(bytes));
}

TEST(BitmapImage, WarningsOfADamagedPictureAreCounted) {
    platform::BitmapImage image;
    image.width = image.height = 64;
    for (int i = 0; i < 64 * 64 * 3; ++i)
        image.pixels.push_back(static_cast<std::uint8_t>(i * 7));
    const auto data = image.jpegData(90).value();
    // Starts at -1 so that the zero below proves that the call wrote the count.
    int warnings = -1;
    ASSERT_TRUE(platform::BitmapImage::fromData(data, &warnings));
    EXPECT_EQ(warnings, 0);
    // Cut in its scan data, as a file torn by a half-done copy.
    ASSERT_TRUE(platform::BitmapImage::fromData(data.substr(0, data.size() / 2), &warnings));
    EXPECT_GT(warnings, 0);
}

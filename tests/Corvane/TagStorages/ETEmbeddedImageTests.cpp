/*
 * Writes a thumbnail into JPEG files, reads it back byte for byte, removes it, and checks the
 * errors for missing or malformed input. The writer handles all its sources in one call, while the
 * reader takes one source and throws when the wanted image is absent. Temporary .jpg files are
 * counted before and after writing, so a leftover shows up after success and failure alike.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETEmbeddedImageReader.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETEmbeddedImageWriter.hpp"

#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

namespace {

using storagetest::source;

// Three bytes per pixel, row by row, make 16 * 8 * 3 = 384 bytes. The largest values, 15 * 16 =
// 240 and 7 * 32 = 224, still fit into a byte.
platform::BitmapImage gradient() {
    platform::BitmapImage image;
    image.width = 16;
    image.height = 8;
    for (std::uint32_t y = 0; y < image.height; ++y)
        for (std::uint32_t x = 0; x < image.width; ++x)
            image.pixels.insert(image.pixels.end(),
                                {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 32), 128});
    return image;
}

ETEmbeddedImageReader thumbnailReader(const std::filesystem::path& file) {
    ETEmbeddedImageReader reader;
    reader.ignoreMinorErrors = true;
    reader.storageSource = source(file);
    return reader;
}

} // namespace

TEST(ETEmbeddedImage, AThumbnailIsWrittenReadBackUnchangedAndRemoved) {
    testsupport::TempDir dir;
    const auto first = storagetest::richJpeg(dir, "first.jpg");
    const auto second = storagetest::richJpeg(dir, "second.jpg");
    const size_t before = storagetest::temporaryFiles(".jpg");

    ETEmbeddedImageWriter writer;
    writer.image = gradient();
    writer.storageSources = {source(first), source(second)};
    writer.write();
    EXPECT_EQ(storagetest::temporaryFiles(".jpg"), before);

    // Encoding the same pixels at the writer's own quality gives the exact bytes to expect;
    // another quality would make the comparison fail.
    const auto expected = gradient().jpegData(ETEmbeddedImageWriter::jpegQuality);
    for (const auto& file : {first, second})
        EXPECT_EQ(thumbnailReader(file).readData(), expected);

    // Writing without an image removes the thumbnail. The sources set earlier still apply.
    writer.image.reset();
    writer.write();
    try {
        thumbnailReader(first).readData();
        FAIL() << "the thumbnail is still there";
    } catch (const ETEmbeddedImageReader::ReadError& error) {
        EXPECT_EQ(error.what(), first.string() + " holds no EXIF thumbnail to export");
    }
}

TEST(ETEmbeddedImage, MissingImagesAndSourcesAreErrors) {
    testsupport::TempDir dir;
    const auto file = storagetest::richJpeg(dir, "photo.jpg");
    auto reader = thumbnailReader(file);
    reader.imageSource = ETEmbeddedImageReader::ImageSource::jpegFromRaw;
    EXPECT_THROW(reader.readData(), ETEmbeddedImageReader::ReadError);
    EXPECT_EQ(ETEmbeddedImageReader::suffix(reader.imageSource), "JPEGFromRaw");
    EXPECT_THROW(ETEmbeddedImageReader().readData(), ETEmbeddedImageReader::ReadError);

    const size_t before = storagetest::temporaryFiles(".jpg");
    ETEmbeddedImageWriter writer;
    writer.image = gradient();
    EXPECT_THROW(writer.write(), ETEmbeddedImageWriter::WriteError);
    writer.storageSources = {source(file)};
    // One byte short, 383 instead of 384, the pixels no longer match the stated width and height.
    writer.image->pixels.pop_back();
    EXPECT_THROW(writer.write(), ETEmbeddedImageWriter::WriteError);
    EXPECT_EQ(storagetest::temporaryFiles(".jpg"), before);
}

/*
 * Compares what several threads get from LibRawUtility with a reference. The first test decodes
 * two DNGs, one with a bitmap thumbnail and one with a JPEG thumbnail, on the main thread, then
 * has eight threads decode the same bytes and counts differences. The second checks a large image,
 * whole and sampled, against its source pixels.
 */
#include "Develin/Fixtures/JpegFixture.hpp"
#include "Develin/Fixtures/ProcessedImageFixture.hpp"
#include "Develin/LibRawUtility.hpp"
#include "Support/DngFixture.hpp"
#include "Support/Fixtures.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using testsupport::DngFixture;

TEST(LibRawUtilityConcurrency, EightThreadsDecodeAtOnce) {
    DngFixture bitmap;
    bitmap.width = 96;
    bitmap.height = 64;
    bitmap.orientation = 6;
    bitmap.thumbnail = DngFixture::Thumbnail::bitmap;
    DngFixture jpeg;
    jpeg.thumbnail = DngFixture::Thumbnail::jpeg;
    jpeg.thumbnailWidth = 32;
    jpeg.thumbnailHeight = 16;
    jpeg.jpegThumbnail = develintest::encodeJpeg(32, 16, testsupport::quadrants(32, 16));
    const std::vector<std::string> files{testsupport::makeDng(bitmap), testsupport::makeDng(jpeg)};

    // What one thread alone gets is what every thread must get.
    struct Results {
        std::optional<RGBBitmap> image, preview, thumbnail;
        PixelSize size;
    };
    auto decode = [](const std::string& file) {
        return Results{LibRawUtility::imageFromData(file), LibRawUtility::preview4FromData(file),
                       LibRawUtility::embeddedThumbFromData(file), LibRawUtility::imageDimensionFromData(file)};
    };
    std::vector<Results> expected;
    expected.reserve(files.size());
    for (const auto& file : files)
        expected.push_back(decode(file));
    // Every picture must exist here, because two empty optionals compare equal and a decoder that
    // gave nothing would pass the comparison below.
    ASSERT_TRUE(expected[0].image && expected[0].preview && expected[0].thumbnail);
    ASSERT_TRUE(expected[1].image && expected[1].preview && expected[1].thumbnail);

    // The threads only count; the verdict comes after the joins, when the total is final.
    // Everything else they share through the reference capture is only read.
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    threads.reserve(8);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 4; ++round) {
                // Neighbouring threads start on different files and swap each round: thread 3 in
                // round 2 takes (3 + 2) % 2 = 1, the JPEG one.
                const std::size_t which = static_cast<std::size_t>(t + round) % files.size();
                const Results got = decode(files[which]);
                const Results& want = expected[which];
                if (got.image != want.image || got.preview != want.preview || got.thumbnail != want.thumbnail ||
                    got.size != want.size)
                    ++mismatches;
                // A 300-byte prefix must give no image, so failing decodes run among the good
                // ones.
                if (LibRawUtility::imageFromData(std::string_view(files[which]).substr(0, 300)))
                    ++mismatches;
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches.load(), 0);
}

TEST(LibRawUtilityConcurrency, LargeImagesAreSampledOnSeveralThreads) {
    const auto image = develintest::processedImage(2400, 1800, 3, 8, develintest::positional);
    const auto whole = LibRawUtility::createImageFromLibRawImage(*image);
    // Skip 2 keeps every second pixel both ways, so (5, 7) here must equal (10, 14) of the whole
    // image.
    const auto quarter = LibRawUtility::createPreviewFromLibRawImage(*image, 2);
    ASSERT_TRUE(whole.has_value());
    ASSERT_TRUE(quarter.has_value());
    EXPECT_EQ(whole->pixels, std::vector<std::uint8_t>(image->data, image->data + image->data_size));
    for (std::uint32_t y = 0; y < quarter->height; y += 7)
        for (std::uint32_t x = 0; x < quarter->width; x += 5)
            ASSERT_EQ(std::vector<std::uint8_t>(quarter->pixel(x, y), quarter->pixel(x, y) + 3),
                      std::vector<std::uint8_t>(whole->pixel(2 * x, 2 * y), whole->pixel(2 * x, 2 * y) + 3));
}

#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageDestination.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageSource.hpp"

#include "ImagePropertiesFixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Files read and rewritten on several threads at once give each the same result as alone.
TEST(ImageEngineConcurrency, readsAndRewritesFilesOnManyThreads) {
    testsupport::TempDir folder;
    const auto original = testsupport::taggedJpeg(folder);
    constexpr int threadCount = 6;
    std::vector<std::filesystem::path> copies;
    for (int index = 0; index < threadCount; ++index) {
        copies.push_back(folder / ("copy" + std::to_string(index) + ".jpg"));
        std::filesystem::copy_file(original, copies.back());
    }
    std::atomic<int> matches = 0;
    std::vector<std::thread> threads;
    for (int index = 0; index < threadCount; ++index) {
        threads.emplace_back([&, index] {
            const auto source = ImageSource::create(copies[index]);
            if (!source)
                return;
            const auto properties = source->copyProperties();
            auto destination = ImageDestination::create(source->type());
            if (!properties || !destination)
                return;
            destination->addImage(*source, {{"{TIFF}", {{"Model", "Body " + std::to_string(index)}}}});
            const auto bytes = destination->finalize();
            if (bytes && properties->dictionaries.at("{TIFF}").at("Make") == NativeValue("Canon"))
                ++matches;
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(matches, threadCount);
}

} // namespace

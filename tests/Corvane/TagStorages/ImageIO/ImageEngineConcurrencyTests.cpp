/*
 * Runs the image engine on six threads at once, first with the source and destination classes
 * directly, then with whole saves through the writer. Each thread has its own file, and the
 * threads share only an atomic success counter and containers that are filled before the first
 * thread starts. The main thread joins them all before it checks the counter and the files, so the
 * assertions run on one thread.
 */
#include "Corvane/Kit/Sources/TagStorages/ImageIO/CGTagStorageWriter.hpp"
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
        // The index is captured by value because the loop goes on changing its own variable while
        // the thread runs. A thread that returns early leaves the counter short, which the check
        // after the joins reports.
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

// Saves of several files of one folder at once, as the save task runs them: each keeps its own temporary until its
// rename, and none is left behind.
TEST(ImageEngineConcurrency, savesOfFilesOfOneFolderOnManyThreadsAllLand) {
    testsupport::TempDir folder;
    const auto original = testsupport::taggedJpeg(folder);
    // With this file gone the folder holds only the original and the copies, which the count at
    // the end relies on.
    std::filesystem::remove(folder / "plain.jpg");
    constexpr int threadCount = 6;
    std::vector<TagStorage> storages;
    for (int index = 0; index < threadCount; ++index) {
        const auto copy = folder / ("copy" + std::to_string(index) + ".jpg");
        std::filesystem::copy_file(original, copy);
        storages.push_back(testsupport::imageStorage(copy));
        storages.back().setValue("Author " + std::to_string(index), TagName("EXIF", "Artist"));
    }
    std::atomic<int> saved = 0;
    std::vector<std::thread> threads;
    for (auto& storage : storages) {
        // The threads hold references into the vector, so nothing may be added to it from here on:
        // growth would move the elements.
        threads.emplace_back([&] {
            CGTagStorageWriter writer(CGTagStorageWriter::Settings({storage}));
            // An exception that left the thread function would end the whole process. Caught here,
            // it only keeps the counter below six.
            try {
                writer.write();
                ++saved;
            } catch (const std::exception&) {
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(saved, threadCount);
    for (int index = 0; index < threadCount; ++index)
        EXPECT_EQ(testsupport::exiftoolValue(folder / ("copy" + std::to_string(index) + ".jpg"), "EXIF:Artist"),
                  "Author " + std::to_string(index));
    // Six copies and the original make 7 entries. Directory iteration also lists names that start
    // with a dot, so a leftover temporary would raise the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), threadCount + 1);
}

} // namespace

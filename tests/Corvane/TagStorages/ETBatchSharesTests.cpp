/*
 * Checks how many processes a batch of files gets and how the files are cut into shares. The count
 * grows with the batch up to four but never beyond the usable cores, unless a FixedCount object
 * sets it while it lives.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETBatchShares.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sched.h>
#include <thread>
#include <utility>
#include <vector>

namespace {

size_t usableCores() {
    cpu_set_t mask;
    CPU_ZERO(&mask);
    EXPECT_EQ(sched_getaffinity(0, sizeof mask, &mask), 0);
    return std::min<size_t>(std::thread::hardware_concurrency(), static_cast<size_t>(CPU_COUNT(&mask)));
}

} // namespace

TEST(ETBatchShares, SmallBatchesKeepOneProcessLargeOnesUseUpToFourCores) {
    const size_t cores = usableCores();
    // The expected count rises by one for every 64 files begun, from 1 up to 4: 65 files give 2
    // and 193 give 4. On two cores the latter becomes 2.
    const std::vector<std::pair<size_t, size_t>> cases{{0, 1},   {1, 1},   {64, 1},  {65, 2},   {128, 2},
                                                       {129, 3}, {192, 3}, {193, 4}, {1000, 4}, {100000, 4}};
    for (const auto& [files, processes] : cases)
        EXPECT_EQ(ETBatchShares::processCount(files), std::min(processes, cores)) << files << " files";

    // A process allowed one core reads a large batch with one process.
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(ETBatchShares::processCount(1000), 1u);
    // Puts the saved mask back, or later tests in this process would stay on one core.
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);

    {
        const ETBatchShares::FixedCount fixed(4);
        // Even a fixed count never exceeds the number of files.
        EXPECT_EQ(ETBatchShares::processCount(3), 3u);
        EXPECT_EQ(ETBatchShares::processCount(10), 4u);
    }
    EXPECT_EQ(ETBatchShares::processCount(10), 1u);
}

TEST(ETBatchShares, SplitsIntoConsecutiveSharesOfAlmostEqualSize) {
    using Shares = std::vector<std::pair<size_t, size_t>>;
    // Each pair is a start and an excluded end, so seven files give shares of 2, 2, 2 and 1.
    EXPECT_EQ(ETBatchShares::split(7, 4), (Shares{{0, 2}, {2, 4}, {4, 6}, {6, 7}}));
    EXPECT_EQ(ETBatchShares::split(1000, 4), (Shares{{0, 250}, {250, 500}, {500, 750}, {750, 1000}}));
    EXPECT_EQ(ETBatchShares::split(5, 1), (Shares{{0, 5}}));
}

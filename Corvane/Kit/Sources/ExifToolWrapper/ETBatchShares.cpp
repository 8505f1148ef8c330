/*
 * Decides how many processes a batch gets and cuts its items into consecutive ranges. A
 * process-wide atomic count overrides the rule while a FixedCount lives; nested ones must end in
 * reverse order, as each restores the count it found.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETBatchShares.hpp"

#include "Platform/UsableProcessors.hpp"

#include <algorithm>
#include <atomic>

namespace {

/// 0 while the rule decides.
std::atomic<std::size_t> fixedCount{0};

} // namespace

std::size_t ETBatchShares::processCount(std::size_t files) {
    if (files <= 1)
        return 1;
    if (const std::size_t fixed = fixedCount.load())
        return std::min(fixed, files);
    // The division rounds up: 64 files give 1 and 65 give 2, before the other limits apply.
    return std::max<std::size_t>(
        1, std::min({platform::usableProcessors(), maximumProcesses, (files + filesPerProcess - 1) / filesPerProcess}));
}

std::vector<std::pair<std::size_t, std::size_t>> ETBatchShares::split(std::size_t items, std::size_t count) {
    // A count of 0 would divide by zero below.
    count = std::max<std::size_t>(1, count);
    std::vector<std::pair<std::size_t, std::size_t>> shares;
    std::size_t begin = 0;
    for (std::size_t share = 0; share < count; ++share) {
        // The first `items % count` shares take one item more.
        const std::size_t size = items / count + (share < items % count ? 1 : 0);
        shares.emplace_back(begin, begin + size);
        begin += size;
    }
    return shares;
}

ETBatchShares::FixedCount::FixedCount(std::size_t processes)
    : previous_(fixedCount.exchange(processes)) {}

ETBatchShares::FixedCount::~FixedCount() {
    fixedCount.store(previous_);
}

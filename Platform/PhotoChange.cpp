/*
 * Works out how a fetch result differs from the same fetch run again after a library change. Items
 * are matched by local identifier through one map per side; a walk over the old order finds the
 * removed, changed and moved ones, and a walk over the new order the inserted ones. Removed
 * positions count in the old result, inserted and changed ones in the new.
 */
#include "Platform/PhotoChange.hpp"

#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

PhotoChange::PhotoChange(std::function<PhotoFetchResult(const PhotoFetchResult&)> refetch,
                         std::set<std::string> modified, std::map<std::string, std::string> renamed, bool incremental)
    : refetch_(std::move(refetch))
    , modified_(std::move(modified))
    , renamed_(std::move(renamed))
    , incremental_(incremental) {}

std::optional<PhotoFetchResultChangeDetails> PhotoChange::changeDetails(const PhotoFetchResult& result) const {
    PhotoFetchResultChangeDetails details;
    details.fetchResultBeforeChanges = result;
    details.fetchResultAfterChanges = refetch_(result);
    const auto& before = result.objects();
    const auto& after = details.fetchResultAfterChanges.objects();

    std::unordered_map<std::string, std::size_t> afterIndexes;
    // When an identifier occurs twice, emplace keeps its first position.
    for (std::size_t index = 0; index < after.size(); ++index)
        afterIndexes.emplace(after[index]->localIdentifier, index);
    std::unordered_map<std::string, std::size_t> beforeIndexes;
    for (std::size_t index = 0; index < before.size(); ++index)
        beforeIndexes.emplace(before[index]->localIdentifier, index);

    std::vector<std::size_t> keptAfterIndexes;
    for (std::size_t index = 0; index < before.size(); ++index) {
        const auto& identifier = before[index]->localIdentifier;
        const auto kept = afterIndexes.find(identifier);
        if (kept == afterIndexes.end()) {
            // A renamed item still counts as removed here, so the move flag is what tells that it
            // lives on under another identifier.
            const auto renamed = renamed_.find(identifier);
            if (renamed != renamed_.end() && afterIndexes.contains(renamed->second))
                details.hasMoves = true;
            details.removedIndexes.insert(index);
            continue;
        }
        // Kept items must have rising new positions. Before A, B, C and after C, A, B, the
        // positions are 1, 2, 0, and 0 < 2 sets the flag.
        if (!keptAfterIndexes.empty() && kept->second < keptAfterIndexes.back())
            details.hasMoves = true;
        keptAfterIndexes.push_back(kept->second);
        if (modified_.contains(identifier) || !before[index]->hasSameProperties(*after[kept->second]))
            details.changedIndexes.insert(kept->second);
    }
    for (std::size_t index = 0; index < after.size(); ++index)
        if (!beforeIndexes.contains(after[index]->localIdentifier))
            details.insertedIndexes.insert(index);

    if (details.removedIndexes.empty() && details.insertedIndexes.empty() && details.changedIndexes.empty() &&
        !details.hasMoves)
        return std::nullopt;
    // The index sets stay filled even when this is false.
    details.hasIncrementalChanges = incremental_ && result.options().wantsIncrementalChangeDetails;
    return details;
}

} // namespace platform

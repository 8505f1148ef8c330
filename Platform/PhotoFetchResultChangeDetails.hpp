#pragma once

#include "Platform/IndexSet.hpp"
#include "Platform/PhotoFetchResult.hpp"

namespace platform {

/// How one library change altered what a fetch finds: removed positions counted in the result before, inserted
/// and changed ones in the result after; with moves, or without incremental changes, only the result after counts.
struct PhotoFetchResultChangeDetails {
    PhotoFetchResult fetchResultBeforeChanges;
    PhotoFetchResult fetchResultAfterChanges;
    IndexSet removedIndexes;
    IndexSet insertedIndexes;
    IndexSet changedIndexes;
    bool hasIncrementalChanges = true;
    bool hasMoves = false;
};

} // namespace platform

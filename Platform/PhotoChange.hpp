#pragma once

#include "Platform/PhotoFetchResult.hpp"
#include "Platform/PhotoFetchResultChangeDetails.hpp"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace platform {

/// One change of a photo library as its observers receive it: for any result fetched before, what the same fetch
/// finds after and how the two differ.
class PhotoChange {
public:
    /// `refetch` runs a result's fetch again on the library after the change; `modified` names the items whose
    /// content changed; `renamed` maps an item's identifier before to the one after it was moved. A change that is
    /// not `incremental` (the library was looked at anew) gives details without incremental changes.
    PhotoChange(std::function<PhotoFetchResult(const PhotoFetchResult&)> refetch, std::set<std::string> modified,
                std::map<std::string, std::string> renamed, bool incremental = true);

    /// None when the change leaves the result as it was.
    std::optional<PhotoFetchResultChangeDetails> changeDetails(const PhotoFetchResult& result) const;

private:
    std::function<PhotoFetchResult(const PhotoFetchResult&)> refetch_;
    std::set<std::string> modified_;
    std::map<std::string, std::string> renamed_;
    bool incremental_;
};

} // namespace platform

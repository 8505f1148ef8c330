/*
 * Answers questions about a stream from four tables, each a local static filled on first use and
 * only read afterwards. The public functions are lookups in these tables: sorting goes through
 * index, and makerFamilyFixed through isMakerStream. A stream that a table lacks gives no
 * position, an empty list, false or itself, not an error.
 */
#include "Corvane/Kit/Sources/Tagwright/TagStream+CV.hpp"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {

const std::unordered_map<TagStream, int>& indexCache() {
    static const std::unordered_map<TagStream, int> cache = [] {
        std::vector<TagStream> order{TagStream::streamFile(), TagStream::streamEXIF(), TagStream::streamIPTC(),
                                     TagStream::streamXMP()};
        // Streams already placed are skipped, so positions have no gaps or repeats: File 0, EXIF
        // 1, IPTC 2, XMP 3, and the next catalogue stream 4.
        for (const TagStream& stream : TagStream::allCases())
            if (std::find(order.begin(), order.end(), stream) == order.end())
                order.push_back(stream);
        std::unordered_map<TagStream, int> positions;
        for (std::size_t position = 0; position < order.size(); ++position)
            positions.emplace(order[position], static_cast<int>(position));
        return positions;
    }();
    return cache;
}

const std::unordered_map<TagStream, std::vector<TagItem>>& itemCache() {
    static const std::unordered_map<TagStream, std::vector<TagItem>> cache = [] {
        std::unordered_map<TagStream, std::vector<TagItem>> lists;
        // Each catalogue stream gets a list first, even if it stays empty; an item whose stream
        // has no list is then passed over.
        for (const TagStream& stream : TagStream::allCases())
            lists.emplace(stream, std::vector<TagItem>());
        for (const TagItem& item : TagItem::allCases())
            if (auto entry = lists.find(item.stream()); entry != lists.end())
                entry->second.push_back(item);
        // Items that compare equal keep their catalogue order.
        for (auto& [stream, list] : lists)
            std::stable_sort(list.begin(), list.end());
        return lists;
    }();
    return cache;
}

const std::unordered_set<TagStream>& g0StreamSet() {
    static const std::unordered_set<TagStream> set(TagStream::allCases().begin(), TagStream::allCases().end());
    return set;
}

const std::unordered_set<TagStream>& makerStreamSet() {
    static const std::unordered_set<TagStream> set(TagStream::makerStreams().begin(), TagStream::makerStreams().end());
    return set;
}

} // namespace

bool TagStreamSortWithIndex(const TagStream& lhs, const TagStream& rhs) {
    const auto left = index(lhs);
    const auto right = index(rhs);
    if (left && right)
        return *left < *right;
    // Streams outside the catalogue follow all catalogue streams, so that the order stays transitive.
    if (left || right)
        return left.has_value();
    // Neither stream has a position here; pairs with one or two positions have returned above.
    return lhs < rhs;
}

std::optional<int> index(const TagStream& stream) {
    const auto& cache = indexCache();
    const auto entry = cache.find(stream);
    return entry == cache.end() ? std::nullopt : std::optional<int>(entry->second);
}

const std::vector<TagItem>& items(const TagStream& stream) {
    // One lasting empty list lets an unknown stream return a reference that stays valid.
    static const std::vector<TagItem> none;
    const auto& cache = itemCache();
    const auto entry = cache.find(stream);
    return entry == cache.end() ? none : entry->second;
}

bool isG0Stream(const TagStream& stream) {
    return g0StreamSet().count(stream) != 0;
}

bool isMakerStream(const TagStream& stream) {
    return makerStreamSet().count(stream) != 0;
}

TagStream makerFamilyFixed(const TagStream& stream) {
    return isMakerStream(stream) ? TagStream::streamMakerNotes() : stream;
}

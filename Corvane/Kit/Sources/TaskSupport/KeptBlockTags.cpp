/*
 * Sifts a storage's original tag names once, on construction, and later words the result from the
 * stored path and names, so the description no longer needs the storage.
 */
#include "Corvane/Kit/Sources/TaskSupport/KeptBlockTags.hpp"

#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"

#include <algorithm>

namespace {

/// Tags named in full before the rest is counted.
constexpr std::size_t namedTagCount = 5;

std::string commaJoined(const std::vector<std::string>& texts) {
    std::string text;
    for (const auto& each : texts)
        text += (text.empty() ? "" : ", ") + each;
    return text;
}

} // namespace

KeptBlockTags::KeptBlockTags(const TagStorage& storage, const std::vector<TagStream>& streams)
    : file_(storage.pathDescription()) {
    for (const auto& name : storage.originalTagNames()) {
        // These two are dropped before `streams` is looked at, so naming them there does not bring
        // them in.
        if (name.stream == TagStream::streamFile() || name.stream == TagStream::streamComposite())
            continue;
        if (!streams.empty() && std::find(streams.begin(), streams.end(), name.stream) == streams.end())
            continue;
        const TagItem* catalogued = TagItem::item(name);
        if (catalogued && catalogued->isWritable && !describesOwnPicture(name))
            names_.push_back(name);
    }
}

std::string KeptBlockTags::description() const {
    std::vector<std::string> streams;
    std::vector<std::string> tags;
    for (const auto& name : names_) {
        // Streams are gathered from all names, though the tags stop at five. The item looked up
        // below exists, as the constructor kept no name without one.
        if (std::find(streams.begin(), streams.end(), name.stream.rawValue) == streams.end())
            streams.push_back(name.stream.rawValue);
        if (tags.size() < namedTagCount)
            tags.push_back(TagItem::item(name)->localizedKey());
    }
    std::string list = commaJoined(tags);
    // Seven names give five in the list and a count of 2; five or fewer leave the list as it is.
    if (names_.size() > tags.size())
        list = TL("CleanTagValuesTaskMoreKeptTags", list, static_cast<int>(names_.size() - tags.size()));
    return TL("CleanTagValuesTaskTagsAreKept", file_, commaJoined(streams), list);
}

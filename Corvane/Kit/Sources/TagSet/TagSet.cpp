/*
 * Converts tag sets to and from JSON and resolves their names to catalogue items. Reading goes
 * from file to text to JSON value and ends in fromJSON(), which tries the flat form first and then
 * the stream-keyed one; the latter is decoded into IndexedEntry values and flattened, so a TagSet
 * holds flat entries whichever form it came from. Writing runs the other way and produces the flat
 * form only.
 */
#include "Corvane/Kit/Sources/TagSet/TagSet.hpp"

#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagStream+CV.hpp"
#include "Corvane/Kit/Sources/Utilities/DocumentJSON.hpp"
#include "Platform/ASCIIText.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

using platform::JSONDecoding;

namespace {

struct TypedValue {
    std::string type;
    std::string value;
};

/// "type" lower-cased and "value", both required strings.
TypedValue typedValue(const nlohmann::json& json, const JSONDecoding::Path& path) {
    // The extended path lets a decoding error point at the field, for example entries, 3, type.
    // Lower-casing makes "Section" and "section" the same type; the value keeps its case.
    auto type = JSONDecoding::string(JSONDecoding::member(json, "type", path), JSONDecoding::appending(path, "type"));
    auto value =
        JSONDecoding::string(JSONDecoding::member(json, "value", path), JSONDecoding::appending(path, "value"));
    return {platform::ASCIIText::lowercased(type), std::move(value)};
}

// All or nothing: the first entry that fails throws, and the entries decoded before it are
// dropped.
template <class Entry> std::vector<Entry> decodeEntries(const nlohmann::json& json, const JSONDecoding::Path& path) {
    const auto& list = JSONDecoding::array(json, path);
    std::vector<Entry> entries;
    for (std::size_t index = 0; index < list.size(); ++index)
        entries.push_back(Entry::fromJSON(list[index], JSONDecoding::appending(path, std::to_string(index))));
    return entries;
}

} // namespace

const TagItem* TagSet::FlatEntry::tagItem() const {
    const auto* tagName = std::get_if<TagName>(&value);
    return tagName ? item(*tagName) : nullptr;
}

// An ordered object keeps "type" ahead of "value" in the output instead of sorting the keys.
nlohmann::ordered_json TagSet::FlatEntry::toJSON() const {
    if (const auto* tagName = std::get_if<TagName>(&value))
        return {{"type", "name"}, {"value", tagName->rawValue()}};
    return {{"type", "section"}, {"value", std::get<TagSection>(value).rawValue}};
}

TagSet::FlatEntry TagSet::FlatEntry::fromJSON(const nlohmann::json& json, const JSONDecoding::Path& path) {
    auto [type, text] = typedValue(json, path);
    if (type == "section")
        return section(TagSection(std::move(text)));
    // A name that does not parse falls through to the throw below, so its error carries the type
    // "name", not the text that failed.
    if (type == "name")
        if (auto tagName = TagNameFromRaw(text))
            return name(std::move(*tagName));
    // Read again from the JSON because `type` is lower-cased by now, and the error reports the
    // spelling in the document. typedValue() has already established that the member is a string.
    throw CodingError::decoding(JSONDecoding::string(json.at("type"), {}));
}

TagSet::FlatEntry TagSet::IndexedEntry::flatten(const TagStream& stream) const {
    if (const auto* tagKey = std::get_if<TagKey>(&value))
        return FlatEntry::name(TagName(stream, *tagKey));
    // The variant has two alternatives, so what is not a key is a section. The stream prefix keeps
    // equally named sections of different streams apart once they share one list.
    return FlatEntry::section(TagSection(stream.rawValue + " " + std::get<TagSection>(value).rawValue));
}

TagSet::IndexedEntry TagSet::IndexedEntry::fromJSON(const nlohmann::json& json, const JSONDecoding::Path& path) {
    auto [type, text] = typedValue(json, path);
    if (type == "sec")
        return section(TagSection(std::move(text)));
    if (type == "key")
        return key(TagKey(std::move(text)));
    throw CodingError::decoding(JSONDecoding::string(json.at("type"), {}));
}

TagSet TagSet::fromIndexedEntries(IndexedEntries indexedEntries) {
    // Stable, so streams the comparison does not tell apart keep the order they were passed in.
    std::stable_sort(indexedEntries.begin(), indexedEntries.end(),
                     [](const auto& lhs, const auto& rhs) { return TagStreamSortWithIndex(lhs.first, rhs.first); });
    std::vector<FlatEntry> flat;
    for (const auto& [stream, list] : indexedEntries)
        for (const auto& entry : list)
            flat.push_back(entry.flatten(stream));
    return TagSet(std::move(flat));
}

std::unordered_set<TagItem> TagSet::tagItems() const {
    std::unordered_set<TagItem> items;
    // Sections and unknown names both give null here and are skipped; a tag listed twice is
    // inserted once.
    for (const auto& entry : entries)
        if (const auto* found = entry.tagItem())
            items.insert(*found);
    return items;
}

nlohmann::ordered_json TagSet::toJSON() const {
    auto list = nlohmann::ordered_json::array();
    for (const auto& entry : entries)
        list.push_back(entry.toJSON());
    return {{"entries", std::move(list)}};
}

TagSet TagSet::fromJSON(const nlohmann::json& json) {
    if (json.is_object()) {
        try {
            // A failure here is swallowed, and "entries" is then read as a stream name below. A
            // bad entry of type "name" therefore ends in IndexedEntry's error, as that form knows
            // just "sec" and "key".
            if (const auto found = json.find("entries"); found != json.end())
                return TagSet(decodeEntries<FlatEntry>(*found, {"entries"}));
        } catch (const std::exception&) {
            // Not the current form: the stream-keyed form follows.
        }
    }
    // An empty object has no streams to visit and gives an empty set, not an error.
    IndexedEntries indexed;
    for (const auto& [stream, list] : JSONDecoding::object(json, {}).items())
        indexed.emplace_back(TagStream(stream), decodeEntries<IndexedEntry>(list, {stream}));
    return fromIndexedEntries(std::move(indexed));
}

TagSet TagSet::fromJSONData(const std::string& jsonData) {
    return fromJSON(DocumentJSON::parse(jsonData));
}

TagSet TagSet::from(const std::filesystem::path& jsonURL) {
    return fromJSONData(DocumentJSON::readFile(jsonURL));
}

std::string TagSet::jsonData() const {
    return DocumentJSON::dump(toJSON());
}

// The text is complete before writeFile() is called, so a failure while encoding does not touch
// the file.
void TagSet::exportTo(const std::filesystem::path& url) const {
    DocumentJSON::writeFile(url, jsonData());
}

#pragma once

#include "Corvane/Kit/Sources/TagValue/TagSection.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"
#include "Tagwright/Kit/TagItems/TagName.hpp"

#include "Platform/JSONDecoding.hpp"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

/// Which tags the tag tables show and how they are grouped: an ordered list of section headers and tag names.
/// JSON: {"entries": [{"type": "section"|"name", "value": text}...]}; the older stream-keyed form
/// {"EXIF": [{"type": "sec"|"key", "value": text}...], ...} is read too and flattened in stream order.
struct TagSet {
    /// The error of an entry of either form that cannot be decoded; carries the entry's type as written.
    template <class Entry> class EntryCodingError : public std::runtime_error {
    public:
        static EntryCodingError decoding(std::string type) { return EntryCodingError(std::move(type)); }
        const std::string& type() const { return type_; }

    private:
        explicit EntryCodingError(std::string type)
            : std::runtime_error("Cannot decode a tag set entry of type \"" + type + "\"")
            , type_(std::move(type)) {}
        std::string type_;
    };

    /// One entry: a section header or a tag.
    struct FlatEntry {
        /// Thrown for an entry whose type names no kind of entry (or whose name does not parse).
        using CodingError = EntryCodingError<FlatEntry>;

        std::variant<TagSection, TagName> value;

        static FlatEntry section(TagSection section) { return {std::move(section)}; }
        static FlatEntry name(TagName name) { return {std::move(name)}; }

        /// The catalogue item of a name entry; none for a section or a name the catalogue does not know.
        const TagItem* tagItem() const;

        nlohmann::ordered_json toJSON() const;
        static FlatEntry fromJSON(const nlohmann::json& json, const platform::JSONDecoding::Path& path = {});

        bool operator==(const FlatEntry&) const = default;
    };

    /// One entry of the stream-keyed form: a section or a key of the stream it is listed under.
    struct IndexedEntry {
        using CodingError = EntryCodingError<IndexedEntry>;

        std::variant<TagSection, TagKey> value;

        static IndexedEntry section(TagSection section) { return {std::move(section)}; }
        static IndexedEntry key(TagKey key) { return {std::move(key)}; }

        /// A key becomes the stream's tag; a section "Camera" under "EXIF" becomes the section "EXIF Camera".
        FlatEntry flatten(const TagStream& stream) const;
        static IndexedEntry fromJSON(const nlohmann::json& json, const platform::JSONDecoding::Path& path = {});

        bool operator==(const IndexedEntry&) const = default;
    };

    using IndexedEntries = std::vector<std::pair<TagStream, std::vector<IndexedEntry>>>;

    std::vector<FlatEntry> entries;

    TagSet() = default;
    explicit TagSet(std::vector<FlatEntry> flatEntries)
        : entries(std::move(flatEntries)) {}
    /// The streams in the framework's stream order (stable), each stream's entries flattened in their order.
    static TagSet fromIndexedEntries(IndexedEntries indexedEntries);

    bool isEmpty() const { return entries.empty(); }
    /// The catalogue items of the name entries, each once; names the catalogue does not know are left out.
    std::unordered_set<TagItem> tagItems() const;

    /// The current form.
    nlohmann::ordered_json toJSON() const;
    /// The current form, else the stream-keyed form, whose error is the one thrown.
    static TagSet fromJSON(const nlohmann::json& json);
    static TagSet fromJSONData(const std::string& jsonData);
    /// Reads the whole file, then decodes; throws std::filesystem::filesystem_error when it cannot be read.
    static TagSet from(const std::filesystem::path& jsonURL);
    /// Pretty-printed current form.
    std::string jsonData() const;
    /// Writes jsonData() atomically; throws std::system_error, leaving an existing file as it was.
    void exportTo(const std::filesystem::path& url) const;

    /// The built-in sets, made anew on every call: 84 entries for images, 36 for videos.
    static TagSet forImages();
    static TagSet forVideos();
    /// The items of the built-in sets (files: of both), each once, sorted by name; computed once.
    static const std::vector<TagItem>& popularImageTagItems();
    static const std::vector<TagItem>& popularVideoTagItems();
    static const std::vector<TagItem>& popularFileTagItems();

    bool operator==(const TagSet&) const = default;
};

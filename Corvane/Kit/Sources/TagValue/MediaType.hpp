#pragma once

#include "Corvane/Kit/Sources/TagValue/MediaKind.hpp"
#include "Corvane/Kit/Sources/TagValue/TagAccess.hpp"
#include "Tagwright/Kit/TagItems/TagStream.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

/// One file format the system knows: its upper-case file-name extension, its kind, and the access it grants to
/// each tag stream. Equal and hashed by format alone. The 291 rows of the table are fixed for the process's life.
class MediaType {
public:
    using AccessMap = std::unordered_map<TagStream, TagAccess>;

    /// Stores the format upper-cased.
    MediaType(std::string_view format, MediaKind kind, AccessMap access);

    /// The upper-case extension without the dot ("JPEG", "DVR-MS"); empty for the folder row.
    const std::string& format() const { return format_; }
    MediaKind kind() const { return kind_; }
    /// The streams this format lists; any other stream has access `n`.
    const AccessMap& access() const { return *access_; }
    /// The access of one stream: its entry, or `n` when the row does not list it.
    TagAccess access(const TagStream& stream) const;

    /// Whether the format equals the text upper-cased.
    bool isFormat(std::string_view format) const;
    /// Whether the format equals the path's extension upper-cased.
    bool isFormatAt(const std::filesystem::path& path) const;
    bool isType(const MediaType& other) const { return *this == other; }

    bool operator==(const MediaType& other) const { return format_ == other.format_; }

    /// Every row, in table order: the folder row first, "ZIP" last. A new list at each call.
    static std::vector<MediaType> allCases();
    /// The row of a format text, upper-cased; the empty text gives the folder row.
    static std::optional<MediaType> type(std::string_view format);
    /// The row of a path's extension, by name alone (no file-system access): a name without an extension
    /// (a folder's) gives the folder row.
    static std::optional<MediaType> typeAt(const std::filesystem::path& path);
    /// The row of an item on disk, decided once per item from the file system: a folder is the folder row whatever
    /// its name; an existing non-folder without extension has no row; anything else goes by its extension.
    static std::optional<MediaType> typeOfItemAt(const std::filesystem::path& path);
    /// Every row whose kind is one of the kinds.
    static std::unordered_set<MediaType> types(const std::vector<MediaKind>& kinds);

    /// Whether the format is a camera's raw image format.
    bool isCameraRaw() const;

    /// The folder row: empty format, kind other, RWC for every stream of `TagStream::allCases()`.
    static const MediaType& typeFolder();
    static const MediaType& typeCSV();
    static const MediaType& typeJSON();

    /// The path's extension as the lookups use it: the text after the last dot of the last component, without the
    /// dot and without trailing blanks ("trail.jpg " is a JPEG, as the tool finds); empty when there is none (also
    /// for ".hidden" and "name.").
    static std::string pathExtension(const std::filesystem::path& path);

private:
    std::string format_;
    MediaKind kind_;
    std::shared_ptr<const AccessMap> access_;
};

template <> struct std::hash<MediaType> {
    std::size_t operator()(const MediaType& type) const noexcept { return std::hash<std::string>()(type.format()); }
};

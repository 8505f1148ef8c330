#pragma once

#include "Tagwright/Kit/TagItems/TagStream.hpp"

#include <optional>
#include <string>
#include <string_view>

/// Where a value sits in its file, named as the tool names it: the stream and, for the streams a save writes by
/// group (EXIF and XMP), the tool's family 1 group ("IFD0", "XMP-aux"); in an embedded image, of every stream, the
/// image's document and the group ("Doc1:ExifIFD"). Its text form joins the parts with colons: "EXIF:IFD0",
/// "XMP:XMP-aux", "EXIF:Doc1:ExifIFD", or the stream alone.
struct ValueGroup {
    TagStream stream;
    std::optional<std::string> group;

    std::string rawValue() const;
    /// Whether the group is a directory of another image than the file's main one: the EXIF thumbnail's ("IFD1")
    /// and those after it, or one of an embedded image.
    bool isOtherImage() const { return group && isOtherImageGroup(*group); }

    /// A group name as the tool makes them: a tool word without "#".
    static bool isGroupName(const std::string& text);
    /// Whether the text names the tool's document of an embedded image ("Doc1", "Doc1-2"); the main image's is
    /// "Main".
    static bool isDocumentName(std::string_view text);
    static bool isOtherImageGroup(const std::string& group);
    /// Whether a save writes the stream's values into the groups they were read from, so that their groups are
    /// kept: a group of EXIF other than XMP's, a namespace group ("XMP-dc") of XMP.
    static bool isWrittenByGroup(const TagStream& stream, const std::string& group);

    /// Parses the text form, blanks around each part trimmed. A group of the main image is kept where the stream
    /// is written by group and it is a group name, else dropped; an embedded image's is always kept. None for a
    /// text of no stream, or of parts that name no group.
    static std::optional<ValueGroup> fromRaw(std::string_view text);

    bool operator==(const ValueGroup&) const = default;
};

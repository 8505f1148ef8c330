#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"

#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"

#include <algorithm>

bool isToolWord(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '#' ||
               c == '-';
    });
}

bool isToolName(const TagName& name) {
    return isToolWord(name.stream.rawValue) && isToolWord(name.key.rawValue);
}

bool isImportableName(const TagName& name) {
    if (name.stream != TagStream::streamFile())
        return true;
    return name == TagItems::itemFileFileModifyDate().name || name == TagItems::itemFileMDItemUserTags().name;
}

bool describesOwnPicture(const TagName& name) {
    if (name.stream == TagStream::streamFile())
        return false;
    const TagItem* catalogued = TagItem::item(name);
    if (!catalogued)
        return false;
    // The positions and sizes of the data of an EXIF file (its strips, tiles and raw data), which the tool lays
    // out itself.
    const auto& key = name.key.rawValue;
    const bool locatesData = name.stream == TagStream::streamEXIF() && !catalogued->isWritable &&
                             (key.ends_with("Offset") || key.ends_with("Offsets") || key.ends_with("ByteCount") ||
                              key.ends_with("ByteCounts"));
    return catalogued->isUnsafeToCopy() || catalogued->isProtected() || locatesData;
}

bool isTakenFromAnotherFile(const TagName& name) {
    if (name.stream == TagStream::streamFile())
        return name == TagItems::itemFileMDItemUserTags().name;
    return !describesOwnPicture(name);
}

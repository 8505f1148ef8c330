/*
 * Sorts tag names by their stream and key into those the tool may be given and those whose values
 * may come from outside. The tests build on one another: isTakenFromAnotherPicture narrows
 * isTakenFromAnotherFile, and both rest on describesOwnPicture, which reads the flags of the
 * catalogue item.
 */
#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"

#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"

#include <algorithm>
#include <set>

bool isToolWord(const std::string& text) {
    // Fixed ASCII ranges keep the locale out of it: a colon, a space or any byte of a non-ASCII
    // character fails.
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
    // A name without a catalogue item counts as not describing the picture.
    return catalogued && (catalogued->isUnsafeToCopy() || catalogued->isProtected());
}

bool describesPicture(const TagName& name) {
    static const std::set<std::string> keys{"ExifImageWidth", "ExifImageHeight", "ImageWidth",     "ImageHeight",
                                            "XResolution",    "YResolution",     "ResolutionUnit", "ColorSpace"};
    if (name.stream != TagStream::streamEXIF() && name.stream != TagStream::streamXMP())
        return false;
    // The key is looked up under EXIF, so an XMP name is judged by the flags of its EXIF namesake.
    return keys.contains(name.key.rawValue) || describesOwnPicture(TagName(TagStream::streamEXIF(), name.key));
}

bool isTakenFromAnotherFile(const TagName& name) {
    // File names are settled here because describesOwnPicture returns false for them and would let
    // all of them through.
    if (name.stream == TagStream::streamFile())
        return name == TagItems::itemFileMDItemUserTags().name;
    return !describesOwnPicture(name);
}

bool isTakenFromAnotherPicture(const TagName& name) {
    return isTakenFromAnotherFile(name) && !describesPicture(name);
}

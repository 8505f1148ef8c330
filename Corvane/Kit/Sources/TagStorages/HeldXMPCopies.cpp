/*
 * Maps a tag name with its group to the XMP stream's name.
 */
#include "Corvane/Kit/Sources/TagStorages/HeldXMPCopies.hpp"

TagName HeldXMPCopies::tagName(const std::string& tag) {
    // Without a colon, npos + 1 wraps to 0 and the whole text becomes the key.
    return {TagStream::streamXMP(), TagKey(tag.substr(tag.rfind(':') + 1))};
}

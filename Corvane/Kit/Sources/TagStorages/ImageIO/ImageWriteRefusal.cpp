/*
 * Turns a reason for refusing a write into a sentence and keeps the reason, subject and detail
 * beside it. The constructor words the text of what() with the subject itself; message words it
 * again with the name its caller prefers, through the same switch.
 */
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageWriteRefusal.hpp"

#include <utility>

namespace {

using Reason = ImageWriteRefusal::Reason;

// Follows the subject of a sentence, so it begins with the verb and has no full stop: text may
// come after it.
constexpr const char* withoutLoss = "cannot be rewritten without loss by the image engine; the ExifTool engine can";

std::string describeRefusal(Reason reason, const std::string& name, const std::string& detail) {
    switch (reason) {
    case Reason::unreadMetadata:
        return std::string("The metadata of this file ") + withoutLoss + " (exiv2: " + detail + ")";
    case Reason::undecodedXmp:
        return std::string("The XMP metadata of this file ") + withoutLoss;
    case Reason::makerNote:
        return std::string("The maker notes of this file ") + withoutLoss;
    case Reason::changedProperty:
        return name + " would change: this file " + withoutLoss;
    case Reason::unwrittenProperty:
        return name + " cannot be written by the image engine: it does not read back as written";
    case Reason::nulCharacter:
        return name + " cannot be written by the image engine: the value holds a NUL character";
    case Reason::invalidUTF8:
        return name + " cannot be written by the image engine: the value is not valid UTF-8";
    case Reason::blockTooLarge:
        return "The EXIF block of this file would be too large for its segment: the image engine cannot write it (" +
               name + " would be left out)";
    case Reason::encodingFailed:
        return "The image engine cannot write the metadata of this file: " + detail;
    }
    // Reached only by a value outside the enumeration, since each listed reason returns above.
    return detail;
}

} // namespace

// The base class is built before the members, so the text is made while subject and detail still
// hold their strings.
ImageWriteRefusal::ImageWriteRefusal(Reason reason, std::string subject, std::string detail)
    : std::runtime_error(describeRefusal(reason, subject, detail))
    , reason_(reason)
    , subject_(std::move(subject))
    , detail_(std::move(detail)) {}

std::string ImageWriteRefusal::message(const std::string& name) const {
    return describeRefusal(reason_, name, detail_);
}

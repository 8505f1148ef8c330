#pragma once

#include <stdexcept>
#include <string>

/// Why the image engine refuses to write a file, which is then left as it was: a value it cannot write, or
/// metadata it cannot rewrite without loss. The subject is the exiv2 key concerned, when there is one.
class ImageWriteRefusal : public std::runtime_error {
public:
    enum class Reason {
        unreadMetadata,    ///< exiv2 reported a problem while reading what it would rewrite (detail: its message)
        undecodedXmp,      ///< a non-empty XMP packet decoded to no property
        makerNote,         ///< the maker note would move or change, and exiv2 does not rebuild it
        changedProperty,   ///< a property that was not written reads back changed
        unwrittenProperty, ///< a written property does not read back as written
        nulCharacter,      ///< a value holds a NUL character
        invalidUTF8,       ///< an XMP value is not UTF-8
        blockTooLarge,     ///< exiv2 would leave the subject out to keep the EXIF block within its segment
        encodingFailed,    ///< exiv2 could not encode the metadata (detail: its message)
    };

    ImageWriteRefusal(Reason reason, std::string subject, std::string detail = {});

    Reason reason() const { return reason_; }
    const std::string& subject() const { return subject_; }
    /// The message, naming the subject as `name` (the tool's name of the property, for one).
    std::string message(const std::string& name) const;

private:
    Reason reason_;
    std::string subject_;
    std::string detail_;
};

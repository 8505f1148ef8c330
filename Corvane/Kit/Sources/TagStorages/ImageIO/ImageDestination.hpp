#pragma once

#include "Corvane/Kit/Sources/TagStorages/ImageIO/ExivMetadataSnapshot.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageProperties.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageSource.hpp"

#include <filesystem>
#include <optional>
#include <string>

/// The bytes of an image file remade in memory from a source with merged properties. Only the metadata is
/// rewritten: the image data are copied as they are. Nothing is made that exiv2 could not have read whole: the
/// file's metadata must read without a complaint, and the bytes made can be checked once written.
class ImageDestination {
public:
    /// None when the engine cannot write images of this MIME type.
    static std::optional<ImageDestination> create(const std::string& type);

    /// The image of the source, with `properties` merged into its own (an absent value removes the property).
    void addImage(const ImageSource& source, ImagePropertyChanges properties);
    /// The whole new file; none when no image was added, the source could not be rewritten or a property value does
    /// not fit its type. Throws ImageWriteRefusal when exiv2 reported a problem reading the metadata, an XMP packet
    /// decoded to nothing, a value cannot be written as it is, or exiv2 could not encode the metadata.
    std::optional<std::string> finalize();
    /// Reads back the file written from the finalised bytes: every property reads as finalised, and the maker note
    /// stays where it was unless exiv2 rebuilt it. Throws ImageWriteRefusal otherwise.
    void verify(const std::filesystem::path& written) const;

private:
    explicit ImageDestination(std::string type)
        : type_(std::move(type)) {}

    std::string type_;
    std::optional<ImageSource> source_;
    ImagePropertyChanges properties_;
    std::optional<ExivMetadataSnapshot> original_;
    std::optional<ExivMetadataSnapshot> merged_;
};

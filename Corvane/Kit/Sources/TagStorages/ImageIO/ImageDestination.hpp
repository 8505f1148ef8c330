#pragma once

#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageProperties.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageSource.hpp"

#include <optional>
#include <string>

/// The bytes of an image file remade in memory from a source with merged properties. Only the metadata is
/// rewritten: the image data are copied as they are.
class ImageDestination {
public:
    /// None when the engine cannot write images of this MIME type.
    static std::optional<ImageDestination> create(const std::string& type);

    /// The image of the source, with `properties` merged into its own (an absent value removes the property).
    void addImage(const ImageSource& source, ImagePropertyChanges properties);
    /// The whole new file; none when no image was added, the source could not be rewritten or a property value does
    /// not fit its type.
    std::optional<std::string> finalize() const;

private:
    explicit ImageDestination(std::string type)
        : type_(std::move(type)) {}

    std::string type_;
    std::optional<ImageSource> source_;
    ImagePropertyChanges properties_;
};

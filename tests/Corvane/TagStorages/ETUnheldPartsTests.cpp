#include "Corvane/Kit/Sources/ExifToolWrapper/ETUnheldParts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

ETPrintedTag tag(const std::string& family0, const std::string& family1, const std::string& name) {
    return {family0, family1, name, "\"value\""};
}

} // namespace

// An XMP value whose name ends as an image's does ("XMP-xmp:ThumbnailsImage") is a value of the XMP, named with the
// XMP a sidecar lacks; an embedded image is named as one (a maker note's preview); an EXIF sidecar, which holds no
// XMP, lacks neither of the XMP.
TEST(ETUnheldParts, AnXMPValueNamingAnImageIsAValueNotAnEmbeddedImage) {
    const std::vector<ETPrintedTag> file{tag("XMP", "XMP-xmpNote", "HasExtendedXMP"),
                                         tag("XMP", "XMP-xmp", "CreatorTool"), tag("XMP", "XMP-xmp", "ThumbnailsImage"),
                                         tag("MakerNotes", "Canon", "PreviewImage"), tag("EXIF", "IFD0", "Make")};
    const std::vector<ETPrintedTag> sidecar{tag("XMP", "XMP-xmpNote", "HasExtendedXMP"),
                                            tag("XMP", "XMP-xmp", "CreatorTool"), tag("EXIF", "IFD0", "Make")};
    struct Case {
        const char* format;
        std::string parts;
    };
    const Case cases[] = {
        {"EXV", "the embedded images PreviewImage; the extended XMP part (XMP-xmp:ThumbnailsImage)"},
        {"EXIF", "the embedded images PreviewImage"},
    };
    for (const auto& [format, parts] : cases)
        EXPECT_EQ(ETUnheldParts::find(format, file, sidecar), parts) << format;
}

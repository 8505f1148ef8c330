#pragma once

#include "Corvane/Kit/Sources/ExifToolWrapper/ETPrintedTag.hpp"
#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"

#include <string>
#include <vector>

/// The parts of a file that its EXIF, MIE or EXV sidecar lacks although the file has them, as a user reads them:
/// its embedded images, maker-note directories (whole, or the tags it lacks of one), an IPTC record beside the one a
/// sidecar holds, XMP beyond the packet and the file's other metadata blocks (a program's trailer, a camera's
/// segment). Never what every sidecar of the kind lacks (an EXIF sidecar holds no IPTC), nor the file's image
/// structure.
class ETUnheldParts {
public:
    ETUnheldParts() = delete;

    /// The parts by kind ("the embedded images PreviewImage, JpgFromRaw; the maker notes NikonCapture"), from the
    /// tags of the file and of its sidecar of the kind; empty where the sidecar holds them all.
    static std::string find(const MediaType& kind, const std::vector<ETPrintedTag>& file,
                            const std::vector<ETPrintedTag>& sidecar);
};

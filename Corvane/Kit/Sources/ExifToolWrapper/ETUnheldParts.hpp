#pragma once

#include "Corvane/Kit/Sources/ExifToolWrapper/ETPrintedTag.hpp"

#include <string>
#include <string_view>
#include <vector>

/// The parts of a file that its EXIF, MIE, EXV or XMP sidecar lacks although the file has them, as a user reads them:
/// its embedded images, maker-note directories (whole, or the tags it lacks of one), an IPTC record beside the one a
/// sidecar holds, the XMP of an extended part beyond the packet and the file's other metadata blocks (a program's
/// trailer, a camera's segment). Never what every sidecar of the kind lacks (an EXIF sidecar holds no IPTC), nor the
/// file's image structure.
class ETUnheldParts {
public:
    ETUnheldParts() = delete;

    /// The parts by kind ("the embedded images PreviewImage, JpgFromRaw; the maker-note directories NikonCapture"),
    /// from the tags of the file and of its sidecar of the format ("EXIF", "MIE", "EXV"; of an XMP sidecar, the XMP
    /// tags of both); empty where the sidecar holds them all.
    static std::string find(std::string_view format, const std::vector<ETPrintedTag>& file,
                            const std::vector<ETPrintedTag>& sidecar);
};

#pragma once

#include <string_view>

/// The orientation an EXIF block (a TIFF header and its directories, as a JPEG's APP1 segment holds it) records in
/// its first directory.
class ExifOrientation {
public:
    ExifOrientation() = delete;

    /// The orientation from 1 to 8; 1 when the block records none or none that is valid.
    static int of(std::string_view exif);
};

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// What the decoder program is asked to make of one file, and the arguments that ask it.
struct PictureRequest {
    enum class Kind {
        /// The image reader's picture in its stored orientation, fitted within `size` pixels; else libheif's
        /// picture, upright.
        reader,
        /// The upright picture (the EXIF orientation applied, or libheif's), fitted within `size` pixels (0: whole).
        upright,
        /// The upright picture at least `size` pixels on its shorter side where the file has that many.
        covering,
        /// The raw development reduced by `size` (2, 4 or 8), else the preview LibRaw finds, else the largest the
        /// image framework finds in the metadata; all upright.
        raw,
        /// The largest preview the image framework finds in the metadata, upright.
        preview,
    };

    Kind kind = Kind::reader;
    int size = 0;
    /// Qt's allocation limit for the pictures its readers decode.
    int allocationMegabytes = 256;
    std::filesystem::path file;

    /// The program's arguments: the kind's name, the size, the allocation limit, the file.
    std::vector<std::string> arguments() const;
    /// The request the arguments make; none when they make none.
    static std::optional<PictureRequest> parse(const std::vector<std::string>& arguments);
};

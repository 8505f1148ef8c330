#pragma once

#include "Develin/RGBBitmap.hpp"

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

/// The picture of a raw camera file through Develin, bounded: the whole file is read (a regular file of at most
/// `maxFileBytes`) and at most `maxConcurrentDecodes` decodes run at once in the process, since each holds the file
/// and LibRaw's buffers. Any thread; a caller over the limit waits for a free slot.
class RawFilePicture {
public:
    RawFilePicture() = delete;

    static constexpr std::uintmax_t maxFileBytes = std::uintmax_t{512} << 20;
    static constexpr int maxConcurrentDecodes = 2;

    /// Develin's reduced developments.
    enum class Scale { half, quarter };
    /// What turns the bytes of a file into a bitmap; replaceable by tests.
    using Decoder = std::function<std::optional<RGBBitmap>(std::string_view data, Scale scale)>;

    /// The developed picture as LibRaw turns it (upright); for a file whose development fails (LibRaw's error or
    /// its data ending early, or a file LibRaw does not open), the preview the file holds, turned the same way: the
    /// one LibRaw finds, else the largest the image framework finds in its metadata; none when the file cannot be
    /// taken or has neither.
    static std::optional<QImage> picture(const std::filesystem::path& file, Scale scale);

    /// Makes `decoder` the one used (none: Develin's) and gives back the previous one. Only while no decode runs.
    static Decoder setDecoder(Decoder decoder);
};

#pragma once

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

/// The picture of a raw camera file through Develin, decoded in the decoder program (IsolatedDecoder) and bounded:
/// only a regular file of at most `maxFileBytes` is decoded, and at most `maxConcurrentDecodes` decodes run at once
/// from the process, since each holds the file and LibRaw's buffers. Any thread but the main one; a caller over the
/// limit waits for a free slot.
class RawFilePicture {
public:
    RawFilePicture() = delete;

    static constexpr std::uintmax_t maxFileBytes = std::uintmax_t{512} << 20;
    static constexpr int maxConcurrentDecodes = 2;

    /// Develin's reduced developments.
    enum class Scale { half, quarter };
    /// What turns a file into its upright picture; replaceable by tests.
    using Decoder = std::function<std::optional<QImage>(const std::filesystem::path& file, Scale scale)>;

    /// The developed picture as LibRaw turns it (upright); for a file whose development fails (LibRaw's error or
    /// its data ending early, or a file LibRaw does not open), the preview the file holds, turned the same way: the
    /// one LibRaw finds, else the largest the image framework finds in its metadata; none when the file cannot be
    /// taken or has neither, or the decoder crashed or ran out of time on it.
    static std::optional<QImage> picture(const std::filesystem::path& file, Scale scale);

    /// Makes `decoder` the one used (none: the decoder program) and gives back the previous one. Only while no
    /// decode runs.
    static Decoder setDecoder(Decoder decoder);
};

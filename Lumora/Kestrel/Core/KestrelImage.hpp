#pragma once

#include "Platform/DecoderPool.hpp"

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

/// Image operations shared by the windows and the decoder, on Qt's image readers and writers.
class KestrelImage {
public:
    KestrelImage() = delete;

    /// What a decode gave: the image, or none and why.
    struct Decoding {
        std::optional<QImage> image;
        /// The decoder's failure; `none` when the input simply holds no picture it decodes.
        platform::DecoderPool::Failure failure = platform::DecoderPool::Failure::none;
    };

    /// The image encoded in `data`, decoded in the decoder program (IsolatedDecoder); none when no reader decodes it
    /// (or it would take more memory than Qt's allocation limit). Blocks while the decoder works: never called on
    /// the main thread (ImageDecodingQueue decodes for the windows).
    static std::optional<QImage> image(const std::string& data);
    /// The image of the file, as `image(data)`; none when it cannot be read or decoded or holds more than
    /// `maximumBytes`.
    static std::optional<QImage> image(const std::filesystem::path& file, std::uintmax_t maximumBytes);
    /// `image(data)` with the reason when there is none.
    static Decoding decoding(const std::string& data);
    /// `image(file, maximumBytes)` with the reason when there is none.
    static Decoding decoding(const std::filesystem::path& file, std::uintmax_t maximumBytes);
    /// The image as JPEG at a quality from 0 to 1; none when it cannot be encoded.
    static std::optional<std::string> jpegData(const QImage& image, double quality);
    /// An RGBA image of the size drawn by `routine`; none for an empty size or when the routine answers false.
    static std::optional<QImage> rgbaDraw(int width, int height, const std::function<bool(QImage&)>& routine);

    /// The stored image turned upright for an EXIF orientation (1 to 8; any other number leaves it as it is).
    static QImage oriented(const QImage& image, int orientation);
    /// The inverse of `oriented`: an upright image turned back to its stored orientation.
    static QImage unoriented(const QImage& image, int orientation);
};

#pragma once

#include "Lumora/Kestrel/Core/KestrelImage.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

/// Decodes images of outside bytes and files for the windows, on worker threads of its own through the decoder
/// program (KestrelImage), and hands each result to the main queue: the main thread never waits for a decoder.
/// Safe from any thread.
class ImageDecodingQueue {
public:
    ImageDecodingQueue() = delete;

    using Completion = std::function<void(KestrelImage::Decoding)>;

    /// Decodes `data` as KestrelImage::decoding does, then calls `completion` on the main queue.
    static void decode(std::string data, Completion completion);
    /// Reads and decodes the file as KestrelImage::decoding does, then calls `completion` on the main queue.
    static void decode(std::filesystem::path file, std::uintmax_t maximumBytes, Completion completion);
};

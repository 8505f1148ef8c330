#pragma once

#include "Lumora/Kestrel/Core/DecodedPicture.hpp"
#include "Lumora/Kestrel/Core/PictureRequest.hpp"

#include <chrono>
#include <filesystem>
#include <optional>

/// Decodes pictures of outside files apart from the caller: each request runs the decoder program lumora-decoder in
/// a child process that limits its own memory and processor time and is killed when it outlasts the time limit, so
/// that a decoder that crashes or spins on a damaged file costs that one picture. Blocks the calling thread while
/// the child runs: never call it on the main thread. Safe from any thread.
class IsolatedDecoder {
public:
    IsolatedDecoder() = delete;

    static constexpr std::chrono::milliseconds defaultTimeLimit{8000};
    /// The address space the decoder program allows itself.
    static constexpr unsigned long long addressSpaceBytes = 4ULL << 30;

    /// The picture the program answers; none when it cannot be started, fails, is killed or answers nothing whole.
    static std::optional<DecodedPicture> decode(PictureRequest request);

    /// The program: the one named by LUMORA_DECODER when it is set, else bin/lumora-decoder beside the folder of
    /// the libraries.
    static std::filesystem::path program();

    /// Makes `limit` the time a decode may take and gives back the previous one.
    static std::chrono::milliseconds setTimeLimit(std::chrono::milliseconds limit);
};

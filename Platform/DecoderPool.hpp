#pragma once

#include "Platform/PictureAnswer.hpp"
#include "Platform/PictureRequest.hpp"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace platform {

/// Decodes pictures of outside files and bytes apart from the caller, in a few long-lived processes of the decoder
/// program lumora-decoder that take one request after another. Each process limits its own memory and the processor
/// time of each request; one that crashes, outlasts its limits or answers nothing whole is ended and a new one
/// started for the next request, so that a damaged input costs that one picture. A request made in a DecoderGroup's
/// scope ends with the group. Blocks the calling thread while the request runs: never call it on the main thread.
/// Safe from any thread.
class DecoderPool {
public:
    DecoderPool() = delete;

    /// Why a request gave no picture.
    enum class Failure {
        none,       ///< the answer says what the input gives
        timedOut,   ///< the decoder used up its processor time, or the wall-clock bound passed
        crashed,    ///< the decoder died or answered nothing whole
        notStarted, ///< the program cannot be started
        ended,      ///< the request's DecoderGroup ended before it was answered
    };

    struct Result {
        std::optional<PictureAnswer> answer;
        Failure failure = Failure::none;
    };

    /// The processor time one request may use in the decoder.
    static constexpr unsigned processorSeconds = 8;
    /// The wall-clock bound on one request, generous for a loaded machine: the processor time is the real limit.
    static constexpr std::chrono::milliseconds defaultTimeLimit{30000};
    /// The address space a decoder process allows itself.
    static constexpr std::uint64_t addressSpaceBytes = std::uint64_t{4} << 30;
    /// Requests a decoder process takes before a fresh one replaces it.
    static constexpr int requestsPerProcess = 256;

    /// The answer to the request, or why there is none.
    static Result decode(const PictureRequest& request);

    /// The program: the one named by LUMORA_DECODER when it is set, else bin/lumora-decoder beside the folder of
    /// the libraries.
    static std::filesystem::path program();
    /// The image framework's module, which the decoder loads for the formats it does not decode itself:
    /// lib/liblumora_decoder_module.so beside the folder of the libraries, in the build tree as when installed.
    static std::filesystem::path frameworkModule();
    /// Makes `limit` the wall-clock bound on a request and gives back the previous one.
    static std::chrono::milliseconds setTimeLimit(std::chrono::milliseconds limit);
    /// Wakes the requests that wait for a decoder process, so that those of a group that has ended give up.
    static void wakeWaitingRequests();
    /// The most decoder processes that run at once: half the processors the program may run on (usableProcessors),
    /// from 2 to 8.
    static std::size_t maxProcesses();
};

} // namespace platform

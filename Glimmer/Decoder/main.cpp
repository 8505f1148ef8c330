#include "Glimmer/Decoder/DecoderAnswer.hpp"
#include "Platform/DecoderPool.hpp"
#include "Platform/ProcessLimits.hpp"

#include <cerrno>
#include <iostream>
#include <malloc.h>
#include <poll.h>
#include <unistd.h>

namespace {

using platform::PictureRequest;

enum Status { served = 0, brokenPipe = 1, badUsage = 64, badRequest = 65 };

constexpr int idleMilliseconds = 200;

/// Reads `count` bytes from standard input onto `bytes`; false when it ends first.
bool readExactly(std::string& bytes, std::size_t count) {
    const std::size_t start = bytes.size();
    bytes.resize(start + count);
    std::size_t filled = 0;
    while (filled < count) {
        const ssize_t got = ::read(STDIN_FILENO, bytes.data() + start + filled, count - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        filled += static_cast<std::size_t>(got);
    }
    return true;
}

bool writeAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

/// lumora-decoder: reads requests (platform::PictureRequest) on standard input, one after another, and writes the
/// answer to each (platform::PictureAnswer) on standard output; exits with 0 at the end of its input, 65 on a
/// request it cannot read.
int main(int argc, char**) {
    if (argc > 1) {
        std::cerr << "usage: lumora-decoder < requests > answers\n";
        return badUsage;
    }
    // The limits come first: nothing of any input is read before them.
    platform::ProcessLimits::limitAddressSpace(platform::DecoderPool::addressSpaceBytes);
    for (;;) {
        std::string encoded;
        if (!readExactly(encoded, PictureRequest::headerLength))
            return served;
        const auto length = PictureRequest::encodedLength(encoded);
        if (!length || !readExactly(encoded, *length - PictureRequest::headerLength))
            return badRequest;
        const auto request = PictureRequest::fromEncoded(encoded);
        if (!request)
            return badRequest;
        encoded = std::string();
        platform::ProcessLimits::allowProcessorTime(platform::DecoderPool::processorSeconds);
        if (!writeAll(DecoderAnswer::to(*request).encoded()))
            return brokenPipe;
        // Memory freed goes back to the system once no request follows at once: trimming between the requests of
        // a burst (a screen of the grid) would cost more than their decoding.
        pollfd next{STDIN_FILENO, POLLIN, 0};
        if (poll(&next, 1, idleMilliseconds) == 0)
            malloc_trim(0);
    }
}

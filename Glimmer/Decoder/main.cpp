#include "Glimmer/Decoder/PictureDecoding.hpp"
#include "Lumora/Kestrel/Core/IsolatedDecoder.hpp"
#include "Platform/ProcessLimits.hpp"

#include <QImageReader>
#include <QtGlobal>

#include <cerrno>
#include <chrono>
#include <exception>
#include <iostream>
#include <unistd.h>

namespace {

// The program speaks only through its answer and its exit status.
void dropQtMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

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

/// lumora-decoder KIND SIZE ALLOCATION FILE: writes the picture of FILE (PictureRequest) to standard output; exits
/// with 0 when it wrote one, 1 when the file gives none, 64 on bad arguments.
int main(int argc, char** argv) {
    const auto request = PictureRequest::parse(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (!request) {
        std::cerr << "usage: lumora-decoder reader|upright|covering|raw|preview SIZE ALLOCATION_MB FILE\n";
        return 64;
    }
    qInstallMessageHandler(dropQtMessage);
    // The limits come first: nothing of the file is read before them.
    platform::ProcessLimits::limitAddressSpace(IsolatedDecoder::addressSpaceBytes);
    platform::ProcessLimits::limitProcessorTime(
        static_cast<unsigned>(std::chrono::ceil<std::chrono::seconds>(IsolatedDecoder::defaultTimeLimit).count()));
    QImageReader::setAllocationLimit(request->allocationMegabytes);
    try {
        const auto decoded = PictureDecoding::decode(*request);
        return decoded && writeAll(decoded->encoded()) ? 0 : 1;
    } catch (const std::exception&) {
        return 1;
    }
}

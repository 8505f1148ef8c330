#include "Lumora/Kestrel/Core/IsolatedDecoder.hpp"

#include "Platform/ChildProcess.hpp"
#include "Platform/Pipe.hpp"
#include "Platform/ResourceBundle.hpp"

#include <QImageReader>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <system_error>

namespace {

const int anchorInThisLibrary = 0;

std::atomic<std::chrono::milliseconds::rep> timeLimit{IsolatedDecoder::defaultTimeLimit.count()};

/// The most an answer may hold: the pixels of a picture at the allocation limit, with room for a raw development's.
std::size_t maxAnswerBytes(int allocationMegabytes) {
    return (static_cast<std::size_t>(std::max(allocationMegabytes, 512)) << 20) + 4096;
}

} // namespace

std::optional<DecodedPicture> IsolatedDecoder::decode(PictureRequest request) {
    request.allocationMegabytes = QImageReader::allocationLimit();
    const std::size_t limit = maxAnswerBytes(request.allocationMegabytes);
    std::string answer;
    bool overflowed = false;
    const auto take = [&](std::string_view chunk) {
        overflowed = overflowed || answer.size() + chunk.size() > limit;
        if (!overflowed)
            answer.append(chunk);
    };
    try {
        platform::ChildProcess::Options options;
        options.executable = program();
        options.arguments = request.arguments();
        options.timeLimit = std::chrono::milliseconds(timeLimit.load());
        platform::Pipe output;
        options.standardOutput = output.writeEnd();
        platform::ChildProcess child(options);
        output.closeWriteEnd();
        const auto status = child.communicate(-1, {}, {{output.readEnd(), [&](std::string_view chunk) {
                                                            take(chunk);
                                                            // Too much to be one answer: the child ends now.
                                                            if (overflowed)
                                                                ::kill(child.pid(), SIGKILL);
                                                        }}});
        for (bool atEnd = false; !atEnd && !overflowed;)
            if (const auto rest = output.readAvailable(atEnd); !rest.empty())
                take(rest);
            else
                break;
        if (overflowed || !status.succeeded())
            return std::nullopt;
    } catch (const std::system_error&) {
        // Not started (missing, no descriptors left): no picture.
        return std::nullopt;
    }
    return DecodedPicture::fromEncoded(answer);
}

std::filesystem::path IsolatedDecoder::program() {
    if (const char* named = std::getenv("LUMORA_DECODER"); named && *named)
        return named;
    return platform::ResourceBundle::folderOfLibrary(&anchorInThisLibrary).parent_path() / "bin" / "lumora-decoder";
}

std::chrono::milliseconds IsolatedDecoder::setTimeLimit(std::chrono::milliseconds limit) {
    return std::chrono::milliseconds(timeLimit.exchange(limit.count()));
}

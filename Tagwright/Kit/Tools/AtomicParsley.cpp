/*
 * Runs the atomicparsley tool on one file, collects what it prints and turns a failed start or an
 * unsuccessful end into a Failure. Both output streams share one pipe, so the message keeps them
 * in a single text.
 */
#include "Tagwright/Kit/Tools/AtomicParsley.hpp"

#include "Tagwright/Kit/ExifTool/ETSettings.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include "Platform/ChildProcess.hpp"
#include "Platform/Pipe.hpp"

#include <system_error>

std::vector<std::string> AtomicParsley::arguments(const std::filesystem::path& url) {
    return {url.string(), "--rDNSatom", "", "name=iTunMOVI", "domain=com.apple.iTunes", "--overWrite"};
}

void AtomicParsley::deleteiTunMOVI(const std::filesystem::path& url) {
    platform::ChildProcess::Options options;
    options.executable = ETSettings::shared().binariesFolderURL() / "atomicparsley";
    options.arguments = arguments(url);
    platform::Pipe output;
    options.standardOutput = output.writeEnd();
    options.standardError = output.writeEnd();

    std::optional<platform::ChildProcess> child;
    try {
        child.emplace(options);
    } catch (const std::system_error& error) {
        throw Failure("Cannot start AtomicParsley (" + options.executable.string() + ") - " + error.code().message());
    }
    // The parent's copy of the write end has to go once the child is running; while it stays open,
    // reading the pipe never reaches its end.
    output.closeWriteEnd();
    std::string text;
    const auto status =
        child->communicate(-1, {}, {{output.readEnd(), [&](std::string_view chunk) { text.append(chunk); }}});
    // Picks up what is still in the pipe after communicate has returned, stopping at the end or
    // when nothing is available.
    for (bool atEnd = false; !atEnd;) {
        const auto rest = output.readAvailable(atEnd);
        if (rest.empty())
            break;
        text += rest;
    }
    if (!status.succeeded())
        throw Failure(
            "AtomicParsley failed on " + url.string() + " (" +
            (status.exited ? "exit status " + std::to_string(status.code) : "signal " + std::to_string(status.signal)) +
            ")" + (nonBlank(text) ? ": " + decodeUTF8OrMacOSRoman(text) : std::string()));
}

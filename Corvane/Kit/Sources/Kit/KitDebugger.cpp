/*
 * Sends debug messages to standard output and, when a path was given, to a log file as well. The
 * enabled flag and the file descriptor are shared state that the logging methods reach through
 * `atomic_`, while messages are built and printed outside it. log() asks the flag first; print()
 * does not. Descriptor -1 stands for no file.
 */
#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"

#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Platform/BundleInfo.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace {

const char* const infoKeys[] = {"CFBundleName",    "CFBundleIdentifier",        "CFBundleExecutable",
                                "CFBundleVersion", "CFBundleLongVersionString", "CFBundleShortVersionString"};

std::string infoLines(const platform::BundleInfo::Dictionary& info) {
    std::string lines;
    for (const char* key : infoKeys)
        if (const auto found = info.find(key); found != info.end())
            lines += std::string(key) + ": " + found->second + "\n";
    return lines;
}

/// The current time in UTC, as "2024-05-01 09:30:00 +0000".
std::string nowDescription() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S +0000", &utc);
    return text;
}

void writeAll(int file, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        // write() may take only part of the bytes or be interrupted by a signal, so the loop goes
        // on from `written`. Any other failure drops the rest silently.
        const ssize_t count = ::write(file, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return;
        written += static_cast<std::size_t>(count);
    }
}

} // namespace

KitDebugger& KitDebugger::shared() {
    static KitDebugger debugger;
    return debugger;
}

KitDebugger::~KitDebugger() {
    closeFile();
}

bool KitDebugger::isLogEnabled() const {
    return atomic_.read([&] { return nonAtomicDebugEnabled_; });
}

void KitDebugger::enableLog(const std::optional<std::filesystem::path>& path) {
    atomic_.write([&] {
        // A file from an earlier call is closed first, or its descriptor would be lost.
        closeFile();
        nonAtomicDebugEnabled_ = true;
        if (!path)
            return;
        std::error_code ignored;
        // O_EXCL needs the path to be free, hence the removal. Its failure can be ignored: a file
        // still there makes open() fail, and messages then go to standard output alone.
        std::filesystem::remove(*path, ignored);
        nonAtomicDebugFileHandle_ =
            ::open(path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (nonAtomicDebugFileHandle_ >= 0)
            writeAll(nonAtomicDebugFileHandle_, buildDebugHeader());
    });
}

void KitDebugger::disableLog() {
    atomic_.write([&] {
        nonAtomicDebugEnabled_ = false;
        closeFile();
    });
}

void KitDebugger::log(const Message& message) {
    if (!isLogEnabled())
        return;
    // Built only once logging is known to be on, so a costly message costs nothing otherwise.
    const std::string text = message();
    printLine(text);
    appendLogFile(text);
}

void KitDebugger::print(const Message& message) {
    const std::string text = message();
    printLine(text);
    appendLogFile(text);
}

std::string KitDebugger::buildDebugHeader() {
    return "Date: " + nowDescription() + "\n" + "\nInformation about the framework:\n" +
           infoLines(platform::BundleInfo::read(LocalizerDefaultBundle().resourceFolder())) +
           "\nInformation about the application:\n" + infoLines(platform::BundleInfo::main()) + "\n" +
           std::string(40, '-') + "\n\n";
}

void KitDebugger::printLine(const std::string& text) {
    const std::string line = text + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

void KitDebugger::appendLogFile(const std::string& message) {
    // Text that is not valid UTF-8 has been printed by then but is kept out of the file.
    if (!isValidUTF8(message))
        return;
    const std::string line = message + "\n";
    atomic_.write([&] {
        if (nonAtomicDebugFileHandle_ >= 0)
            writeAll(nonAtomicDebugFileHandle_, line);
    });
}

// Takes no lock itself, because enableLog() and disableLog() call it from inside their write
// blocks. The reset to -1 keeps a second call from closing a number the system may have given to
// another file.
void KitDebugger::closeFile() {
    if (nonAtomicDebugFileHandle_ >= 0)
        ::close(nonAtomicDebugFileHandle_);
    nonAtomicDebugFileHandle_ = -1;
}

/*
 * Finds the ExifTool children of this test process through /proc and kills one at a chosen moment
 * of a running task. The task runs on a worker thread while the main thread alternates between
 * delivering announcements and asking a caller's function about the children until it picks one.
 * The gate gives such a moment without timing: a FIFO in the tool's condition holds the tool at
 * one file, where its open descriptor gives it away.
 */
#include "ToolChild.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETToolCopy.hpp"
#include "Platform/BitmapImage.hpp"
#include "Platform/ManualMainQueue.hpp"
#include "Support/ExifToolServer.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tasktest {

namespace {

std::optional<pid_t> parentOf(const std::filesystem::path& processFolder) {
    const std::string stat = testsupport::readFile(processFolder / "stat");
    // "pid (name) state ppid ...": the name may hold blanks and parentheses.
    const size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos || nameEnd + 4 >= stat.size())
        return std::nullopt;
    try {
        // Behind the bracket come a blank, the one-letter state and a blank, so the parent's
        // number starts four characters on: in "12 (a) S 7" the bracket is at 5 and the 7 at 9.
        // stol stops at the next blank.
        return static_cast<pid_t>(std::stol(stat.substr(nameEnd + 4)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

std::vector<pid_t> runningToolChildren() {
    std::vector<pid_t> children;
    std::error_code error;
    // Processes come and go during the walk; the error code ends it quietly where the other
    // overloads would throw.
    for (std::filesystem::directory_iterator it("/proc", error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        if (parentOf(it->path()) != getpid() || std::stol(name) == testsupport::ExifToolServer::process())
            continue;
        // A child that has not yet replaced itself with the tool still shows this process's
        // command line.
        if (testsupport::readFile(it->path() / "cmdline").find("exiftool") != std::string::npos)
            children.push_back(static_cast<pid_t>(std::stol(name)));
    }
    return children;
}

std::vector<std::filesystem::path> openFiles(pid_t process) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    const auto folder = std::filesystem::path("/proc") / std::to_string(process) / "fd";
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // A descriptor closed since the listing has no link any more; an error code of its own
        // skips it without ending the loop.
        std::error_code linkError;
        const auto target = std::filesystem::read_symlink(it->path(), linkError);
        if (!linkError)
            files.push_back(target);
    }
    return files;
}

bool writesCopyOf(pid_t tool, const std::filesystem::path& file) {
    const auto open = openFiles(tool);
    return std::find(open.begin(), open.end(), ETToolCopy::recordURL(file)) != open.end();
}

std::string largeJpeg(unsigned seed) {
    platform::BitmapImage image;
    image.width = 1600;
    image.height = 1200;
    // Noise hardly compresses, so the 1600 * 1200 * 3 = 5,760,000 samples stay large at quality
    // 100; the same seed gives the same picture.
    image.pixels.resize(std::size_t{image.width} * image.height * 3);
    std::mt19937 random(seed);
    for (auto& sample : image.pixels)
        sample = static_cast<std::uint8_t>(random());
    return image.jpegData(100).value();
}

namespace {

/// Performs the task, acting once on the first child `moment` answers true for; whether `act` did.
bool performActingOnTheTool(const std::shared_ptr<AbstractTask>& task,
                            const std::function<bool(pid_t, std::chrono::milliseconds)>& moment,
                            const std::function<bool(pid_t)>& act) {
    platform::ManualMainQueue mainQueue;
    std::atomic<bool> ended = false;
    std::thread worker([&] {
        task->perform();
        ended = true;
    });
    bool acted = false;
    // The children of the first jobs, run side by side: those found before one of them ended. Later the task may
    // start another tool job of its own.
    std::set<pid_t> first;
    bool firstEnded = false;
    auto found = std::chrono::steady_clock::now();
    while (!ended && !acted) {
        mainQueue.drain();
        const auto running = runningToolChildren();
        const std::set<pid_t> now(running.begin(), running.end());
        // Settled before new children are added: with first = {10, 11} and now = {11, 12}, child
        // 10 has ended, so 12 counts as a later job and is not offered, while 11 still is.
        firstEnded =
            firstEnded || std::any_of(first.begin(), first.end(), [&](pid_t child) { return !now.contains(child); });
        // Must precede the insertion, after which `first` is no longer empty; the time given to
        // `moment` runs from here.
        if (first.empty() && !now.empty())
            found = std::chrono::steady_clock::now();
        if (!firstEnded)
            first.insert(now.begin(), now.end());
        const auto since =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - found);
        for (const pid_t child : now) {
            if (!first.contains(child) || !moment(child, since))
                continue;
            // An act that fails leaves the loop going, so a later round can try again.
            acted = act(child);
            break;
        }
        if (!acted)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // The task may go on after the act, and its announcements need this thread until it ends.
    while (!ended)
        mainQueue.pumpUntil([&] { return ended.load(); }, std::chrono::milliseconds(100));
    worker.join();
    mainQueue.drain();
    return acted;
}

} // namespace

bool performKillingTheTool(const std::shared_ptr<AbstractTask>& task,
                           const std::function<bool(pid_t, std::chrono::milliseconds)>& moment) {
    return performActingOnTheTool(task, moment, [](pid_t child) { return kill(child, SIGKILL) == 0; });
}

void performWhile(const std::shared_ptr<AbstractTask>& task, const std::function<void()>& during) {
    platform::ManualMainQueue mainQueue;
    std::atomic<bool> ended = false;
    std::thread worker([&] {
        task->perform();
        ended = true;
    });
    during();
    while (!ended)
        mainQueue.pumpUntil([&] { return ended.load(); }, std::chrono::milliseconds(100));
    worker.join();
    mainQueue.drain();
}

std::vector<std::string> gateCondition(const std::filesystem::path& gate, const std::string& fileName) {
    EXPECT_EQ(mkfifo(gate.c_str(), 0600), 0);
    // Other files pass at the first term. For the named file, open waits for a writer, and the
    // read then waits for data or for the writer to close; the final 1 makes the condition hold
    // whatever was read. With the gate gone, open fails and "not open" holds. Neither name may
    // contain a single quote, which would end the Perl string.
    return {"-if", "$FileName ne '" + fileName + "' or not open(GATE, '<', '" + gate.string() + "') or <GATE> or 1"};
}

bool performKillingAtTheGate(const std::shared_ptr<AbstractTask>& task, const std::filesystem::path& gate) {
    int writer = -1;
    const bool killed = performKillingTheTool(task, [&](pid_t tool, std::chrono::milliseconds) {
        // With O_NONBLOCK, opening a FIFO for writing fails until a reader is there, so this is
        // tried again each round. Nothing is written, which keeps the tool in its read. O_CLOEXEC
        // keeps this end out of tools started later.
        if (writer < 0)
            writer = open(gate.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        // Hides the system call of the same name from here on. A gate already removed shows as its
        // path with " (deleted)" behind it, which the prefix test still accepts.
        const auto open = openFiles(tool);
        if (writer < 0 || std::none_of(open.begin(), open.end(),
                                       [&](const auto& path) { return path.string().starts_with(gate.string()); }))
            return false;
        std::filesystem::remove(gate);
        return true;
    });
    if (writer >= 0)
        close(writer);
    return killed;
}

} // namespace tasktest

#include "ToolChild.hpp"

#include "Platform/ManualMainQueue.hpp"
#include "Support/TempDir.hpp"

#include <atomic>
#include <csignal>
#include <string>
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
        return static_cast<pid_t>(std::stol(stat.substr(nameEnd + 4)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<pid_t> runningToolChild() {
    std::error_code error;
    for (std::filesystem::directory_iterator it("/proc", error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        if (parentOf(it->path()) != getpid())
            continue;
        if (testsupport::readFile(it->path() / "cmdline").find("exiftool") != std::string::npos)
            return static_cast<pid_t>(std::stol(name));
    }
    return std::nullopt;
}

std::vector<std::filesystem::path> openFiles(pid_t process) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    const auto folder = std::filesystem::path("/proc") / std::to_string(process) / "fd";
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code linkError;
        const auto target = std::filesystem::read_symlink(it->path(), linkError);
        if (!linkError)
            files.push_back(target);
    }
    return files;
}

bool performKillingTheTool(const std::shared_ptr<AbstractTask>& task,
                           const std::function<bool(pid_t, std::chrono::milliseconds)>& moment) {
    platform::ManualMainQueue mainQueue;
    std::atomic<bool> ended = false;
    std::thread worker([&] {
        task->perform();
        ended = true;
    });
    bool killed = false;
    std::optional<pid_t> child;
    auto found = std::chrono::steady_clock::now();
    while (!ended && !killed) {
        mainQueue.drain();
        if (!child) {
            child = runningToolChild();
            found = std::chrono::steady_clock::now();
        }
        if (child) {
            const auto since =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - found);
            // Only the child found first: after it the task may start another tool job of its own.
            if (moment(*child, since) && runningToolChild() == child) {
                killed = kill(*child, SIGKILL) == 0;
                continue;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    while (!ended)
        mainQueue.pumpUntil([&] { return ended.load(); }, std::chrono::milliseconds(100));
    worker.join();
    mainQueue.drain();
    return killed;
}

} // namespace tasktest

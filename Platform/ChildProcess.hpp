#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace platform {

/// How a child process ended.
struct ExitStatus {
    bool exited = false; ///< ended by itself, with `code`; else killed by `signal`
    int code = -1;
    int signal = 0;

    bool succeeded() const { return exited && code == 0; }
    bool operator==(const ExitStatus&) const = default;
};

/// One program started from an explicit path with an explicit argument list (never through a shell).
/// Descriptors of the host never reach the child but the three given as its standard streams and the one given as
/// its descriptor 3.
class ChildProcess {
public:
    struct Options {
        std::filesystem::path executable;
        std::vector<std::string> arguments;                  ///< after argv[0], which is the executable's path
        std::optional<std::vector<std::string>> environment; ///< "NAME=value" entries; absent: the host's
        std::optional<std::filesystem::path> workingDirectory;
        int standardInput = -1; ///< descriptors for the child's streams; -1: /dev/null
        int standardOutput = -1;
        int standardError = -1;
        /// A descriptor the child gets as its descriptor 3; -1: none.
        int descriptor3 = -1;
        /// How long `communicate` lets the child run before it kills it (SIGKILL); absent: no limit.
        std::optional<std::chrono::milliseconds> timeLimit;
    };

    /// One output stream of the child and what to do with each chunk read from it.
    struct Reader {
        int descriptor;
        std::function<void(std::string_view)> onChunk;
    };

    /// Starts the program. Throws std::system_error when it cannot be started (missing, not executable ...).
    explicit ChildProcess(const Options& options);
    /// Waits for the child when nobody has.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }

    /// Writes `input` to `inputDescriptor` while handing every chunk that arrives on the readers to their handlers,
    /// one at a time and in order, until the child has exited (or, where the system cannot tell, until every reader
    /// is at its end); then reaps the child. What the pipes still hold afterwards is left to the caller. A child
    /// that stops reading ends the writing silently: SIGPIPE never reaches the host. A child still running when its
    /// time limit has passed is killed.
    ExitStatus communicate(int inputDescriptor, std::string_view input, const std::vector<Reader>& readers);

    /// Communicates as `communicate` does, but returns as soon as `input` is written and `answered()` holds, checked
    /// after each round of reads, and what the streams hold then is read too: the child then goes on running and
    /// none is given. Gives the status once the child has exited (and reaps it) before that.
    std::optional<ExitStatus> communicateUntil(int inputDescriptor, std::string_view input,
                                               const std::vector<Reader>& readers,
                                               const std::function<bool()>& answered);

    /// Blocks until the child has exited.
    ExitStatus wait();

private:
    pid_t pid_ = -1;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    int exitDescriptor_ = -1; // readable once the child has exited; -1 when the system has none
    std::optional<ExitStatus> status_;
};

} // namespace platform

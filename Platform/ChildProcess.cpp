/*
 * Starts a program with posix_spawn, then feeds its input and drains its outputs from a single
 * poll loop, so that neither side waits on a full pipe. The constructor sets the pid, the exit
 * descriptor and the deadline; the loop watches all of them and ends in `wait`, which reaps the
 * child and keeps its status. The destructor relies on that kept status to know whether a child is
 * still to be dealt with.
 */
#include "Platform/ChildProcess.hpp"

#include "Platform/SigpipeBlock.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <system_error>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

/// Reads smaller than this let the child's output gather for `trickleWait` before the next read.
constexpr size_t trickleSize = 16384;
// One millisecond, in nanoseconds.
constexpr timespec trickleWait{0, 1000000};

/// Spawn settings freed with the object.
struct SpawnSettings {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    SpawnSettings() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSettings() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    // A copy would destroy the same settings twice.
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;
};

/// Reads what the open readers' streams hold now, without waiting for more.
void readWhatIsThere(const std::vector<ChildProcess::Reader>& readers, std::vector<bool>& open, std::string& buffer) {
    for (size_t i = 0; i < readers.size(); ++i) {
        while (open[i]) {
            pollfd polled{readers[i].descriptor, POLLIN, 0};
            // A timeout of 0 returns at once, and reading only after poll reports something keeps
            // the read from blocking. Hang-up and errors count too, so that the read can see the
            // end and mark the stream closed.
            if (poll(&polled, 1, 0) <= 0 || !(polled.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)))
                break;
            const ssize_t count = read(readers[i].descriptor, buffer.data(), buffer.size());
            if (count > 0)
                readers[i].onChunk(std::string_view(buffer.data(), static_cast<size_t>(count)));
            else if (count == 0 || (errno != EAGAIN && errno != EINTR))
                open[i] = false;
        }
    }
}

} // namespace

ChildProcess::ChildProcess(const Options& options) {
    SpawnSettings settings;
    int nullDevice = -1;
    if (options.standardInput < 0 || options.standardOutput < 0 || options.standardError < 0)
        nullDevice = open("/dev/null", O_RDWR | O_CLOEXEC);
    const int streams[3] = {options.standardInput, options.standardOutput, options.standardError};
    for (int target = 0; target < 3; ++target) {
        const int source = streams[target] >= 0 ? streams[target] : nullDevice;
        if (source >= 0)
            posix_spawn_file_actions_adddup2(&settings.actions, source, target);
    }
    // A source at 3 itself would keep its close-on-exec flag through the dup2, and one below 3 would be a standard
    // stream already: such a source is copied above them first.
    int fourth = options.descriptor3;
    if (fourth >= 0 && fourth <= 3)
        fourth = fcntl(fourth, F_DUPFD_CLOEXEC, 4);
    if (fourth >= 0)
        posix_spawn_file_actions_adddup2(&settings.actions, fourth, 3);
    // Takes place in the child before the program is executed, so a relative executable path is
    // looked up from the new directory.
    if (options.workingDirectory)
        posix_spawn_file_actions_addchdir_np(&settings.actions, options.workingDirectory->c_str());
    // Must be the last action: they run in the order added, and this one closes the sources that
    // the dup2 actions copy from.
    posix_spawn_file_actions_addclosefrom_np(&settings.actions, fourth >= 0 ? 4 : 3);

    // A clean signal state: nothing blocked, nothing ignored (the host may ignore SIGPIPE; the child must not).
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&settings.attributes, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&settings.attributes, &signals);
    // Without these flags the two signal sets above are ignored.
    posix_spawnattr_setflags(&settings.attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const std::string executable = options.executable.string();
    // The entries point into `executable` and `options`, so both must stay unchanged until
    // posix_spawn has returned.
    std::vector<char*> argv{const_cast<char*>(executable.c_str())};
    for (const auto& argument : options.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    // An environment that is present but empty starts the child with no variables; only an absent
    // one passes on the host's.
    if (options.environment) {
        for (const auto& entry : *options.environment)
            envp.push_back(const_cast<char*>(entry.c_str()));
        envp.push_back(nullptr);
    }

    // The error number is the return value; errno is not used.
    const int result = posix_spawn(&pid_, executable.c_str(), &settings.actions, &settings.attributes, argv.data(),
                                   options.environment ? envp.data() : environ);
    // The child has its own copies by now. Closing comes before the throw below, since no
    // destructor runs for an object whose constructor throws.
    if (nullDevice >= 0)
        close(nullDevice);
    // Closes only the copy made above; the caller's own descriptor stays open.
    if (fourth != options.descriptor3 && fourth >= 0)
        close(fourth);
    if (result != 0) {
        pid_ = -1;
        throw std::system_error(result, std::generic_category(), "cannot start " + executable);
    }
    // Gives -1 where the kernel lacks the call; communicateUntil then takes the end of all streams
    // as its sign to stop.
    exitDescriptor_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    // The limit runs from the start of the program, not from the call to `communicate`.
    if (options.timeLimit)
        deadline_ = std::chrono::steady_clock::now() + *options.timeLimit;
}

// A child not yet reaped is killed, not waited for, and that includes one communicateUntil left
// running after its answer. The wait after the kill keeps it from remaining as a zombie.
ChildProcess::~ChildProcess() {
    if (!status_ && pid_ > 0) {
        // Only reached when communicating was cut short by an exception: never leave a child behind.
        kill(pid_, SIGKILL);
        wait();
    }
    if (exitDescriptor_ >= 0)
        close(exitDescriptor_);
}

ExitStatus ChildProcess::communicate(int inputDescriptor, std::string_view input, const std::vector<Reader>& readers) {
    // An empty `answered` rules out the one return without a status, so there is always a value to
    // dereference.
    return *communicateUntil(inputDescriptor, input, readers, {});
}

std::optional<ExitStatus> ChildProcess::communicateUntil(int inputDescriptor, std::string_view input,
                                                         const std::vector<Reader>& readers,
                                                         const std::function<bool()>& answered) {
    SigpipeBlock sigpipe;
    bool writing = inputDescriptor >= 0 && !input.empty();
    // A blocking write could stall on a full pipe while the child itself waits for its output to
    // be read. The flag remains set on the descriptor afterwards.
    if (writing)
        fcntl(inputDescriptor, F_SETFL, fcntl(inputDescriptor, F_GETFL) | O_NONBLOCK);
    size_t written = 0;
    std::vector<bool> open(readers.size(), true);
    std::string buffer(65536, '\0');
    bool exited = false;

    while (!exited) {
        // Rebuilt each round in a fixed order: open readers, then the input while writing, then
        // the exit descriptor. The indexes noted here find each one's result after the poll.
        std::vector<pollfd> polled;
        std::vector<size_t> polledReaders;
        for (size_t i = 0; i < readers.size(); ++i)
            if (open[i]) {
                polled.push_back({readers[i].descriptor, POLLIN, 0});
                polledReaders.push_back(i);
            }
        const bool anyReader = !polled.empty();
        const size_t writerIndex = polled.size();
        if (writing)
            polled.push_back({inputDescriptor, POLLOUT, 0});
        const size_t exitIndex = polled.size();
        // Without an exit descriptor the loop ends once all input is written and all streams are
        // at their end.
        if (exitDescriptor_ >= 0)
            polled.push_back({exitDescriptor_, POLLIN, 0});
        else if (!anyReader && !writing)
            break;

        int timeout = -1;
        if (deadline_) {
            // Rounded up, so that 0.4 ms left polls for 1 ms instead of spinning with a timeout of
            // 0.
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(*deadline_ - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                kill(pid_, SIGKILL);
                break;
            }
            // The cap keeps the value within an int. With 90 s left, one poll lasts up to 60 s and
            // the next round works out the rest.
            timeout = static_cast<int>(std::min<std::chrono::milliseconds::rep>(left.count(), 60000));
        }
        if (poll(polled.data(), polled.size(), timeout) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        bool trickle = false;
        for (size_t k = 0; k < polledReaders.size(); ++k) {
            // A hang-up must lead to a read as well: it returns 0 and closes the stream, which
            // poll would otherwise report again at once, round after round.
            if (!(polled[k].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)))
                continue;
            const size_t i = polledReaders[k];
            // One read per stream and round, so a busy stream cannot hold up the others, the input
            // or the deadline.
            const ssize_t count = read(readers[i].descriptor, buffer.data(), buffer.size());
            if (count > 0) {
                readers[i].onChunk(std::string_view(buffer.data(), static_cast<size_t>(count)));
                trickle = trickle || static_cast<size_t>(count) < trickleSize;
            } else if (count == 0 || (errno != EAGAIN && errno != EINTR)) {
                open[i] = false;
            }
        }
        if (writing && (polled[writerIndex].revents & (POLLOUT | POLLERR | POLLHUP | POLLNVAL))) {
            const size_t chunk = std::min<size_t>(input.size() - written, 65536);
            const ssize_t count = write(inputDescriptor, input.data() + written, chunk);
            // A write may take only part of the chunk; the next round goes on from `written`.
            if (count > 0)
                written += static_cast<size_t>(count);
            if (written == input.size()) {
                writing = false;
            } else if (count < 0 && errno != EAGAIN && errno != EINTR) {
                writing = false; // the child stopped reading
                sigpipe.discardPending();
            }
        }
        // Looked at after this round's reads. An exit wins over an answer, so a child that did
        // both yields its status.
        if (exitDescriptor_ >= 0 && (polled[exitIndex].revents & (POLLIN | POLLHUP | POLLERR)))
            exited = true;
        if (!exited && !writing && answered && answered()) {
            readWhatIsThere(readers, open, buffer);
            return std::nullopt;
        }
        // A child that flushes every line (ExifTool with -v0 does) would otherwise wake the host for each one.
        if (trickle && !exited && !writing)
            nanosleep(&trickleWait, nullptr);
    }
    return wait();
}

// The kept status makes repeated calls harmless: the pid of a reaped child can belong to another
// process later.
ExitStatus ChildProcess::wait() {
    if (status_)
        return *status_;
    int raw = 0;
    pid_t result = -1;
    do
        result = waitpid(pid_, &raw, 0);
    while (result < 0 && errno == EINTR);
    // If waitpid fails, the defaults remain, and these do not count as success.
    ExitStatus status;
    if (result == pid_ && WIFEXITED(raw)) {
        status.exited = true;
        status.code = WEXITSTATUS(raw);
    } else if (result == pid_ && WIFSIGNALED(raw)) {
        status.signal = WTERMSIG(raw);
    }
    status_ = status;
    return status;
}

} // namespace platform

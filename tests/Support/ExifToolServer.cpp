/*
 * Answers exiftool calls through one long-lived child process: arguments go down a pipe, one a
 * line, and output and errors come back on two others until a marker on each shows that the call
 * is done. A call is first screened for arguments the stream would change or whose effects would
 * last, then the lock is tried, and then the child is started or reused. The state sits in one
 * global Server guarded by a mutex. When a pipe fails during a call, the child is ended and the
 * caller gets nothing; the next call starts a new one.
 */
#include "Support/ExifToolServer.hpp"

#include "Platform/WriteFully.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <poll.h>
#include <regex>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testsupport {

namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which
// bytes above 127 can be as plain char.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The argument stream takes one argument a line, drops blank and '#' lines, leading blanks and the blanks around a
// tag's '='; an argument it would read otherwise runs on its own. So does one that reads standard input (the
// stream) or changes how the stream is read.
bool carriedAsIs(const std::string& argument) {
    if (argument.empty() || argument == "-" || argument.ends_with("=-") || argument.front() == '#' ||
        std::isspace(static_cast<unsigned char>(argument.front())) ||
        argument.find_first_of("\r\n") != std::string::npos)
        return false;
    // The prefix test also catches numbered forms such as "-execute5", which would end the command
    // before its own markers.
    const auto lower = lowered(argument);
    if (lower == "-stay_open" || lower == "-config" || lower == "-common_args" || lower.starts_with("-execute") ||
        lower == "-@")
        return false;
    // The groups catch blanks before the operator and one after the '='. "-Artist=Ann" matches
    // with both empty and passes, "-Artist= Ann" is refused, and "-n" does not match, so it
    // passes.
    static const std::regex tagValue(R"(^-[-:\w]+#?(\s*)[-+<]?=( ?))");
    std::smatch match;
    return !std::regex_search(argument, match, tagValue) || (match[1].length() == 0 && match[2].length() == 0);
}

// What a call leaves set in the process for the calls after it: the zone of "-api TimeZone", a module of "-use",
// the MWG module that any MWG tag loads (EXIF:Artist then reads as a list), and the status of the call before it,
// which "$OK" reads.
bool outlivesItsCall(const std::vector<std::string>& arguments) {
    static const std::regex mwgTag("mwg:", std::regex::icase);
    static const std::regex previousStatus(R"(\$\{?([-\w]+:)*ok\b)", std::regex::icase);
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const auto option = lowered(arguments[index]);
        // Both patterns are searched for anywhere in the argument, not only at its start. A chance
        // hit, say in a file name, merely makes the call run on its own.
        if (option == "-use" || std::regex_search(arguments[index], mwgTag) ||
            std::regex_search(arguments[index], previousStatus))
            return true;
        if (option == "-api" && index + 1 < arguments.size()) {
            // The option's name is in the next argument, up to any '=' and without a final '^':
            // "TimeZone^=" gives "timezone".
            auto name = lowered(arguments[index + 1].substr(0, arguments[index + 1].find('=')));
            if (name.ends_with('^'))
                name.pop_back();
            if (name == "timezone")
                return true;
        }
    }
    return false;
}

// The environment and folder a tool process started in: a call in others needs a new one.
std::size_t setting() {
    // The NUL after each entry keeps neighbours apart, so "A=1", "B=2" does not read like
    // "A=1B=2". The hash is only compared with the one kept from the start of the process.
    std::string all;
    for (char** entry = environ; entry && *entry; ++entry)
        all.append(*entry).push_back('\0');
    char folder[4096];
    if (getcwd(folder, sizeof folder))
        all.append(folder);
    return std::hash<std::string>{}(all);
}

std::optional<std::string> onPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    // An empty element stands for the current folder. The <= lets a final colon count as one:
    // "/a:" tries /a and then ".".
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string candidate = (end > start ? folders.substr(start, end - start) : ".") + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

// While pid is positive and owner is the current process, in, out and err are this side's ends of
// the child's pipes; stop() sets all four to -1. The class does no locking, so callers hold
// serverMutex.
class Server {
public:
    ~Server() { stop(); }

    std::optional<CommandResult> run(const std::vector<std::string>& arguments) {
        if (!running() && !start())
            return std::nullopt;
        // The number goes into both markers, so the end of one call cannot be taken for that of
        // another.
        const std::string id = std::to_string(++calls);
        const std::string statusMark = "{status ", readyMark = "{ready" + id + "}\n";
        std::string command;
        for (const auto& argument : arguments)
            command.append(argument).push_back('\n');
        // For call 7 the tool ends its errors with "{status 0 7}" and its output with "{ready7}",
        // each on a line of its own. -echo4 prints after the processing, when the status is known.
        command += "-echo4\n" + statusMark + "${status} " + id + "}\n-execute" + id + "\n";
        if (!platform::writeFully(in, command))
            return stop(), std::nullopt;
        CommandResult result;
        // The errors end with the status line, "{status N ID}".
        const auto errorsEnded = [&](const std::string& text) {
            // A read can stop in the middle of a line, so both the end and the start of the last
            // line are checked. Searching from size - 2 skips the final newline.
            if (!text.ends_with(" " + id + "}\n"))
                return false;
            const std::size_t line = text.rfind('\n', text.size() - 2);
            return text.compare(line == std::string::npos ? 0 : line + 1, statusMark.size(), statusMark) == 0;
        };
        // Both pipes are watched together: a tool blocked on a full error pipe would never finish
        // its output, and the other way round.
        pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
        bool outDone = false, errDone = false;
        while (!outDone || !errDone) {
            if (poll(fds, 2, -1) < 0 && errno != EINTR)
                return stop(), std::nullopt;
            for (int i = 0; i < 2; ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                char buffer[65536];
                const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
                if (n < 0 && errno == EINTR)
                    continue;
                // End of file here means the tool ended before its markers, so the partial output
                // is dropped.
                if (n <= 0)
                    return stop(), std::nullopt;
                std::string& text = i == 0 ? result.out : result.err;
                text.append(buffer, static_cast<std::size_t>(n));
                (i == 0 ? outDone : errDone) = i == 0 ? text.ends_with(readyMark) : errorsEnded(text);
                // poll skips an entry with a negative descriptor, so a finished stream is not read
                // again while the other goes on.
                fds[i].fd = (i == 0 ? outDone : errDone) ? -1 : (i == 0 ? out : err);
            }
        }
        result.out.resize(result.out.size() - readyMark.size());
        const std::size_t mark = result.err.rfind(statusMark);
        if (mark == std::string::npos)
            return stop(), std::nullopt;
        // atoi stops at the blank before the call's number: "{status 1 7}" gives 1.
        result.status = std::atoi(result.err.c_str() + mark + statusMark.size());
        result.err.resize(mark);
        return result;
    }

    std::optional<pid_t> process() const {
        return pid > 0 && owner == getpid() ? std::optional<pid_t>(pid) : std::nullopt;
    }

private:
    bool running() {
        // A server that was never started has owner -1 and comes through here too, with nothing to
        // close.
        if (owner != getpid()) {
            // A forked child's copy of its parent's server: the parent's to use.
            for (int fd : {in, out, err})
                if (fd >= 0)
                    close(fd);
            in = out = err = pid = -1;
            return false;
        }
        if (pid <= 0)
            return false;
        // With WNOHANG, waitpid returns 0 only while the child still runs.
        if (started != setting() || waitpid(pid, nullptr, WNOHANG) != 0) {
            stop();
            return false;
        }
        return true;
    }

    bool start() {
        const auto program = onPath("exiftool");
        if (!program)
            return false;
        // Writing to a tool that has died must come back as an error for run() to handle; by
        // default the signal would end the test program.
        std::signal(SIGPIPE, SIG_IGN);
        int input[2], output[2], errors[2];
        // O_CLOEXEC keeps the pipe ends out of other programs started from here. The copies dup2
        // makes in the child lose the flag, so its standard streams stay open.
        if (pipe2(input, O_CLOEXEC))
            return false;
        if (pipe2(output, O_CLOEXEC)) {
            close(input[0]), close(input[1]);
            return false;
        }
        if (pipe2(errors, O_CLOEXEC)) {
            close(input[0]), close(input[1]), close(output[0]), close(output[1]);
            return false;
        }
        // The words and pointers are made before the fork, since a child of a threaded program
        // should not allocate memory before execve.
        std::vector<std::string> words{*program, "-stay_open", "True", "-@", "-"};
        std::vector<char*> argv;
        for (auto& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        const pid_t parent = getpid();
        const pid_t child = fork();
        if (child == 0) {
            // The server ends with the test program, also one that crashed or was killed.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // If the parent ended before prctl took effect, no death signal would come; the
            // changed parent id shows it.
            if (getppid() != parent)
                _exit(127);
            dup2(input[0], 0), dup2(output[1], 1), dup2(errors[1], 2);
            execve(argv[0], argv.data(), environ);
            _exit(127);
        }
        // With the write ends still open here, a read would never see end of file after the tool
        // ends.
        close(input[0]), close(output[1]), close(errors[1]);
        if (child < 0) {
            close(input[1]), close(output[0]), close(errors[0]);
            return false;
        }
        pid = child, owner = parent, in = input[1], out = output[0], err = errors[0], started = setting();
        return true;
    }

    void stop() {
        // Only the process that started the tool kills it and collects its status; a forked copy
        // just closes its descriptors.
        if (pid > 0 && owner == getpid()) {
            kill(pid, SIGKILL);
            while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
        for (int fd : {in, out, err})
            if (fd >= 0)
                close(fd);
        in = out = err = pid = -1;
    }

    pid_t pid = -1;
    pid_t owner = -1;
    int in = -1, out = -1, err = -1;
    std::size_t started = 0;
    unsigned calls = 0;
};

std::mutex serverMutex;
Server server;

} // namespace

std::optional<CommandResult> ExifToolServer::run(const std::vector<std::string>& arguments) {
    if (!std::all_of(arguments.begin(), arguments.end(), carriedAsIs) || outlivesItsCall(arguments))
        return std::nullopt;
#if defined(__SANITIZE_THREAD__)
    // A fork beside the program's threads is not one the thread sanitizer follows.
    return std::nullopt;
#endif
    // A busy server is not waited for: the second caller gets nothing and runs the tool on its
    // own.
    std::unique_lock lock(serverMutex, std::try_to_lock);
    if (!lock.owns_lock())
        return std::nullopt;
    return server.run(arguments);
}

std::optional<pid_t> ExifToolServer::process() {
    std::lock_guard lock(serverMutex);
    return server.process();
}

} // namespace testsupport

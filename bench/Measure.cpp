/*
 * Measures time and memory for the benchmark from the kernel's own accounting. Programs are
 * spawned and reaped one at a time, which gives the resource usage of exactly that child, while
 * figures for this process and its running children are read from /proc. The memory sampler
 * repeats such a reading on its own thread and keeps the largest sum in an atomic, so the peak can
 * be read while it still runs. Only direct children are looked up, not their descendants.
 */
#include "Measure.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

namespace {

/// A file of /proc; empty once its process has gone.
std::string procFile(const std::filesystem::path& path) {
    std::string text;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return text;
    char buffer[4096];
    // Files of /proc do not tell their length beforehand, so the text is read in pieces until read
    // gives 0 or an error.
    for (ssize_t got; (got = ::read(descriptor, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(descriptor);
    return text;
}

/// A field of a process's status ("VmRSS:", "VmHWM:"), in bytes.
std::size_t statusField(const std::string& field, const std::filesystem::path& process = "/proc/self") {
    const std::string status = procFile(process / "status");
    // The newline ties the name to the start of a line, so it cannot match inside another field.
    const std::size_t at = status.find("\n" + field);
    if (at == std::string::npos)
        return 0;
    // The kernel gives kibibytes, and strtoull skips the blanks before the number: "VmRSS:   2048
    // kB" becomes 2097152 bytes.
    return std::strtoull(status.c_str() + at + 1 + field.size(), nullptr, 10) * 1024;
}

std::string describe(const std::vector<std::string>& argv) {
    std::string text;
    for (const auto& argument : argv)
        text += (text.empty() ? "" : " ") + argument;
    return text.size() > 300 ? text.substr(0, 300) + "..." : text;
}

/// Calls `visit` with the /proc folder and the stat line of each child of this process that still runs.
void forEachChild(const std::function<void(const std::filesystem::path&, const std::string&)>& visit) {
    const std::string parent = std::to_string(::getpid());
    std::error_code error;
    // The error code overloads keep a failed listing from throwing; the walk then just ends early.
    for (std::filesystem::directory_iterator it("/proc", error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // "pid (name) state ppid ...": the name may hold blanks and parentheses.
        const std::string stat = procFile(it->path() / "stat");
        // The last parenthesis ends the name, whatever the name holds. In "42 (a b) S 17 1" it is
        // at index 7, the state at 9 and the parent's id at 11, hence the offsets 2 and 4.
        const std::size_t nameEnd = stat.rfind(')');
        if (nameEnd == std::string::npos || nameEnd + 4 >= stat.size())
            continue;
        const std::size_t ppidEnd = stat.find(' ', nameEnd + 4);
        if (stat.compare(nameEnd + 4, ppidEnd - nameEnd - 4, parent) == 0)
            visit(it->path(), stat.substr(nameEnd + 2));
    }
}

/// The proportional set size of a process, in bytes.
std::size_t proportionalBytes(const std::filesystem::path& process) {
    const std::string rollup = procFile(process / "smaps_rollup");
    const std::size_t at = rollup.find("\nPss:");
    return at == std::string::npos ? 0 : std::strtoull(rollup.c_str() + at + 5, nullptr, 10) * 1024;
}

/// The memory of this process and of its children now.
std::size_t treeBytes(MemoryOfProcessTree::Measure measure) {
    const auto of = [&](const std::filesystem::path& process) {
        return measure == MemoryOfProcessTree::Measure::resident ? statusField("VmRSS:", process)
                                                                 : proportionalBytes(process);
    };
    std::size_t bytes = of("/proc/self");
    // A child that ends between the listing and this reading adds 0, since its file then reads as
    // empty.
    forEachChild([&](const std::filesystem::path& process, const std::string&) { bytes += of(process); });
    return bytes;
}

double secondsOf(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

} // namespace

MemoryOfProcessTree::MemoryOfProcessTree(Measure measure)
    : sampler_([this, measure] {
        while (!stopping_.load()) {
            const std::size_t now = treeBytes(measure);
            // The peak only ever rises. When the exchange fails, seen takes the current value and
            // the comparison is made again.
            for (std::size_t seen = peak_.load(); now > seen && !peak_.compare_exchange_weak(seen, now);) {
            }
            // A rise and fall that fits between two samples goes unseen, so the peak is a lower
            // bound of the true one.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }) {}

MemoryOfProcessTree::~MemoryOfProcessTree() {
    // The flag has to be set before the join, or the thread would never leave its loop. The wait
    // is at most one sample and its sleep.
    stopping_ = true;
    sampler_.join();
}

Seconds timed(const std::function<void()>& block) {
    const auto start = std::chrono::steady_clock::now();
    block();
    return std::chrono::steady_clock::now() - start;
}

std::filesystem::path programPath(const std::string& name) {
    // A name with a slash is taken as a path and returned unchanged, without a look at whether it
    // exists.
    if (name.find('/') != std::string::npos)
        return name;
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    // The bound includes the length itself so that an empty last entry is tried too; an empty
    // entry means the current folder. For "/usr/bin:/bin" the entries start at 0 and 9, and the
    // next start, 14, is past the length of 13.
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return std::filesystem::absolute(candidate);
        start = end + 1;
    }
    throw std::runtime_error("no program " + name + " on PATH");
}

ProgramRun runProgram(const std::vector<std::string>& argv, bool keepOutput) {
    std::vector<char*> arguments;
    // posix_spawn wants pointers to non-const characters. They point into argv, which outlives the
    // call.
    for (const auto& argument : argv)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    int pipeEnds[2] = {-1, -1};
    // Close-on-exec keeps the pipe's own descriptors out of the child; the copy made on descriptor
    // 1 stays open there.
    if (keepOutput && ::pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (keepOutput)
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const std::string program = programPath(argv.at(0)).string();
    ProgramRun run;
    // The clock starts after the look-up on PATH, so the wall time runs from the spawn until the
    // child is reaped.
    const auto start = std::chrono::steady_clock::now();
    pid_t child = -1;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // This process must give up its copy of the write end, or the read below would never meet the
    // end of the output.
    if (keepOutput)
        ::close(pipeEnds[1]);
    if (spawned != 0) {
        if (keepOutput)
            ::close(pipeEnds[0]);
        // posix_spawn returns the error number instead of setting errno.
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(spawned));
    }
    // The output is drained before the wait: a child that writes more than the pipe holds would
    // otherwise block, and neither side would go on.
    if (keepOutput) {
        char buffer[65536];
        for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                break;
            run.out.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(pipeEnds[0]);
    }
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child, where getrusage would mix in all children reaped
    // earlier.
    while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.wall = std::chrono::steady_clock::now() - start;
    run.processor = Seconds(secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime));
    // Linux counts ru_maxrss in kibibytes.
    run.peakBytes = static_cast<std::size_t>(usage.ru_maxrss) * 1024;
    // A child ended by a signal has no exit status; it counts as -1 and so throws as well.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (run.status != 0)
        throw std::runtime_error(describe(argv) + " ended with status " + std::to_string(run.status));
    return run;
}

std::size_t residentBytes() {
    return statusField("VmRSS:");
}

std::size_t peakResidentBytes() {
    return statusField("VmHWM:");
}

void resetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::size_t childrenPeakBytes() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    // This is the largest single child's peak, not a sum over the children.
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

Seconds treeProcessorTime() {
    rusage self{}, children{};
    ::getrusage(RUSAGE_SELF, &self);
    ::getrusage(RUSAGE_CHILDREN, &children);
    double seconds = secondsOf(self.ru_utime) + secondsOf(self.ru_stime) + secondsOf(children.ru_utime) +
                     secondsOf(children.ru_stime);
    const double tick = static_cast<double>(::sysconf(_SC_CLK_TCK));
    // Children not yet waited for are missing from RUSAGE_CHILDREN, so their time comes from
    // /proc. With 100 ticks a second, 250 ticks add 2.5 seconds.
    forEachChild([&](const std::filesystem::path&, const std::string& fields) {
        // state ppid pgrp session tty tpgid flags minflt cminflt majflt cmajflt, then utime stime in ticks.
        std::istringstream stream(fields);
        std::string field;
        for (int index = 0; index < 11 && stream >> field; ++index) {
        }
        unsigned long long user = 0, system = 0;
        if (stream >> user >> system)
            seconds += static_cast<double>(user + system) / tick;
    });
    return Seconds(seconds);
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // For 10, 1, 3, 2 the sorted middle is index 2, and the result is the mean of 2 and 3, 2.5.
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace bench

#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// Timing and memory of the benchmark's runs: wall time of a block, programs run with their peak memory, this
// process's memory, and the median of repeated runs.
namespace bench {

using Seconds = std::chrono::duration<double>;

/// The wall time of one call of the block.
Seconds timed(const std::function<void()>& block);

/// What one program run took and left behind.
struct ProgramRun {
    Seconds wall{};
    /// The processor time (user and system) of the program and of the children it waited for.
    Seconds processor{};
    /// The program's peak resident memory, in bytes.
    std::size_t peakBytes = 0;
    int status = -1;
    /// Its standard output, unless sent to /dev/null.
    std::string out;
};

/// Runs the program (a path, or a name looked up on PATH) with the arguments, standard input from /dev/null;
/// standard output is collected, or dropped when `keepOutput` is false. Throws std::runtime_error when it cannot
/// be started or does not exit with status 0.
ProgramRun runProgram(const std::vector<std::string>& argv, bool keepOutput);

/// The absolute path of a program found on PATH; throws std::runtime_error when none is.
std::filesystem::path programPath(const std::string& name);

/// This process's resident memory now and its peak since it started or since `resetPeakMemory()`, in bytes.
std::size_t residentBytes();
std::size_t peakResidentBytes();
/// Starts a new peak from the current resident memory (Linux /proc/self/clear_refs).
void resetPeakMemory();

/// The peak resident memory of this process's waited-for children, in bytes.
std::size_t childrenPeakBytes();

/// The processor time (user and system) used so far by this process, its waited-for children and the children
/// that still run (long-lived helper processes).
Seconds treeProcessorTime();

/// While it lives, samples every few milliseconds the memory of this process and its children together: their
/// resident memory, or their proportional set size (each shared page counted once, shared out among the processes
/// that map it).
class MemoryOfProcessTree {
public:
    enum class Measure { resident, proportional };

    explicit MemoryOfProcessTree(Measure measure = Measure::resident);
    ~MemoryOfProcessTree();
    MemoryOfProcessTree(const MemoryOfProcessTree&) = delete;
    MemoryOfProcessTree& operator=(const MemoryOfProcessTree&) = delete;

    /// The largest sum sampled so far, in bytes.
    std::size_t peak() const { return peak_.load(); }

private:
    std::atomic<bool> stopping_{false};
    std::atomic<std::size_t> peak_{0};
    std::thread sampler_;
};

/// The median of the values (the mean of the middle two for an even count); 0 for none.
double median(std::vector<double> values);

} // namespace bench

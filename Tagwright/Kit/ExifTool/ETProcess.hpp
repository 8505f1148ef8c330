#pragma once

#include "Tagwright/Kit/ExifTool/ETInput.hpp"
#include "Tagwright/Kit/ExifTool/ETOutput.hpp"
#include "Tagwright/Kit/Helpers/AtomicQueue.hpp"

#include <map>
#include <string>
#include <vector>

/// Runs one ExifTool job at a time: starts "perl" from the binaries folder with the "exiftool" script, hands the
/// request over on standard input (each command after the first given the fixed line's "-progress" and "-v0"
/// again), collects standard output and decodes standard error while the child runs, and returns when the child
/// has ended and both streams are drained. `output()` may be read from any thread.
class ETProcess {
public:
    /// Runs one job on a fresh process and returns its output.
    static ETOutput runOnce(const ETInput& input);

    ETProcess() = default;
    ETProcess(const ETProcess&) = delete;
    ETProcess& operator=(const ETProcess&) = delete;

    ETInput input() const;
    ETOutput output() const;

    /// Runs `change` on the stored output inside one exclusive block and returns its result.
    template <class Change> auto state(Change&& change) {
        return atomic_.write([&] { return change(nonAtomicOutput_); });
    }

    /// Runs one job to its end on the calling thread; returns at once, doing nothing, when a job is running.
    void run(const ETInput& input);

    /// The child's complete environment ("NAME=value"), from the shared settings.
    static std::vector<std::string> makeProcessEnv();
    /// The child's arguments after the interpreter.
    static std::vector<std::string> makeProcessArgs();
    /// The error line a job gets when the tool exits with a failure status and says nothing else.
    static std::string exitStatusLog(int status);

private:
    friend class ETErrPipe;
    friend class ETOutPipe;

    /// One progress line of the running job: the job's progress becomes the share of its commands done, the
    /// current command counting for the fraction of its files reached; then the progress handler is called.
    void fileProgress(double done, double total);
    void runClaimed(const ETInput& input);

    mutable AtomicQueue atomic_;
    ETInput nonAtomicInput_;
    ETOutput nonAtomicOutput_;

    // Where the running job has come to, touched only by the thread that runs it.
    size_t commandCount_ = 1;
    size_t commandIndex_ = 0;
    double lastFileDone_ = 0;
};

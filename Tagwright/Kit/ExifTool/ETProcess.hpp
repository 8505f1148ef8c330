#pragma once

#include "Tagwright/Kit/ExifTool/ETInput.hpp"
#include "Tagwright/Kit/ExifTool/ETOutput.hpp"
#include "Tagwright/Kit/Helpers/AtomicQueue.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
struct ExitStatus;
}

/// Runs one ExifTool job at a time: starts "perl" from the binaries folder with the "exiftool" script, hands the
/// request over on standard input (each command after the first given the fixed line's "-progress" and "-v0"
/// again), collects standard output and decodes standard error while the child runs, and returns when the child
/// has ended and both streams are drained. A job may keep its tool process for the next job of the same object, which
/// then costs no start of its own. `output()` may be read from any thread.
class ETProcess {
public:
    /// Runs one job on a fresh process and returns its output.
    static ETOutput runOnce(const ETInput& input);

    ETProcess();
    /// Lets a kept tool process end.
    ~ETProcess();
    ETProcess(const ETProcess&) = delete;
    ETProcess& operator=(const ETProcess&) = delete;

    ETInput input() const;
    ETOutput output() const;

    /// Runs `change` on the stored output inside one exclusive block and returns its result.
    template <class Change> auto state(Change&& change) {
        return atomic_.write([&] { return change(nonAtomicOutput_); });
    }

    /// Runs one job to its end on the calling thread; returns at once, doing nothing, when a job is running. A tool
    /// process the last job kept runs it, as the first commands of its own process would run, and then ends; a fresh
    /// one runs a job that gives a password, or when the kept one has ended meanwhile.
    void run(const ETInput& input);
    /// Runs one job as `run` does on a fresh process (one the last job kept ends first) and keeps that process when
    /// the job has ended: its request ends with a read of the next job's, which the tool waits for. It gets the next
    /// job run on this object, or ends once `releaseTool` is called or the object goes; it also ends with this
    /// program, which holds the only way to hand it a job. A job's output and exit status are its own alone.
    void runKeepingTool(const ETInput& input);
    /// Lets a tool process the last job kept end without another job, and waits until it has; not while a job runs.
    void releaseTool();
    /// Whether a tool process the last job kept waits for the next job.
    bool keepsTool() const { return kept_ != nullptr; }

    /// The child's complete environment ("NAME=value"), from the shared settings.
    static std::vector<std::string> makeProcessEnv();
    /// The child's arguments after the interpreter.
    static std::vector<std::string> makeProcessArgs();
    /// The error line a job gets when the tool exits with a failure status and says nothing else.
    static std::string exitStatusLog(int status);

private:
    friend class ETErrPipe;
    friend class ETOutPipe;
    struct KeptTool;

    /// One progress line of the running job: the job's progress becomes the share of its commands done, the
    /// current command counting for the fraction of its files reached; then the progress handler is called.
    void fileProgress(double done, double total);
    void runJob(const ETInput& input, bool keepsTool);
    void runClaimed(const ETInput& input, bool keepsTool);
    /// Runs the request on a fresh tool; with `kept`, the tool is kept once it answered the job.
    void runOnNewTool(const std::vector<std::string>& arguments, bool carriesProgress, bool kept, size_t firstLog);
    /// Hands the job to the kept tool, which ends with it; false, running none of it, when the tool had ended before.
    bool runOnKeptTool(const std::vector<std::string>& arguments, bool carriesProgress, size_t firstLog);
    /// Records how the job ended: the statuses of its commands when the tool printed each, else how the process
    /// ended (none: it did not start or answered the job); adds the error line of a failure nothing else reported.
    void endJob(const std::optional<platform::ExitStatus>& ended, const std::optional<int>& commandsStatus,
                size_t firstLog);
    void fail(std::string message);

    mutable AtomicQueue atomic_;
    ETInput nonAtomicInput_;
    ETOutput nonAtomicOutput_;

    // Where the running job has come to, touched only by the thread that runs it.
    size_t commandCount_ = 1;
    size_t commandIndex_ = 0;
    double lastFileDone_ = 0;
    std::unique_ptr<KeptTool> kept_;
};

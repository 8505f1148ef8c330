#pragma once

#include "Tagwright/Kit/ExifTool/ETInput.hpp"
#include "Tagwright/Kit/ExifTool/ETOutput.hpp"

#include <functional>

class AbstractTask;
class ETProcess;

/// How tasks run one tool job: the real ExifTool by default; tests install a replacement (a recorder of the
/// argument lists) for the lifetime of a `Replacement`.
class ToolJobRunner {
public:
    using Runner = std::function<ETOutput(const ETInput&)>;

    ToolJobRunner() = delete;

    /// Runs the job on the calling thread with the installed runner and gives its output.
    static ETOutput run(const ETInput& input);
    /// Runs the job as `run` does on `process`, whose tool process then waits for the process's next job
    /// (`ETProcess::runKeepingTool`); an installed replacement keeps none.
    static ETOutput runKeepingTool(ETProcess& process, const ETInput& input);
    /// Runs the job for a task: each progress report of the tool becomes the task's progress (the task is held
    /// weakly), and the finished job is logged when the debugging log is on.
    static ETOutput run(AbstractTask& task, ETInput input);

    /// Installs a runner until destroyed, then puts the previous one back.
    class Replacement {
    public:
        explicit Replacement(Runner runner);
        ~Replacement();
        Replacement(const Replacement&) = delete;
        Replacement& operator=(const Replacement&) = delete;

    private:
        Runner previous_;
    };
};

#pragma once

#include "Corvane/Kit/Sources/Kit/AtomicPropertyQueue.hpp"
#include "Corvane/Kit/Sources/Kit/EngineOption.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTaskDelegate.hpp"
#include "Platform/OperationQueue.hpp"

#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/// The base of every long operation: status, progress and collected errors, each change announced on the main
/// thread (delegate first, then a notification with the task as sender), and a queue of up to 8 sub-operations.
/// Tasks are always held by a std::shared_ptr: a pending announcement keeps its task alive until it has run.
/// A subclass supplies `internProcess()` and `title()`; the task manager calls `perform()` on one of its queues.
class AbstractTask : public std::enable_shared_from_this<AbstractTask> {
public:
    enum class Status { pending, processing, completed, cancelled };
    enum class Priority { edition, reading, writing };

    static bool isFinished(Status status) { return status == Status::completed || status == Status::cancelled; }
    /// The status's display text.
    static std::string localizedDescription(Status status);

    static const std::string& didUpdateStatusNotification();
    static const std::string& didUpdateErrorNotification();
    static const std::string& didProgressNotification();

    /// The display text of one collected error: its message, or a generic text for what is no std::exception.
    static std::string localizedDescription(const std::exception_ptr& error);

    virtual ~AbstractTask();
    AbstractTask(const AbstractTask&) = delete;
    AbstractTask& operator=(const AbstractTask&) = delete;

    /// The manager's queue that runs the task; `writing` unless a subclass says otherwise.
    virtual Priority priority() const { return Priority::writing; }
    virtual bool isProgressIndeterminate() const { return true; }
    virtual std::string title() const = 0;

    std::shared_ptr<AbstractTaskDelegate> delegate() const;
    /// Replaces the weak reference; announces nothing.
    void setDelegate(const std::shared_ptr<AbstractTaskDelegate>& delegate);

    std::vector<std::exception_ptr> errors() const;
    void setErrors(std::vector<std::exception_ptr> errors);
    Status status() const;
    /// Announced also when the value is unchanged.
    void setStatus(Status status);
    double progress() const;
    void setProgress(double progress);
    /// The files on disk the task changed without reading them again into editors of its own (the files of a
    /// folder item): every window that shows one of them reads it again once the task has ended.
    std::vector<std::filesystem::path> changedFiles() const;
    /// What the task did, in one sentence for the user ("10 of 40 files were geotagged"); empty when the task
    /// says nothing beyond its errors.
    std::string summary() const;

    std::chrono::system_clock::time_point creationDate() const { return creationDate_; }
    /// The engines of the kit settings when the task was made.
    EngineOption engineOption() const { return engineOption_; }
    platform::OperationQueue& subprocessQueue() const { return subprocessQueue_; }

    /// The title and the status's text in parentheses.
    std::string taskDescription() const;
    /// "No errors", or the number of errors.
    std::string errorsDescription() const;
    /// One "- " line per error; one "- " line of the no-errors text when there is none.
    std::string errorListDescription() const;
    std::string longDescription() const;

    /// Runs the work on the calling thread when the task is pending: status processing and progress 0, the work,
    /// every sub-operation, then status completed and progress 1.0. A failure of the work is collected. Any other
    /// status returns at once.
    void perform();
    /// Drops the sub-operations not started yet; a pending task becomes cancelled, any other keeps its status.
    void cancel();

protected:
    AbstractTask();

    /// The task's work, on the thread that called `perform()`.
    virtual void internProcess() = 0;

    /// Guards the subclass's own mutable fields; never use it while calling one of this class's accessors.
    const AtomicPropertyQueue& atomic() const { return atomic_; }

    /// Adds the fraction to the progress in one step (concurrent increments all count); not clamped.
    void incrementProgress(double fraction);
    /// Adds files to `changedFiles()`.
    void addChangedFiles(const std::vector<std::filesystem::path>& files);
    void setSummary(std::string summary);
    /// Runs the body; a failure is appended to the errors and the call returns normally.
    void failable(const std::function<void()>& body);
    /// Queues one sub-operation; its failure is collected.
    void addSubprocess(std::function<void()> process);
    /// Queues one sub-operation per element, in order; each failure is collected.
    template <class Element, class Process> void mapSubprocess(const std::vector<Element>& elements, Process process) {
        for (const Element& element : elements)
            addSubprocess([process, element] { process(element); });
    }

    Status startProcessing();
    Status endWithCancelledStatus();
    Status endWithCompletedStatus();

private:
    enum class Change { status, error, progress };
    /// The move from pending to processing: whether it happened, and the status it leaves.
    std::pair<bool, Status> beginProcessing();
    /// Schedules the announcement of one change; called inside the write that made it.
    void announce(Change change);
    void inform(Change change);

    AtomicPropertyQueue atomic_;
    std::weak_ptr<AbstractTaskDelegate> nonAtomicDelegate_;
    std::vector<std::exception_ptr> nonAtomicErrors_;
    Status nonAtomicStatus_ = Status::pending;
    double nonAtomicProgress_ = 0;
    std::vector<std::filesystem::path> nonAtomicChangedFiles_;
    std::string nonAtomicSummary_;
    const std::chrono::system_clock::time_point creationDate_;
    const EngineOption engineOption_;
    mutable platform::OperationQueue subprocessQueue_;
};

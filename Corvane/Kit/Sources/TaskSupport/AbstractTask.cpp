/*
 * Runs a task through its states and reports each change of status, errors or progress on the main
 * thread. perform() claims a pending task, runs the subclass's work, waits for the queued
 * sub-operations and marks the task completed. Failures of the work and of sub-operations are
 * gathered in one error list and do not stop the task. The mutable fields are read and written
 * through one lock, and a change is announced inside the write that makes it, then delivered later
 * by inform().
 */
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"

#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Platform/NotificationCenter.hpp"

#include <utility>

namespace {

// The limit holds per task, since each has its own queue: two running tasks may have 16
// sub-operations at work.
constexpr std::size_t subprocessWidth = 8;

} // namespace

std::string AbstractTask::localizedDescription(Status status) {
    switch (status) {
    case Status::pending:
        return TL("TaskStatusPending");
    case Status::processing:
        return TL("TaskStatusProcessing");
    case Status::completed:
        return TL("TaskStatusCompleted");
    case Status::cancelled:
        return TL("TaskStatusCancelled");
    }
    // Reached only by a value outside the enumeration; with no default case, compilers can warn
    // when a new status is not handled.
    return {};
}

const std::string& AbstractTask::didUpdateStatusNotification() {
    static const std::string name = "AbstractTaskDidUpdateStatusNotification";
    return name;
}

const std::string& AbstractTask::didUpdateErrorNotification() {
    static const std::string name = "AbstractTaskDidUpdateErrorNotification";
    return name;
}

const std::string& AbstractTask::didProgressNotification() {
    static const std::string name = "AbstractTaskDidProgressNotification";
    return name;
}

// An exception pointer can be examined only by throwing it again. A null pointer skips the throw
// and gets the generic text.
std::string AbstractTask::localizedDescription(const std::exception_ptr& error) {
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
    }
    return TL("AbstractTaskUnknownError");
}

AbstractTask::AbstractTask()
    : creationDate_(std::chrono::system_clock::now())
    , engineOption_(KitSettings::shared().engineOption())
    , subprocessQueue_(subprocessWidth, "Corvane.AbstractTask.subprocessQueue") {}

// Operations hold a plain pointer to the task, so those not started are dropped first. The queue
// is the last member declared and is therefore destroyed before the fields its operations use.
AbstractTask::~AbstractTask() {
    subprocessQueue_.cancelAllOperations();
}

std::shared_ptr<AbstractTaskDelegate> AbstractTask::delegate() const {
    // Gives a strong reference, or null once the delegate is gone.
    return atomic_.read([&] { return nonAtomicDelegate_.lock(); });
}

void AbstractTask::setDelegate(const std::shared_ptr<AbstractTaskDelegate>& delegate) {
    atomic_.write([&] { nonAtomicDelegate_ = delegate; });
}

std::vector<std::exception_ptr> AbstractTask::errors() const {
    return atomic_.read([&] { return nonAtomicErrors_; });
}

void AbstractTask::setErrors(std::vector<std::exception_ptr> errors) {
    // Storing and announcing in one write keeps the announcements in the order of the changes.
    atomic_.write([&] {
        nonAtomicErrors_ = std::move(errors);
        announce(Change::error);
    });
}

std::vector<std::filesystem::path> AbstractTask::changedFiles() const {
    return atomic_.read([&] { return nonAtomicChangedFiles_; });
}

void AbstractTask::addChangedFiles(const std::vector<std::filesystem::path>& files) {
    // Appends without looking for duplicates, so a file added twice is listed twice.
    atomic_.write([&] { nonAtomicChangedFiles_.insert(nonAtomicChangedFiles_.end(), files.begin(), files.end()); });
}

std::string AbstractTask::summary() const {
    return atomic_.read([&] { return nonAtomicSummary_; });
}

void AbstractTask::setSummary(std::string summary) {
    atomic_.write([&] { nonAtomicSummary_ = std::move(summary); });
}

AbstractTask::Status AbstractTask::status() const {
    return atomic_.read([&] { return nonAtomicStatus_; });
}

void AbstractTask::setStatus(Status status) {
    atomic_.write([&] {
        nonAtomicStatus_ = status;
        announce(Change::status);
    });
}

double AbstractTask::progress() const {
    return atomic_.read([&] { return nonAtomicProgress_; });
}

void AbstractTask::setProgress(double progress) {
    atomic_.write([&] {
        nonAtomicProgress_ = progress;
        announce(Change::progress);
    });
}

std::string AbstractTask::taskDescription() const {
    return title() + " (" + localizedDescription(status()) + ")";
}

std::string AbstractTask::errorsDescription() const {
    const std::size_t count = errors().size();
    if (count == 0)
        return TL("AbstractTaskNoErrors");
    return TL("AbstractTaskErrorCount", count);
}

std::string AbstractTask::errorListDescription() const {
    // Works on a copy, so errors added meanwhile by sub-operations cannot disturb the loop.
    const auto list = errors();
    if (list.empty())
        return "- " + TL("AbstractTaskNoErrors");
    std::string text;
    for (const auto& error : list) {
        if (!text.empty())
            text += '\n';
        text += "- " + localizedDescription(error);
    }
    return text;
}

std::string AbstractTask::longDescription() const {
    return taskDescription() + "\n" + errorsDescription();
}

void AbstractTask::perform() {
    // Only the call that moved the task out of pending goes on, so a second call, or one after
    // cancel(), does no work.
    if (!beginProcessing().first)
        return;
    // If the work throws, the sub-operations it had already queued still run and the task still
    // ends as completed. Completed therefore does not mean free of errors; errors() tells.
    failable([this] { internProcess(); });
    // Without this wait the task would be announced as completed while sub-operations were still
    // adding errors or progress.
    subprocessQueue_.waitUntilAllOperationsAreFinished();
    endWithCompletedStatus();
}

void AbstractTask::cancel() {
    // A task already processing is not stopped: perform() returns from its wait once the running
    // operations end, and the status becomes completed, not cancelled.
    subprocessQueue_.cancelAllOperations();
    endWithCancelledStatus();
}

void AbstractTask::incrementProgress(double fraction) {
    // Adding inside one write matters: with progress() followed by setProgress(), two threads
    // could both read 0.25, both store 0.5 and lose a step.
    atomic_.write([&] {
        nonAtomicProgress_ += fraction;
        announce(Change::progress);
    });
}

// The body runs outside the lock and only the append is inside it, so the body may use the task's
// accessors.
void AbstractTask::failable(const std::function<void()>& body) {
    try {
        body();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        atomic_.write([&] {
            nonAtomicErrors_.push_back(error);
            announce(Change::error);
        });
    }
}

// The failure is caught inside the operation because an exception on the queue's thread would not
// reach perform().
void AbstractTask::addSubprocess(std::function<void()> process) {
    // The queue outlives every operation it runs: the task waits for them in perform() and in its destructor.
    subprocessQueue_.addOperation([this, process = std::move(process)] { failable(process); });
}

AbstractTask::Status AbstractTask::startProcessing() {
    return beginProcessing().second;
}

// Test and change share one write, so of two threads only one can claim the task. The flag is
// needed because the status alone cannot tell them apart: both would get processing back.
std::pair<bool, AbstractTask::Status> AbstractTask::beginProcessing() {
    return atomic_.write([&] {
        if (nonAtomicStatus_ != Status::pending)
            return std::pair(false, nonAtomicStatus_);
        nonAtomicStatus_ = Status::processing;
        announce(Change::status);
        nonAtomicProgress_ = 0;
        announce(Change::progress);
        return std::pair(true, nonAtomicStatus_);
    });
}

AbstractTask::Status AbstractTask::endWithCancelledStatus() {
    return atomic_.write([&] {
        if (nonAtomicStatus_ == Status::pending) {
            nonAtomicStatus_ = Status::cancelled;
            announce(Change::status);
        }
        return nonAtomicStatus_;
    });
}

// Also accepts a pending task, which then skips processing. A cancelled task stays cancelled and
// keeps its progress. Setting exactly 1.0 makes up for increments that did not add up to the
// whole.
AbstractTask::Status AbstractTask::endWithCompletedStatus() {
    return atomic_.write([&] {
        if (nonAtomicStatus_ == Status::pending || nonAtomicStatus_ == Status::processing) {
            nonAtomicStatus_ = Status::completed;
            announce(Change::status);
            nonAtomicProgress_ = 1.0;
            announce(Change::progress);
        }
        return nonAtomicStatus_;
    });
}

// shared_from_this() throws when no shared_ptr owns the task, so nothing that announces may be
// called from a constructor or destructor.
void AbstractTask::announce(Change change) {
    // Called under the task's lock: only schedules, the delegate and the observers run later, on the main thread.
    AtomicPropertyQueue::mainAsync([self = shared_from_this(), change] { self->inform(change); });
}

// Carries only the kind of change, not its value: after two quick changes both calls may find the
// later value in the task. delegate() has released the lock by the time the listener is called, so
// the listener can use the accessors.
void AbstractTask::inform(Change change) {
    if (const auto listener = delegate()) {
        switch (change) {
        case Change::status:
            listener->taskDidUpdateStatus(*this);
            break;
        case Change::error:
            listener->taskDidUpdateError(*this);
            break;
        case Change::progress:
            listener->taskDidProgress(*this);
            break;
        }
    }
    // Posted with or without a delegate. The sender is a plain pointer, valid during the call
    // because the scheduled block holds the task.
    const std::string& name = change == Change::status  ? didUpdateStatusNotification()
                              : change == Change::error ? didUpdateErrorNotification()
                                                        : didProgressNotification();
    platform::NotificationCenter::defaultCenter().post(name, this);
}

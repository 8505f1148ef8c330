/*
 * Keeps the list of added tasks and runs each on the queue of its priority. The list and the
 * delegate are reached through `atomic_`, while `perform()`, `cancel()` and `priority()` are
 * called outside it. A task goes through `addTask`, its operation on the queue and its unlisting,
 * and both list changes are posted to the main thread from within the write that makes them, which
 * keeps the announcements in step with the list.
 */
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"

#include "Platform/NotificationCenter.hpp"

#include <algorithm>

TaskManager& TaskManager::shared() {
    // Leaked on purpose: worker threads and pending announcements may outlive static destruction.
    static const auto manager = new std::shared_ptr<TaskManager>(std::make_shared<TaskManager>());
    return **manager;
}

const std::string& TaskManager::didAddTaskNotification() {
    static const std::string name = "TasksManagerDidAddTaskNotification";
    return name;
}

const std::string& TaskManager::didRemoveTaskNotification() {
    static const std::string name = "TasksManagerDidRemoveTaskNotification";
    return name;
}

const std::string& TaskManager::taskKey() {
    static const std::string key = "Task";
    return key;
}

// Gives null when the note holds nothing of this type under the key. The value has to be posted as
// exactly a shared pointer to `AbstractTask`, as the two `informs` methods do.
std::shared_ptr<AbstractTask> TaskManager::task(const platform::Notification& note) {
    const auto* task = note.value<std::shared_ptr<AbstractTask>>(taskKey());
    return task ? *task : nullptr;
}

TaskManager::TaskManager() = default;

// Null when no delegate was set or it has been destroyed; otherwise the returned pointer keeps it
// alive while the caller uses it.
std::shared_ptr<TaskManagerDelegate> TaskManager::delegate() const {
    return atomic_.read([&] { return nonAtomicDelegate_.lock(); });
}

void TaskManager::setDelegate(const std::shared_ptr<TaskManagerDelegate>& delegate) {
    atomic_.write([&] { nonAtomicDelegate_ = delegate; });
}

// Returns a copy, so callers can loop over it without the lock while tasks come and go.
std::vector<std::shared_ptr<AbstractTask>> TaskManager::tasks() const {
    return atomic_.read([&] { return nonAtomicTasks_; });
}

bool TaskManager::isRunning() const {
    return atomic_.read([&] { return !nonAtomicTasks_.empty(); });
}

bool TaskManager::hasEditingTasks() const {
    return hasTasks(AbstractTask::Priority::edition);
}

bool TaskManager::hasReadingTasks() const {
    return hasTasks(AbstractTask::Priority::reading);
}

bool TaskManager::hasWritingTasks() const {
    return hasTasks(AbstractTask::Priority::writing);
}

bool TaskManager::hasTasks(AbstractTask::Priority priority) const {
    // Priorities are read outside the manager's lock: a subclass may compute its priority.
    const auto listed = tasks();
    return std::any_of(listed.begin(), listed.end(), [&](const auto& task) { return task->priority() == priority; });
}

// Each queue is made at its first use, once even when several threads ask together. Any priority
// other than edition and reading falls to the writing queue.
platform::OperationQueue& TaskManager::queue(AbstractTask::Priority priority) {
    LazyQueue& lazy = priority == AbstractTask::Priority::edition   ? editionTasksQueue_
                      : priority == AbstractTask::Priority::reading ? readingTasksQueue_
                                                                    : writingTasksQueue_;
    std::call_once(lazy.once, [&] {
        const char* name = priority == AbstractTask::Priority::edition   ? "Corvane.TaskManager.edition"
                           : priority == AbstractTask::Priority::reading ? "Corvane.TaskManager.reading"
                                                                         : "Corvane.TaskManager.writing";
        lazy.queue = std::make_unique<platform::OperationQueue>(1, name);
    });
    return *lazy.queue;
}

void TaskManager::addTask(const std::shared_ptr<AbstractTask>& task) {
    // The priority is read once, before the write, and fixes the queue; a later change of priority
    // does not move the task.
    platform::OperationQueue& chosen = queue(task->priority());
    auto self = shared_from_this();
    // Listing, announcing and queuing share one write. Two threads adding at once therefore cannot
    // list their tasks in one order and run them in the other, and the addition is queued for the
    // main thread ahead of the removal, however quickly the task ends.
    atomic_.write([&] {
        nonAtomicTasks_.push_back(task);
        AtomicPropertyQueue::mainAsync([self, task] { self->informsDidAddTask(task); });
        chosen.addOperation([self, task] {
            task->perform();
            // Announced under the lock: once the task is no longer listed, its removal is already queued.
            self->atomic_.write([&] {
                // Finds the task by pointer and erases one entry, so a task added twice stays
                // listed until its second run ends.
                const auto found = std::find(self->nonAtomicTasks_.begin(), self->nonAtomicTasks_.end(), task);
                if (found != self->nonAtomicTasks_.end())
                    self->nonAtomicTasks_.erase(found);
                AtomicPropertyQueue::mainAsync([self, task] { self->informsDidRemoveTask(task); });
            });
        });
    });
}

// Works on a copy of the list, so `cancel()` runs without the manager's lock. Tasks added after
// the copy are not cancelled.
void TaskManager::cancelAllTasks() {
    for (const auto& task : tasks())
        task->cancel();
}

// Waits for the queues one after another, so a task added to an earlier queue during a later wait
// is not waited for. The removal announcements may still be pending on the main thread when this
// returns.
void TaskManager::waitAllTasks() {
    for (const auto priority :
         {AbstractTask::Priority::edition, AbstractTask::Priority::reading, AbstractTask::Priority::writing})
        queue(priority).waitUntilAllOperationsAreFinished();
}

void TaskManager::informsDidAddTask(const std::shared_ptr<AbstractTask>& task) {
    // The strong pointer keeps the delegate alive through the call, and the lock is already
    // released, so the delegate may call back into the manager.
    if (const auto listener = delegate())
        listener->taskManagerDidAddTask(*this, task);
    platform::NotificationCenter::defaultCenter().post(didAddTaskNotification(), this, {{taskKey(), task}});
}

void TaskManager::informsDidRemoveTask(const std::shared_ptr<AbstractTask>& task) {
    if (const auto listener = delegate())
        listener->taskManagerDidRemoveTask(*this, task);
    platform::NotificationCenter::defaultCenter().post(didRemoveTaskNotification(), this, {{taskKey(), task}});
}

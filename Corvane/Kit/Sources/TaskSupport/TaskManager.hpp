#pragma once

#include "Corvane/Kit/Sources/Kit/AtomicPropertyQueue.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManagerDelegate.hpp"
#include "Platform/Notification.hpp"
#include "Platform/OperationQueue.hpp"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

/// Starts tasks: lists each added task, runs its `perform()` on one of three one-wide queues chosen by its
/// priority (so tasks of one priority run one after the other, in the order added), then unlists it. Additions and
/// removals are announced on the main thread, to the delegate and by notification with {"Task": the task}.
/// A manager is always held by a std::shared_ptr (queued work and announcements keep it alive).
class TaskManager : public std::enable_shared_from_this<TaskManager> {
public:
    /// The process-wide manager; never destroyed.
    static TaskManager& shared();

    static const std::string& didAddTaskNotification();
    static const std::string& didRemoveTaskNotification();
    static const std::string& taskKey();
    /// The task a manager notification carries, or none.
    static std::shared_ptr<AbstractTask> task(const platform::Notification& note);

    TaskManager();
    TaskManager(const TaskManager&) = delete;
    TaskManager& operator=(const TaskManager&) = delete;

    std::shared_ptr<TaskManagerDelegate> delegate() const;
    void setDelegate(const std::shared_ptr<TaskManagerDelegate>& delegate);

    /// The listed tasks, oldest first.
    std::vector<std::shared_ptr<AbstractTask>> tasks() const;
    bool isRunning() const;
    bool hasEditingTasks() const;
    bool hasReadingTasks() const;
    bool hasWritingTasks() const;

    /// Lists and queues the task, and returns at once.
    void addTask(const std::shared_ptr<AbstractTask>& task);
    /// Cancels every listed task (pending ones become cancelled; running ones lose their waiting sub-operations).
    void cancelAllTasks();
    /// Blocks until the edition, then the reading, then the writing queue is empty. Never from a task's work, and
    /// not from the main thread while tasks may wait on it.
    void waitAllTasks();

private:
    bool hasTasks(AbstractTask::Priority priority) const;
    platform::OperationQueue& queue(AbstractTask::Priority priority);
    void informsDidAddTask(const std::shared_ptr<AbstractTask>& task);
    void informsDidRemoveTask(const std::shared_ptr<AbstractTask>& task);

    AtomicPropertyQueue atomic_;
    std::weak_ptr<TaskManagerDelegate> nonAtomicDelegate_;
    std::vector<std::shared_ptr<AbstractTask>> nonAtomicTasks_;

    struct LazyQueue {
        std::once_flag once;
        std::unique_ptr<platform::OperationQueue> queue;
    };
    LazyQueue editionTasksQueue_;
    LazyQueue readingTasksQueue_;
    LazyQueue writingTasksQueue_;
};

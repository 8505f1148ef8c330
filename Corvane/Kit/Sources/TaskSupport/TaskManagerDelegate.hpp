#pragma once

#include <memory>

class AbstractTask;
class TaskManager;

/// Hears tasks being added to and removed from the manager's list, on the main thread, before the notifications.
class TaskManagerDelegate {
public:
    virtual ~TaskManagerDelegate() = default;

    virtual void taskManagerDidAddTask(TaskManager& manager, const std::shared_ptr<AbstractTask>& task) = 0;
    virtual void taskManagerDidRemoveTask(TaskManager& manager, const std::shared_ptr<AbstractTask>& task) = 0;
};

#pragma once

class AbstractTask;

/// Hears a task's changes on the main thread, before the matching notification is posted. Held weakly.
class AbstractTaskDelegate {
public:
    virtual ~AbstractTaskDelegate() = default;

    virtual void taskDidUpdateStatus(AbstractTask& task) = 0;
    virtual void taskDidUpdateError(AbstractTask& task) = 0;
    virtual void taskDidProgress(AbstractTask& task) = 0;
};

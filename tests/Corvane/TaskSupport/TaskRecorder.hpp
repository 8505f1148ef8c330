#pragma once

#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Platform/NotificationCenter.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tasktest {

/// A task whose work is a function given by the test.
class BlockTask : public AbstractTask {
public:
    explicit BlockTask(std::function<void(BlockTask&)> work, Priority priority = Priority::writing,
                       std::string title = "BlockTask")
        : work_(std::move(work))
        , priority_(priority)
        , title_(std::move(title)) {}

    std::string title() const override { return title_; }
    Priority priority() const override { return priority_; }

    using AbstractTask::addSubprocess;
    using AbstractTask::failable;
    using AbstractTask::incrementProgress;
    using AbstractTask::mapSubprocess;

protected:
    void internProcess() override { work_(*this); }

private:
    std::function<void(BlockTask&)> work_;
    Priority priority_;
    std::string title_;
};

/// Records, on the main thread, the announcements of one task (or of every task and manager): the delegate's calls
/// as "delegate:<kind>", the notifications as "status", "progress", "error", "add:<title>", "remove:<title>".
class AnnouncementRecorder : public AbstractTaskDelegate, public TaskManagerDelegate {
public:
    explicit AnnouncementRecorder(const std::shared_ptr<AbstractTask>& task);
    AnnouncementRecorder();

    void taskDidUpdateStatus(AbstractTask&) override { events.push_back("delegate:status"); }
    void taskDidUpdateError(AbstractTask&) override { events.push_back("delegate:error"); }
    void taskDidProgress(AbstractTask&) override { events.push_back("delegate:progress"); }
    void taskManagerDidAddTask(TaskManager&, const std::shared_ptr<AbstractTask>&) override {
        events.push_back("delegate:add");
    }
    void taskManagerDidRemoveTask(TaskManager&, const std::shared_ptr<AbstractTask>&) override {
        events.push_back("delegate:remove");
    }

    /// The notifications alone, without the delegate's calls.
    std::vector<std::string> notifications() const;

    std::vector<std::string> events;

private:
    void subscribeToTasks(const void* sender);
    std::vector<platform::NotificationCenter::Subscription> subscriptions_;
};

std::string statusName(AbstractTask::Status status);

} // namespace tasktest

/*
 * Turns the announcements of tasks and managers into a list of short strings that tests can
 * compare whole. The constructors subscribe to the notification centre, and the handlers append to
 * `events` in the order of delivery, the same list that the delegate's calls go to.
 */
#include "tests/Corvane/TaskSupport/TaskRecorder.hpp"

#include <utility>

namespace tasktest {

std::string statusName(AbstractTask::Status status) {
    switch (status) {
    case AbstractTask::Status::pending:
        return "pending";
    case AbstractTask::Status::processing:
        return "processing";
    case AbstractTask::Status::completed:
        return "completed";
    case AbstractTask::Status::cancelled:
        return "cancelled";
    }
    // Reached for a value outside the enumeration; without a default case the compiler can point
    // out a status that has no name here.
    return "?";
}

AnnouncementRecorder::AnnouncementRecorder(const std::shared_ptr<AbstractTask>& task) {
    subscribeToTasks(task.get());
}

AnnouncementRecorder::AnnouncementRecorder() {
    // A null sender subscribes to the announcements of all tasks.
    subscribeToTasks(nullptr);
    auto& center = platform::NotificationCenter::defaultCenter();
    subscriptions_.push_back(center.subscribe(TaskManager::didAddTaskNotification(), nullptr, [this](const auto& note) {
        events.push_back("add:" + TaskManager::task(note)->title());
    }));
    subscriptions_.push_back(
        center.subscribe(TaskManager::didRemoveTaskNotification(), nullptr,
                         [this](const auto& note) { events.push_back("remove:" + TaskManager::task(note)->title()); }));
}

// The handlers hold `this`, so a recorder must not be copied or moved once subscribed.
void AnnouncementRecorder::subscribeToTasks(const void* sender) {
    auto& center = platform::NotificationCenter::defaultCenter();
    for (const auto& [name, kind] : {std::pair(AbstractTask::didUpdateStatusNotification(), "status"),
                                     std::pair(AbstractTask::didProgressNotification(), "progress"),
                                     std::pair(AbstractTask::didUpdateErrorNotification(), "error")})
        subscriptions_.push_back(
            center.subscribe(name, sender, [this, kind = std::string(kind)](const auto&) { events.push_back(kind); }));
}

std::vector<std::string> AnnouncementRecorder::notifications() const {
    std::vector<std::string> result;
    // Searching backwards from position 0 tests for the prefix alone, so a title holding
    // "delegate:" further on is kept.
    for (const auto& event : events)
        if (event.rfind("delegate:", 0) != 0)
            result.push_back(event);
    return result;
}

} // namespace tasktest

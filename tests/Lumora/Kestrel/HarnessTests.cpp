/*
 * Runs one short task through the shared TaskManager and checks that waiting for idleness also
 * lets its two announcements reach their subscribers. Both subscriptions are made before the task
 * is added, since a notification posted earlier would be missed.
 */
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Platform/NotificationCenter.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace {

class NapTask : public AbstractTask {
public:
    std::string title() const override { return "Nap"; }

protected:
    void internProcess() override { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }
};

TEST(Harness, WaitingForIdleTasksPumpsTheirAnnouncements) {
    std::vector<std::string> announced;
    auto added = platform::NotificationCenter::defaultCenter().subscribe(
        TaskManager::didAddTaskNotification(), nullptr,
        [&](const platform::Notification&) { announced.push_back("added"); });
    auto removed = platform::NotificationCenter::defaultCenter().subscribe(
        TaskManager::didRemoveTaskNotification(), nullptr,
        [&](const platform::Notification&) { announced.push_back("removed"); });
    auto task = std::make_shared<NapTask>();
    TaskManager::shared().addTask(task);
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_EQ(task->status(), AbstractTask::Status::completed);
    // Pumps until both entries are in before the order is compared, so a removal announced on a
    // later turn still counts.
    EXPECT_TRUE(testsupport::pumpUntil([&] { return announced.size() == 2; }));
    EXPECT_EQ(announced, (std::vector<std::string>{"added", "removed"}));
}

} // namespace

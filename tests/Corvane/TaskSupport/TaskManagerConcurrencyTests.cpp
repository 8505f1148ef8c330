/*
 * Runs TaskManager with real worker threads and checks listing, order, cancelling and
 * announcements. BlockTask takes a lambda as its work, and promises hold tasks at a known point
 * until the test has made its checks, so that results do not hang on thread timing. Announcements
 * wait in a ManualMainQueue until the test pumps or drains it, which is why the recorders are read
 * after a last drain.
 */
#include "tests/Corvane/TaskSupport/TaskRecorder.hpp"

#include "Platform/ManualMainQueue.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

using tasktest::AnnouncementRecorder;
using tasktest::BlockTask;
using Priority = AbstractTask::Priority;
using Status = AbstractTask::Status;
using Strings = std::vector<std::string>;

namespace {

// Limits a wait that fails; a condition that comes true ends the wait earlier.
constexpr auto patience = std::chrono::seconds(20);

/// The order in which task work began and ended, across threads.
class Timeline {
public:
    // Called from workers of different priorities at once, hence the lock; events() hands out a
    // copy for the same reason.
    void add(std::string event) {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
    }
    Strings events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }

private:
    mutable std::mutex mutex_;
    Strings events_;
};

} // namespace

TEST(TaskManagerConcurrency, OneTaskIsAnnouncedAddedThenItsOwnChangesThenRemoved) {
    platform::ManualMainQueue mainQueue;
    auto manager = std::make_shared<TaskManager>();
    auto recorder = std::make_shared<AnnouncementRecorder>();
    manager->setDelegate(recorder);
    EXPECT_FALSE(manager->isRunning());

    // The task waits for the checks below: a task that ends at once is unlisted on its worker meanwhile.
    std::promise<void> release;
    std::shared_future<void> mayRun = release.get_future().share();
    auto task = std::make_shared<BlockTask>(
        [mayRun](BlockTask& self) {
            mayRun.wait();
            self.incrementProgress(0.5);
        },
        Priority::writing, "Write");
    manager->addTask(task);
    EXPECT_TRUE(manager->isRunning()); // listed before any announcement is delivered
    EXPECT_TRUE(manager->hasWritingTasks());
    EXPECT_FALSE(manager->hasEditingTasks());
    EXPECT_FALSE(manager->hasReadingTasks());
    release.set_value();

    // A task already unlisted may still have announcements queued, so the listing and the queue
    // must both be empty.
    ASSERT_TRUE(mainQueue.pumpUntil([&] { return !manager->isRunning() && mainQueue.pendingCount() == 0; }, patience));
    mainQueue.drain();
    // The delegate hears of an addition or removal before the notification's subscribers do, and
    // the task's own changes lie between the two pairs.
    EXPECT_EQ(recorder->events, (Strings{"delegate:add", "add:Write", "status", "progress", "progress", "status",
                                         "progress", "delegate:remove", "remove:Write"}));
    EXPECT_EQ(task->status(), Status::completed);
}

TEST(TaskManagerConcurrency, TasksOfOnePriorityNeverOverlapAndOtherPrioritiesRunMeanwhile) {
    platform::ManualMainQueue mainQueue;
    auto manager = std::make_shared<TaskManager>();
    Timeline timeline;
    std::promise<void> releaseFirst;
    std::shared_future<void> firstMayEnd = releaseFirst.get_future().share();
    std::atomic<bool> editionDone = false;
    // The edition waits until the checks of the listing are done, so that it cannot end and unlist itself first.
    std::promise<void> listingChecked;
    std::shared_future<void> editionMayRun = listingChecked.get_future().share();

    auto first = std::make_shared<BlockTask>(
        [&](BlockTask& self) {
            timeline.add("first begins");
            // The wait sits in a sub-operation: the order checked below shows that a task holds
            // its priority until its sub-operations have ended, not just its own work.
            self.addSubprocess([&] {
                firstMayEnd.wait();
                timeline.add("first's sub-operation ends");
            });
        },
        Priority::writing, "First");
    auto second =
        std::make_shared<BlockTask>([&](BlockTask&) { timeline.add("second begins"); }, Priority::writing, "Second");
    auto edition = std::make_shared<BlockTask>(
        [&](BlockTask&) {
            editionMayRun.wait();
            timeline.add("edition runs");
            editionDone = true;
        },
        Priority::edition, "Edition");

    manager->addTask(first);
    manager->addTask(second);
    manager->addTask(edition);
    EXPECT_EQ(manager->tasks(), (std::vector<std::shared_ptr<AbstractTask>>{first, second, edition}));
    EXPECT_TRUE(manager->hasEditingTasks());
    listingChecked.set_value();

    // The first task is still held here, so an edition that gets done proves that its priority
    // does not wait for the writing one.
    ASSERT_TRUE(mainQueue.pumpUntil([&] { return editionDone.load(); }, patience));
    EXPECT_EQ(second->status(), Status::pending); // still waiting behind the first
    releaseFirst.set_value();
    manager->waitAllTasks();
    mainQueue.drain();

    const Strings events = timeline.events();
    const Strings writes{"first begins", "first's sub-operation ends", "second begins"};
    Strings writingOrder;
    // The edition may run before or after "first begins", so its entry is taken out before the
    // order of the writes is compared.
    for (const auto& event : events)
        if (event != "edition runs")
            writingOrder.push_back(event);
    EXPECT_EQ(writingOrder, writes);
    EXPECT_FALSE(manager->isRunning());
}

TEST(TaskManagerConcurrency, TaskCancelledWhileWaitingIsStillRemovedInItsTurn) {
    platform::ManualMainQueue mainQueue;
    auto manager = std::make_shared<TaskManager>();
    std::promise<void> release;
    std::shared_future<void> mayEnd = release.get_future().share();
    std::atomic<bool> blockerStarted = false;
    std::atomic<bool> waitingRan = false;

    auto blocker = std::make_shared<BlockTask>(
        [&](BlockTask&) {
            blockerStarted = true;
            mayEnd.wait();
        },
        Priority::reading, "Blocker");
    auto waiting = std::make_shared<BlockTask>([&](BlockTask&) { waitingRan = true; }, Priority::reading, "Waiting");
    // Both recorders subscribe before the first addTask, or they would miss announcements: one
    // hears the waiting task alone, the other hears all tasks and managers.
    AnnouncementRecorder recorder(waiting);
    AnnouncementRecorder all;

    manager->addTask(blocker);
    manager->addTask(waiting);
    // The blocker must be at work before the cancelling; were it still pending, it could be
    // cancelled too and the check for processing would fail.
    ASSERT_TRUE(mainQueue.pumpUntil([&] { return blockerStarted.load(); }, patience));
    manager->cancelAllTasks();
    EXPECT_EQ(blocker->status(), Status::processing);
    EXPECT_EQ(waiting->status(), Status::cancelled);
    EXPECT_TRUE(manager->hasReadingTasks());
    release.set_value();
    manager->waitAllTasks();
    mainQueue.drain();

    EXPECT_FALSE(waitingRan);
    // One status change, to cancelled, and no progress, as the work was not begun.
    EXPECT_EQ(recorder.notifications(), Strings{"status"});
    const Strings events = all.notifications();
    EXPECT_EQ(std::count(events.begin(), events.end(), "remove:Waiting"), 1);
    // The cancelled task keeps its place in the queue behind the blocker, so its removal is the
    // last event.
    EXPECT_EQ(events.back(), "remove:Waiting");
    EXPECT_FALSE(manager->isRunning());
}

TEST(TaskManagerConcurrency, SameTaskAddedTwiceRunsOnceAndIsRemovedTwice) {
    platform::ManualMainQueue mainQueue;
    auto manager = std::make_shared<TaskManager>();
    std::atomic<int> runs = 0;
    auto task = std::make_shared<BlockTask>([&](BlockTask&) { ++runs; }, Priority::writing, "Twice");
    AnnouncementRecorder all;
    manager->addTask(task);
    manager->addTask(task);
    manager->waitAllTasks();
    mainQueue.drain();
    // The task's work is not repeated at its second turn, yet each addition is a listing of its
    // own, with its own add and remove.
    EXPECT_EQ(runs, 1);
    const Strings events = all.notifications();
    EXPECT_EQ(std::count(events.begin(), events.end(), "add:Twice"), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "remove:Twice"), 2);
    EXPECT_FALSE(manager->isRunning());
}

// One notification has no "Task" entry, the other has one of the wrong type, a string; both must
// give null rather than throw.
TEST(TaskManagerConcurrency, NotificationsWithoutATaskGiveNone) {
    platform::Notification bare{TaskManager::didAddTaskNotification(), nullptr, {}};
    platform::Notification other{TaskManager::didAddTaskNotification(), nullptr, {{"Task", std::string("task")}}};
    EXPECT_EQ(TaskManager::task(bare), nullptr);
    EXPECT_EQ(TaskManager::task(other), nullptr);
}

// With nothing listed, returning at all is what the first two calls are checked for.
TEST(TaskManagerConcurrency, IdleManagerWaitsAndCancelsWithoutBlocking) {
    auto manager = std::make_shared<TaskManager>();
    manager->cancelAllTasks();
    manager->waitAllTasks();
    EXPECT_FALSE(manager->isRunning());
    EXPECT_TRUE(manager->tasks().empty());
}

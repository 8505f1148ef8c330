/*
 * Runs BlockTask bodies, some with subprocesses on worker threads, and checks the final state and
 * the order of announcements. Status, progress and errors change on the task at once, but their
 * announcements queue on the ManualMainQueue and reach recorders only when the test pumps or
 * drains it. Each test therefore creates the queue first, performs the task, drains, and then
 * compares the recorded events. Latches and a gate fix the thread timing where a result depends on
 * it.
 */
#include "tests/Corvane/TaskSupport/TaskRecorder.hpp"

#include "Platform/ManualMainQueue.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <latch>
#include <mutex>
#include <stdexcept>
#include <thread>

using tasktest::AnnouncementRecorder;
using tasktest::BlockTask;
using Status = AbstractTask::Status;
using Strings = std::vector<std::string>;

namespace {

/// A one-shot gate that worker threads wait on until the test opens it.
class Gate {
public:
    // The gate never closes again, so a thread that calls wait() after this returns at once.
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    void wait() {
        std::unique_lock lock(mutex_);
        // The predicate covers both spurious wakeups and a gate opened before the wait began.
        changed_.wait(lock, [&] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

} // namespace

TEST(AbstractTaskConcurrency, SuccessAnnouncesStartProgressAndCompletionInOrder) {
    platform::ManualMainQueue mainQueue;
    auto task = std::make_shared<BlockTask>([](BlockTask& self) {
        self.incrementProgress(0.25);
        self.incrementProgress(0.5);
    });
    auto recorder = std::make_shared<AnnouncementRecorder>(task);
    task->setDelegate(recorder);
    EXPECT_EQ(mainQueue.drain(), 0u); // setting the delegate announces nothing

    task->perform();
    EXPECT_TRUE(recorder->events.empty()); // announcements wait for the main loop
    mainQueue.drain();

    // Each change reaches the delegate first, then the observers. The start gives a status and a
    // progress, the two increments a progress each (0.25, then 0.75), and completion a status and
    // a last progress that lifts 0.75 to 1.0.
    EXPECT_EQ(recorder->events,
              (Strings{"delegate:status", "status", "delegate:progress", "progress", "delegate:progress", "progress",
                       "delegate:progress", "progress", "delegate:status", "status", "delegate:progress", "progress"}));
    EXPECT_EQ(task->status(), Status::completed);
    EXPECT_EQ(task->progress(), 1.0);
    EXPECT_TRUE(task->errors().empty());
    EXPECT_EQ(task->errorsDescription(), "No errors");
    EXPECT_EQ(task->errorListDescription(), "- No errors");
    EXPECT_EQ(task->taskDescription(), "BlockTask (Completed)");
}

TEST(AbstractTaskConcurrency, FailingWorkIsCollectedAndTheTaskStillCompletes) {
    platform::ManualMainQueue mainQueue;
    auto task = std::make_shared<BlockTask>([](BlockTask&) { throw std::runtime_error("Disk is full"); });
    AnnouncementRecorder recorder(task);
    task->perform();
    mainQueue.drain();

    // The error falls between the start pair and the completion pair, so a throwing body does not
    // skip completion.
    EXPECT_EQ(recorder.notifications(), (Strings{"status", "progress", "error", "status", "progress"}));
    EXPECT_EQ(task->status(), Status::completed);
    EXPECT_EQ(task->progress(), 1.0);
    ASSERT_EQ(task->errors().size(), 1u);
    EXPECT_EQ(task->errorsDescription(), "Errors: 1");
    EXPECT_EQ(task->errorListDescription(), "- Disk is full");
    EXPECT_EQ(task->longDescription(), "BlockTask (Completed)\nErrors: 1");
}

TEST(AbstractTaskConcurrency, CancelWhilePendingAnnouncesOnceAndPerformDoesNothing) {
    platform::ManualMainQueue mainQueue;
    bool ran = false;
    auto task = std::make_shared<BlockTask>([&](BlockTask&) { ran = true; });
    AnnouncementRecorder recorder(task);

    task->cancel();
    task->perform();
    task->cancel();
    mainQueue.drain();

    EXPECT_FALSE(ran);
    // Only the first cancel announces anything; the later perform and second cancel find a
    // finished task.
    EXPECT_EQ(recorder.notifications(), Strings{"status"});
    EXPECT_EQ(task->status(), Status::cancelled);
    EXPECT_EQ(task->progress(), 0.0);
    EXPECT_EQ(task->taskDescription(), "BlockTask (Cancelled)");
}

TEST(AbstractTaskConcurrency, CancelWhileProcessingDropsWaitingSubprocessesAndCompletes) {
    platform::ManualMainQueue mainQueue;
    Gate release;
    // Must equal the number of subprocesses that run at once. A ninth count_down would take the
    // latch below zero, which is undefined behaviour.
    std::latch started(8);
    std::atomic<int> finished = 0;
    std::atomic<bool> queued = false;
    auto task = std::make_shared<BlockTask>([&](BlockTask& self) {
        for (int i = 0; i < 13; ++i)
            self.addSubprocess([&] {
                started.count_down();
                release.wait();
                ++finished;
            });
        queued = true;
    });
    AnnouncementRecorder recorder(task);
    // perform() blocks until the running subprocesses end, so it needs its own thread while this
    // one cancels and opens the gate.
    std::thread worker([&] { task->perform(); });

    started.wait(); // the first eight run, five wait for a free slot
    // Eight started subprocesses do not mean the loop has added all 13. Cancelling before it has
    // would leave the number of dropped ones to chance.
    EXPECT_TRUE(mainQueue.pumpUntil([&] { return queued.load(); }, std::chrono::seconds(10)));
    EXPECT_EQ(task->status(), Status::processing);
    task->cancel();
    // Cancelling a running task does not change its status: it stays processing until the eight
    // running subprocesses return, then ends as completed, not cancelled.
    EXPECT_EQ(task->status(), Status::processing);
    release.open();
    worker.join();
    mainQueue.drain();

    // 13 were added and 8 had started, so the 5 still waiting never ran.
    EXPECT_EQ(finished, 8);
    EXPECT_EQ(task->status(), Status::completed);
    EXPECT_EQ(task->progress(), 1.0);
    EXPECT_EQ(recorder.notifications(), (Strings{"status", "progress", "status", "progress"}));
}

TEST(AbstractTaskConcurrency, SimultaneousSubprocessFailuresAreAllKept) {
    platform::ManualMainQueue mainQueue;
    // Holds each subprocess until the other arrives, so both throw at nearly the same time. The
    // test would hang if the two could not run in parallel.
    std::latch together(2);
    auto task = std::make_shared<BlockTask>([&](BlockTask& self) {
        self.mapSubprocess(std::vector<std::string>{"first", "second"}, [&](const std::string& name) {
            together.arrive_and_wait();
            throw std::runtime_error(name + " failed");
        });
    });
    AnnouncementRecorder recorder(task);
    task->perform();
    mainQueue.drain();

    EXPECT_EQ(recorder.notifications(), (Strings{"status", "progress", "error", "error", "status", "progress"}));
    const auto list = task->errorListDescription();
    // Either failure may be stored first, so both orders are accepted.
    EXPECT_TRUE(list == "- first failed\n- second failed" || list == "- second failed\n- first failed") << list;
}

TEST(AbstractTaskConcurrency, ConcurrentIncrementsAreNotLostAndCompletionSetsExactlyOne) {
    platform::ManualMainQueue mainQueue;
    std::atomic<double> beforeCompletion = 0;
    auto task = std::make_shared<BlockTask>([&](BlockTask& self) {
        // 400 increments of 0.005 make 2.0. One lost update would leave 1.995, far outside the
        // tolerance below.
        self.mapSubprocess(std::vector<int>(400, 0), [&](int) { self.incrementProgress(0.005); });
        // Without this wait the progress could be read while increments are still running.
        self.subprocessQueue().waitUntilAllOperationsAreFinished();
        beforeCompletion = self.progress();
    });
    task->perform();
    EXPECT_NEAR(beforeCompletion.load(), 2.0, 1e-9); // not clamped while running
    // Exact comparison works because completion assigns 1.0 rather than adding to the sum.
    EXPECT_EQ(task->progress(), 1.0);
    mainQueue.drain();
}

TEST(AbstractTaskConcurrency, WritesAreAnnouncedEvenWhenUnchangedAndFinishedTasksStayPut) {
    platform::ManualMainQueue mainQueue;
    auto task = std::make_shared<BlockTask>([](BlockTask&) {});
    AnnouncementRecorder recorder(task);
    task->setStatus(Status::pending);
    task->setProgress(0);
    task->setErrors({});
    mainQueue.drain();
    EXPECT_EQ(recorder.notifications(), (Strings{"status", "progress", "error"}));

    task->perform();
    task->perform();
    task->cancel();
    mainQueue.drain();
    EXPECT_EQ(task->status(), Status::completed);
    // Three announcements come from the setters and four from the first perform; the second
    // perform and the cancel add none.
    EXPECT_EQ(recorder.notifications().size(), 3u + 4u);
}

TEST(AbstractTaskConcurrency, ReleasedDelegateIsSkippedAndNotificationsStillArrive) {
    platform::ManualMainQueue mainQueue;
    auto task = std::make_shared<BlockTask>([](BlockTask&) {});
    AnnouncementRecorder observer(task);
    {
        // This scope holds the only owning pointer, since the task does not keep its delegate
        // alive; delegate() gives null once it ends.
        auto delegate = std::make_shared<AnnouncementRecorder>();
        task->setDelegate(delegate);
    }
    EXPECT_EQ(task->delegate(), nullptr);
    task->perform();
    mainQueue.drain();
    EXPECT_EQ(observer.notifications(), (Strings{"status", "progress", "status", "progress"}));
}

TEST(AbstractTaskConcurrency, PendingAnnouncementsKeepTheTaskAlive) {
    platform::ManualMainQueue mainQueue;
    std::weak_ptr<AbstractTask> weak;
    {
        auto task = std::make_shared<BlockTask>([](BlockTask&) {});
        weak = task;
        task->perform();
    }
    // The local pointer is gone, so only the queued announcements still own the task; draining
    // them releases it.
    EXPECT_FALSE(weak.expired());
    mainQueue.drain();
    EXPECT_TRUE(weak.expired());
}

TEST(AbstractTaskConcurrency, NonStandardErrorsGetAGenericText) {
    platform::ManualMainQueue mainQueue;
    // An int does not derive from std::exception and carries no message, which leads to the
    // fallback text.
    auto task = std::make_shared<BlockTask>([](BlockTask&) { throw 42; });
    task->perform();
    mainQueue.drain();
    EXPECT_EQ(task->errorListDescription(), "- Unknown error");
}

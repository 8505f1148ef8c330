/*
 * Tests a queue that runs operations on a limited number of workers, and the step at program end
 * that brings the queues to rest. A Gate holds operations at a known point, so counts and
 * cancelling can be checked while work is certain to be running. Cancelling drops what waits and
 * leaves what runs. finishAllOperationQueues is not handed any queue, so a queue left over from
 * elsewhere would take part too. It calls the given step while it waits, which lets the main queue
 * be drained meanwhile.
 */
#include "Platform/OperationQueue.hpp"

#include "Platform/MainQueue.hpp"
#include "Platform/ManualMainQueue.hpp"
#include "Platform/OperationQueueEnd.hpp"

#include "Support/Gate.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

using platform::OperationQueue;

TEST(OperationQueueConcurrency, RunsAtMostItsWidthAtOnce) {
    for (const int width : {1, 8}) {
        SCOPED_TRACE(width);
        Gate gate;
        Occupancy occupancy;
        std::atomic<int> finished{0};
        {
            OperationQueue queue(static_cast<std::size_t>(width));
            for (int i = 0; i < 40; ++i)
                queue.addOperation([&] {
                    occupancy.enter();
                    gate.pass();
                    occupancy.leave();
                    ++finished;
                });
            ASSERT_TRUE(gate.waitForWaiting(width));
            std::this_thread::sleep_for(std::chrono::milliseconds(50)); // room for a wrongly started extra one
            EXPECT_EQ(gate.waiting(), width);
            // The count takes in running operations as well: at width 8, eight at the gate and 32
            // waiting make 40.
            EXPECT_EQ(queue.operationCount(), 40u);
            gate.open();
            queue.waitUntilAllOperationsAreFinished();
            EXPECT_EQ(queue.operationCount(), 0u);
        }
        EXPECT_EQ(finished, 40);
        // Equality checks both sides: never more than the width at once, and the full width really
        // used.
        EXPECT_EQ(occupancy.peak(), width);
    }
}

TEST(OperationQueueConcurrency, WidthOneRunsInTheOrderAdded) {
    std::vector<int> order;
    {
        OperationQueue queue(1);
        // The vector needs no lock, as a single worker runs one operation at a time and the
        // queue's end comes before the reads.
        for (int i = 0; i < 100; ++i)
            queue.addOperation([&order, i] { order.push_back(i); });
    } // the destructor waits for all of them
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
}

TEST(OperationQueueConcurrency, CancelledWorkNeverRunsAndLaterWorkDoes) {
    Gate gate;
    std::atomic<int> cancelledRan{0};
    std::atomic<bool> runningFinished{false}, laterRan{false};
    OperationQueue queue(2);
    for (int i = 0; i < 2; ++i)
        queue.addOperation([&] {
            gate.pass();
            runningFinished = true;
        });
    // Both workers must be held at the gate before the next 20 are added; otherwise some of those
    // could start, or the cancel could drop one of these two.
    ASSERT_TRUE(gate.waitForWaiting(2));
    for (int i = 0; i < 20; ++i)
        queue.addOperation([&] { ++cancelledRan; });
    queue.cancelAllOperations();
    // Of 22 operations the 20 waiting ones are gone at once, and the two running ones still count.
    EXPECT_EQ(queue.operationCount(), 2u);
    // Cancelling does not close the queue: work added afterwards is accepted and runs.
    queue.addOperation([&] { laterRan = true; });
    gate.open();
    queue.waitUntilAllOperationsAreFinished();
    EXPECT_EQ(cancelledRan, 0);
    EXPECT_TRUE(runningFinished);
    EXPECT_TRUE(laterRan);
}

TEST(OperationQueueConcurrency, CancelledWorkReleasesWhatItCaptured) {
    Gate gate;
    auto captured = std::make_shared<int>(1);
    std::weak_ptr<int> watch = captured;
    OperationQueue queue(1);
    queue.addOperation([&] { gate.pass(); });
    ASSERT_TRUE(gate.waitForWaiting(1));
    queue.addOperation([captured] { (void)*captured; });
    // From here the waiting operation holds the last reference. The weak pointer expires only if
    // cancelling destroys the dropped function right away, as the gate still keeps the worker
    // busy.
    captured.reset();
    queue.cancelAllOperations();
    EXPECT_TRUE(watch.expired());
    // Without this the queue's destructor would wait forever for the operation held at the gate.
    gate.open();
}

TEST(OperationQueueConcurrency, AnOperationMayBlockOnSubOperationsOfAnotherQueue) {
    // The blocked outer operations occupy only outer workers, so the inner queue's two stay free
    // for the parts. On one shared queue, waiting operations could take up every worker.
    OperationQueue outer(8), inner(2);
    std::atomic<int> done{0};
    for (int i = 0; i < 16; ++i)
        outer.addOperation([&] {
            std::atomic<int> parts{0};
            for (int p = 0; p < 4; ++p)
                inner.addOperation([&] { ++parts; });
            // The parts counter lives on this operation's stack and the inner operations refer to
            // it, so the operation may not return before all four have counted.
            while (parts < 4)
                std::this_thread::yield();
            ++done;
        });
    outer.waitUntilAllOperationsAreFinished();
    EXPECT_EQ(done, 16);
}

TEST(OperationQueueConcurrency, WaitingFromItsOwnOperationIsRefused) {
    OperationQueue queue(1);
    std::atomic<bool> refused{false};
    queue.addOperation([&] {
        try {
            // The wait would include the operation that is calling it and could never end, so the
            // queue throws instead.
            queue.waitUntilAllOperationsAreFinished();
        } catch (const std::logic_error&) {
            refused = true;
        }
    });
    queue.waitUntilAllOperationsAreFinished();
    EXPECT_TRUE(refused);
}

TEST(OperationQueueConcurrency, AThrowingOperationDoesNotStopTheQueue) {
    OperationQueue queue(1);
    std::atomic<bool> after{false};
    // Capturing has to start before the operation is added and end after the wait, because the
    // worker writes the message. An exception leaving a thread would end the process, so the queue
    // must catch it.
    testing::internal::CaptureStderr();
    queue.addOperation([] { throw std::runtime_error("boom"); });
    queue.addOperation([&] { after = true; });
    queue.waitUntilAllOperationsAreFinished();
    const auto err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(after);
    EXPECT_NE(err.find("boom"), std::string::npos);
}

TEST(OperationQueueConcurrency, AQueueReleasedByItsOwnOperationEndsCleanly) {
    auto holder = std::make_shared<OperationQueue>(2, "self-releasing");
    std::mutex mutex;
    std::condition_variable cv;
    bool released = false;
    std::atomic<int> others{0};
    std::unique_lock adding(mutex); // the last operation takes the queue only once it is all added
    for (int i = 0; i < 4; ++i)
        holder->addOperation([&] { ++others; });
    holder->addOperation([&] {
        std::shared_ptr<OperationQueue> last;
        {
            std::lock_guard lock(mutex);
            last = std::move(holder);
        }
        // A worker cannot join itself, so the queue's destructor has to cope with running on one.
        // The rest of this function still uses its captures after the queue is gone.
        last.reset(); // the queue goes away on its own worker
        std::lock_guard lock(mutex);
        released = true;
        // Notifying under the lock keeps the test from returning and destroying the condition
        // variable during the call.
        cv.notify_all();
    });
    // The wait gives up the mutex, which is what lets the last operation take the queue. If the
    // release blocked forever, this would fail after ten seconds instead of hanging.
    ASSERT_TRUE(cv.wait_for(adding, std::chrono::seconds(10), [&] { return released; }));
    // With two workers, one of the four may still be running when the last operation starts, so
    // the release has to wait for it.
    EXPECT_EQ(others, 4);
}

TEST(OperationQueueConcurrency, FinishingAllDropsWhatWaitsAndRunsTheMainQueueUntilNothingRuns) {
    platform::ManualMainQueue main;
    OperationQueue queue(1, "ending");
    std::mutex mutex;
    std::condition_variable cv;
    bool started = false;
    std::atomic<bool> ranOnMain{false}, ended{false}, laterRan{false};
    queue.addOperation([&] {
        {
            std::lock_guard lock(mutex);
            started = true;
        }
        cv.notify_all();
        platform::MainQueue::sync([&] { ranOnMain = true; }); // the main loop has ended: no one drains it
        ended = true;
    });
    {
        // The first operation must be running before the end begins; while still waiting, it would
        // be dropped too.
        std::unique_lock lock(mutex);
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(10), [&] { return started; }));
    }
    queue.addOperation([&] { laterRan = true; });

    // The worker is blocked in sync, so waiting alone would never succeed: the drain passed as the
    // step is what frees it.
    EXPECT_TRUE(platform::finishAllOperationQueues(std::chrono::seconds(30), [&] { main.drain(); }));
    EXPECT_TRUE(ranOnMain);
    EXPECT_TRUE(ended);
    EXPECT_EQ(queue.operationCount(), 0u);
    EXPECT_FALSE(laterRan) << "what waited was dropped";
}

TEST(OperationQueueConcurrency, FinishingAllDeliversWhatTheLastOperationAnnouncedOnTheMainQueue) {
    platform::ManualMainQueue main;
    OperationQueue queue(1, "announcing");
    bool announced = false;
    queue.addOperation([&] { platform::MainQueue::async([&] { announced = true; }); });
    queue.waitUntilAllOperationsAreFinished();
    // No operation is left at this point, so the step has to run at least once even when the
    // queues are already idle.
    EXPECT_TRUE(platform::finishAllOperationQueues(std::chrono::seconds(30), [&] { main.drain(); }));
    EXPECT_TRUE(announced);
}

TEST(OperationQueueConcurrency, FinishingAllGivesUpAtItsBoundOnWorkThatDoesNotEnd) {
    Gate gate;
    OperationQueue queue(1, "stuck");
    queue.addOperation([&] { gate.pass(); });
    ASSERT_TRUE(gate.waitForWaiting(1));
    // Giving up returns false and leaves the operation running, so the gate must still be opened.
    // The second call then succeeds.
    EXPECT_FALSE(platform::finishAllOperationQueues(std::chrono::milliseconds(20), [] {}));
    gate.open();
    queue.waitUntilAllOperationsAreFinished();
    EXPECT_TRUE(platform::finishAllOperationQueues(std::chrono::seconds(30), [] {}));
}

TEST(OperationQueueConcurrency, FinishingAllRunsWhatWaitsOnAQueueThatFinishesItsQueuedWork) {
    Gate gate;
    std::mutex mutex;
    std::vector<int> finishedInOrder;
    std::atomic<bool> droppedRan{false};
    // The choice is made per queue: this one runs its waiting work at the end, while the one below
    // keeps the default and drops it.
    OperationQueue finishing(1, "finishing", OperationQueue::AtProgramEnd::finishQueued);
    OperationQueue dropping(1, "dropping");
    for (const int step : {1, 2})
        finishing.addOperation([&, step] {
            // Only the first step stops at the gate, so the second is still waiting when the end
            // begins.
            if (step == 1)
                gate.pass();
            std::lock_guard lock(mutex);
            finishedInOrder.push_back(step);
        });
    dropping.addOperation([&] { gate.pass(); });
    dropping.addOperation([&] { droppedRan = true; });
    // The two at the gate are step 1 and the first operation of the dropping queue, which leaves
    // one operation waiting on each.
    ASSERT_TRUE(gate.waitForWaiting(2));
    // The gate opens once the end has begun, when what waits on the dropping queue is gone.
    EXPECT_TRUE(platform::finishAllOperationQueues(std::chrono::seconds(30), [&] { gate.open(); }));
    EXPECT_EQ(finishing.operationCount(), 0u);
    EXPECT_EQ(finishedInOrder, (std::vector<int>{1, 2}));
    EXPECT_FALSE(droppedRan);
}

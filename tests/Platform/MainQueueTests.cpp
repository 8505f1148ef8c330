/*
 * Checks how work passes from other threads to the main one, with a ManualMainQueue standing in
 * for the loop. While one exists, the thread that made it counts as main, and posted functions
 * wait until that thread drains or pumps. async only queues, while sync blocks a worker until
 * there is a result, an exception or no loop any more. The queue is shared by the whole process,
 * so a test that left work behind would change the counts of the next.
 */
#include "Platform/MainQueue.hpp"
#include "Platform/ManualMainQueue.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

using platform::MainQueue;
using platform::MainQueueUnavailable;
using platform::ManualMainQueue;

TEST(MainQueueConcurrency, AWorkersSyncCompletesWhileTheMainThreadPumps) {
    using namespace std::chrono_literals;
    ManualMainQueue main;
    std::atomic<bool> done{false};
    int answer = 0;
    bool ranOnMain = false;
    std::thread worker([&] {
        EXPECT_FALSE(MainQueue::isMain());
        answer = MainQueue::sync([&] {
            ranOnMain = MainQueue::isMain();
            return 42;
        });
        done = true;
    });
    // Pumping has to come before the join: the worker is blocked in sync until this thread runs
    // its function, so joining first would deadlock.
    EXPECT_TRUE(main.pumpUntil([&] { return done.load(); }, 10s));
    worker.join();
    EXPECT_EQ(answer, 42);
    EXPECT_TRUE(ranOnMain);
}

TEST(MainQueueConcurrency, AsyncNeverRunsInPlace) {
    ManualMainQueue main;
    ASSERT_TRUE(MainQueue::isMain());
    std::vector<int> order;
    MainQueue::async([&] {
        order.push_back(1);
        MainQueue::async([&] { order.push_back(3); }); // also from inside the main loop
        order.push_back(2);
    });
    EXPECT_TRUE(order.empty());
    // The join makes sure 4 is queued before the drain starts. 3 is posted only while the first
    // function runs, so it lands behind 4, and the drain still picks it up: three functions, in
    // the order 1, 2, 4, 3.
    std::thread([&] { MainQueue::async([&] { order.push_back(4); }); }).join();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(main.drain(), 3u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4, 3}));
}

TEST(MainQueueConcurrency, SyncOnTheMainThreadRunsInPlace) {
    ManualMainQueue main;
    bool ran = false;
    // Queueing the function here would hang, as the only thread able to drain it would be the one
    // waiting.
    MainQueue::sync([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(main.pendingCount(), 0u);
}

TEST(MainQueueConcurrency, SyncPassesBackWhatTheFunctionThrew) {
    using namespace std::chrono_literals;
    ManualMainQueue main;
    std::atomic<bool> done{false};
    std::string message;
    std::thread worker([&] {
        try {
            MainQueue::sync([]() -> int { throw std::runtime_error("refused on main"); });
        } catch (const std::runtime_error& error) {
            message = error.what();
        }
        done = true;
    });
    EXPECT_TRUE(main.pumpUntil([&] { return done.load(); }, 10s));
    worker.join();
    EXPECT_EQ(message, "refused on main");
}

TEST(MainQueueConcurrency, FunctionsFromOneThreadRunInTheOrderPosted) {
    ManualMainQueue main;
    std::vector<int> seen;
    std::thread worker([&] {
        for (int i = 0; i < 1000; ++i)
            MainQueue::async([&seen, i] { seen.push_back(i); });
    });
    // After the join all 1000 are queued, so one drain takes them and only this thread touches the
    // vector.
    worker.join();
    main.drain();
    ASSERT_EQ(seen.size(), 1000u);
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(seen[static_cast<std::size_t>(i)], i);
}

TEST(MainQueueConcurrency, WithoutALoopAsyncWaitsForOneAndSyncRefuses) {
    bool ran = false;
    // Work posted without a loop is kept. Creating a loop later does not run it, only draining
    // does, so the captured flag must live until then.
    MainQueue::async([&] { ran = true; });
    EXPECT_FALSE(MainQueue::isMain());
    EXPECT_THROW(MainQueue::sync([] {}), MainQueueUnavailable);
    std::thread([] { EXPECT_THROW(MainQueue::sync([] { return 1; }), MainQueueUnavailable); }).join();
    EXPECT_FALSE(ran);
    ManualMainQueue main;
    EXPECT_FALSE(ran);
    EXPECT_EQ(main.drain(), 1u);
    EXPECT_TRUE(ran);
}

TEST(MainQueueConcurrency, ASyncStillWaitingWhenTheLoopGoesAwayIsReleased) {
    using namespace std::chrono_literals;
    auto main = std::make_unique<ManualMainQueue>();
    std::atomic<bool> refused{false}, ran{false};
    std::thread worker([&] {
        try {
            MainQueue::sync([&] { ran = true; });
        } catch (const MainQueueUnavailable&) {
            refused = true;
        }
    });
    // The sync has to be queued before the loop goes away; otherwise it would be refused at once
    // and the release of a waiting call would go untested.
    while (main->pendingCount() == 0)
        std::this_thread::sleep_for(1ms);
    main.reset();
    worker.join();
    EXPECT_TRUE(refused);
    EXPECT_FALSE(ran);
}

TEST(MainQueueConcurrency, OnlyTheMainThreadPumps) {
    using namespace std::chrono_literals;
    ManualMainQueue main;
    std::thread([&] {
        EXPECT_THROW(main.drain(), std::logic_error);
        // The condition is true from the start, so the exception can only come from the thread
        // check.
        EXPECT_THROW(main.pumpUntil([] { return true; }, 1ms), std::logic_error);
    }).join();
}

TEST(MainQueueConcurrency, PumpUntilGivesUpAtItsTimeout) {
    using namespace std::chrono_literals;
    ManualMainQueue main;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(main.pumpUntil([] { return false; }, 100ms));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
}

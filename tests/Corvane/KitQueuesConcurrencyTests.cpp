/*
 * Checks two queues with real threads: one that guards a value for many readers and one writer at
 * a time and also reaches the main thread, and one that runs operations singly in the order they
 * were added. A manual main queue stands in for the application's main loop, so main-thread work
 * runs only when a test drains or pumps it. Atomics carry signals and counts between threads, and
 * plain variables are read only after a join or a wait.
 */
#include "Corvane/Kit/Sources/Kit/AtomicPropertyQueue.hpp"
#include "Corvane/Kit/Sources/Kit/SingleOperationQueue.hpp"

#include "Platform/ManualMainQueue.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

TEST(KitQueuesConcurrency, MainAsyncNeverRunsInPlace) {
    platform::ManualMainQueue mainQueue;
    bool ran = false;
    AtomicPropertyQueue::mainAsync([&] { ran = true; });
    // Still false although the caller is the main thread: the work waits for the drain.
    EXPECT_FALSE(ran);
    mainQueue.drain();
    EXPECT_TRUE(ran);
}

TEST(KitQueuesConcurrency, MainSyncRunsOnTheMainThread) {
    platform::ManualMainQueue mainQueue;
    std::thread::id ranOn;
    std::atomic<bool> done = false;
    std::thread worker([&] {
        const int result = AtomicPropertyQueue::mainSync([&] {
            ranOn = std::this_thread::get_id();
            return 42;
        });
        EXPECT_EQ(result, 42);
        done = true;
    });
    // The worker blocks in mainSync until this thread runs its closure, so pumping must come
    // before the join; joining first would deadlock. The time limit turns a hang into a failure.
    EXPECT_TRUE(mainQueue.pumpUntil([&] { return done.load(); }, std::chrono::seconds(10)));
    worker.join();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(KitQueuesConcurrency, ReadAndWritePassOnResultsAndErrors) {
    AtomicPropertyQueue queue;
    EXPECT_EQ(queue.read([] { return std::string("value"); }), "value");
    EXPECT_EQ(queue.write([] { return 7; }), 7);
    EXPECT_THROW(queue.read([]() -> int { throw std::out_of_range("read"); }), std::out_of_range);
    EXPECT_THROW(queue.write([]() -> int { throw std::invalid_argument("write"); }), std::invalid_argument);
    // A write that threw must have released the queue, or this call would never return.
    EXPECT_EQ(queue.write([] { return 8; }), 8);
}

TEST(KitQueuesConcurrency, ReadersSeeWholeValuesWhileWritersReplaceThem) {
    AtomicPropertyQueue queue;
    std::vector<std::string> guarded(16, "a");
    std::atomic<bool> stop = false;
    std::atomic<int> torn = 0;
    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i)
        readers.emplace_back([&] {
            while (!stop) {
                // The copy is made inside the read, so the comparisons afterwards need no
                // protection.
                const auto copy = queue.read([&] { return guarded; });
                for (const auto& element : copy)
                    if (element != copy.front())
                        ++torn;
            }
        });
    for (int round = 0; round < 2000; ++round) {
        // Short and long texts alternate, so a reader let in halfway through a write would find
        // elements that differ from the first.
        const std::string next = round % 2 ? "a" : "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";
        queue.write([&] {
            for (auto& element : guarded)
                element = next;
        });
    }
    stop = true;
    for (auto& reader : readers)
        reader.join();
    EXPECT_EQ(torn.load(), 0);
}

TEST(KitQueuesConcurrency, SingleOperationQueueRunsOneAtATimeInOrder) {
    SingleOperationQueue queue;
    std::atomic<int> running = 0;
    std::atomic<int> overlaps = 0;
    std::vector<int> order;
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> onCaller = false;
    for (int i = 0; i < 20; ++i)
        queue.addOperation([&, i] {
            // The count includes this operation, so a result above 1 means that another one is
            // still running.
            if (++running > 1)
                ++overlaps;
            if (std::this_thread::get_id() == caller)
                onCaller = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // The vector has no lock of its own; it relies on operations not overlapping.
            order.push_back(i);
            --running;
        });
    queue.waitUntilAllOperationsAreFinished();
    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_FALSE(onCaller.load());
    ASSERT_EQ(order.size(), 20u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
}

TEST(KitQueuesConcurrency, CancelPreviousOperationsDropsTheWaitingOnes) {
    SingleOperationQueue queue;
    std::atomic<bool> release = false;
    std::atomic<bool> started = false;
    std::atomic<int> ran = 0;
    // This operation holds the queue until it is released, which keeps the next five waiting.
    queue.addOperation([&] {
        started = true;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++ran;
    });
    for (int i = 0; i < 5; ++i)
        queue.addOperation([&] { ran += 10; });
    // Cancelling before the first operation has begun could drop it too.
    while (!started)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    queue.cancelPreviousOperations();
    queue.addOperation([&] { ran += 100; });
    release = true;
    queue.waitUntilAllOperationsAreFinished();
    // 1 from the running operation plus 100 from the one added after the cancel; each of the five
    // dropped ones would have added 10.
    EXPECT_EQ(ran.load(), 101);
}

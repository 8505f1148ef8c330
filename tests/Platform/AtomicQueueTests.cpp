/*
 * Eight threads increment a plain long through the queue's write and read it through read. The
 * counter has no protection of its own, so the exact total of 8 × 10,000 depends on the queue
 * keeping writes apart.
 */
#include "Platform/AtomicQueue.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(AtomicQueueConcurrency, WritesFromManyThreadsAreNeverLost) {
    platform::AtomicQueue queue;
    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 10000; ++i) {
                queue.write([&] { ++counter; });
                (void)queue.read([&] { return counter; });
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(queue.read([&] { return counter; }), 80000);
}

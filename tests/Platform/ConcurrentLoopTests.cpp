/*
 * Checks that parallelFor visits each index once, keeps to its width, lets the calling thread work
 * too and returns an error only after all iterations are done. parallelMap is checked for results
 * in the order of its input. An occupancy counter and a gate make the overlap of iterations
 * visible.
 */
#include "Platform/ConcurrentLoop.hpp"

#include "Support/Gate.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using platform::parallelFor;
using platform::parallelMap;

TEST(ConcurrentLoopConcurrency, VisitsEveryIndexOnceWithinItsWidth) {
    for (const std::size_t width : {std::size_t{1}, std::size_t{3}, std::size_t{8}}) {
        SCOPED_TRACE(width);
        std::vector<std::atomic<int>> visits(200);
        Occupancy occupancy;
        parallelFor(visits.size(), width, [&](std::size_t i) {
            occupancy.enter();
            // The short sleep keeps iterations inside long enough to overlap, so that a loop
            // exceeding its width would show in the peak.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            ++visits[i];
            occupancy.leave();
        });
        for (const auto& v : visits)
            EXPECT_EQ(v, 1);
        EXPECT_LE(occupancy.peak(), static_cast<int>(width));
        EXPECT_GE(occupancy.peak(), 1);
    }
}

TEST(ConcurrentLoopConcurrency, RunsIterationsTogetherAndTheCallerTakesPart) {
    Gate gate;
    std::atomic<bool> callerTookPart{false};
    const auto caller = std::this_thread::get_id();
    // The gate needs a thread of its own to open it, because the caller is itself held inside the
    // loop.
    std::thread opener([&] {
        if (gate.waitForWaiting(4))
            gate.open();
    });
    // With four iterations and a width of four, the gate opens only if all of them run at once,
    // the caller's included.
    parallelFor(4, 4, [&](std::size_t) {
        if (std::this_thread::get_id() == caller)
            callerTookPart = true;
        gate.pass(); // only returns once all four are waiting at once
    });
    opener.join();
    EXPECT_TRUE(callerTookPart);
}

TEST(ConcurrentLoopConcurrency, EveryIterationRunsAndTheFirstErrorComesBack) {
    std::atomic<int> ran{0};
    EXPECT_THROW(parallelFor(50, 4,
                             [&](std::size_t i) {
                                 ++ran;
                                 // Indexes 3, 13, 23, 33 and 43 throw. One exception reaches the
                                 // caller, and the count of 50 shows that the others did not cut
                                 // the loop short.
                                 if (i % 10 == 3)
                                     throw std::runtime_error("bad " + std::to_string(i));
                             }),
                 std::runtime_error);
    EXPECT_EQ(ran, 50);
}

TEST(ConcurrentLoopConcurrency, MapKeepsTheOrderOfItsInput) {
    std::vector<int> input;
    for (int i = 0; i < 500; ++i)
        input.push_back(i);
    const auto output = parallelMap(
        input, [](int v) { return std::to_string(v * 2); }, 8);
    ASSERT_EQ(output.size(), input.size());
    // Eight workers finish in no fixed order, so each result has to be stored at its input's
    // index: input 7 gives "14" at place 7.
    for (std::size_t i = 0; i < input.size(); ++i)
        EXPECT_EQ(output[i], std::to_string(input[i] * 2));
    EXPECT_TRUE(parallelMap(std::vector<int>{}, [](int v) { return v; }).empty());
}

TEST(ConcurrentLoopConcurrency, NestedLoopsFinish) {
    std::atomic<int> total{0};
    // Each of the eight outer iterations waits for an inner loop of its own. This finishes only if
    // waiting loops do not use up the threads that the inner ones need.
    parallelFor(8, 8, [&](std::size_t) { parallelFor(8, 8, [&](std::size_t) { ++total; }); });
    EXPECT_EQ(total, 64);
}

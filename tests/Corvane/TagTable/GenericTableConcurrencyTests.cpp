/*
 * Sends reloads to one table from four threads at once while the main queue is pumped, then checks
 * that the table settles on the latest request and that its will and did notices strictly
 * alternate. Which thread comes last is left open, so the test asks the table for it.
 */
#include "CountingTable.hpp"

#include "Platform/ManualMainQueue.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

TEST(GenericTableConcurrency, RequestsFromManyThreadsEndInTheLatestRequestsSnapshot) {
    platform::ManualMainQueue mainQueue;
    using namespace std::chrono_literals;
    const auto table = countingtable::Table::make({0, nullptr, {}});
    countingtable::Observed observed(table);
    std::atomic<int> finished = 0;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread)
        threads.emplace_back([&, thread] {
            for (int round = 0; round < 25; ++round) {
                // The row count tells thread and round apart, from 0 up to 324, so no two of the
                // 100 requests are alike.
                table->reload({thread * 100 + round, nullptr, {static_cast<std::size_t>(round)}});
                (void)table->content();
            }
            ++finished;
        });
    // The main loop runs meanwhile: the reload cycles wait on it, never the reverse.
    ASSERT_TRUE(mainQueue.pumpUntil([&] { return finished == 4; }, 30s));
    for (auto& thread : threads)
        thread.join();
    // A last request with its own gate tells when every earlier reload has ended.
    const auto gate = std::make_shared<countingtable::Gate>();
    // Opened beforehand, so it marks the request without holding up its build.
    gate->open();
    // Keeps the rows of whichever request came last and changes only the gate.
    auto last = table->latestRequest();
    last.gate = gate;
    table->reload(last);
    ASSERT_TRUE(
        mainQueue.pumpUntil([&] { return table->content()->request.gate == gate && !table->isReloading(); }, 30s));
    EXPECT_EQ(table->content()->request.rows, last.rows);
    EXPECT_EQ(observed.notices.size() % 2, 0u);
    for (std::size_t index = 0; index < observed.notices.size(); ++index)
        EXPECT_EQ(observed.notices[index].will, index % 2 == 0) << "cycles never overlap";
}

#include "Platform/OperationQueue.hpp"

#include "Support/Command.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

namespace {

// Of the child process: an operation that ends only once the end of main has dropped the one queued behind it.
std::atomic<bool> leftOperationEnded{false};

void failUnlessTheOperationEnded() {
    if (leftOperationEnded)
        return;
    std::fputs("An operation still ran when main returned.\n", stderr);
    std::fflush(nullptr);
    std::_Exit(3);
}

// Run in a process of its own by the next test: it returns while an operation runs.
TEST(TestMainChild, DISABLED_ReturnsWhileAnOperationRuns) {
    // Never destroyed: without an end of main that ends its work, its operation would run on for ever.
    static auto* const queue = new platform::OperationQueue(1, "TestMainChild");
    std::promise<void> started;
    queue->addOperation([&started] {
        started.set_value();
        while (queue->operationCount() > 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        leftOperationEnded = true;
    });
    queue->addOperation([] { std::fputs("A queued operation ran after the tests.\n", stderr); });
    ASSERT_EQ(started.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    std::atexit(failUnlessTheOperationEnded);
}

TEST(TestMain, EndsTheQueuesWorkBeforeMainReturns) {
    const auto child = testsupport::runCommand(
        {"/proc/self/exe", "--gtest_also_run_disabled_tests", "--gtest_filter=TestMainChild.*"});
    EXPECT_EQ(child.status, 0) << child.err;
    EXPECT_EQ(child.err.find("operation"), std::string::npos) << child.err;
}

} // namespace

#include "Platform/OperationQueueEnd.hpp"

#include <gtest/gtest.h>

#include <chrono>

// The suites without an interface run their tests, then end the work still on the queues before main returns, so
// that no worker runs while the static objects are destroyed. They have no main loop to run meanwhile.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return platform::endAllOperationQueues(RUN_ALL_TESTS(), std::chrono::seconds(10), [] {});
}

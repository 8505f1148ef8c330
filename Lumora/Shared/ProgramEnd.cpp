/*
 * Ends background work in two steps under one deadline: first the listed tasks, then the operation
 * queues with whatever time the tasks left.
 */
#include "Lumora/Shared/ProgramEnd.hpp"

#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Platform/OperationQueueEnd.hpp"

#include <QCoreApplication>

#include <algorithm>
#include <thread>

int ProgramEnd::finish(int status) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    // The main queue runs on the loop's events; a task announces its end there.
    const auto runMainQueue = [] { QCoreApplication::processEvents(); };
    while (!TaskManager::shared().tasks().empty() && std::chrono::steady_clock::now() < deadline) {
        runMainQueue();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Negative once the tasks have used up the bound, hence the floor of zero below.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return platform::endAllOperationQueues(status, std::max(left, std::chrono::milliseconds(0)), runMainQueue);
}

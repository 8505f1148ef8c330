/*
 * Forwards each call to a platform operation queue created with a width of 1, which is what keeps
 * two functions from running at the same time.
 */
#include "Corvane/Kit/Sources/Kit/SingleOperationQueue.hpp"

#include <utility>

SingleOperationQueue::SingleOperationQueue()
    : queue_(1, "Corvane.SingleOperationQueue") {}

void SingleOperationQueue::cancelPreviousOperations() {
    queue_.cancelAllOperations();
}

void SingleOperationQueue::addOperation(std::function<void()> operation) {
    queue_.addOperation(std::move(operation));
}

void SingleOperationQueue::waitUntilAllOperationsAreFinished() {
    queue_.waitUntilAllOperationsAreFinished();
}

std::size_t SingleOperationQueue::operationCount() const {
    return queue_.operationCount();
}

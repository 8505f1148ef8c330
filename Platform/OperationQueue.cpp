#include "Platform/OperationQueue.hpp"

#include "Platform/OperationQueueEnd.hpp"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace platform {

struct OperationQueue::State {
    State(std::size_t width, std::string label, AtProgramEnd end)
        : maxConcurrent(std::max<std::size_t>(width, 1))
        , name(std::move(label))
        , atProgramEnd(end) {}

    const std::size_t maxConcurrent;
    const std::string name;
    const AtProgramEnd atProgramEnd;

    mutable std::mutex mutex;
    std::condition_variable workAvailable;
    std::condition_variable allFinished;
    std::deque<std::function<void()>> pending;
    std::vector<std::thread> workers;
    std::size_t idleWorkers = 0;
    std::size_t running = 0;
    bool stopping = false;
};

namespace {

thread_local const OperationQueue::State* currentQueue = nullptr;

// The queues alive now, for finishAll().
struct LiveQueues {
    std::mutex mutex;
    std::vector<std::weak_ptr<OperationQueue::State>> states;
};

LiveQueues& liveQueues() {
    static auto* instance = new LiveQueues; // never destroyed: queues may still come and go while the process exits
    return *instance;
}

void enlist(const std::shared_ptr<OperationQueue::State>& state) {
    auto& live = liveQueues();
    std::lock_guard lock(live.mutex);
    std::erase_if(live.states, [](const auto& listed) { return listed.expired(); });
    live.states.push_back(state);
}

std::vector<std::shared_ptr<OperationQueue::State>> listedQueues() {
    auto& live = liveQueues();
    std::lock_guard lock(live.mutex);
    std::vector<std::shared_ptr<OperationQueue::State>> states;
    for (const auto& listed : live.states)
        if (auto state = listed.lock())
            states.push_back(std::move(state));
    return states;
}

// Drops what waits on the queue, unless the queue finishes it; true when nothing waits or runs on it any more.
bool dropPending(OperationQueue::State& state) {
    std::deque<std::function<void()>> dropped;
    std::lock_guard lock(state.mutex);
    if (state.atProgramEnd == OperationQueue::AtProgramEnd::dropQueued)
        dropped.swap(state.pending);
    if (state.running > 0 || !state.pending.empty())
        return false;
    state.allFinished.notify_all();
    return true;
}

void reportQueueFailure(const std::string& queueName, const char* what) {
    std::fprintf(stderr, "OperationQueue%s%s: an operation threw: %s\n", queueName.empty() ? "" : " ",
                 queueName.c_str(), what);
}

void runOperation(const std::function<void()>& operation, const std::string& queueName) {
    try {
        operation();
    } catch (const std::exception& error) {
        reportQueueFailure(queueName, error.what());
    } catch (...) {
        reportQueueFailure(queueName, "unknown exception");
    }
}

void work(const std::shared_ptr<OperationQueue::State>& state) {
    currentQueue = state.get();
    std::unique_lock lock(state->mutex);
    for (;;) {
        ++state->idleWorkers;
        state->workAvailable.wait(lock, [&] { return state->stopping || !state->pending.empty(); });
        --state->idleWorkers;
        if (state->pending.empty())
            return; // stopping
        auto operation = std::move(state->pending.front());
        state->pending.pop_front();
        ++state->running;
        lock.unlock();
        runOperation(operation, state->name);
        operation = nullptr; // captured objects go before the operation counts as finished
        lock.lock();
        --state->running;
        if (state->pending.empty())
            state->allFinished.notify_all();
    }
}

} // namespace

OperationQueue::OperationQueue(std::size_t maxConcurrentOperationCount, std::string name, AtProgramEnd atProgramEnd)
    : state_(std::make_shared<State>(maxConcurrentOperationCount, std::move(name), atProgramEnd)) {
    enlist(state_);
}

OperationQueue::~OperationQueue() {
    const bool onOwnWorker = currentQueue == state_.get();
    std::vector<std::thread> workers;
    {
        std::unique_lock lock(state_->mutex);
        const std::size_t self = onOwnWorker ? 1 : 0;
        state_->allFinished.wait(lock, [&] { return state_->pending.empty() && state_->running == self; });
        state_->stopping = true;
        workers.swap(state_->workers);
    }
    state_->workAvailable.notify_all();
    for (auto& worker : workers) {
        if (worker.get_id() == std::this_thread::get_id())
            worker.detach(); // it ends by itself once its operation returns; it holds the state alive
        else
            worker.join();
    }
}

void OperationQueue::addOperation(std::function<void()> operation) {
    if (!operation)
        return;
    std::unique_lock lock(state_->mutex);
    state_->pending.push_back(std::move(operation));
    const std::size_t waiting = state_->pending.size();
    if (state_->idleWorkers < waiting && state_->workers.size() < state_->maxConcurrent) {
        try {
            state_->workers.emplace_back(work, state_);
        } catch (...) {
            if (state_->workers.empty()) {
                state_->pending.pop_back(); // nobody would ever run it
                throw;
            }
        }
    }
    state_->workAvailable.notify_one();
}

void OperationQueue::cancelAllOperations() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(state_->mutex);
        dropped.swap(state_->pending);
        if (state_->running == 0)
            state_->allFinished.notify_all();
    }
    // The dropped functions (and what they captured) go here, outside the lock.
}

void OperationQueue::waitUntilAllOperationsAreFinished() {
    if (currentQueue == state_.get())
        throw std::logic_error("an operation cannot wait for its own queue");
    std::unique_lock lock(state_->mutex);
    state_->allFinished.wait(lock, [&] { return state_->pending.empty() && state_->running == 0; });
}

std::size_t OperationQueue::operationCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->pending.size() + state_->running;
}

bool finishAllOperationQueues(std::chrono::milliseconds bound, const std::function<void()>& runMainQueue) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    const auto idle = [] {
        bool all = true;
        for (const auto& state : listedQueues())
            all = dropPending(*state) && all;
        return all;
    };
    for (;;) {
        if (idle()) {
            // What the last operations announced on the main queue is delivered, and may queue more work.
            runMainQueue();
            if (idle())
                return true;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        runMainQueue();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::size_t OperationQueue::maxConcurrentOperationCount() const {
    return state_->maxConcurrent;
}

const std::string& OperationQueue::name() const {
    return state_->name;
}

} // namespace platform

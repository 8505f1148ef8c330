#include "Platform/MainQueue.hpp"

#include <future>
#include <mutex>
#include <vector>

namespace platform {

namespace {

struct Registry {
    std::mutex mutex;
    std::shared_ptr<MainQueueBackend> backend;
    std::vector<std::function<void()>> kept; // posted while no backend was installed
};

Registry& registry() {
    static Registry instance;
    return instance;
}

std::shared_ptr<MainQueueBackend> currentBackend() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    return r.backend;
}

} // namespace

std::shared_ptr<MainQueueBackend> MainQueue::installBackend(std::shared_ptr<MainQueueBackend> backend) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto previous = std::exchange(r.backend, backend);
    if (backend) {
        // Still under the lock, so that they go before anything posted from now on.
        for (auto& function : r.kept)
            backend->post(std::move(function));
        r.kept.clear();
    }
    return previous;
}

bool MainQueue::isMain() {
    const auto backend = currentBackend();
    return backend && backend->isMainThread();
}

void MainQueue::async(std::function<void()> function) {
    if (!function)
        return;
    auto& r = registry();
    std::shared_ptr<MainQueueBackend> backend;
    {
        std::lock_guard lock(r.mutex);
        backend = r.backend;
        if (!backend) {
            r.kept.push_back(std::move(function));
            return;
        }
    }
    backend->post(std::move(function));
}

void MainQueue::syncVoid(const std::function<void()>& function) {
    const auto backend = currentBackend();
    if (!backend)
        throw MainQueueUnavailable("no main loop is installed");
    if (backend->isMainThread()) {
        function();
        return;
    }
    // The promise lives in the posted function: if the loop drops the function unrun, the future sees a broken
    // promise instead of waiting forever.
    auto done = std::make_shared<std::promise<void>>();
    auto finished = done->get_future();
    backend->post([done, &function] {
        try {
            function();
            done->set_value();
        } catch (...) {
            done->set_exception(std::current_exception());
        }
    });
    done.reset();
    try {
        finished.get();
    } catch (const std::future_error&) {
        throw MainQueueUnavailable("the main loop went away before running the function");
    }
}

} // namespace platform

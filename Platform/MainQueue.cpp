#include "Platform/MainQueue.hpp"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <vector>

namespace platform {

namespace {

struct MainQueueRegistry {
    std::mutex mutex;
    std::shared_ptr<MainQueueBackend> backend;
    std::vector<std::function<void()>> kept; // posted while no backend was installed
};

MainQueueRegistry& mainQueueRegistry() {
    static auto* instance = new MainQueueRegistry; // never destroyed: workers may still post while the process exits
    return *instance;
}

std::shared_ptr<MainQueueBackend> currentBackend() {
    auto& r = mainQueueRegistry();
    std::lock_guard lock(r.mutex);
    return r.backend;
}

// One sync call waiting for the main loop. The main thread hands over what the function threw and keeps no
// reference to it, so the exception is released on the waiting thread.
struct SyncCall {
    enum class Outcome { pending, finished, abandoned };

    std::mutex mutex;
    std::condition_variable changed;
    Outcome outcome = Outcome::pending;
    std::exception_ptr error;

    void finish(Outcome result, std::exception_ptr thrown) {
        {
            std::lock_guard lock(mutex);
            if (outcome != Outcome::pending)
                return;
            outcome = result;
            error = std::move(thrown);
        }
        changed.notify_all();
    }
};

struct SyncTicket {
    explicit SyncTicket(std::shared_ptr<SyncCall> c)
        : call(std::move(c)) {}
    ~SyncTicket() { call->finish(SyncCall::Outcome::abandoned, nullptr); }
    SyncTicket(const SyncTicket&) = delete;
    SyncTicket& operator=(const SyncTicket&) = delete;
    const std::shared_ptr<SyncCall> call;
};

} // namespace

std::shared_ptr<MainQueueBackend> MainQueue::installBackend(std::shared_ptr<MainQueueBackend> backend) {
    auto& r = mainQueueRegistry();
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
    auto& r = mainQueueRegistry();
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
    const auto call = std::make_shared<SyncCall>();
    // The ticket lives in the posted function: a loop that drops the function unrun releases the waiter.
    auto ticket = std::make_shared<SyncTicket>(call);
    backend->post([ticket, &function] {
        std::exception_ptr error;
        try {
            function();
        } catch (...) {
            error = std::current_exception();
        }
        ticket->call->finish(SyncCall::Outcome::finished, std::move(error));
    });
    ticket.reset();
    std::unique_lock lock(call->mutex);
    call->changed.wait(lock, [&] { return call->outcome != SyncCall::Outcome::pending; });
    if (call->outcome == SyncCall::Outcome::abandoned)
        throw MainQueueUnavailable("the main loop went away before running the function");
    if (auto error = std::move(call->error)) {
        lock.unlock();
        std::rethrow_exception(std::move(error));
    }
}

} // namespace platform

#pragma once

#include "Platform/MainQueueBackend.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace platform {

/// Thrown by MainQueue::sync when no main loop can run the function (none installed, or it went away first).
class MainQueueUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The program's main queue: work handed to the thread that runs the event loop.
///
/// With no backend installed, async() keeps its functions and hands them, in order, to the next backend installed
/// (nothing runs in place and nothing is lost); isMain() is false; sync() from any thread throws
/// MainQueueUnavailable at once instead of waiting for a loop that may never come.
class MainQueue {
public:
    /// Makes `backend` the main loop (nullptr: none) and gives back the previous one. Functions kept while no
    /// backend was installed are posted to the new one first.
    static std::shared_ptr<MainQueueBackend> installBackend(std::shared_ptr<MainQueueBackend> backend);

    /// True on the main loop's thread.
    static bool isMain();

    /// Runs `function` on a later turn of the main loop; never in place, also when called on the main thread.
    static void async(std::function<void()> function);

    /// Runs `function` on the main thread and gives its result (or rethrows what it threw): in place when called
    /// on the main thread, else waits until the main loop has run it.
    template <class F> static auto sync(F&& function) -> std::invoke_result_t<F&> {
        using Result = std::invoke_result_t<F&>;
        if constexpr (std::is_void_v<Result>) {
            syncVoid(std::function<void()>(std::ref(function)));
        } else {
            std::optional<Result> result;
            syncVoid([&] { result.emplace(function()); });
            return std::move(*result);
        }
    }

private:
    static void syncVoid(const std::function<void()>& function);
};

} // namespace platform

/*
 * Spreads the indices of a loop over the calling thread and helper threads, which draw them from
 * one shared atomic counter.
 */
#include "Platform/ConcurrentLoop.hpp"

#include "Platform/UsableProcessors.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace platform {

std::size_t defaultLoopWidth() {
    return usableProcessors();
}

void parallelFor(std::size_t count, std::size_t width, const std::function<void(std::size_t)>& body) {
    if (count == 0)
        return;
    // Count 3 with width 8 gives 3: two helpers and the caller. The `threads - 1` below relies on
    // at least 1 here.
    const std::size_t threads = std::min(count, width == 0 ? defaultLoopWidth() : width);
    std::atomic<std::size_t> next{0};
    std::mutex errorMutex;
    std::exception_ptr firstError;
    const auto iterate = [&] {
        // fetch_add hands each index to one thread only. Relaxed order is enough, as join makes
        // the helpers' writes visible to the caller.
        for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < count;) {
            try {
                body(i);
            } catch (...) {
                std::lock_guard lock(errorMutex);
                if (!firstError)
                    firstError = std::current_exception();
            }
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(threads - 1);
    try {
        for (std::size_t t = 1; t < threads; ++t)
            helpers.emplace_back(iterate);
    } catch (const std::system_error&) {
        // Fewer threads than asked: the ones made (and this one) still visit every index.
    }
    iterate();
    // The helpers use this frame's locals by reference, so they must end before firstError is
    // read.
    for (auto& helper : helpers)
        helper.join();
    if (firstError)
        std::rethrow_exception(firstError);
}

} // namespace platform

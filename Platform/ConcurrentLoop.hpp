#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace platform {

/// The number of iterations a concurrent loop runs at once when the caller does not say: the processors this
/// process may run on.
std::size_t defaultLoopWidth();

/// Calls `body(i)` once for every i in [0, count), at most `width` calls at a time (0 means defaultLoopWidth()),
/// and returns when every call has returned. The calling thread takes part; the other calls run on threads made
/// for this loop, so an iteration may block (on a child process, on another loop) without starving anything.
/// Every iteration runs even when one throws; the first exception is then rethrown to the caller.
void parallelFor(std::size_t count, std::size_t width, const std::function<void(std::size_t)>& body);

/// Applies `transform` to every element concurrently (as parallelFor) and gives the results in the elements' order.
template <class T, class F>
auto parallelMap(const std::vector<T>& items, F&& transform, std::size_t width = 0)
    -> std::vector<std::invoke_result_t<F&, const T&>> {
    using Result = std::invoke_result_t<F&, const T&>;
    std::vector<std::optional<Result>> filled(items.size());
    parallelFor(items.size(), width, [&](std::size_t i) { filled[i].emplace(transform(items[i])); });
    std::vector<Result> results;
    results.reserve(filled.size());
    for (auto& slot : filled)
        results.push_back(std::move(*slot));
    return results;
}

} // namespace platform

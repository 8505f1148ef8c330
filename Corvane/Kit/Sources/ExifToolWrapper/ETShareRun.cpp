/*
 * Runs numbered shares in parallel and merges their progress into one fraction. The sizes given at
 * construction fix both the number of shares and their weights; report may be called from several
 * bodies at once, as a mutex guards the fractions.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETShareRun.hpp"

#include "Platform/ConcurrentLoop.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

// Members are initialised in the order the class declares them, and sizes_ must stay first because
// files_ and fractions_ are computed from it.
ETShareRun::ETShareRun(std::vector<std::size_t> sizes, std::function<void(double)> onProgress)
    : sizes_(std::move(sizes))
    , files_(static_cast<double>(std::accumulate(sizes_.begin(), sizes_.end(), std::size_t{0})))
    , onProgress_(std::move(onProgress))
    , fractions_(sizes_.size(), 0.0) {}

std::vector<std::exception_ptr> ETShareRun::run(std::size_t first, std::size_t last,
                                                const std::function<void(std::size_t)>& body) {
    last = std::min(last, sizes_.size());
    // An empty or reversed range gives zero instead of a wrapped unsigned difference.
    const std::size_t count = first < last ? last - first : 0;
    std::vector<std::exception_ptr> failures(count);
    platform::parallelFor(count, count, [&](std::size_t index) {
        try {
            body(first + index);
        } catch (...) {
            // Each share writes only its own slot, so no lock is needed; slot 0 belongs to share
            // `first`.
            failures[index] = std::current_exception();
        }
    });
    return failures;
}

void ETShareRun::report(std::size_t share, double fraction) {
    // The handler runs under the lock: a joint value computed later is never handed on before an earlier one.
    std::lock_guard lock(reporting_);
    // A share number out of range throws here, before anything is reported.
    fractions_.at(share) = std::max(fractions_.at(share), std::clamp(fraction, 0.0, 1.0));
    double done = 0;
    // Sizes 30 and 10 at fractions 0.5 and 1 make 15 + 10 of 40 files, a joint 0.625.
    for (std::size_t index = 0; index < sizes_.size(); ++index)
        done += static_cast<double>(sizes_[index]) * fractions_[index];
    if (onProgress_)
        onProgress_(files_ == 0 ? 1.0 : done / files_);
}

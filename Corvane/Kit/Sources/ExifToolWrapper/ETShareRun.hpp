#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

/// Runs the shares of a batch side by side, one thread each (the calling thread runs one of them), and makes one
/// progress of theirs: each share's fraction weighted by its size. Reports are handed on one at a time, so the
/// joint progress never goes back.
class ETShareRun {
public:
    /// `sizes`: the number of files of each share; `onProgress` is given the joint fraction, 0 to 1.
    ETShareRun(std::vector<std::size_t> sizes, std::function<void(double)> onProgress);

    /// Calls `body(share)` for the shares from `first` to before `last` at once and returns when all have returned,
    /// with the failure of each of them (null for one that succeeded).
    std::vector<std::exception_ptr> run(std::size_t first, std::size_t last,
                                        const std::function<void(std::size_t)>& body);

    /// Records the fraction of one share done (a smaller one than before is ignored) and reports the joint progress.
    void report(std::size_t share, double fraction);

private:
    const std::vector<std::size_t> sizes_;
    const double files_;
    const std::function<void(double)> onProgress_;
    std::mutex reporting_;
    std::vector<double> fractions_;
};

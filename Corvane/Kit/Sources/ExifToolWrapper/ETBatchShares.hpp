#pragma once

#include <cstddef>
#include <utility>
#include <vector>

/// How a batch of files is spread over tool processes run at once: K = min(the cores this process may use, 4,
/// ⌈files / 64⌉) consecutive shares, so that a small batch keeps one process and its start-up.
class ETBatchShares {
public:
    static constexpr std::size_t maximumProcesses = 4;
    static constexpr std::size_t filesPerProcess = 64;

    ETBatchShares() = delete;

    /// The number of processes for a batch of `files` files: at least 1, never more than the files.
    static std::size_t processCount(std::size_t files);

    /// The [begin, end) of `count` consecutive shares of `items` items, their sizes differing by one at most.
    static std::vector<std::pair<std::size_t, std::size_t>> split(std::size_t items, std::size_t count);

    /// Gives every batch this number of processes (no more than its files; 0: the rule's) while it lives, then puts
    /// the previous count back.
    class FixedCount {
    public:
        explicit FixedCount(std::size_t processes);
        ~FixedCount();
        FixedCount(const FixedCount&) = delete;
        FixedCount& operator=(const FixedCount&) = delete;

    private:
        std::size_t previous_;
    };
};

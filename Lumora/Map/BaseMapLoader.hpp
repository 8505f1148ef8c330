#pragma once

#include "Lumora/Map/BaseMap.hpp"
#include "Platform/OperationQueue.hpp"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

/// The program's base map, read once on a thread of its own from the installed data folder, starting with the first
/// call of `shared()`.
class BaseMapLoader {
public:
    static BaseMapLoader& shared();

    /// The map once it is read; none before.
    std::shared_ptr<const BaseMap> baseMap() const;
    /// Runs `function` on the main queue once the map is read (on a later turn when it already is).
    void whenLoaded(std::function<void()> function);
    /// Waits until the map is read (tests and benchmarks).
    std::shared_ptr<const BaseMap> wait();

private:
    BaseMapLoader();

    mutable std::mutex lock_;
    std::shared_ptr<const BaseMap> map_;
    std::vector<std::function<void()>> waiting_;
    std::condition_variable loaded_;
    platform::OperationQueue queue_{1, "Base map"};
};

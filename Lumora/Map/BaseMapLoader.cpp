/*
 * Passes one map from the reading thread to its callers. lock_ guards map_ and waiting_; map_
 * changes from null to its final value once, and the map is not altered after that, so holders of
 * the pointer read it without the lock.
 */
#include "Lumora/Map/BaseMapLoader.hpp"

#include "Platform/MainQueue.hpp"

#include <QCoreApplication>
#include <QtDebug>

BaseMapLoader& BaseMapLoader::shared() {
    static BaseMapLoader loader;
    return loader;
}

BaseMapLoader::BaseMapLoader() {
    // The reading uses Qt's image readers: the application object waits for it before it goes. A reading the
    // program's end dropped before it began leaves nothing to wait for.
    qAddPostRoutine([] { BaseMapLoader::shared().queue_.waitUntilAllOperationsAreFinished(); });
    queue_.addOperation([this] {
        auto map = std::make_shared<BaseMap>();
        if (const auto folder = BaseMap::dataFolder()) {
            *map = BaseMap::load(*folder);
        } else {
            // An empty map is still published, so wait() returns and the callbacks run.
            map->errors.push_back("no marble/data folder below $XDG_DATA_DIRS");
            qWarning("Base map: no marble/data folder below $XDG_DATA_DIRS; install marble-qt-data");
        }
        std::vector<std::function<void()>> waiting;
        {
            // Setting the map and taking the list under one lock means that a concurrent
            // whenLoaded either gets into the list in time or sees the map; no callback is lost.
            std::lock_guard guard(lock_);
            map_ = std::move(map);
            waiting.swap(waiting_);
        }
        loaded_.notify_all();
        for (auto& function : waiting)
            platform::MainQueue::async(std::move(function));
    });
}

std::shared_ptr<const BaseMap> BaseMapLoader::baseMap() const {
    std::lock_guard guard(lock_);
    return map_;
}

void BaseMapLoader::whenLoaded(std::function<void()> function) {
    {
        std::lock_guard guard(lock_);
        if (!map_) {
            waiting_.push_back(std::move(function));
            return;
        }
    }
    platform::MainQueue::async(std::move(function));
}

std::shared_ptr<const BaseMap> BaseMapLoader::wait() {
    std::unique_lock guard(lock_);
    loaded_.wait(guard, [this] { return map_ != nullptr; });
    return map_;
}

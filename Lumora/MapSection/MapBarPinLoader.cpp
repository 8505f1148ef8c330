#include "Lumora/MapSection/MapBarPinLoader.hpp"

#include "Platform/MainQueue.hpp"
#include "Platform/OperationQueue.hpp"

MapBarPinLoader::MapBarPinLoader()
    : queue_(std::make_shared<platform::OperationQueue>(1, "Lumora.MapBarPins"))
    , token_(std::make_shared<bool>(true)) {}

MapBarPinLoader::~MapBarPinLoader() {
    queue_->cancelAllOperations();
}

void MapBarPinLoader::load(Work work, Completion completion) {
    queue_->cancelAllOperations();
    // The running request holds the queue: the last one to let go ends it, on the queue's thread when that is the
    // request, so the main thread never waits for one.
    queue_->addOperation([queue = queue_, token = std::weak_ptr<bool>(token_), work = std::move(work),
                          completion = std::move(completion)]() mutable {
        auto pins = work();
        platform::MainQueue::async(
            [token = std::move(token), completion = std::move(completion), pins = std::move(pins)]() mutable {
                if (!token.expired())
                    completion(std::move(pins));
            });
    });
}

void MapBarPinLoader::load(std::vector<MapBarPins::File> files, bool displaysOtherItems, Completion completion) {
    load([files = std::move(files), displaysOtherItems] { return MapBarPins::make(files, displaysOtherItems); },
         std::move(completion));
}

std::size_t MapBarPinLoader::operationCount() const {
    return queue_->operationCount();
}

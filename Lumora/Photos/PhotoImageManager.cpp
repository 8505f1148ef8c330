/*
 * Answers picture requests from a cache limited in bytes or through loads on a source, where
 * requests and caching calls with the same key share one load. An open request waits in one of two
 * maps: answers_ when its result is known already, pending_ when a load will bring it. loads_ lets
 * later calls join a running load. The maps have no lock: completions of the source go through the
 * main queue before they touch them, and callers have to be on the main thread as well.
 */
#include "Lumora/Photos/PhotoImageManager.hpp"

#include "Platform/MainQueue.hpp"

#include <limits>
#include <utility>

// Owned jointly by loads_ and by the pending_ entries of its requests. Once neither holds it, a
// picture that still arrives finds no load and is dropped.
struct PhotoImageManager::Load {
    Key key;
    // The value of sourceGeneration_ at the start. After setSource it no longer matches, which
    // keeps a picture of the old source out of the cache.
    std::uint64_t generation = 0;
    // Shared with the source, which reads it on its own threads, hence atomic and able to outlive
    // the load.
    std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);
    /// The requests waiting for it, in the order made.
    std::map<RequestID, ResultHandler> waiters;
    /// Whether the picture is wanted for the cache.
    bool caching = false;
};

PhotoImageManager::PhotoImageManager(std::shared_ptr<PhotoImageSource> source, Limits limits)
    : source_(std::move(source))
    , limits_(limits)
    , alive_(std::make_shared<std::atomic<bool>>(true)) {}

PhotoImageManager::~PhotoImageManager() {
    *alive_ = false;
    for (const auto& [key, load] : loads_)
        *load->cancelled = true;
}

// Requests already waiting are still answered by the old source, since pending_ keeps their loads.
// Loads wanted for the cache alone lose their last owner here.
std::shared_ptr<PhotoImageSource> PhotoImageManager::setSource(std::shared_ptr<PhotoImageSource> source) {
    ++sourceGeneration_;
    cache_.clear();
    recency_.clear();
    cachedBytes_ = 0;
    // Later requests start their own loads on the new source.
    for (const auto& [key, load] : loads_)
        load->caching = false;
    loads_.clear();
    return std::exchange(source_, std::move(source));
}

// Two calls share a picture only when all of these agree. The content version makes an edited
// asset miss its old picture, and the options keep a fast image from being given to an exact
// request of the same size.
PhotoImageManager::Key PhotoImageManager::key(const platform::PhotoAsset& asset, QSize targetSize,
                                              PhotoImageContentMode contentMode,
                                              const PhotoImageRequestOptions& options) {
    return {asset.localIdentifier,
            asset.contentVersion,
            targetSize.width(),
            targetSize.height(),
            static_cast<int>(contentMode),
            static_cast<int>(options.deliveryMode),
            static_cast<int>(options.resizeMode),
            options.isNetworkAccessAllowed};
}

PhotoImageManager::RequestID PhotoImageManager::nextRequestID() {
    // After the largest number counting resumes at 1, so numbers still in use have to be skipped.
    do {
        lastRequestID_ = lastRequestID_ == std::numeric_limits<RequestID>::max() ? 1 : lastRequestID_ + 1;
    } while (pending_.contains(lastRequestID_) || answers_.contains(lastRequestID_));
    return lastRequestID_;
}

PhotoImageManager::RequestID PhotoImageManager::requestImage(const std::shared_ptr<const platform::PhotoAsset>& asset,
                                                             QSize targetSize, PhotoImageContentMode contentMode,
                                                             const PhotoImageRequestOptions& options,
                                                             ResultHandler handler) {
    const RequestID request = nextRequestID();
    if (!asset || !source_) {
        answerLater(request, std::move(handler), QImage());
        return request;
    }
    const Key wanted = key(*asset, targetSize, contentMode, options);
    if (const QImage* image = kept(wanted)) {
        answerLater(request, std::move(handler), *image);
        return request;
    }
    auto found = loads_.find(wanted);
    const std::shared_ptr<Load> load =
        found != loads_.end() ? found->second : startLoad(wanted, asset, targetSize, contentMode, options);
    load->waiters.emplace(request, std::move(handler));
    pending_.emplace(request, load);
    return request;
}

// The handler runs from the main queue and not inside requestImage, so the caller has the
// request's number before the answer comes and can still cancel it.
void PhotoImageManager::answerLater(RequestID request, ResultHandler handler, QImage image) {
    answers_.emplace(request, std::pair(std::move(handler), std::move(image)));
    platform::MainQueue::async([this, alive = alive_, request] {
        if (!*alive)
            return;
        const auto found = answers_.find(request);
        if (found == answers_.end())
            return;
        // Taken out of the map before the call, because the handler may itself make or cancel
        // requests and so change answers_.
        auto [waiting, answer] = std::move(found->second);
        answers_.erase(found);
        if (waiting)
            waiting(std::move(answer));
    });
}

void PhotoImageManager::cancelImageRequest(RequestID request) {
    if (answers_.erase(request))
        return;
    const auto found = pending_.find(request);
    if (found == pending_.end())
        return;
    // A copy, since erasing the pending_ entry may drop the last other reference to the load.
    const std::shared_ptr<Load> load = found->second;
    pending_.erase(found);
    load->waiters.erase(request);
    releaseLoad(load);
}

std::shared_ptr<PhotoImageManager::Load>
PhotoImageManager::startLoad(const Key& wanted, const std::shared_ptr<const platform::PhotoAsset>& asset,
                             QSize targetSize, PhotoImageContentMode contentMode,
                             const PhotoImageRequestOptions& options) {
    auto load = std::make_shared<Load>();
    load->key = wanted;
    load->generation = sourceGeneration_;
    // Registered before the source is asked, so the next call with this key joins this load.
    loads_.emplace(wanted, load);
    std::weak_ptr<Load> weakLoad = load;
    source_->requestImage({asset, targetSize, contentMode, options}, load->cancelled,
                          [this, alive = alive_, weakLoad](QImage image) {
                              // The source may complete on any thread, so here the captures are
                              // only passed on. `this` is used after the hop to the main thread,
                              // once `alive` shows that the manager still exists.
                              platform::MainQueue::async([this, alive, weakLoad, image = std::move(image)] {
                                  if (!*alive)
                                      return;
                                  if (const auto made = weakLoad.lock())
                                      finishLoad(made, image);
                              });
                          });
    return load;
}

void PhotoImageManager::finishLoad(const std::shared_ptr<Load>& load, const QImage& image) {
    // The pointers are compared because a newer load may have taken the key since this one was
    // released or the source was changed.
    if (const auto found = loads_.find(load->key); found != loads_.end() && found->second == load)
        loads_.erase(found);
    if (*load->cancelled)
        return;
    // A picture is kept whether or not caching was asked for. A null one is not, so a later
    // request tries the file again.
    if (load->generation == sourceGeneration_ && !image.isNull())
        keep(load->key, image);
    // Moved out first, so handlers that cancel other requests of this load do not change the map
    // being walked. Such a request is gone from pending_ and is skipped below.
    const auto waiters = std::exchange(load->waiters, {});
    for (const auto& [request, handler] : waiters) {
        // A handler may cancel a request that waits on the same picture.
        const auto found = pending_.find(request);
        if (found == pending_.end())
            continue;
        pending_.erase(found);
        if (handler)
            handler(image);
    }
}

// Cancels the load once no request waits for it and no caching wants it. Called after either of
// the two has been withdrawn.
void PhotoImageManager::releaseLoad(const std::shared_ptr<Load>& load) {
    if (!load->waiters.empty() || load->caching)
        return;
    *load->cancelled = true;
    if (const auto found = loads_.find(load->key); found != loads_.end() && found->second == load)
        loads_.erase(found);
}

void PhotoImageManager::startCachingImages(const Assets& assets, QSize targetSize, PhotoImageContentMode contentMode,
                                           const PhotoImageRequestOptions& options) {
    if (!source_)
        return;
    for (const auto& asset : assets) {
        if (!asset)
            continue;
        const Key wanted = key(*asset, targetSize, contentMode, options);
        // The lookup also marks the picture as recently used, so prefetching again protects it
        // from being dropped.
        if (kept(wanted))
            continue;
        const auto found = loads_.find(wanted);
        const auto load =
            found != loads_.end() ? found->second : startLoad(wanted, asset, targetSize, contentMode, options);
        // A flag and not a count: one stopCachingImages undoes any number of starts for the same
        // key.
        load->caching = true;
    }
}

void PhotoImageManager::stopCachingImages(const Assets& assets, QSize targetSize, PhotoImageContentMode contentMode,
                                          const PhotoImageRequestOptions& options) {
    for (const auto& asset : assets) {
        if (!asset)
            continue;
        const Key wanted = key(*asset, targetSize, contentMode, options);
        forget(wanted);
        if (const auto found = loads_.find(wanted); found != loads_.end()) {
            // Held by a copy, as releaseLoad may erase the map entry it came from. A load that
            // requests still wait for goes on, and its picture is cached when it arrives.
            const auto load = found->second;
            load->caching = false;
            releaseLoad(load);
        }
    }
}

void PhotoImageManager::stopCachingImagesForAllAssets() {
    cache_.clear();
    recency_.clear();
    cachedBytes_ = 0;
    // Collected first, because releaseLoad erases from loads_ and would disturb a loop over it.
    std::vector<std::shared_ptr<Load>> loads;
    for (const auto& [key, load] : loads_)
        loads.push_back(load);
    for (const auto& load : loads) {
        load->caching = false;
        releaseLoad(load);
    }
}

const QImage* PhotoImageManager::kept(const Key& wanted) {
    const auto found = cache_.find(wanted);
    if (found == cache_.end())
        return nullptr;
    // Moves the entry to the front of the recency list; splice leaves the stored iterator valid.
    // The returned pointer holds until the entry is removed, so callers copy the image at once.
    recency_.splice(recency_.begin(), recency_, found->second.recency);
    return &found->second.image;
}

void PhotoImageManager::keep(const Key& wanted, QImage image) {
    const auto bytes = static_cast<std::size_t>(image.sizeInBytes());
    // A picture larger than the whole limit would push out everything else and still not fit.
    if (bytes > limits_.maxBytes)
        return;
    // Removes an earlier picture under the key, so that its bytes are not counted twice and
    // emplace does not find the key taken.
    forget(wanted);
    recency_.push_front(wanted);
    cache_.emplace(wanted, Kept{std::move(image), recency_.begin()});
    cachedBytes_ += bytes;
    // Drops the least recently used first. With a limit of 100, 90 in use and 30 added, the total
    // of 120 shrinks from the back until it is at most 100; the new picture is at the front and
    // stays. The key is copied because forget erases the list node holding it.
    while (cachedBytes_ > limits_.maxBytes && !recency_.empty())
        forget(Key(recency_.back()));
}

// The one place where a single picture leaves the cache; byte count, recency list and map have to
// change together.
void PhotoImageManager::forget(const Key& wanted) {
    const auto found = cache_.find(wanted);
    if (found == cache_.end())
        return;
    cachedBytes_ -= static_cast<std::size_t>(found->second.image.sizeInBytes());
    recency_.erase(found->second.recency);
    cache_.erase(found);
}

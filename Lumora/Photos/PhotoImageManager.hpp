#pragma once

#include "Lumora/Photos/PhotoImageRequestOptions.hpp"
#include "Lumora/Photos/PhotoImageSource.hpp"

#include "Platform/PhotoAsset.hpp"

#include <QImage>
#include <QSize>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

/// How much a PhotoImageManager keeps: pictures of at most `maxBytes` in all.
struct PhotoImageManagerLimits {
    std::size_t maxBytes = std::size_t{64} << 20;
};

/// The caching image manager of the photo library: asynchronous requests for an item's picture at a target size,
/// each with a 32-bit identifier that cancels it, answered on the main thread (never in place); pictures made are
/// kept, least recently used first out beyond the limit, and `startCachingImages` makes them ahead of their
/// requests. Requests for one picture that is being made share its making. Main thread only; the source makes
/// pictures on threads of its own.
class PhotoImageManager {
public:
    using RequestID = std::int32_t;
    /// The picture, a null image when there is none; on the main thread.
    using ResultHandler = std::function<void(QImage)>;
    using Assets = std::vector<std::shared_ptr<const platform::PhotoAsset>>;
    using Limits = PhotoImageManagerLimits;

    explicit PhotoImageManager(std::shared_ptr<PhotoImageSource> source, Limits limits = {});
    ~PhotoImageManager();
    PhotoImageManager(const PhotoImageManager&) = delete;
    PhotoImageManager& operator=(const PhotoImageManager&) = delete;

    /// Makes `source` the one pictures come from and gives back the previous one; kept pictures are dropped, and
    /// pictures still being made by the previous one reach their requests.
    std::shared_ptr<PhotoImageSource> setSource(std::shared_ptr<PhotoImageSource> source);

    /// Asks for the item's picture; the handler runs once, later, unless the request is cancelled first.
    RequestID requestImage(const std::shared_ptr<const platform::PhotoAsset>& asset, QSize targetSize,
                           PhotoImageContentMode contentMode, const PhotoImageRequestOptions& options,
                           ResultHandler handler);
    /// The request's handler will not run; nothing for a request already answered or unknown.
    void cancelImageRequest(RequestID request);

    /// Makes and keeps the pictures of the items for requests of these parameters.
    void startCachingImages(const Assets& assets, QSize targetSize, PhotoImageContentMode contentMode,
                            const PhotoImageRequestOptions& options);
    /// Forgets those pictures and stops making those not made yet.
    void stopCachingImages(const Assets& assets, QSize targetSize, PhotoImageContentMode contentMode,
                           const PhotoImageRequestOptions& options);
    void stopCachingImagesForAllAssets();

    /// Pictures kept, and their bytes.
    std::size_t cachedCount() const { return cache_.size(); }
    std::size_t cachedBytes() const { return cachedBytes_; }
    /// Pictures being made.
    std::size_t loadCount() const { return loads_.size(); }

private:
    /// What a picture is: the item and its content, the size, the mode and the options.
    using Key = std::tuple<std::string, std::string, int, int, int, int, int, bool>;
    struct Load;
    struct Kept {
        QImage image;
        std::list<Key>::iterator recency;
    };

    static Key key(const platform::PhotoAsset& asset, QSize targetSize, PhotoImageContentMode contentMode,
                   const PhotoImageRequestOptions& options);
    RequestID nextRequestID();
    std::shared_ptr<Load> startLoad(const Key& key, const std::shared_ptr<const platform::PhotoAsset>& asset,
                                    QSize targetSize, PhotoImageContentMode contentMode,
                                    const PhotoImageRequestOptions& options);
    void finishLoad(const std::shared_ptr<Load>& load, const QImage& image);
    /// Answers the request on a later turn of the main loop, unless it is cancelled first.
    void answerLater(RequestID request, ResultHandler handler, QImage image);
    /// Withdraws the load when nothing waits for it any more.
    void releaseLoad(const std::shared_ptr<Load>& load);
    const QImage* kept(const Key& key);
    void keep(const Key& key, QImage image);
    void forget(const Key& key);

    std::shared_ptr<PhotoImageSource> source_;
    Limits limits_;
    std::shared_ptr<std::atomic<bool>> alive_;
    RequestID lastRequestID_ = 0;
    std::map<Key, std::shared_ptr<Load>> loads_;
    /// The request each waiting handler belongs to, and the load it waits on.
    std::unordered_map<RequestID, std::shared_ptr<Load>> pending_;
    /// Requests answered without a load (kept pictures, no item), until their turn comes.
    std::unordered_map<RequestID, std::pair<ResultHandler, QImage>> answers_;
    /// Counts the sources set, so that a picture of a previous one is not kept.
    std::uint64_t sourceGeneration_ = 0;
    std::map<Key, Kept> cache_;
    /// Kept pictures, most recently used first.
    std::list<Key> recency_;
    std::size_t cachedBytes_ = 0;
};

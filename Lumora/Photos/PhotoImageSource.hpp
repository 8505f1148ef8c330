#pragma once

#include "Lumora/Photos/PhotoImageRequestOptions.hpp"

#include "Platform/PhotoAsset.hpp"

#include <QImage>
#include <QSize>

#include <atomic>
#include <functional>
#include <memory>

/// What makes the pictures a PhotoImageManager hands out. The manager asks it on the main thread; it answers once,
/// on any thread, later (never in place).
class PhotoImageSource {
public:
    struct Request {
        std::shared_ptr<const platform::PhotoAsset> asset;
        QSize targetSize;
        PhotoImageContentMode contentMode = PhotoImageContentMode::aspectFill;
        PhotoImageRequestOptions options;
    };
    /// The picture; a null image when there is none.
    using Completion = std::function<void(QImage)>;

    virtual ~PhotoImageSource() = default;

    /// Starts making the picture. `cancelled` turns true when nobody wants it any more: the source may then skip
    /// its work, and must still call `completion` (with any image).
    virtual void requestImage(const Request& request, std::shared_ptr<const std::atomic<bool>> cancelled,
                              Completion completion) = 0;
};

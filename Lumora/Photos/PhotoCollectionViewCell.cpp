/*
 * Loads one asset's picture in two steps, a small fast one and then a sharp one sized to the cell,
 * and tells its owner through `didChange_` when there is something new to draw. Setting an asset
 * drops the old requests and images and asks for the small picture, whose arrival starts the sharp
 * request. A layout that outgrows the sharp picture asks for a larger one. Results are accepted
 * only while the cell lives and still shows the asset they were requested for.
 */
#include "Lumora/Photos/PhotoCollectionViewCell.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

PhotoCollectionViewCell::PhotoCollectionViewCell(std::shared_ptr<PhotoImageManager> manager,
                                                 std::function<void(bool animated)> didChange)
    : manager_(std::move(manager))
    , didChange_(std::move(didChange))
    , self_(std::make_shared<PhotoCollectionViewCell*>(this)) {}

// The request handlers hold copies of `self_`, not the cell, so clearing the shared pointer first
// makes any handler that still runs return without touching a destroyed object.
PhotoCollectionViewCell::~PhotoCollectionViewCell() {
    *self_ = nullptr;
    cancel(highQualityImageRequestID_);
    cancel(lowQualityImageRequestID_);
}

bool PhotoCollectionViewCell::isSameAsset(const std::shared_ptr<const platform::PhotoAsset>& left,
                                          const std::shared_ptr<const platform::PhotoAsset>& right) {
    if (!left || !right)
        return !left && !right;
    return left == right || left->hasSameProperties(*right);
}

void PhotoCollectionViewCell::cancel(std::optional<PhotoImageManager::RequestID>& request) {
    // The identifier is emptied as it is read, so a second cancel does nothing.
    if (request)
        manager_->cancelImageRequest(*std::exchange(request, std::nullopt));
}

void PhotoCollectionViewCell::setRepresentedObject(std::shared_ptr<const platform::PhotoAsset> asset) {
    // An equal asset keeps its images and running requests, so setting it again causes no reload.
    if (isSameAsset(asset, asset_))
        return;
    cancel(highQualityImageRequestID_);
    cancel(lowQualityImageRequestID_);
    asset_ = std::move(asset);
    lowQualityImage_.reset();
    highQualityImage_.reset();
    fadingFrom_.reset();
    if (didChange_)
        didChange_(false);
    requestLowQualityImage();
}

void PhotoCollectionViewCell::requestLowQualityImage() {
    if (!asset_)
        return;
    lowQualityImageRequestID_ =
        manager_->requestImage(asset_, QSize(lowQualitySide, lowQualitySide), PhotoImageContentMode::aspectFill,
                               PhotoImageRequestOptions::fast(), [self = self_, requested = asset_](QImage image) {
                                   PhotoCollectionViewCell* cell = *self;
                                   if (!cell || !isSameAsset(cell->asset_, requested))
                                       return;
                                   cell->lowQualityImage_ =
                                       image.isNull() ? std::nullopt : std::optional(std::move(image));
                                   if (cell->didChange_)
                                       cell->didChange_(false);
                                   // Asked for even when the small picture came back null, so a
                                   // failed preview does not stop the sharp one.
                                   cell->requestHighQualityImage();
                               });
}

void PhotoCollectionViewCell::requestHighQualityImage() {
    if (!asset_)
        return;
    // The margin lets the cell grow a little before the picture is too small. The request is
    // square, on the longer side, rounded up to whole pixels.
    const double side = std::max(bounds_.width(), bounds_.height()) + highQualityMargin;
    const int pixels = static_cast<int>(std::ceil(side));
    highQualityImageRequestID_ = manager_->requestImage(
        asset_, QSize(pixels, pixels), PhotoImageContentMode::aspectFill, PhotoImageRequestOptions::highQuality(),
        [self = self_, requested = asset_, side](QImage image) {
            PhotoCollectionViewCell* cell = *self;
            if (!cell || !isSameAsset(cell->asset_, requested))
                return;
            // Taken before the new image is stored, since this is what the fade starts from: the
            // previous sharp picture if there is one, otherwise the small one. A repeated picture
            // leaves a running fade and its start time alone.
            const auto before = cell->displayedImage();
            // Two requests sharing one picture bring it twice: the second changes nothing.
            const bool again = before && !image.isNull() && before->cacheKey() == image.cacheKey();
            cell->highQualityImage_ = image.isNull() ? std::nullopt : std::optional(std::move(image));
            // Recorded for a null result too, so a failed request is not repeated by `layout()`
            // until the bounds exceed this side.
            cell->highQualityWidth_ = side;
            if (!again) {
                cell->fadingFrom_ = cell->highQualityImage_ ? before : std::nullopt;
                cell->fadeStart_ = Clock::now();
            }
            if (cell->didChange_)
                cell->didChange_(true);
        });
}

void PhotoCollectionViewCell::layout(QSizeF bounds) {
    bounds_ = bounds;
    refreshHighQualityImageIfNeeded();
}

void PhotoCollectionViewCell::refreshHighQualityImageIfNeeded() {
    // Only growth past the recorded side leads to a new request; a shrinking cell keeps its
    // picture. Until a first result is recorded the side counts as 0, so any layout with a
    // non-empty size restarts the request.
    if (std::max(bounds_.width(), bounds_.height()) <= highQualityWidth_.value_or(0))
        return;
    cancel(highQualityImageRequestID_);
    requestHighQualityImage();
}

std::optional<QImage> PhotoCollectionViewCell::displayedImage() const {
    return highQualityImage_ ? highQualityImage_ : lowQualityImage_;
}

std::optional<std::pair<QImage, double>> PhotoCollectionViewCell::fade(Clock::time_point now) const {
    if (!fadingFrom_ || !highQualityImage_)
        return std::nullopt;
    // Runs from 0 to 1 over `fadeDuration`, so halfway through it the result is the old image with
    // 0.5. From 1 on there is no fade, and a `now` before the start counts as 0.
    const double progress = std::chrono::duration<double>(now - fadeStart_) / fadeDuration;
    if (progress >= 1)
        return std::nullopt;
    return std::pair(*fadingFrom_, std::max(0.0, progress));
}

#pragma once

#include "Lumora/Photos/PhotoImageManager.hpp"

#include "Platform/PhotoAsset.hpp"

#include <QImage>
#include <QSizeF>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

/// One item of the photo grid as shown, reused for another asset as the grid scrolls: the asset, a fast small
/// image, then one of the item's side plus 100 that replaces it, and the requests that bring them. A result for an
/// asset the cell no longer shows is dropped. Main thread only.
class PhotoCollectionViewCell {
public:
    /// The side of the fast image.
    static constexpr int lowQualitySide = 50;
    /// How much larger than the item the sharp image is asked for.
    static constexpr double highQualityMargin = 100;
    /// How long the sharp image takes to fade in over the image shown before.
    static constexpr std::chrono::milliseconds fadeDuration{250};
    using Clock = std::chrono::steady_clock;

    /// Requests go to `manager`; `didChange` runs when the image to show changed (`animated`: let it fade in).
    PhotoCollectionViewCell(std::shared_ptr<PhotoImageManager> manager, std::function<void(bool animated)> didChange);
    ~PhotoCollectionViewCell();
    PhotoCollectionViewCell(const PhotoCollectionViewCell&) = delete;
    PhotoCollectionViewCell& operator=(const PhotoCollectionViewCell&) = delete;

    /// Shows another asset (none: nothing): cancels the pending requests, drops both images and asks for the
    /// fast image. Nothing happens for the asset already shown.
    void setRepresentedObject(std::shared_ptr<const platform::PhotoAsset> asset);
    /// Back to showing nothing, for reuse.
    void prepareForReuse() { setRepresentedObject(nullptr); }

    /// The item's view got `bounds`: asks for a sharper image when its larger side exceeds the side of the last
    /// one received.
    void layout(QSizeF bounds);

    void requestLowQualityImage();
    void requestHighQualityImage();
    void refreshHighQualityImageIfNeeded();

    const std::shared_ptr<const platform::PhotoAsset>& asset() const { return asset_; }
    const std::optional<QImage>& lowQualityImage() const { return lowQualityImage_; }
    const std::optional<QImage>& highQualityImage() const { return highQualityImage_; }
    /// The side asked for in the last high-quality request answered.
    std::optional<double> highQualityWidth() const { return highQualityWidth_; }
    /// The last requests; cleared only when they are cancelled.
    std::optional<PhotoImageManager::RequestID> lowQualityImageRequestID() const { return lowQualityImageRequestID_; }
    std::optional<PhotoImageManager::RequestID> highQualityImageRequestID() const { return highQualityImageRequestID_; }
    QSizeF bounds() const { return bounds_; }

    /// The high-quality image when there is one, else the fast one; none without either.
    std::optional<QImage> displayedImage() const;
    /// While the sharp image fades in at `now`: the image it replaces and how far the fade is (0 to 1); none
    /// otherwise.
    std::optional<std::pair<QImage, double>> fade(Clock::time_point now) const;

    /// Whether two snapshots stand for the same showing: one item, unchanged.
    static bool isSameAsset(const std::shared_ptr<const platform::PhotoAsset>& left,
                            const std::shared_ptr<const platform::PhotoAsset>& right);

private:
    void cancel(std::optional<PhotoImageManager::RequestID>& request);

    std::shared_ptr<PhotoImageManager> manager_;
    std::function<void(bool animated)> didChange_;
    /// Told to the handlers of requests, which may outlive the cell.
    std::shared_ptr<PhotoCollectionViewCell*> self_;
    std::shared_ptr<const platform::PhotoAsset> asset_;
    std::optional<QImage> lowQualityImage_;
    std::optional<QImage> highQualityImage_;
    std::optional<double> highQualityWidth_;
    std::optional<PhotoImageManager::RequestID> lowQualityImageRequestID_;
    std::optional<PhotoImageManager::RequestID> highQualityImageRequestID_;
    QSizeF bounds_{0, 0};
    /// The image the sharp one replaced, and when.
    std::optional<QImage> fadingFrom_;
    Clock::time_point fadeStart_;
};

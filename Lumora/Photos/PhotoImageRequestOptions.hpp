#pragma once

/// How an item's picture fills the target size: fitted inside it, or covering it (cut at its edges).
enum class PhotoImageContentMode { aspectFit = 0, aspectFill = 1 };

/// How a picture of a photo library item is asked for (always answered asynchronously).
struct PhotoImageRequestOptions {
    /// Fast: whatever comes quickest (a cached or reduced picture); high quality: one picture of the asked size.
    enum class DeliveryMode { opportunistic = 0, highQualityFormat = 1, fastFormat = 2 };
    /// Fast: about the target size; exact: scaled to exactly the target size (as the content mode places it).
    enum class ResizeMode { none = 0, fast = 1, exact = 2 };

    DeliveryMode deliveryMode = DeliveryMode::opportunistic;
    ResizeMode resizeMode = ResizeMode::none;
    bool isSynchronous = false;
    bool isNetworkAccessAllowed = false;

    /// Fast format, fast resize, asynchronous, network allowed.
    static PhotoImageRequestOptions fast() { return {DeliveryMode::fastFormat, ResizeMode::fast, false, true}; }
    /// High-quality format, exact resize, asynchronous, network allowed.
    static PhotoImageRequestOptions highQuality() {
        return {DeliveryMode::highQualityFormat, ResizeMode::exact, false, true};
    }

    bool operator==(const PhotoImageRequestOptions&) const = default;
};

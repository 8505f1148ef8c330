#pragma once

#include "Develin/PixelSize.hpp"
#include "Develin/RGBBitmap.hpp"

#include <libraw/libraw_types.h>

#include <optional>
#include <string_view>

/// Turns the bytes of a raw camera file into pictures through LibRaw: the developed image, reduced previews,
/// the embedded thumbnail and the displayed size. Only class methods; no state survives a call, any thread may call.
/// Every method taking `data` expects the whole file as read from disk; it returns nothing for what LibRaw refuses.
class LibRawUtility {
public:
    LibRawUtility() = delete;

    /// The fully developed image at full size.
    static std::optional<RGBBitmap> imageFromData(std::string_view data);
    /// The image developed at half size, then sampled at every skip-th pixel of every skip-th row (0 and 1: all).
    static std::optional<RGBBitmap> previewImageFromData(std::string_view data, unsigned skip);
    /// Half, a quarter and an eighth of the full width and height.
    static std::optional<RGBBitmap> preview2FromData(std::string_view data);
    static std::optional<RGBBitmap> preview4FromData(std::string_view data);
    static std::optional<RGBBitmap> preview8FromData(std::string_view data);
    /// The thumbnail stored in the file; a JPEG one is decoded at full size with its own orientation applied.
    static std::optional<RGBBitmap> embeddedThumbFromData(std::string_view data);
    /// The thumbnail stored in the file turned as the developed image is (by the file's orientation), for a file
    /// whose development fails; nothing when it has none.
    static std::optional<RGBBitmap> embeddedPreviewFromData(std::string_view data);
    /// The size of the developed image as displayed (turned by the file's orientation), without unpacking anything;
    /// a zero size when LibRaw cannot open the file.
    static PixelSize imageDimensionFromData(std::string_view data);

    /// The pixels of a processed image of LibRaw's (1 or 3 samples of 8 or 16 bits), as 8-bit RGB; nothing when
    /// the image is not a bitmap of that kind or its byte count is too small for its size.
    static std::optional<RGBBitmap> createImageFromLibRawImage(const libraw_processed_image_t& image);
    /// The same image sampled at every skip-th pixel of every skip-th row (nearest pixel; skip at least 1).
    static std::optional<RGBBitmap> createPreviewFromLibRawImage(const libraw_processed_image_t& image, unsigned skip);
    /// The decoded JPEG of a LibRaw thumbnail descriptor whose format is JPEG, its orientation applied.
    static std::optional<RGBBitmap> createImageFromJpegThumb(const libraw_thumbnail_t& thumbnail);
};

#pragma once

#include <QSize>
#include <QSizeF>

#include <cstdint>

/// The largest drawings the thumbnailer takes on, so that a file claiming absurd dimensions fails cleanly instead of
/// exhausting memory.
struct DrawingLimits {
    /// Pixels of a reply's context (never allocated: drawing goes to the output's size).
    static constexpr double maxContextPixels = double(std::int64_t{1} << 30);
    /// Bytes of a picture held in memory (a decoded picture or the drawn output), also Qt's allocation limit for
    /// the pictures its readers decode.
    static constexpr int maxPictureMegabytes = 256;
    /// Pixels of such a picture, at four bytes each.
    static constexpr std::int64_t maxPicturePixels = (std::int64_t{maxPictureMegabytes} << 20) / 4;

    /// Whether a context of this size may be drawn: finite, not empty, within the cap.
    static bool acceptsContext(QSizeF size);
    /// Whether a picture of this size may be held.
    static bool acceptsPicture(QSize size);
};

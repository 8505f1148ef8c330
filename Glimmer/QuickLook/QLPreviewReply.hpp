#pragma once

#include "Glimmer/QuickLook/DrawingContext.hpp"

#include <QSizeF>

#include <functional>

/// A preview to be drawn later: the size of its context, whether it is a bitmap, and the routine that draws it
/// (which reports nothing: a context it leaves untouched shows it drew nothing).
class QLPreviewReply {
public:
    using DrawingBlock = std::function<void(DrawingContext&, const QLPreviewReply&)>;

    QLPreviewReply(QSizeF contextSize, bool isBitmap, DrawingBlock drawUsing);

    QSizeF contextSize() const { return contextSize_; }
    bool isBitmap() const { return isBitmap_; }
    /// Runs the drawing routine on the context.
    void draw(DrawingContext& context) const { drawUsing_(context, *this); }

private:
    QSizeF contextSize_;
    bool isBitmap_;
    DrawingBlock drawUsing_;
};

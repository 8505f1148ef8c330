#pragma once

#include "Glimmer/QuickLook/DrawingContext.hpp"

#include <QSizeF>

#include <functional>

/// A thumbnail to be drawn later: the size of its context and the routine that draws it, answering whether it drew.
class QLThumbnailReply {
public:
    using DrawingBlock = std::function<bool(DrawingContext&)>;

    static QLThumbnailReply replyWithContextSize(QSizeF contextSize, DrawingBlock drawingBlock);

    QSizeF contextSize() const { return contextSize_; }
    /// Runs the drawing routine on the context.
    bool draw(DrawingContext& context) const { return drawingBlock_(context); }

private:
    QLThumbnailReply(QSizeF contextSize, DrawingBlock drawingBlock);

    QSizeF contextSize_;
    DrawingBlock drawingBlock_;
};

/*
 * Keeps a context size and a routine to run later.
 */
#include "Glimmer/QuickLook/QLThumbnailReply.hpp"

#include <utility>

QLThumbnailReply::QLThumbnailReply(QSizeF contextSize, DrawingBlock drawingBlock)
    : contextSize_(contextSize)
    , drawingBlock_(std::move(drawingBlock)) {}

// The way to make a reply from outside, as the constructor is private.
QLThumbnailReply QLThumbnailReply::replyWithContextSize(QSizeF contextSize, DrawingBlock drawingBlock) {
    return QLThumbnailReply(contextSize, std::move(drawingBlock));
}

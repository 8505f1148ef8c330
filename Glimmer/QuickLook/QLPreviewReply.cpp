/*
 * Stores the context size, bitmap flag and routine; nothing is drawn until `draw`.
 */
#include "Glimmer/QuickLook/QLPreviewReply.hpp"

#include <utility>

QLPreviewReply::QLPreviewReply(QSizeF contextSize, bool isBitmap, DrawingBlock drawUsing)
    : contextSize_(contextSize)
    , isBitmap_(isBitmap)
    , drawUsing_(std::move(drawUsing)) {}

#pragma once

#include "Glimmer/QuickLook/QLFilePreviewRequest.hpp"
#include "Glimmer/QuickLook/QLFileThumbnailRequest.hpp"
#include "Glimmer/QuickLook/QLPreviewReply.hpp"
#include "Glimmer/QuickLook/QLThumbnailReply.hpp"

#include <optional>

/// Turns a request into a reply: decides the context size when asked, from pictures decoded through RendererDecoding.
/// No reply means the renderer declines the file. Only the request's file is read, never its asked size.
class QuickLookImageRenderer {
public:
    virtual ~QuickLookImageRenderer() = default;

    virtual std::optional<QLPreviewReply> makePreviewReply(const QLFilePreviewRequest& request) const = 0;
    virtual std::optional<QLThumbnailReply> makeThumbnailReply(const QLFileThumbnailRequest& request) const = 0;
};

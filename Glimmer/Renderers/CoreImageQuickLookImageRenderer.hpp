#pragma once

#include "Glimmer/Renderers/QuickLookImageRenderer.hpp"

/// The renderer of every other image Qt's readers know: sized at the full oriented size from the file's header,
/// drawn from Kestrel's upright image of the file, both decoded (RendererDecoding) when the reply is made.
class CoreImageQuickLookImageRenderer : public QuickLookImageRenderer {
public:
    std::optional<QLPreviewReply> makePreviewReply(const QLFilePreviewRequest& request) const override;
    std::optional<QLThumbnailReply> makeThumbnailReply(const QLFileThumbnailRequest& request) const override;
};

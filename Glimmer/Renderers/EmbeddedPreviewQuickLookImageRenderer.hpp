#pragma once

#include "Glimmer/Renderers/QuickLookImageRenderer.hpp"

/// The renderer of the files no other renderer reads that hold a preview in their metadata (a raw format LibRaw
/// does not open): the largest preview the image framework finds, upright, at its own size.
class EmbeddedPreviewQuickLookImageRenderer : public QuickLookImageRenderer {
public:
    std::optional<QLPreviewReply> makePreviewReply(const QLFilePreviewRequest& request) const override;
    std::optional<QLThumbnailReply> makeThumbnailReply(const QLFileThumbnailRequest& request) const override;
};

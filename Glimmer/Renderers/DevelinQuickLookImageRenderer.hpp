#pragma once

#include "Glimmer/Renderers/QuickLookImageRenderer.hpp"

/// The renderer of raw camera files: sized from LibRaw's opening of the bytes (an eighth of the full size for a
/// thumbnail, a quarter for a preview), drawn from the matching reduced decode, oriented by LibRaw, or from the
/// file's embedded preview when the decode fails.
class DevelinQuickLookImageRenderer : public QuickLookImageRenderer {
public:
    std::optional<QLPreviewReply> makePreviewReply(const QLFilePreviewRequest& request) const override;
    std::optional<QLThumbnailReply> makeThumbnailReply(const QLFileThumbnailRequest& request) const override;
};

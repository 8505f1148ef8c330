#pragma once

#include "Glimmer/Renderers/QuickLookImageRenderer.hpp"

/// The renderer of raw camera files: decoded through LibRaw when the reply is made (an eighth of the full oriented
/// size for a thumbnail, a quarter for a preview), or the file's embedded preview at its own size and shape when the
/// decode fails.
class DevelinQuickLookImageRenderer : public QuickLookImageRenderer {
public:
    std::optional<QLPreviewReply> makePreviewReply(const QLFilePreviewRequest& request) const override;
    std::optional<QLThumbnailReply> makeThumbnailReply(const QLFileThumbnailRequest& request) const override;
};

#include "Glimmer/Renderers/CoreImageQuickLookImageRenderer.hpp"

#include "Glimmer/Renderers/RendererDecoding.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

/// The upright picture of one reply (none when only the header reads) and the file's full oriented size.
struct SizedPicture {
    std::shared_ptr<const QImage> picture;
    QSizeF size;
};

/// The picture decoded (RendererDecoding), fitted within `maxPixelSize` (0: whole); none when no image reader
/// knows the file or its header gives no size.
std::optional<SizedPicture> sized(const std::filesystem::path& path, int maxPixelSize) {
    auto decoded = RendererDecoding::decode(
        platform::PictureRequest::ofFile(platform::PictureRequest::Kind::upright, maxPixelSize, path));
    if (!decoded || decoded->fullSize.isEmpty())
        return std::nullopt;
    auto picture = decoded->picture.isNull() ? nullptr : std::make_shared<const QImage>(std::move(decoded->picture));
    return SizedPicture{std::move(picture), QSizeF(decoded->fullSize)};
}

/// Draws the upright picture over the whole context; false when there is none.
bool drawUpright(const SizedPicture& sized, DrawingContext& context) {
    return sized.picture && context.draw(*sized.picture, QRectF(QPointF(0, 0), sized.size));
}

} // namespace

std::optional<QLThumbnailReply>
CoreImageQuickLookImageRenderer::makeThumbnailReply(const QLFileThumbnailRequest& request) const {
    // Decoded at the size the thumbnail's pixels need, where the format allows, instead of at full size.
    const double side = std::max(request.maximumSize.width(), request.maximumSize.height());
    auto opened = sized(request.fileURL, std::max(1, static_cast<int>(std::ceil(side))));
    if (!opened)
        return std::nullopt;
    return QLThumbnailReply::replyWithContextSize(
        opened->size, [opened = *opened](DrawingContext& context) { return drawUpright(opened, context); });
}

std::optional<QLPreviewReply>
CoreImageQuickLookImageRenderer::makePreviewReply(const QLFilePreviewRequest& request) const {
    auto opened = sized(request.fileURL, 0);
    if (!opened)
        return std::nullopt;
    return QLPreviewReply(opened->size, true, [opened = *opened](DrawingContext& context, const QLPreviewReply&) {
        drawUpright(opened, context);
    });
}

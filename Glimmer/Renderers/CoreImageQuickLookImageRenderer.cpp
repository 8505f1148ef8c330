#include "Glimmer/Renderers/CoreImageQuickLookImageRenderer.hpp"

#include "Lumora/Kestrel/Core/KestrelImage.hpp"

#include <algorithm>

namespace {

/// The file's full oriented size; none when its header gives none.
std::optional<QSizeF> orientedSize(const std::filesystem::path& path) {
    const std::optional<QSize> size = KestrelImage::orientedImageSize(KestrelImage::metadata(path));
    if (!size)
        return std::nullopt;
    return QSizeF(*size);
}

/// Draws the upright image of the file over the whole context; false when there is none. The image is decoded at
/// the size the context's pixels need, where the format allows, instead of at full size.
bool drawUpright(const std::filesystem::path& path, DrawingContext& context, QSizeF size) {
    const QRectF rect(QPointF(0, 0), size);
    const QSize pixels = context.pixelRect(rect).size();
    const std::optional<QImage> picture =
        KestrelImage::thumbnail(path, ThumbnailOptions{std::max(pixels.width(), pixels.height())});
    return picture && context.draw(*picture, rect);
}

} // namespace

std::optional<QLThumbnailReply>
CoreImageQuickLookImageRenderer::makeThumbnailReply(const QLFileThumbnailRequest& request) const {
    const auto size = orientedSize(request.fileURL);
    if (!size)
        return std::nullopt;
    return QLThumbnailReply::replyWithContextSize(*size, [request, size = *size](DrawingContext& context) {
        return drawUpright(request.fileURL, context, size);
    });
}

std::optional<QLPreviewReply>
CoreImageQuickLookImageRenderer::makePreviewReply(const QLFilePreviewRequest& request) const {
    const auto size = orientedSize(request.fileURL);
    if (!size)
        return std::nullopt;
    return QLPreviewReply(*size, true, [request, size = *size](DrawingContext& context, const QLPreviewReply&) {
        drawUpright(request.fileURL, context, size);
    });
}

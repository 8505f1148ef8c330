/*
 * Decodes the preview held in the file while the reply is being made, so a file without one is
 * declined before any drawing starts. The reply then only stretches the decoded picture over its
 * context.
 */
#include "Glimmer/Renderers/EmbeddedPreviewQuickLookImageRenderer.hpp"

#include "Glimmer/Renderers/RendererDecoding.hpp"

#include <memory>

namespace {

/// The upright preview of the file (RendererDecoding); none when it holds none.
std::shared_ptr<const QImage> preview(const std::filesystem::path& path) {
    auto found =
        RendererDecoding::decode(platform::PictureRequest::ofFile(platform::PictureRequest::Kind::preview, 0, path));
    // A failed decode and an empty picture both become a null pointer, so callers have one test to
    // make.
    return found && !found->picture.isNull() ? std::make_shared<const QImage>(std::move(found->picture)) : nullptr;
}

/// Draws the picture over the whole context, which has its size.
bool drawWhole(const QImage& image, DrawingContext& context) {
    // Both replies below give the image's own size as the context size, so this rectangle covers
    // the context exactly.
    return context.draw(image, QRectF(QPointF(0, 0), QSizeF(image.size())));
}

} // namespace

std::optional<QLThumbnailReply>
EmbeddedPreviewQuickLookImageRenderer::makeThumbnailReply(const QLFileThumbnailRequest& request) const {
    const auto image = preview(request.fileURL);
    if (!image)
        return std::nullopt;
    // The routine shares ownership of the picture, which keeps the pixels alive after the renderer
    // is gone and makes copies of the reply cheap.
    return QLThumbnailReply::replyWithContextSize(
        QSizeF(image->size()), [image](DrawingContext& context) { return drawWhole(*image, context); });
}

std::optional<QLPreviewReply>
EmbeddedPreviewQuickLookImageRenderer::makePreviewReply(const QLFilePreviewRequest& request) const {
    const auto image = preview(request.fileURL);
    if (!image)
        return std::nullopt;
    return QLPreviewReply(QSizeF(image->size()), true,
                          [image](DrawingContext& context, const QLPreviewReply&) { drawWhole(*image, context); });
}

#include "Glimmer/Renderers/EmbeddedPreviewQuickLookImageRenderer.hpp"

#include "Glimmer/QuickLook/InputFile.hpp"
#include "Lumora/Kestrel/Core/EmbeddedPreview.hpp"

#include <memory>

namespace {

/// The upright preview of the file, read from the request's file when it has one; none when it holds none.
std::shared_ptr<const QImage> preview(const std::filesystem::path& path, const std::shared_ptr<const InputFile>& file) {
    const auto bytes = file ? file->bytes() : InputFile::read(path);
    if (!bytes)
        return nullptr;
    const auto found = EmbeddedPreview::of(*bytes);
    return found ? std::make_shared<const QImage>(found->upright()) : nullptr;
}

/// Draws the picture over the whole context, which has its size.
bool drawWhole(const QImage& image, DrawingContext& context) {
    return context.draw(image, QRectF(QPointF(0, 0), QSizeF(image.size())));
}

} // namespace

std::optional<QLThumbnailReply>
EmbeddedPreviewQuickLookImageRenderer::makeThumbnailReply(const QLFileThumbnailRequest& request) const {
    const auto image = preview(request.fileURL, request.file);
    if (!image)
        return std::nullopt;
    return QLThumbnailReply::replyWithContextSize(
        QSizeF(image->size()), [image](DrawingContext& context) { return drawWhole(*image, context); });
}

std::optional<QLPreviewReply>
EmbeddedPreviewQuickLookImageRenderer::makePreviewReply(const QLFilePreviewRequest& request) const {
    const auto image = preview(request.fileURL, request.file);
    if (!image)
        return std::nullopt;
    return QLPreviewReply(QSizeF(image->size()), true,
                          [image](DrawingContext& context, const QLPreviewReply&) { drawWhole(*image, context); });
}

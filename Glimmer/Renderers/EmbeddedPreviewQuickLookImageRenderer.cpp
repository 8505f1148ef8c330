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

} // namespace

std::optional<QLThumbnailReply>
EmbeddedPreviewQuickLookImageRenderer::makeThumbnailReply(const QLFileThumbnailRequest& request) const {
    const auto image = preview(request.fileURL, request.file);
    if (!image)
        return std::nullopt;
    const QSizeF size(image->size());
    return QLThumbnailReply::replyWithContextSize(
        size, [image, size](DrawingContext& context) { return context.draw(*image, QRectF(QPointF(0, 0), size)); });
}

std::optional<QLPreviewReply>
EmbeddedPreviewQuickLookImageRenderer::makePreviewReply(const QLFilePreviewRequest& request) const {
    const auto image = preview(request.fileURL, request.file);
    if (!image)
        return std::nullopt;
    const QSizeF size(image->size());
    return QLPreviewReply(size, true, [image, size](DrawingContext& context, const QLPreviewReply&) {
        context.draw(*image, QRectF(QPointF(0, 0), size));
    });
}

#include "Glimmer/Renderers/CoreImageQuickLookImageRenderer.hpp"

#include "Glimmer/QuickLook/InputFile.hpp"
#include "Lumora/Kestrel/Core/ImageFile.hpp"

#include <algorithm>
#include <memory>

namespace {

/// The file opened for one reply, with its full oriented size; none when its header gives none.
struct SizedFile {
    std::shared_ptr<ImageFile> file;
    QSizeF size;
};

std::optional<SizedFile> sized(const std::filesystem::path& path, const std::shared_ptr<const InputFile>& opened) {
    auto file = opened ? std::make_shared<ImageFile>(opened->device()) : std::make_shared<ImageFile>(path);
    if (!file->header())
        return std::nullopt;
    const QSizeF size(file->header()->orientedSize());
    return SizedFile{std::move(file), size};
}

/// Draws the upright image of the file over the whole context; false when there is none. The image is decoded at
/// the size the context's pixels need, where the format allows, instead of at full size.
bool drawUpright(ImageFile& file, DrawingContext& context, QSizeF size) {
    const QRectF rect(QPointF(0, 0), size);
    const QSize pixels = context.pixelRect(rect).size();
    const std::optional<QImage> picture = file.upright(ThumbnailOptions{std::max(pixels.width(), pixels.height())});
    return picture && context.draw(*picture, rect);
}

} // namespace

std::optional<QLThumbnailReply>
CoreImageQuickLookImageRenderer::makeThumbnailReply(const QLFileThumbnailRequest& request) const {
    auto opened = sized(request.fileURL, request.file);
    if (!opened)
        return std::nullopt;
    return QLThumbnailReply::replyWithContextSize(opened->size, [opened = *opened](DrawingContext& context) {
        return drawUpright(*opened.file, context, opened.size);
    });
}

std::optional<QLPreviewReply>
CoreImageQuickLookImageRenderer::makePreviewReply(const QLFilePreviewRequest& request) const {
    auto opened = sized(request.fileURL, request.file);
    if (!opened)
        return std::nullopt;
    return QLPreviewReply(opened->size, true, [opened = *opened](DrawingContext& context, const QLPreviewReply&) {
        drawUpright(*opened.file, context, opened.size);
    });
}

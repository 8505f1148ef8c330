#include "Glimmer/Renderers/DevelinQuickLookImageRenderer.hpp"

#include "Develin/LibRawUtility.hpp"
#include "Glimmer/QuickLook/InputFile.hpp"

#include <QImage>

#include <memory>
#include <string>

namespace {

using Decoder = std::optional<RGBBitmap> (*)(std::string_view);

/// The picture a raw reply draws (none when neither the decode nor the file's preview gives one) and the context
/// it is drawn in.
struct RawPicture {
    std::shared_ptr<const RGBBitmap> bitmap;
    QSizeF contextSize;
};

/// Decodes the file, or takes its own preview when that fails. The context is the full oriented size scaled by
/// `factor` for a decoded picture, and the preview's own size for a preview, so that neither is stretched out of
/// its shape. None when the file is no raw LibRaw opens, or a side of its size is zero.
std::optional<RawPicture> decoded(const std::filesystem::path& path, double factor, Decoder decoder) {
    const auto bytes = InputFile::read(path);
    if (!bytes)
        return std::nullopt;
    const PixelSize size = LibRawUtility::imageDimensionFromData(*bytes);
    const QSizeF full(size.width * factor, size.height * factor);
    if (full.width() == 0 || full.height() == 0)
        return std::nullopt;
    if (auto bitmap = decoder(*bytes))
        return RawPicture{std::make_shared<const RGBBitmap>(std::move(*bitmap)), full};
    if (auto preview = LibRawUtility::embeddedPreviewFromData(*bytes)) {
        const QSizeF own(preview->width, preview->height);
        return RawPicture{std::make_shared<const RGBBitmap>(std::move(*preview)), own};
    }
    return RawPicture{nullptr, full};
}

/// Draws the picture over the whole context; false when there is none.
bool drawPicture(const RawPicture& picture, DrawingContext& context) {
    if (!picture.bitmap)
        return false;
    const RGBBitmap& bitmap = *picture.bitmap;
    const QImage image(bitmap.pixels.data(), static_cast<int>(bitmap.width), static_cast<int>(bitmap.height),
                       static_cast<qsizetype>(bitmap.stride), QImage::Format_RGB888);
    return context.draw(image, QRectF(QPointF(0, 0), picture.contextSize));
}

} // namespace

std::optional<QLThumbnailReply>
DevelinQuickLookImageRenderer::makeThumbnailReply(const QLFileThumbnailRequest& request) const {
    auto picture = decoded(request.fileURL, 0.125, &LibRawUtility::preview8FromData);
    if (!picture)
        return std::nullopt;
    return QLThumbnailReply::replyWithContextSize(
        picture->contextSize, [picture = *picture](DrawingContext& context) { return drawPicture(picture, context); });
}

std::optional<QLPreviewReply>
DevelinQuickLookImageRenderer::makePreviewReply(const QLFilePreviewRequest& request) const {
    auto picture = decoded(request.fileURL, 0.25, &LibRawUtility::preview4FromData);
    if (!picture)
        return std::nullopt;
    return QLPreviewReply(picture->contextSize, true,
                          [picture = *picture](DrawingContext& context, const QLPreviewReply&) {
                              drawPicture(picture, context);
                          });
}

#include "Glimmer/Renderers/DevelinQuickLookImageRenderer.hpp"

#include "Develin/LibRawUtility.hpp"
#include "Glimmer/QuickLook/InputFile.hpp"
#include "Lumora/Kestrel/Core/EmbeddedPreview.hpp"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <memory>
#include <string>

namespace {

using Decoder = std::optional<RGBBitmap> (*)(std::string_view);

/// The picture a raw reply draws (none when neither the decode nor the file's preview gives one) and the context
/// it is drawn in.
struct RawPicture {
    std::shared_ptr<const QImage> image;
    QSizeF contextSize;
};

std::shared_ptr<const QImage> imageOf(const RGBBitmap& bitmap) {
    return std::make_shared<const QImage>(QImage(bitmap.pixels.data(), static_cast<int>(bitmap.width),
                                                 static_cast<int>(bitmap.height),
                                                 static_cast<qsizetype>(bitmap.stride), QImage::Format_RGB888)
                                              .copy());
}

/// Whether an image reader knows the file by its first bytes as a picture of a format that is no raw container
/// (TIFF, which most raw formats are, and what no reader knows go to LibRaw).
bool isPlainPicture(const std::string& head) {
    QByteArray bytes(head.data(), static_cast<qsizetype>(head.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    return format == "jpeg" || format == "png" || format == "gif" || format == "webp";
}

/// The whole file for LibRaw; none for a plain picture, which is never read whole, or a file that cannot be read.
std::optional<std::string> rawBytes(const std::filesystem::path& path, const std::shared_ptr<const InputFile>& given) {
    std::shared_ptr<const InputFile> file = given;
    if (!file) {
        auto opened = InputFile::open(path);
        if (auto* taken = std::get_if<std::shared_ptr<const InputFile>>(&opened))
            file = std::move(*taken);
    }
    constexpr std::size_t headBytes = 64;
    if (!file || isPlainPicture(file->head(headBytes)))
        return std::nullopt;
    return file->bytes();
}

/// Decodes the file, or takes its own preview when that fails (the one LibRaw finds, else the largest the image
/// framework finds in its metadata). The context is the full oriented size scaled by `factor` for a decoded
/// picture, and the preview's own size for a preview, so that neither is stretched out of its shape. None when the
/// file is no raw LibRaw opens, or a side of its size is zero.
std::optional<RawPicture> decoded(const std::filesystem::path& path, const std::shared_ptr<const InputFile>& file,
                                  double factor, Decoder decoder) {
    const auto bytes = rawBytes(path, file);
    if (!bytes)
        return std::nullopt;
    const PixelSize size = LibRawUtility::imageDimensionFromData(*bytes);
    const QSizeF full(size.width * factor, size.height * factor);
    if (full.width() == 0 || full.height() == 0)
        return std::nullopt;
    if (auto bitmap = decoder(*bytes))
        return RawPicture{imageOf(*bitmap), full};
    if (auto preview = LibRawUtility::embeddedPreviewFromData(*bytes))
        return RawPicture{imageOf(*preview), QSizeF(preview->width, preview->height)};
    if (const auto preview = EmbeddedPreview::of(*bytes)) {
        auto upright = std::make_shared<const QImage>(preview->upright());
        return RawPicture{upright, QSizeF(upright->size())};
    }
    return RawPicture{nullptr, full};
}

/// Draws the picture over the whole context; false when there is none.
bool drawPicture(const RawPicture& picture, DrawingContext& context) {
    return picture.image && context.draw(*picture.image, QRectF(QPointF(0, 0), picture.contextSize));
}

} // namespace

std::optional<QLThumbnailReply>
DevelinQuickLookImageRenderer::makeThumbnailReply(const QLFileThumbnailRequest& request) const {
    auto picture = decoded(request.fileURL, request.file, 0.125, &LibRawUtility::preview8FromData);
    if (!picture)
        return std::nullopt;
    return QLThumbnailReply::replyWithContextSize(
        picture->contextSize, [picture = *picture](DrawingContext& context) { return drawPicture(picture, context); });
}

std::optional<QLPreviewReply>
DevelinQuickLookImageRenderer::makePreviewReply(const QLFilePreviewRequest& request) const {
    auto picture = decoded(request.fileURL, request.file, 0.25, &LibRawUtility::preview4FromData);
    if (!picture)
        return std::nullopt;
    return QLPreviewReply(picture->contextSize, true,
                          [picture = *picture](DrawingContext& context, const QLPreviewReply&) {
                              drawPicture(picture, context);
                          });
}

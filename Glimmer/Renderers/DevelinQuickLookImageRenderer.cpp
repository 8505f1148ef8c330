#include "Glimmer/Renderers/DevelinQuickLookImageRenderer.hpp"

#include "Develin/LibRawUtility.hpp"
#include "Glimmer/QuickLook/InputFile.hpp"

#include <QImage>

#include <memory>
#include <string>

namespace {

using Bytes = std::shared_ptr<const std::string>;
using Decoder = std::optional<RGBBitmap> (*)(std::string_view);

struct RawFile {
    Bytes bytes;
    QSizeF contextSize;
};

/// The file's bytes and its full oriented size scaled by `factor`; none when the file cannot be read, LibRaw
/// cannot open it or a side comes out zero.
std::optional<RawFile> sized(const std::filesystem::path& path, double factor) {
    auto bytes = InputFile::read(path);
    if (!bytes)
        return std::nullopt;
    const PixelSize size = LibRawUtility::imageDimensionFromData(*bytes);
    const double width = size.width * factor;
    if (width == 0)
        return std::nullopt;
    const double height = size.height * factor;
    if (height == 0)
        return std::nullopt;
    return RawFile{std::make_shared<const std::string>(std::move(*bytes)), QSizeF(width, height)};
}

/// Decodes the bytes, or takes the file's own preview when that fails, and stretches the picture over the whole
/// context; false when neither gives one.
bool drawDecoded(const std::string& bytes, Decoder decoder, DrawingContext& context, QSizeF size) {
    std::optional<RGBBitmap> bitmap = decoder(bytes);
    if (!bitmap)
        bitmap = LibRawUtility::embeddedPreviewFromData(bytes);
    if (!bitmap)
        return false;
    const QImage picture(bitmap->pixels.data(), static_cast<int>(bitmap->width), static_cast<int>(bitmap->height),
                         static_cast<qsizetype>(bitmap->stride), QImage::Format_RGB888);
    return context.draw(picture, QRectF(QPointF(0, 0), size));
}

} // namespace

std::optional<QLThumbnailReply>
DevelinQuickLookImageRenderer::makeThumbnailReply(const QLFileThumbnailRequest& request) const {
    auto file = sized(request.fileURL, 0.125);
    if (!file)
        return std::nullopt;
    return QLThumbnailReply::replyWithContextSize(
        file->contextSize, [bytes = file->bytes, size = file->contextSize](DrawingContext& context) {
            return drawDecoded(*bytes, &LibRawUtility::preview8FromData, context, size);
        });
}

std::optional<QLPreviewReply>
DevelinQuickLookImageRenderer::makePreviewReply(const QLFilePreviewRequest& request) const {
    auto file = sized(request.fileURL, 0.25);
    if (!file)
        return std::nullopt;
    return QLPreviewReply(
        file->contextSize, true,
        [bytes = file->bytes, size = file->contextSize](DrawingContext& context, const QLPreviewReply&) {
            drawDecoded(*bytes, &LibRawUtility::preview4FromData, context, size);
        });
}

#include "Glimmer/Renderers/DevelinQuickLookImageRenderer.hpp"

#include "Glimmer/Renderers/RendererDecoding.hpp"
#include "Platform/InputFile.hpp"

#include <QImage>

#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace {

/// The picture a raw reply draws (none when neither the decode nor the file's preview gives one) and the context
/// it is drawn in.
struct RawPicture {
    std::shared_ptr<const QImage> image;
    QSizeF contextSize;
};

/// Whether the file's first bytes are those of a picture of a format that is no raw container: JPEG, PNG, GIF or
/// WebP (TIFF, which most raw formats are, and what no reader knows go to LibRaw).
bool isPlainPicture(std::string_view head) {
    const auto starts = [&](std::string_view mark, std::size_t at = 0) { return head.substr(at, mark.size()) == mark; };
    return starts("\xFF\xD8\xFF") || starts("\x89PNG\r\n\x1A\n") || starts("GIF87a") || starts("GIF89a") ||
           (starts("RIFF") && starts("WEBP", 8));
}

/// Whether the file is one for LibRaw: a readable file that is no plain picture, which is never read whole.
bool isRawCandidate(const std::filesystem::path& path, const std::shared_ptr<const platform::InputFile>& given) {
    std::shared_ptr<const platform::InputFile> file = given;
    if (!file) {
        auto opened = platform::InputFile::open(path);
        if (auto* taken = std::get_if<std::shared_ptr<const platform::InputFile>>(&opened))
            file = std::move(*taken);
    }
    constexpr std::size_t headBytes = 64;
    return file && !isPlainPicture(file->head(headBytes));
}

/// Decodes the file reduced by `reduction` (RendererDecoding), or takes its own preview when that fails (the
/// one LibRaw finds, else the largest the image framework finds in its metadata). The context is the full oriented
/// size divided by `reduction` for a decoded picture, and the preview's own size for a preview, so that neither is
/// stretched out of its shape. None when the file is no raw LibRaw opens, or a side of its size is zero.
std::optional<RawPicture> decoded(const std::filesystem::path& path,
                                  const std::shared_ptr<const platform::InputFile>& file, int reduction) {
    if (!isRawCandidate(path, file))
        return std::nullopt;
    const auto decoded = RendererDecoding::decode(
        platform::PictureRequest::ofFile(platform::PictureRequest::Kind::raw, reduction, path));
    if (!decoded)
        return std::nullopt;
    const QSizeF full = QSizeF(decoded->fullSize) / reduction;
    if (full.width() == 0 || full.height() == 0)
        return std::nullopt;
    if (decoded->picture.isNull())
        return RawPicture{nullptr, full};
    auto image = std::make_shared<const QImage>(decoded->picture);
    if (decoded->form == DecodedPicture::Form::developed)
        return RawPicture{std::move(image), full};
    return RawPicture{image, QSizeF(image->size())};
}

/// Draws the picture over the whole context; false when there is none.
bool drawPicture(const RawPicture& picture, DrawingContext& context) {
    return picture.image && context.draw(*picture.image, QRectF(QPointF(0, 0), picture.contextSize));
}

} // namespace

std::optional<QLThumbnailReply>
DevelinQuickLookImageRenderer::makeThumbnailReply(const QLFileThumbnailRequest& request) const {
    auto picture = decoded(request.fileURL, request.file, 8);
    if (!picture)
        return std::nullopt;
    return QLThumbnailReply::replyWithContextSize(
        picture->contextSize, [picture = *picture](DrawingContext& context) { return drawPicture(picture, context); });
}

std::optional<QLPreviewReply>
DevelinQuickLookImageRenderer::makePreviewReply(const QLFilePreviewRequest& request) const {
    auto picture = decoded(request.fileURL, request.file, 4);
    if (!picture)
        return std::nullopt;
    return QLPreviewReply(picture->contextSize, true,
                          [picture = *picture](DrawingContext& context, const QLPreviewReply&) {
                              drawPicture(picture, context);
                          });
}

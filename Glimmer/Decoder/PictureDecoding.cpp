/*
 * Decodes the file of one request by the route its kind selects. The file is opened once, then
 * goes to the image readers, to LibRaw or to the search for an embedded preview. The helpers
 * return none for a picture that is missing or null, which lets a route try its next source.
 * Upright and raw requests can still answer with a null picture, when the full size is all that
 * could be learned.
 */
#include "Glimmer/Decoder/PictureDecoding.hpp"

#include "Develin/LibRawUtility.hpp"
#include "Glimmer/QuickLook/InputFile.hpp"
#include "Lumora/Kestrel/Core/EmbeddedPreview.hpp"
#include "Lumora/Kestrel/Core/ImageFile.hpp"
#include "Lumora/Kestrel/Core/ImageThumbailer.hpp"

#include <algorithm>
#include <cmath>

namespace {

using Form = DecodedPicture::Form;

// Reduces the result of opening to a pointer, null for whatever else the variant holds; the reason
// for a failure is dropped here.
std::shared_ptr<const InputFile> opened(const std::filesystem::path& path) {
    auto file = InputFile::open(path);
    auto* taken = std::get_if<std::shared_ptr<const InputFile>>(&file);
    return taken ? std::move(*taken) : nullptr;
}

/// The bitmap as an image; a null one when its size and bytes do not agree.
QImage imageOf(const RGBBitmap& bitmap) {
    // A row needs three bytes a pixel, so a width of 100 asks for a stride of at least 300.
    // Without these checks QImage would read past the end of the pixels.
    if (bitmap.width == 0 || bitmap.height == 0 || bitmap.stride < std::size_t{bitmap.width} * 3 ||
        bitmap.pixels.size() < bitmap.stride * bitmap.height)
        return {};
    // QImage only borrows the buffer it is given; the copy owns its pixels and can outlive the
    // bitmap.
    return QImage(bitmap.pixels.data(), static_cast<int>(bitmap.width), static_cast<int>(bitmap.height),
                  static_cast<qsizetype>(bitmap.stride), QImage::Format_RGB888)
        .copy();
}

std::optional<DecodedPicture> answer(const std::optional<QImage>& picture, Form form, QSize fullSize = {}) {
    if (!picture || picture->isNull())
        return std::nullopt;
    return DecodedPicture{*picture, form, fullSize};
}

std::optional<DecodedPicture> readerPicture(const InputFile& file, const std::filesystem::path& path, int size) {
    // The thumbnailer comes first and its picture is marked as stored; only when it gives none is
    // the file decoded upright. The form tells the two apart.
    if (auto picture = answer(ImageThumbailer(size).thumbnail(path), Form::stored))
        return picture;
    return answer(ImageFile(file.device()).upright({size}), Form::upright);
}

/// The upright picture and the full displayed size, the picture fitted within `size` (0: whole) or, when
/// `covering`, at least `size` on its shorter side; a null picture when only the header reads.
std::optional<DecodedPicture> uprightPicture(const InputFile& file, int size, bool covering) {
    ImageFile image(file.device());
    const auto& header = image.header();
    if (!header)
        return std::nullopt;
    ThumbnailOptions options;
    if (covering) {
        const QSize pixels = header->pixelSize;
        const int shorter = std::max(1, std::min(pixels.width(), pixels.height()));
        const int longer = std::max(pixels.width(), pixels.height());
        // The bound applies to the longer side, so it is scaled up by the aspect ratio. For
        // 4000×3000 covering 256 it is 256 × 4000 / 3000 = 341.3, rounded up to 342, which leaves
        // the shorter side at about 256.5; rounding down to 341 would leave it under 256.
        options.maxPixelSize = std::max(1, static_cast<int>(std::ceil(static_cast<double>(size) * longer / shorter)));
    } else if (size > 0) {
        options.maxPixelSize = size;
    }
    const QSize fullSize = header->orientedSize();
    // A failed decode becomes a null picture rather than none, so that the size from the header
    // still reaches the caller.
    return DecodedPicture{image.upright(options).value_or(QImage()), Form::upright, fullSize};
}

std::optional<DecodedPicture> previewOf(std::string_view bytes) {
    const auto preview = EmbeddedPreview::of(bytes);
    return preview ? answer(preview->upright(), Form::preview) : std::nullopt;
}

/// The development, else a preview the file holds; a null picture with the size when LibRaw opens the file but
/// neither decodes.
std::optional<DecodedPicture> rawPicture(const InputFile& file, int reduction) {
    const auto bytes = file.bytes();
    if (!bytes)
        return std::nullopt;
    const PixelSize dimension = LibRawUtility::imageDimensionFromData(*bytes);
    const QSize fullSize(static_cast<int>(dimension.width), static_cast<int>(dimension.height));
    // Reductions of 2 and 4 have their own development; every other value takes the one of 8.
    const auto develop = reduction == 2   ? &LibRawUtility::preview2FromData
                         : reduction == 4 ? &LibRawUtility::preview4FromData
                                          : &LibRawUtility::preview8FromData;
    if (const auto bitmap = develop(*bytes))
        return answer(imageOf(*bitmap), Form::developed, fullSize);
    if (const auto bitmap = LibRawUtility::embeddedPreviewFromData(*bytes))
        if (auto picture = answer(imageOf(*bitmap), Form::preview, fullSize))
            return picture;
    // A preview found this way carries no full size, so the one LibRaw read is filled in.
    if (auto picture = previewOf(*bytes)) {
        picture->fullSize = fullSize;
        return picture;
    }
    // With no usable size either there is nothing to report.
    if (fullSize.isEmpty())
        return std::nullopt;
    return DecodedPicture{QImage(), Form::developed, fullSize};
}

} // namespace

std::optional<DecodedPicture> PictureDecoding::decode(const PictureRequest& request) {
    const auto file = opened(request.file);
    if (!file)
        return std::nullopt;
    switch (request.kind) {
    case PictureRequest::Kind::reader:
        return readerPicture(*file, request.file, request.size);
    case PictureRequest::Kind::upright:
        return uprightPicture(*file, request.size, false);
    case PictureRequest::Kind::covering:
        return uprightPicture(*file, request.size, true);
    case PictureRequest::Kind::raw:
        return rawPicture(*file, request.size);
    case PictureRequest::Kind::preview:
        if (const auto bytes = file->bytes())
            return previewOf(*bytes);
        // Bytes that cannot be had end in the same empty answer as an unhandled kind.
        break;
    }
    return std::nullopt;
}

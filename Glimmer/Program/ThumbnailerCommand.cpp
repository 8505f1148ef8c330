#include "Glimmer/Program/ThumbnailerCommand.hpp"

#include "Glimmer/Program/OutputSize.hpp"
#include "Glimmer/Program/ResourceLimits.hpp"
#include "Glimmer/Providers/QuickLookPreviewProvider.hpp"
#include "Glimmer/Providers/QuickLookThumbnailProvider.hpp"
#include "Glimmer/QuickLook/DrawingLimits.hpp"
#include "Glimmer/QuickLook/InputFile.hpp"
#include "Platform/AtomicFile.hpp"

#include <QBuffer>
#include <QImageWriter>

#include <exception>
#include <functional>
#include <string>
#include <variant>

namespace {

struct Failure {
    ThumbnailerStatus status;
    std::string message;
};

using Drawing = std::variant<QImage, Failure>;

/// Qt's PNG writer takes a quality of 0 to 100 for zlib's levels 9 to 0: 60 is level 3.
constexpr int pngQuality = 60;

/// The failure of a provider that gave no reply.
template <class Error> Failure failureOf(std::optional<Error> error) {
    if (error == Error::timedOut)
        return {ThumbnailerStatus::drawingFailed, "time limit reached: the decoder ran out of time on the file"};
    return {ThumbnailerStatus::unsupportedFile, "unsupported file format"};
}

/// Runs a reply's drawing routine on a context of `contextSize` drawn at `pixelSize`.
Drawing draw(QSizeF contextSize, const std::function<QSize(QSizeF)>& pixelSize,
             const std::function<bool(DrawingContext&)>& routine) {
    if (!DrawingLimits::acceptsContext(contextSize))
        return Failure{ThumbnailerStatus::drawingFailed, "image too large"};
    DrawingContext context(contextSize, pixelSize(contextSize));
    if (context.image().isNull())
        return Failure{ThumbnailerStatus::drawingFailed, "image too large"};
    if (!routine(context))
        return Failure{ThumbnailerStatus::drawingFailed, "the image cannot be decoded"};
    return context.image();
}

Drawing drawThumbnail(const ThumbnailerArguments& arguments, const std::shared_ptr<const InputFile>& file) {
    std::optional<QLThumbnailReply> answer;
    std::optional<QuickLookThumbnailProvider::GenerationError> error;
    QuickLookThumbnailProvider().provideThumbnail({arguments.input, QSizeF(arguments.size, arguments.size), file},
                                                  [&](std::optional<QLThumbnailReply> reply, auto failure) {
                                                      answer = std::move(reply);
                                                      error = failure;
                                                  });
    if (!answer)
        return failureOf(error);
    return draw(
        answer->contextSize(), [&](QSizeF context) { return thumbnailPixelSize(context, arguments.size); },
        [&](DrawingContext& context) { return answer->draw(context); });
}

Drawing drawPreview(const ThumbnailerArguments& arguments, const std::shared_ptr<const InputFile>& file) {
    std::optional<QLPreviewReply> answer;
    std::optional<QuickLookPreviewProvider::GenerationError> error;
    QuickLookPreviewProvider().providePreview({arguments.input, file},
                                              [&](std::optional<QLPreviewReply> reply, auto failure) {
                                                  answer = std::move(reply);
                                                  error = failure;
                                              });
    if (!answer)
        return failureOf(error);
    return draw(answer->contextSize(), previewPixelSize, [&](DrawingContext& context) {
        answer->draw(context);
        return context.hasDrawn();
    });
}

/// Whether every pixel of the drawing is opaque.
bool isOpaque(const QImage& image) {
    if (!image.hasAlphaChannel())
        return true;
    const QImage words = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < words.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(words.constScanLine(y));
        for (int x = 0; x < words.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

/// The PNG of the drawing: without an alpha channel when it is opaque, at zlib's level 3 of 9 (most of the time of
/// the higher levels goes into a few per cent of the size).
std::optional<QByteArray> pngData(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(pngQuality);
    if (!writer.write(isOpaque(image) ? image.convertToFormat(QImage::Format_RGB888) : image))
        return std::nullopt;
    return bytes;
}

} // namespace

ThumbnailerStatus runThumbnailer(const ThumbnailerArguments& arguments, std::ostream& errors) {
    const auto fail = [&](const std::filesystem::path& path, const Failure& failure) {
        errors << "lumora-thumbnailer: " << path.string() << ": " << failure.message << '\n';
        return failure.status;
    };
    // Opened once: the renderers read the one descriptor.
    const auto opened = InputFile::open(arguments.input);
    if (const auto* problem = std::get_if<InputFile::Problem>(&opened))
        return fail(arguments.input, {ThumbnailerStatus::unsupportedFile, InputFile::message(*problem)});
    const auto& file = std::get<std::shared_ptr<const InputFile>>(opened);

    const Drawing drawing = arguments.mode == ThumbnailerArguments::Mode::thumbnail ? drawThumbnail(arguments, file)
                                                                                    : drawPreview(arguments, file);
    if (const auto* failure = std::get_if<Failure>(&drawing))
        return fail(arguments.input, *failure);
    const auto png = pngData(std::get<QImage>(drawing));
    if (!png)
        return fail(arguments.output, {ThumbnailerStatus::drawingFailed, "the PNG cannot be encoded"});

    ResourceLimits::stopClock();
    try {
        platform::writeFileAtomically(arguments.output, std::string_view(png->constData(), png->size()));
    } catch (const std::exception& error) {
        return fail(arguments.output, {ThumbnailerStatus::drawingFailed, error.what()});
    }
    return ThumbnailerStatus::written;
}

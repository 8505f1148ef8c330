/*
 * Opens the input, asks the provider of the chosen mode for a reply, draws that reply into an
 * image, encodes it as PNG and writes it. The drawing steps return either an image or a `Failure`,
 * which carries the exit status and the text to print, so the first step that fails decides both.
 * `runThumbnailer` does the printing, naming the input for problems in reading or drawing and the
 * output for problems in encoding or writing.
 */
#include "Glimmer/Program/ThumbnailerCommand.hpp"

#include "Glimmer/Program/OutputSize.hpp"
#include "Glimmer/Program/PngEncoding.hpp"
#include "Glimmer/Program/ResourceLimits.hpp"
#include "Glimmer/Providers/QuickLookPreviewProvider.hpp"
#include "Glimmer/Providers/QuickLookThumbnailProvider.hpp"
#include "Glimmer/QuickLook/DrawingLimits.hpp"
#include "Platform/AtomicFile.hpp"
#include "Platform/InputFile.hpp"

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

/// The failure of a provider that gave no reply.
Failure unsupported() {
    return {ThumbnailerStatus::unsupportedFile, "unsupported file format"};
}

/// Runs a reply's drawing routine on a context of `contextSize` drawn at `pixelSize`.
Drawing draw(QSizeF contextSize, const std::function<QSize(QSizeF)>& pixelSize,
             const std::function<bool(DrawingContext&)>& routine) {
    // Checked before `pixelSize` is called, so the scaling works on a finite, positive size and
    // never has to deal with a zero or infinite side.
    if (!DrawingLimits::acceptsContext(contextSize))
        return Failure{ThumbnailerStatus::drawingFailed, "image too large"};
    DrawingContext context(contextSize, pixelSize(contextSize));
    // The context leaves its image null when the pixel size exceeds the picture limit or the
    // allocation fails, so the output's size is judged here and the reply's own size above.
    if (context.image().isNull())
        return Failure{ThumbnailerStatus::drawingFailed, "image too large"};
    if (!routine(context))
        return Failure{ThumbnailerStatus::drawingFailed, "the image cannot be decoded"};
    return context.image();
}

Drawing drawThumbnail(const ThumbnailerArguments& arguments, const std::shared_ptr<const platform::InputFile>& file) {
    std::optional<QLThumbnailReply> answer;
    // The handler runs before `provideThumbnail` returns, which is why it may capture `answer` by
    // reference and why `answer` can be tested on the next line. The error argument is ignored: an
    // empty reply already says the same.
    QuickLookThumbnailProvider().provideThumbnail(
        {arguments.input, QSizeF(arguments.size, arguments.size), file},
        [&](std::optional<QLThumbnailReply> reply, auto) { answer = std::move(reply); });
    if (!answer)
        return unsupported();
    return draw(
        answer->contextSize(), [&](QSizeF context) { return thumbnailPixelSize(context, arguments.size); },
        [&](DrawingContext& context) { return answer->draw(context); });
}

Drawing drawPreview(const ThumbnailerArguments& arguments, const std::shared_ptr<const platform::InputFile>& file) {
    std::optional<QLPreviewReply> answer;
    QuickLookPreviewProvider().providePreview(
        {arguments.input, file}, [&](std::optional<QLPreviewReply> reply, auto) { answer = std::move(reply); });
    if (!answer)
        return unsupported();
    // A preview's routine returns nothing, so success is read from the context: `hasDrawn` stays
    // false when the routine had no picture or its draw was refused, and `draw` then reports a
    // failed decode.
    return draw(answer->contextSize(), previewPixelSize, [&](DrawingContext& context) {
        answer->draw(context);
        return context.hasDrawn();
    });
}

} // namespace

ThumbnailerStatus runThumbnailer(const ThumbnailerArguments& arguments, std::ostream& errors) {
    const auto fail = [&](const std::filesystem::path& path, const Failure& failure) {
        errors << "lumora-thumbnailer: " << path.string() << ": " << failure.message << '\n';
        return failure.status;
    };
    // Opened once: the renderers read the one descriptor.
    const auto opened = platform::InputFile::open(arguments.input);
    if (const auto* problem = std::get_if<platform::InputFile::Problem>(&opened))
        return fail(arguments.input, {ThumbnailerStatus::unsupportedFile, platform::InputFile::message(*problem)});
    // A reference into `opened`, which must therefore outlive the drawing below.
    const auto& file = std::get<std::shared_ptr<const platform::InputFile>>(opened);

    const Drawing drawing = arguments.mode == ThumbnailerArguments::Mode::thumbnail ? drawThumbnail(arguments, file)
                                                                                    : drawPreview(arguments, file);
    if (const auto* failure = std::get_if<Failure>(&drawing))
        return fail(arguments.input, *failure);
    const auto png = PngEncoding::of(std::get<QImage>(drawing));
    if (!png)
        return fail(arguments.output, {ThumbnailerStatus::drawingFailed, "the PNG cannot be encoded"});

    // Comes after drawing and encoding and before the write, so the clock covers the work on the
    // picture but not the saving of the file.
    ResourceLimits::stopClock();
    try {
        // The desktop reads the output at once into its own cache: it need not wait for the disk.
        platform::writeFileAtomically(arguments.output, *png, std::nullopt, platform::AtomicFlush::none);
    } catch (const std::exception& error) {
        // Exceptions from the write are reported here against the output path; those thrown by
        // earlier steps leave this function and are reported by `main` against the input path.
        return fail(arguments.output, {ThumbnailerStatus::drawingFailed, error.what()});
    }
    return ThumbnailerStatus::written;
}

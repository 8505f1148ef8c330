/*
 * Turns a request for an asset's picture into an operation on a shared queue: it asks the library
 * for the asset's file, decodes the file near the wanted size and scales the result.
 */
#include "Lumora/Photos/PhotoFileImageSource.hpp"

#include "Corvane/Kit/Sources/Helpers/PhotoAsset+Core.hpp"
#include "Lumora/FileBrowser/FilePictureSources.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

PhotoFileImageSource::PhotoFileImageSource(LibraryProvider library)
    : library_(std::move(library)) {}

platform::OperationQueue& PhotoFileImageSource::queue() {
    static platform::OperationQueue shared(4, "PhotoFileImageSource");
    return shared;
}

void PhotoFileImageSource::requestImage(const Request& request, std::shared_ptr<const std::atomic<bool>> cancelled,
                                        Completion completion) {
    // The operation has its own copy of everything it needs and does not touch the source object.
    // Its completion runs on the queue's thread, with a null image when the request was cancelled
    // or no file was found.
    queue().addOperation(
        [library = library_, request, cancelled = std::move(cancelled), completion = std::move(completion)] {
            QImage image;
            // The cancel flag is read here and again before decoding; a decode that has begun runs
            // to its end.
            const auto shared = library && !*cancelled ? library() : nullptr;
            if (shared && request.asset) {
                const auto files = urls(*shared, {request.asset});
                if (const auto file = files.find(request.asset->localIdentifier); file != files.end() && !*cancelled)
                    image = picture(file->second, request);
            }
            completion(std::move(image));
        });
}

QImage PhotoFileImageSource::picture(const std::filesystem::path& file, const Request& request) {
    const QSize target = request.targetSize;
    // Filling asks for the shorter side and fitting for the longer: for 300 by 200 that is 200 or
    // 300.
    const int side = request.contentMode == PhotoImageContentMode::aspectFill
                         ? std::min(target.width(), target.height())
                         : std::max(target.width(), target.height());
    const auto upright = FilePictureSources::uprightPicture(file, std::max(1, side), RawFilePicture::Scale::quarter);
    return upright ? resized(*upright, request) : QImage();
}

QImage PhotoFileImageSource::resized(const QImage& image, const Request& request) {
    const QSize target = request.targetSize;
    if (image.isNull() || target.isEmpty())
        return image;
    const bool fill = request.contentMode == PhotoImageContentMode::aspectFill;
    // An image of 4000 by 2000 for a target of 50 by 50 is placed at 100 by 50 when filling, at 50
    // by 25 when fitting.
    const QSize placed = image.size().scaled(target, fill ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    if (request.options.resizeMode != PhotoImageRequestOptions::ResizeMode::exact) {
        // With a placed size of 100 by 50, a fast request returns anything up to 200 by 100
        // unscaled.
        if (image.width() <= 2 * placed.width() && image.height() <= 2 * placed.height())
            return image;
        return image.scaled(placed, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    const QImage scaled = image.scaled(placed, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!fill)
        return scaled;
    // Cuts the target from the middle: of 100 by 50, columns 25 to 74 remain.
    QRect cut(QPoint(), target);
    cut.moveCenter(scaled.rect().center());
    return scaled.copy(cut);
}

/*
 * Finds a picture for a file by trying sources in order and taking the first that yields one. The
 * picture functions that take a MetadataFile give content in the stored pixel orientation, sending
 * upright pictures through one helper that undoes the editor's original orientation. imageChain
 * strings them together and falls back to the type's icon, while uprightPicture works from a bare
 * path, leaves out that turning and weighs the cached picture by its size.
 */
#include "Lumora/FileBrowser/FilePictureSources.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor+Orientation.hpp"
#include "Lumora/FileBrowser/FileTypeIcon.hpp"
#include "Lumora/FileBrowser/FreedesktopThumbnailCache.hpp"
#include "Lumora/FileBrowser/MetadataFile.hpp"
#include "Lumora/Kestrel/Core/IsolatedDecoder.hpp"
#include "Lumora/Kestrel/Core/KestrelImage.hpp"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::optional<FileContent> stored(const MetadataFile& file, const std::optional<QImage>& upright) {
    // An absent picture and a null one count alike as a failed source, so the callers' chains go
    // on to the next.
    if (!upright || upright->isNull())
        return std::nullopt;
    return FileContent::image(KestrelImage::unoriented(*upright, originalOrientationValue(*file.editor())));
}

} // namespace

std::optional<FileContent> FilePictureSources::cachedPicture(const MetadataFile& file) {
    return stored(file, FreedesktopThumbnailCache::thumbnail(file.url()));
}

std::optional<FileContent> FilePictureSources::readerPicture(const MetadataFile& file, int maxPixelSize) {
    const auto decoded = IsolatedDecoder::decode(
        platform::PictureRequest::ofFile(platform::PictureRequest::Kind::reader, maxPixelSize, file.url()));
    if (!decoded || decoded->picture.isNull())
        return std::nullopt;
    // A picture already in stored orientation skips the helper, which would otherwise undo a turn
    // that was not made.
    if (decoded->form == DecodedPicture::Form::stored)
        return FileContent::image(decoded->picture);
    // A HEIF picture comes upright, turned by its own transformations (which a camera's EXIF orientation repeats),
    // and is taken back by the orientation as the other upright pictures are.
    return stored(file, decoded->picture);
}

std::optional<FileContent> FilePictureSources::rawPicture(const MetadataFile& file, RawFilePicture::Scale scale) {
    return stored(file, RawFilePicture::picture(file.url(), scale));
}

FileContent FilePictureSources::iconPicture(const MetadataFile& file) {
    return FileContent::icon(FileTypeIcon::mimeTypeName(file.url()));
}

bool FilePictureSources::isPlayable(const MetadataFile& file) {
    // Non-blocking, so that a FIFO standing where the file was does not hold the thread.
    const int descriptor = ::open(file.url().c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status {};
    // The descriptor is asked, not the path, so the test is of the very file that was opened. A
    // folder opens for reading too and is turned down here.
    const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    ::close(descriptor);
    return regular;
}

std::optional<FileContent> FilePictureSources::imageChain(const MetadataFile& file, int maxPixelSize,
                                                          RawFilePicture::Scale scale) {
    if (auto content = cachedPicture(file))
        return content;
    if (auto content = readerPicture(file, maxPixelSize))
        return content;
    if (auto content = rawPicture(file, scale))
        return content;
    // The icon stands in when no source has a picture, so the result of this chain is never empty.
    return iconPicture(file);
}

std::optional<QImage> FilePictureSources::uprightPicture(const std::filesystem::path& file, int minimumSide,
                                                         RawFilePicture::Scale scale) {
    auto cached = FreedesktopThumbnailCache::thumbnail(file);
    // A null picture is dropped here, or the last return would hand it out as a result.
    if (cached && cached->isNull())
        cached.reset();
    // The shorter side decides: for a minimum of 256, a cached picture of 256 by 171 is kept back
    // as the last resort while the decoders are tried.
    if (cached && std::min(cached->width(), cached->height()) >= minimumSide)
        return cached;
    if (auto decoded = IsolatedDecoder::decode(
            platform::PictureRequest::ofFile(platform::PictureRequest::Kind::covering, minimumSide, file));
        decoded && !decoded->picture.isNull())
        return std::move(decoded->picture);
    if (auto image = RawFilePicture::picture(file, scale); image && !image->isNull())
        return image;
    return cached;
}

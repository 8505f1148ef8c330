#pragma once

#include "Lumora/Photos/PhotoImageSource.hpp"

#include "Platform/OperationQueue.hpp"
#include "Platform/PhotoLibrary.hpp"

#include <functional>
#include <memory>

/// The pictures of a photo library's items made from their files: the item's file from the library, then its
/// picture from the file lists' chain (the desktop's thumbnail cache when its picture is large enough, the image
/// reader, the raw decoder, which allows 2 decodes at once in the process), upright, scaled for the request. Works
/// on a queue of its own.
class PhotoFileImageSource : public PhotoImageSource {
public:
    /// The library asked for each item's file (by default the shared one at that moment).
    using LibraryProvider = std::function<std::shared_ptr<platform::PhotoLibrary>()>;

    explicit PhotoFileImageSource(LibraryProvider library = &platform::PhotoLibrary::shared);

    void requestImage(const Request& request, std::shared_ptr<const std::atomic<bool>> cancelled,
                      Completion completion) override;

    /// The picture of a file for a request (none when the file gives none). Blocks: never on the main thread.
    static QImage picture(const std::filesystem::path& file, const Request& request);
    /// A picture scaled as a request wants it: an exact request gets the target size (fitted, or covered and
    /// cut for aspect fill); a fast one is only scaled down when it is more than twice the target.
    static QImage resized(const QImage& image, const Request& request);

    /// The queue the pictures are made on: four at once.
    static platform::OperationQueue& queue();

private:
    LibraryProvider library_;
};

/*
 * Holds the one shared thumbnail source, which starts as a source without pictures and is never
 * left null by install().
 */
#include "Lumora/FileBrowser/FileThumbnailSource.hpp"

namespace {

class EmptyThumbnailSource : public FileThumbnailSource {
public:
    QPixmap thumbnail(const std::shared_ptr<MetadataFile>&, const QSize&) override { return {}; }
};

std::shared_ptr<FileThumbnailSource>& installed() {
    static std::shared_ptr<FileThumbnailSource> source = std::make_shared<EmptyThumbnailSource>();
    return source;
}

} // namespace

FileThumbnailSource& FileThumbnailSource::shared() {
    return *installed();
}

std::shared_ptr<FileThumbnailSource> FileThumbnailSource::install(std::shared_ptr<FileThumbnailSource> source) {
    // Handing the previous source back lets the caller reinstall it, and keeps it alive while
    // held.
    auto previous = std::move(installed());
    installed() = source ? std::move(source) : std::make_shared<EmptyThumbnailSource>();
    return previous;
}

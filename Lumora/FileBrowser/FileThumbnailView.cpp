/*
 * Joins the thumbnail loader to the source interface of the cells: drawings go to the loader, and
 * its changes go out as notifications with the file as sender.
 */
#include "Lumora/FileBrowser/FileThumbnailView.hpp"

#include "Lumora/FileBrowser/FileThumbnailer.hpp"
#include "Lumora/FileBrowser/MetadataFile.hpp"
#include "Platform/NotificationCenter.hpp"

FileThumbnailView::FileThumbnailView(FileThumbnailLoader::Generator generator, FileThumbnailLoader::Limits limits)
    : loader_(FileThumbnailLoader::make(
          FileThumbnailer::queue(),
          [](const std::shared_ptr<MetadataFile>& file) {
              platform::NotificationCenter::defaultCenter().post(didChangeThumbnailNotification, file.get());
          },
          std::move(generator), limits)) {}

QPixmap FileThumbnailView::thumbnail(const std::shared_ptr<MetadataFile>& file, const QSize& size) {
    return loader_->displayedPixmap(file, size);
}

// False for a file not drawn yet, since its load starts only in thumbnail().
bool FileThumbnailView::isLoading(const std::shared_ptr<MetadataFile>& file) const {
    return loader_->state(file) == FileThumbnailLoader::LoadingState::loading;
}

void FileThumbnailView::installAsThumbnailSource() {
    // The new source starts with an empty cache.
    install(std::make_shared<FileThumbnailView>());
}

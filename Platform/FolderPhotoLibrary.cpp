#include "Platform/FolderPhotoLibrary.hpp"

#include <system_error>
#include <utility>

namespace platform {

namespace {

void removeQuietly(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
}

} // namespace

FolderPhotoLibrary::FolderPhotoLibrary(std::filesystem::path folder)
    : folder_(std::move(folder))
    , answers_(1, "FolderPhotoLibrary.answers") {
    std::filesystem::create_directories(folder_);
}

FolderPhotoLibrary::~FolderPhotoLibrary() {
    answers_.waitUntilAllOperationsAreFinished();
}

void FolderPhotoLibrary::setAuthorizationStatus(PhotoAccessLevel level, PhotoAuthorizationStatus status) {
    atomic_.write([&] { nonAtomicStatuses_[level] = status; });
}

void FolderPhotoLibrary::setAuthorizationAnswer(PhotoAuthorizationStatus status) {
    atomic_.write([&] { nonAtomicAnswer_ = status; });
}

void FolderPhotoLibrary::failChange(std::size_t succeeding, std::string message) {
    atomic_.write([&] { nonAtomicFailure_.emplace(succeeding, std::move(message)); });
}

std::shared_ptr<const PhotoAsset> FolderPhotoLibrary::addAsset(const std::filesystem::path& file,
                                                               PhotoAsset properties) {
    properties.localIdentifier = makeIdentifier();
    const auto stored = store(properties.localIdentifier, file);
    auto asset = std::make_shared<const PhotoAsset>(std::move(properties));
    atomic_.write([&] {
        nonAtomicItems_[asset->localIdentifier] = Item{asset, stored};
        nonAtomicOrder_.push_back(asset->localIdentifier);
    });
    return asset;
}

std::vector<std::shared_ptr<const PhotoAsset>> FolderPhotoLibrary::allAssets() const {
    return atomic_.read([&] {
        std::vector<std::shared_ptr<const PhotoAsset>> assets;
        for (const auto& identifier : nonAtomicOrder_)
            assets.push_back(nonAtomicItems_.at(identifier).asset);
        return assets;
    });
}

std::optional<std::filesystem::path> FolderPhotoLibrary::fileURL(const std::string& localIdentifier) const {
    return atomic_.read([&]() -> std::optional<std::filesystem::path> {
        const auto found = nonAtomicItems_.find(localIdentifier);
        if (found == nonAtomicItems_.end())
            return std::nullopt;
        return found->second.file;
    });
}

std::size_t FolderPhotoLibrary::changeCount() const {
    return atomic_.read([&] { return nonAtomicChangeCount_; });
}

std::size_t FolderPhotoLibrary::authorizationRequestCount() const {
    return atomic_.read([&] { return nonAtomicRequestCount_; });
}

PhotoAuthorizationStatus FolderPhotoLibrary::authorizationStatus(PhotoAccessLevel level) const {
    return atomic_.read([&] {
        const auto found = nonAtomicStatuses_.find(level);
        return found == nonAtomicStatuses_.end() ? PhotoAuthorizationStatus::notDetermined : found->second;
    });
}

void FolderPhotoLibrary::requestAuthorization(PhotoAccessLevel level,
                                              std::function<void(PhotoAuthorizationStatus)> handler) {
    const auto answer = atomic_.write([&] {
        ++nonAtomicRequestCount_;
        nonAtomicStatuses_[level] = nonAtomicAnswer_;
        return nonAtomicAnswer_;
    });
    answers_.addOperation([handler = std::move(handler), answer] {
        if (handler)
            handler(answer);
    });
}

void FolderPhotoLibrary::performChangesAndWait(const std::function<void(PhotoLibraryChange&)>& block) {
    PhotoLibraryChange change([this] { return makeIdentifier(); });
    block(change);
    const auto failure = atomic_.write([&]() -> std::optional<std::string> {
        if (!nonAtomicFailure_)
            return std::nullopt;
        if (nonAtomicFailure_->first > 0) {
            --nonAtomicFailure_->first;
            return std::nullopt;
        }
        return std::exchange(nonAtomicFailure_, std::nullopt)->second;
    });
    if (failure)
        throw PhotoLibraryError(*failure);
    if (!change.creationRequests().empty() && !isGranted(PhotoAccessLevel::addOnly) &&
        !isGranted(PhotoAccessLevel::readWrite))
        throw PhotoLibraryError("The application may not add items to the photo library");
    if (!change.deletedLocalIdentifiers().empty() && !isGranted(PhotoAccessLevel::readWrite))
        throw PhotoLibraryError("The application may not delete items of the photo library");

    std::vector<Item> created;
    try {
        for (const auto& request : change.creationRequests()) {
            PhotoAsset asset;
            asset.localIdentifier = *request.placeholderLocalIdentifier();
            asset.mediaType = request.mediaType();
            asset.creationDate = request.creationDate();
            asset.location = request.location();
            asset.isFavorite = request.isFavorite();
            asset.isHidden = request.isHidden();
            const auto file = store(asset.localIdentifier, request.fileURL());
            created.push_back(Item{std::make_shared<const PhotoAsset>(std::move(asset)), file});
        }
    } catch (...) {
        for (const auto& item : created)
            removeQuietly(item.file.parent_path());
        throw;
    }
    std::vector<std::filesystem::path> deleted;
    atomic_.write([&] {
        for (auto& item : created) {
            nonAtomicOrder_.push_back(item.asset->localIdentifier);
            nonAtomicItems_[item.asset->localIdentifier] = std::move(item);
        }
        for (const auto& identifier : change.deletedLocalIdentifiers()) {
            const auto found = nonAtomicItems_.find(identifier);
            if (found == nonAtomicItems_.end())
                continue;
            deleted.push_back(found->second.file.parent_path());
            nonAtomicItems_.erase(found);
            std::erase(nonAtomicOrder_, identifier);
        }
        ++nonAtomicChangeCount_;
    });
    for (const auto& folder : deleted)
        removeQuietly(folder);
}

std::vector<std::shared_ptr<const PhotoAsset>>
FolderPhotoLibrary::fetchAssets(const std::vector<std::string>& localIdentifiers, bool includeHiddenAssets) const {
    return atomic_.read([&] {
        std::vector<std::shared_ptr<const PhotoAsset>> assets;
        for (const auto& identifier : localIdentifiers) {
            const auto found = nonAtomicItems_.find(identifier);
            if (found != nonAtomicItems_.end() && (includeHiddenAssets || !found->second.asset->isHidden))
                assets.push_back(found->second.asset);
        }
        return assets;
    });
}

void FolderPhotoLibrary::requestContentEditingInput(
    const std::shared_ptr<const PhotoAsset>& asset, bool,
    std::function<void(std::optional<PhotoContentEditingInput>)> handler) {
    const std::string identifier = asset ? asset->localIdentifier : std::string();
    answers_.addOperation([this, identifier, handler = std::move(handler)] {
        const auto input = atomic_.read([&]() -> std::optional<PhotoContentEditingInput> {
            const auto found = nonAtomicItems_.find(identifier);
            if (found == nonAtomicItems_.end())
                return std::nullopt;
            PhotoContentEditingInput answer;
            if (found->second.asset->mediaType == PhotoAssetMediaType::video)
                answer.audiovisualAssetURL = found->second.file;
            else
                answer.fullSizeImageURL = found->second.file;
            return answer;
        });
        if (handler)
            handler(input);
    });
}

std::string FolderPhotoLibrary::makeIdentifier() {
    return atomic_.write([&] { return "item-" + std::to_string(nonAtomicNextIdentifier_++); });
}

bool FolderPhotoLibrary::isGranted(PhotoAccessLevel level) const {
    const auto status = authorizationStatus(level);
    return status == PhotoAuthorizationStatus::authorized || status == PhotoAuthorizationStatus::limited;
}

std::filesystem::path FolderPhotoLibrary::store(const std::string& localIdentifier,
                                                const std::filesystem::path& file) const {
    const auto itemFolder = folder_ / localIdentifier;
    const auto stored = itemFolder / file.filename();
    std::error_code error;
    std::filesystem::create_directories(itemFolder, error);
    if (!error && std::filesystem::is_regular_file(file, error))
        std::filesystem::copy_file(file, stored, std::filesystem::copy_options::overwrite_existing, error);
    else if (!error)
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    if (error) {
        removeQuietly(itemFolder);
        throw PhotoLibraryError("The file could not be added to the photo library: " + file.string() + ": " +
                                error.message());
    }
    return stored;
}

} // namespace platform

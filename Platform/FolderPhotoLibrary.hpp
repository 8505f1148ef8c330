#pragma once

#include "Platform/AtomicQueue.hpp"
#include "Platform/OperationQueue.hpp"
#include "Platform/PhotoLibrary.hpp"

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// A photo library kept in a folder, one subfolder per item holding the item's file; the items' properties live
/// in memory. Permissions and the user's answers are set by its owner, and a change can be made to fail; answers
/// come on the library's own thread. For tests and for trying the Photos features where no library exists.
class FolderPhotoLibrary : public PhotoLibrary {
public:
    /// The folder is created when missing.
    explicit FolderPhotoLibrary(std::filesystem::path folder);
    /// Waits for the answers not delivered yet.
    ~FolderPhotoLibrary() override;

    void setAuthorizationStatus(PhotoAccessLevel level, PhotoAuthorizationStatus status);
    /// What the user answers to the next requests (the level's status becomes it); `authorized` until set.
    void setAuthorizationAnswer(PhotoAuthorizationStatus status);
    /// After `succeeding` more changes, the next one runs its block and then fails with the message, applying
    /// nothing.
    void failChange(std::size_t succeeding, std::string message);

    /// Adds an item as the user would, copying the file; the identifier in `properties` is ignored.
    std::shared_ptr<const PhotoAsset> addAsset(const std::filesystem::path& file, PhotoAsset properties);
    /// Every item, oldest first, hidden ones included.
    std::vector<std::shared_ptr<const PhotoAsset>> allAssets() const;
    /// The item's file; none for an unknown item.
    std::optional<std::filesystem::path> fileURL(const std::string& localIdentifier) const;
    /// Changes applied so far.
    std::size_t changeCount() const;
    /// Authorisation requests received so far.
    std::size_t authorizationRequestCount() const;

    PhotoAuthorizationStatus authorizationStatus(PhotoAccessLevel level) const override;
    void requestAuthorization(PhotoAccessLevel level, std::function<void(PhotoAuthorizationStatus)> handler) override;
    void performChangesAndWait(const std::function<void(PhotoLibraryChange&)>& block) override;
    std::vector<std::shared_ptr<const PhotoAsset>> fetchAssets(const std::vector<std::string>& localIdentifiers,
                                                               bool includeHiddenAssets) const override;
    void requestContentEditingInput(const std::shared_ptr<const PhotoAsset>& asset, bool networkAccessAllowed,
                                    std::function<void(std::optional<PhotoContentEditingInput>)> handler) override;

private:
    struct Item {
        std::shared_ptr<const PhotoAsset> asset;
        std::filesystem::path file;
    };

    std::string makeIdentifier();
    bool isGranted(PhotoAccessLevel level) const;
    /// Copies the file into a new item folder; throws PhotoLibraryError.
    std::filesystem::path store(const std::string& localIdentifier, const std::filesystem::path& file) const;

    const std::filesystem::path folder_;
    mutable AtomicQueue atomic_;
    std::map<std::string, Item> nonAtomicItems_;
    std::vector<std::string> nonAtomicOrder_;
    std::map<PhotoAccessLevel, PhotoAuthorizationStatus> nonAtomicStatuses_;
    PhotoAuthorizationStatus nonAtomicAnswer_ = PhotoAuthorizationStatus::authorized;
    std::optional<std::pair<std::size_t, std::string>> nonAtomicFailure_;
    std::size_t nonAtomicNextIdentifier_ = 1;
    std::size_t nonAtomicChangeCount_ = 0;
    std::size_t nonAtomicRequestCount_ = 0;
    /// Last: destroyed first, so that no answer outlives the library.
    mutable OperationQueue answers_;
};

} // namespace platform

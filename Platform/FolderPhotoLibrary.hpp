#pragma once

#include "Platform/AtomicQueue.hpp"
#include "Platform/FolderPhotoLibraryRecords.hpp"
#include "Platform/FolderWatcher.hpp"
#include "Platform/OperationQueue.hpp"
#include "Platform/PhotoItemDescriber.hpp"
#include "Platform/PhotoLibrary.hpp"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// A photo library kept in a folder tree: every image or video file under the root (16 folder levels at most,
/// links not followed, dot entries skipped) is an item named by its relative path, and every folder holding items
/// directly is an album. Flags and what changes set on items live in the root's library file. New items go to the
/// root under a free name, while the new version of an item replaces its file in place (atomically, once every new
/// file of the change is there); an item's file keeps the modification time of the file it was made from;
/// deleting an item deletes its file. The tree is watched: what others change in it
/// reaches the observers too. Permissions and the user's answers are set by its owner, and a change can be made to
/// fail; answers and changes come on the library's own thread. The first look at the tree (which reads every item's
/// metadata) runs there too: until it is done, album and item fetches find nothing, and its end reaches the
/// observers as a change without incremental details; every other call waits for it. A change is applied whole or
/// not at all: a record is written with its file, never without it. A library file that cannot be read is never
/// written over: until it reads again or the owner chooses to start new records, every change fails naming it.
class FolderPhotoLibrary : public PhotoLibrary {
public:
    static constexpr int maximumDepth = 16;

    /// A library file that cannot be read, and why.
    struct RecordsDamage {
        std::filesystem::path file;
        std::string reason;
    };
    using DamageHandler = std::function<void(const RecordsDamage&)>;

    /// The folder is created when missing; the describer tells which files are items and what they hold. The
    /// first look at the tree starts on the library's thread. `onDamage` is called there whenever a look finds the
    /// library file damaged that the look before read.
    FolderPhotoLibrary(std::filesystem::path folder, std::shared_ptr<const PhotoItemDescriber> describer,
                       DamageHandler onDamage = {});
    /// Waits for the answers not delivered yet; a first look still running stops reading metadata.
    ~FolderPhotoLibrary() override;

    /// Returns once the first look at the tree is done.
    void waitUntilLoaded() const;

    const std::filesystem::path& folder() const { return folder_; }

    void setAuthorizationStatus(PhotoAccessLevel level, PhotoAuthorizationStatus status);
    /// What the user answers to the next requests (the level's status becomes it); `authorized` until set.
    void setAuthorizationAnswer(PhotoAuthorizationStatus status);
    /// After `succeeding` more changes, the next one runs its block and then fails with the message, applying
    /// nothing.
    void failChange(std::size_t succeeding, std::string message);

    /// Adds an item as the user would, copying the file; the identifier and media type in `properties` are
    /// ignored.
    std::shared_ptr<const PhotoAsset> addAsset(const std::filesystem::path& file, PhotoAsset properties);
    /// Every item, hidden ones included: those found at the start in path order, then the later ones as they came
    /// (those of one change in its order).
    std::vector<std::shared_ptr<const PhotoAsset>> allAssets() const;
    /// The item's file; none for an unknown item.
    std::optional<std::filesystem::path> fileURL(const std::string& localIdentifier) const;
    /// Changes applied so far.
    std::size_t changeCount() const;
    /// Authorisation requests received so far.
    std::size_t authorizationRequestCount() const;
    /// Looks at the tree now and tells the observers what changed, as the watcher does.
    void rescan();
    /// The library file while it cannot be read; none when it reads.
    std::optional<RecordsDamage> recordsDamage() const;
    /// The owner's answer to a damaged library file: it is kept aside beside itself
    /// (".lumora-library.json.damaged-<UTC time>") and the library starts new records; gives where it went, none
    /// when it was not damaged (any more). Throws PhotoLibraryError when it cannot be moved.
    std::optional<std::filesystem::path> startNewRecords();

    PhotoAuthorizationStatus authorizationStatus(PhotoAccessLevel level) const override;
    void requestAuthorization(PhotoAccessLevel level, std::function<void(PhotoAuthorizationStatus)> handler) override;
    void performChangesAndWait(const std::function<void(PhotoLibraryChange&)>& block) override;
    std::vector<std::shared_ptr<const PhotoAsset>> fetchAssets(const std::vector<std::string>& localIdentifiers,
                                                               bool includeHiddenAssets) const override;
    std::vector<PhotoAssetCollection> fetchAssetCollections(PhotoAssetCollectionType type,
                                                            PhotoAssetCollectionSubtype subtype) const override;
    PhotoFetchResult fetchAssets(const PhotoFetchOptions& options) const override;
    PhotoFetchResult fetchAssets(const PhotoAssetCollection& collection,
                                 const PhotoFetchOptions& options) const override;
    void registerChangeObserver(const std::shared_ptr<PhotoLibraryChangeObserver>& observer) override;
    void unregisterChangeObserver(const PhotoLibraryChangeObserver* observer) override;
    void requestContentEditingInput(const std::shared_ptr<const PhotoAsset>& asset, bool networkAccessAllowed,
                                    std::function<void(std::optional<PhotoContentEditingInput>)> handler) override;

private:
    /// What identifies a file's content for the caches and the change details.
    struct FileStamp {
        std::uintmax_t size = 0;
        std::int64_t modified = 0;
        std::uintmax_t inode = 0;
        bool operator==(const FileStamp&) const = default;
    };
    struct Item {
        std::shared_ptr<const PhotoAsset> asset;
        PhotoItemDescriber::Kind kind = PhotoItemDescriber::Kind::image;
        FileStamp stamp;
    };
    /// One look at the library: immutable once made, shared by the fetches and changes made from it.
    struct Catalogue {
        std::map<std::string, Item> items;
        std::vector<std::string> order;
        FolderPhotoLibraryRecords::Records records;
    };
    struct CachedMetadata {
        FileStamp stamp;
        PhotoItemDescriber::Metadata metadata;
    };

    bool isGranted(PhotoAccessLevel level) const;
    /// Reads the library file and notes whether it is damaged; call under `scanning_`.
    FolderPhotoLibraryRecords::Records readRecords();
    /// Throws the error of a change refused while the library file is damaged.
    void refuseWhileDamaged() const;
    std::shared_ptr<const Catalogue> catalogue() const;
    /// Walks the tree and makes the catalogue that follows `previous` with the records given; new items come after
    /// the old ones, those of `arrivals` first in that order, then the others in path order.
    std::shared_ptr<const Catalogue> scan(const Catalogue& previous, FolderPhotoLibraryRecords::Records records,
                                          const std::vector<std::string>& arrivals = {});
    /// Replaces the catalogue by a new scan and hands the difference to the observers (as a change without
    /// incremental details unless `incremental`); call under `scanning_`.
    void replaceCatalogue(FolderPhotoLibraryRecords::Records records, const std::vector<std::string>& arrivals = {},
                          bool incremental = true);
    /// A name under the root for a new item made from the file, free on disk and among `reserved`.
    std::string freeName(const std::filesystem::path& file, const std::set<std::string>& reserved) const;
    static PhotoFetchResult fetch(const Catalogue& catalogue, const std::optional<std::string>& collection,
                                  const PhotoFetchOptions& options);

    const std::filesystem::path folder_;
    const std::shared_ptr<const PhotoItemDescriber> describer_;
    const DamageHandler onDamage_;
    mutable AtomicQueue atomic_;
    std::shared_ptr<const Catalogue> nonAtomicCatalogue_;
    std::map<std::filesystem::path, CachedMetadata> nonAtomicMetadata_;
    std::vector<std::weak_ptr<PhotoLibraryChangeObserver>> nonAtomicObservers_;
    std::map<PhotoAccessLevel, PhotoAuthorizationStatus> nonAtomicStatuses_;
    PhotoAuthorizationStatus nonAtomicAnswer_ = PhotoAuthorizationStatus::authorized;
    std::optional<std::pair<std::size_t, std::string>> nonAtomicFailure_;
    std::optional<RecordsDamage> nonAtomicDamage_;
    std::size_t nonAtomicChangeCount_ = 0;
    std::size_t nonAtomicRequestCount_ = 0;
    /// Held while a change or a scan replaces the catalogue, one at a time.
    std::mutex scanning_;
    /// Held while observers are told of a change, so that unregistering waits for it.
    std::recursive_mutex delivering_;
    std::promise<void> loading_;
    const std::shared_future<void> loaded_;
    /// Set by the destructor: a scan still running reads no more metadata.
    std::atomic<bool> closing_ = false;
    mutable OperationQueue answers_;
    /// Last: stopped first, so that no rescan outlives the library.
    std::unique_ptr<FolderWatcher> watcher_;
};

} // namespace platform

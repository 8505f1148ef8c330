/*
 * Presents a folder tree as a photo library. What it knows is an immutable Catalogue: readers copy
 * its pointer under atomic_, while writers hold scanning_, scan the tree again and swap in a new
 * one. Each swap is compared with the catalogue before it, and observers are told of differences
 * through the queue answers_, which also runs the first load, the watcher's rescans and the
 * handlers' answers. Changes place their files first and write the records second, so that a
 * failure can still be undone before the catalogue moves.
 */
#include "Platform/FolderPhotoLibrary.hpp"

#include "Platform/BesideFileName.hpp"
#include "Platform/FileCopy.hpp"
#include "Platform/FileReplacementRefusal.hpp"
#include "Platform/FolderTreeWalk.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unordered_map>
#include <utility>

namespace platform {

namespace {

constexpr auto gathering = std::chrono::milliseconds(300);

void removeQuietly(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
}

PhotoAssetMediaType mediaTypeOf(PhotoItemDescriber::Kind kind) {
    return kind == PhotoItemDescriber::Kind::video ? PhotoAssetMediaType::video : PhotoAssetMediaType::image;
}

// An identifier is the item's path relative to the library folder, so its parent names the album:
// "Trips/Rome/a.jpg" lies in "Trips/Rome", while "a.jpg" at the top lies in no album.
std::string albumOf(const std::string& identifier) {
    return std::filesystem::path(identifier).parent_path().generic_string();
}

PhotoLibraryError recordsWriteError(const std::filesystem::path& folder, const std::system_error& failure) {
    return PhotoLibraryError("The photo library's records could not be written: " +
                             FolderPhotoLibraryRecords::fileAt(folder).string() + ": " + failure.code().message());
}

/// Why an item's file could not take its new version: what the system said, and what stands in the way.
std::string replacementFailure(const std::filesystem::path& item, const std::error_code& error) {
    auto reason = error.message();
    if (const auto refusal = fileReplacementRefusal(item))
        reason += " (" + *refusal + ")";
    return reason;
}

/// Hidden beside an item: what a change makes of it until it is whole.
std::filesystem::path besideItem(const std::filesystem::path& item, std::string_view ending) {
    return item.parent_path() / besideFileName(item.filename().string(), ending);
}

// fetch() recognises collections by these strings. The prefix keeps folder albums apart from the
// smart ones: a folder called "smart-album:raw" is listed as "album:smart-album:raw".
const std::string libraryIdentifier = "smart-album:library";
const std::string favoritesIdentifier = "smart-album:favourites";
const std::string rawIdentifier = "smart-album:raw";
const std::string albumPrefix = "album:";

} // namespace

// Returns before the tree has been read; loaded_ becomes ready when the first scan has ended. The
// catalogue starts empty rather than null, so that it can be asked at once.
FolderPhotoLibrary::FolderPhotoLibrary(std::filesystem::path folder,
                                       std::shared_ptr<const PhotoItemDescriber> describer, DamageHandler onDamage)
    : folder_(std::move(folder))
    , describer_(std::move(describer))
    , onDamage_(std::move(onDamage))
    , nonAtomicCatalogue_(std::make_shared<const Catalogue>())
    , loaded_(loading_.get_future().share())
    , answers_(1, "FolderPhotoLibrary.answers") {
    // Made before the scan is queued and the watcher set up, as both work on this folder.
    std::filesystem::create_directories(folder_);
    answers_.addOperation([this] {
        try {
            std::lock_guard lock(scanning_);
            // The last argument marks this notice as not incremental: the load is compared with
            // the empty catalogue, so everything found counts as new.
            replaceCatalogue(readRecords(), {}, false);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "FolderPhotoLibrary: %s could not be read: %s\n", folder_.c_str(), failure.what());
        }
        // Reached after a failed read too, since waitUntilLoaded() would otherwise block for good.
        loading_.set_value();
    });
    // A folder that cannot be watched does not stop the library; outside changes then show at the
    // next scan. The callback only queues the rescan and leaves the work to the queue.
    try {
        watcher_ = std::make_unique<FolderWatcher>(folder_, maximumDepth, gathering,
                                                   [this] { answers_.addOperation([this] { rescan(); }); });
    } catch (const std::system_error& failure) {
        std::fprintf(stderr, "FolderPhotoLibrary: %s is not watched: %s\n", folder_.c_str(), failure.what());
    }
}

FolderPhotoLibrary::~FolderPhotoLibrary() {
    // The order matters. closing_ lets a running scan skip the metadata it has not read yet. The
    // watcher goes before the queue is drained, because its callback adds operations there. The
    // queue is drained last, while the members its operations use still exist.
    closing_ = true;
    watcher_.reset();
    answers_.waitUntilAllOperationsAreFinished();
}

void FolderPhotoLibrary::waitUntilLoaded() const {
    loaded_.wait();
}

void FolderPhotoLibrary::setAuthorizationStatus(PhotoAccessLevel level, PhotoAuthorizationStatus status) {
    atomic_.write([&] { nonAtomicStatuses_[level] = status; });
}

void FolderPhotoLibrary::setAuthorizationAnswer(PhotoAuthorizationStatus status) {
    atomic_.write([&] { nonAtomicAnswer_ = status; });
}

// The next `succeeding` changes pass and the one after them fails with the message: 2 lets two
// through and fails the third, 0 fails the next. A change refused later for another reason is
// counted as well.
void FolderPhotoLibrary::failChange(std::size_t succeeding, std::string message) {
    atomic_.write([&] { nonAtomicFailure_.emplace(succeeding, std::move(message)); });
}

// Copies a file into the top folder of the library and records its properties, without asking for
// authorization as performChangesAndWait() does. Only the favourite and hidden marks, the date and
// the location are taken from `properties`.
std::shared_ptr<const PhotoAsset> FolderPhotoLibrary::addAsset(const std::filesystem::path& file,
                                                               PhotoAsset properties) {
    waitUntilLoaded();
    std::lock_guard lock(scanning_);
    // Checked before anything is copied, because writing the records now would overwrite the file
    // that could not be read.
    refuseWhileDamaged();
    const auto name = freeName(file, {});
    const auto stored = folder_ / name;
    std::error_code error;
    copyFileKeepingModificationTime(file, stored, std::filesystem::copy_options::none, error);
    // The copy is already in the library folder here, so a file of an unsuitable kind has to be
    // taken out again.
    if (!error && !describer_->kind(stored)) {
        removeQuietly(stored);
        error = std::make_error_code(std::errc::invalid_argument);
    }
    if (error)
        throw PhotoLibraryError("The file could not be added to the photo library: " + file.string() + ": " +
                                error.message());
    auto records = catalogue()->records;
    records[name] = {properties.isFavorite, properties.isHidden, properties.creationDate, properties.location};
    try {
        // Written before the catalogue is replaced, so that the catalogue does not show properties
        // that were never stored.
        FolderPhotoLibraryRecords::write(folder_, records);
    } catch (const std::system_error& failure) {
        removeQuietly(stored);
        throw recordsWriteError(folder_, failure);
    }
    replaceCatalogue(std::move(records));
    // Hidden items are asked for too, since the new asset may itself be hidden. The result is
    // empty when the scan did not find the file as an item.
    const auto found = fetchAssets({name}, true);
    if (found.empty())
        throw PhotoLibraryError("The file is no item of the photo library: " + file.string());
    return found.front();
}

// Hidden items are included. The lookup with at() relies on a rule scan() keeps: `order` and
// `items` hold the same identifiers.
std::vector<std::shared_ptr<const PhotoAsset>> FolderPhotoLibrary::allAssets() const {
    waitUntilLoaded();
    const auto current = catalogue();
    std::vector<std::shared_ptr<const PhotoAsset>> assets;
    for (const auto& identifier : current->order)
        assets.push_back(current->items.at(identifier).asset);
    return assets;
}

// Answers from the catalogue and not from the disk, so the file may have gone since the last scan.
std::optional<std::filesystem::path> FolderPhotoLibrary::fileURL(const std::string& localIdentifier) const {
    waitUntilLoaded();
    if (!catalogue()->items.contains(localIdentifier))
        return std::nullopt;
    return folder_ / localIdentifier;
}

std::size_t FolderPhotoLibrary::changeCount() const {
    return atomic_.read([&] { return nonAtomicChangeCount_; });
}

std::size_t FolderPhotoLibrary::authorizationRequestCount() const {
    return atomic_.read([&] { return nonAtomicRequestCount_; });
}

void FolderPhotoLibrary::rescan() {
    waitUntilLoaded();
    // Held from reading the records to swapping the catalogue; otherwise a change made in between
    // could be replaced by the older records read here.
    std::lock_guard lock(scanning_);
    replaceCatalogue(readRecords());
}

std::optional<FolderPhotoLibrary::RecordsDamage> FolderPhotoLibrary::recordsDamage() const {
    return atomic_.read([&] { return nonAtomicDamage_; });
}

std::optional<std::filesystem::path> FolderPhotoLibrary::startNewRecords() {
    waitUntilLoaded();
    std::lock_guard lock(scanning_);
    // The file may read again by now.
    auto records = readRecords();
    // readRecords() has just brought the damage up to date, so this asks about the reading made
    // above and not an earlier one.
    if (!recordsDamage()) {
        replaceCatalogue(std::move(records));
        return std::nullopt;
    }
    std::filesystem::path kept;
    try {
        kept = FolderPhotoLibraryRecords::setAside(folder_);
    } catch (const std::filesystem::filesystem_error& failure) {
        throw PhotoLibraryError("The photo library's records could not be kept aside: " +
                                FolderPhotoLibraryRecords::fileAt(folder_).string() + ": " + failure.code().message());
    }
    // Cleared only once the old file is out of the way: when setting it aside fails, changes stay
    // refused.
    atomic_.write([&] { nonAtomicDamage_.reset(); });
    // Favourites, hidden marks and recorded dates and places are gone from here on, and items fall
    // back on what their files tell. No records file is written yet; the next change does that.
    replaceCatalogue({});
    return kept;
}

FolderPhotoLibraryRecords::Records FolderPhotoLibrary::readRecords() {
    auto contents = FolderPhotoLibraryRecords::read(folder_);
    std::optional<RecordsDamage> damage;
    if (contents.damage)
        damage = RecordsDamage{FolderPhotoLibraryRecords::fileAt(folder_), *contents.damage};
    // Comparing and storing happen in one step, so that the handler hears of damage when it first
    // appears and not at each rescan that meets it again. A successful reading in between makes
    // the next damage new.
    const bool newly = atomic_.write([&] {
        const bool wasRead = !nonAtomicDamage_;
        nonAtomicDamage_ = damage;
        return damage && wasRead;
    });
    // Called outside atomic_, so the handler can ask for recordsDamage(). The callers still hold
    // scanning_, so it must not wait for a change or rescan on another thread.
    if (newly && onDamage_)
        onDamage_(*damage);
    return std::move(contents.records);
}

void FolderPhotoLibrary::refuseWhileDamaged() const {
    if (const auto damage = recordsDamage())
        throw PhotoLibraryError("The photo library's records cannot be read (" + damage->reason +
                                "), so nothing is changed until they are started anew: " + damage->file.string());
}

PhotoAuthorizationStatus FolderPhotoLibrary::authorizationStatus(PhotoAccessLevel level) const {
    return atomic_.read([&] {
        const auto found = nonAtomicStatuses_.find(level);
        return found == nonAtomicStatuses_.end() ? PhotoAuthorizationStatus::notDetermined : found->second;
    });
}

void FolderPhotoLibrary::requestAuthorization(PhotoAccessLevel level,
                                              std::function<void(PhotoAuthorizationStatus)> handler) {
    // The status is already set when this method returns, before the handler runs. The handler
    // gets the answer captured here, even if setAuthorizationAnswer() is called in the meantime.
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

// The block only collects requests. Then permissions are checked, new files copied in, old
// versions given a second name, new versions renamed over their items and the records written. A
// failure in the file steps goes through undo(). Old versions and deleted items are removed only
// after the records are written.
void FolderPhotoLibrary::performChangesAndWait(const std::function<void(PhotoLibraryChange&)>& block) {
    waitUntilLoaded();
    std::lock_guard lock(scanning_);
    const auto current = catalogue();
    std::set<std::string> reserved;
    // Names each request while the block runs. A replacement gets the identifier of its item if
    // that exists and no earlier request took it; otherwise it gets a free name. Of two requests
    // to replace "a.jpg", the first gets "a.jpg" and the second is added as a new item. `reserved`
    // is needed because none of these files is on disk yet.
    PhotoLibraryChange change([&](const std::filesystem::path& file, const std::optional<std::string>& replaced) {
        auto name = replaced && current->items.contains(*replaced) && !reserved.contains(*replaced)
                        ? *replaced
                        : freeName(file, reserved);
        reserved.insert(name);
        return name;
    });
    block(change);
    const auto failure = atomic_.write([&]() -> std::optional<std::string> {
        if (!nonAtomicFailure_)
            return std::nullopt;
        if (nonAtomicFailure_->first > 0) {
            --nonAtomicFailure_->first;
            return std::nullopt;
        }
        // Taken out as it is used, so that it fails a single change.
        return std::exchange(nonAtomicFailure_, std::nullopt)->second;
    });
    if (failure)
        throw PhotoLibraryError(*failure);
    const auto inPlace = [&](const PhotoAssetCreationRequest& request) {
        return request.replacedLocalIdentifier() &&
               request.replacedLocalIdentifier() == request.placeholderLocalIdentifier();
    };
    // Either access level allows adding, but overwriting or deleting an item needs readWrite.
    if (!change.creationRequests().empty() && !isGranted(PhotoAccessLevel::addOnly) &&
        !isGranted(PhotoAccessLevel::readWrite))
        throw PhotoLibraryError("The application may not add items to the photo library");
    if ((!change.deletedLocalIdentifiers().empty() || std::ranges::any_of(change.creationRequests(), inPlace)) &&
        !isGranted(PhotoAccessLevel::readWrite))
        throw PhotoLibraryError("The application may not change items of the photo library");
    refuseWhileDamaged();

    // A copy to edit: the catalogue's own records stay as they are when the change fails.
    auto records = current->records;
    std::vector<std::filesystem::path> created;
    // New versions are written beside the items they replace, hidden, and renamed over them once all are there; each
    // item keeps a second name (or a copy) of its old version until the change is whole, to go back to.
    struct Staged {
        std::filesystem::path file;
        std::filesystem::path item;
        std::filesystem::path old;
    };
    std::vector<Staged> staged;
    // Counts the staged files already renamed over their items, which are the ones undo() has to
    // turn back. If the second of three renames fails, it is 1, and only the first item gets its
    // old version back.
    std::size_t replacedCount = 0;
    const auto undo = [&] {
        for (std::size_t index = 0; index < replacedCount; ++index) {
            std::error_code ignored;
            std::filesystem::rename(staged[index].old, staged[index].item, ignored);
        }
        for (const auto& file : created)
            removeQuietly(file);
        // For entries not renamed yet, the item still has its old content, so only the two hidden
        // files have to go.
        for (const auto& entry : staged) {
            removeQuietly(entry.file);
            removeQuietly(entry.old);
        }
    };
    for (const auto& request : change.creationRequests()) {
        const auto name = *request.placeholderLocalIdentifier();
        const auto item = folder_ / name;
        // The hidden copy lies in the item's own folder, so the later rename does not cross file
        // systems and can swap the content in one step.
        const auto stored = inPlace(request) ? besideItem(item, ".lumora-new") : item;
        std::error_code error;
        // A folder or device is not a regular file yet sets no error, so one is supplied for it.
        // Overwriting lets a replacement reuse a hidden file left by a change that was stopped.
        if (std::filesystem::is_regular_file(request.fileURL(), error))
            copyFileKeepingModificationTime(request.fileURL(), stored,
                                            inPlace(request) ? std::filesystem::copy_options::overwrite_existing
                                                             : std::filesystem::copy_options::none,
                                            error);
        else if (!error)
            error = std::make_error_code(std::errc::no_such_file_or_directory);
        // The item's final path is asked about, since the hidden copy's name has another ending.
        if (!error && !describer_->kind(item))
            error = std::make_error_code(std::errc::invalid_argument);
        if (error) {
            // This file is in neither list yet, so undo() would not find it.
            removeQuietly(stored);
            undo();
            // A new version is named by the item it was for, not by the copy it was made from.
            throw PhotoLibraryError(
                inPlace(request)
                    ? "The item could not be replaced in the photo library: " + item.string() + ": " + error.message()
                    : "The file could not be added to the photo library: " + request.fileURL().string() + ": " +
                          error.message());
        }
        if (inPlace(request))
            staged.push_back({stored, item, besideItem(item, ".lumora-old")});
        else
            created.push_back(stored);
        // Replaces the whole record: the marks, date and place of the request count, and nothing
        // is carried over from the item's earlier record.
        records[name] = {request.isFavorite(), request.isHidden(), request.creationDate(), request.location()};
    }
    for (const auto& entry : staged) {
        // A leftover under this name would make the link fail.
        removeQuietly(entry.old);
        std::error_code error;
        // A second link keeps the old content alive without copying it when the rename takes the
        // item's name away. File systems without hard links get a real copy instead.
        std::filesystem::create_hard_link(entry.item, entry.old, error);
        if (error)
            copyFileKeepingModificationTime(entry.item, entry.old, std::filesystem::copy_options::none, error);
        if (error) {
            undo();
            throw PhotoLibraryError("The item could not be replaced in the photo library: " + entry.item.string() +
                                    ": its old version cannot be kept until the change is done: " + error.message());
        }
    }
    std::vector<std::filesystem::path> deleted;
    for (const auto& identifier : change.deletedLocalIdentifiers()) {
        // Identifiers the catalogue does not know are passed over without an error. The files are
        // only listed here, because undo() could not bring a deleted one back. As this follows the
        // creations, an item both replaced and deleted in one change loses its record and its
        // file.
        if (!current->items.contains(identifier))
            continue;
        deleted.push_back(folder_ / identifier);
        records.erase(identifier);
    }
    for (; replacedCount < staged.size(); ++replacedCount) {
        const auto& entry = staged[replacedCount];
        std::error_code error;
        std::filesystem::rename(entry.file, entry.item, error);
        if (error) {
            undo();
            throw PhotoLibraryError("The item could not be replaced in the photo library: " + entry.item.string() +
                                    ": " + replacementFailure(entry.item, error));
        }
    }
    // The last step that can still be undone. Once the records are written the change stands, and
    // trouble in the clean-up below is ignored.
    try {
        FolderPhotoLibraryRecords::write(folder_, records);
    } catch (const std::system_error& error) {
        undo();
        throw recordsWriteError(folder_, error);
    }
    for (const auto& entry : staged)
        removeQuietly(entry.old);
    // If a file cannot be removed, the scan below finds it again and lists it as an item without a
    // record.
    for (const auto& file : deleted)
        removeQuietly(file);
    // Counts only changes completed here; addAsset() and rescans leave it alone.
    atomic_.write([&] { ++nonAtomicChangeCount_; });
    // Kept in the order of the requests, so that scan() can append new items in that order and not
    // by name.
    std::vector<std::string> arrivals;
    for (const auto& request : change.creationRequests())
        arrivals.push_back(*request.placeholderLocalIdentifier());
    replaceCatalogue(std::move(records), arrivals);
}

// Answers in the order asked for: an unknown identifier is left out, and one given twice comes
// back twice.
std::vector<std::shared_ptr<const PhotoAsset>>
FolderPhotoLibrary::fetchAssets(const std::vector<std::string>& localIdentifiers, bool includeHiddenAssets) const {
    waitUntilLoaded();
    const auto current = catalogue();
    std::vector<std::shared_ptr<const PhotoAsset>> assets;
    for (const auto& identifier : localIdentifiers) {
        const auto found = current->items.find(identifier);
        if (found != current->items.end() && (includeHiddenAssets || !found->second.asset->isHidden))
            assets.push_back(found->second.asset);
    }
    return assets;
}

std::vector<PhotoAssetCollection> FolderPhotoLibrary::fetchAssetCollections(PhotoAssetCollectionType type,
                                                                            PhotoAssetCollectionSubtype subtype) const {
    using Subtype = PhotoAssetCollectionSubtype;
    const auto wants = [&](Subtype candidate) { return subtype == Subtype::any || subtype == candidate; };
    std::vector<PhotoAssetCollection> collections;
    // Smart albums are offered even when nothing belongs to them.
    if (type == PhotoAssetCollectionType::smartAlbum) {
        if (wants(Subtype::smartAlbumUserLibrary))
            collections.push_back({libraryIdentifier, "Library", type, Subtype::smartAlbumUserLibrary});
        if (wants(Subtype::smartAlbumFavorites))
            collections.push_back({favoritesIdentifier, "Favourites", type, Subtype::smartAlbumFavorites});
        if (wants(Subtype::smartAlbumRAW))
            collections.push_back({rawIdentifier, "RAW", type, Subtype::smartAlbumRAW});
        return collections;
    }
    if (!wants(Subtype::albumRegular))
        return collections;
    // Regular albums come from the items alone, each once and in name order. With only
    // "Trips/Rome/a.jpg" there is an album "Trips/Rome" but none called "Trips", and a folder
    // without items is not listed.
    std::set<std::string> albums;
    for (const auto& [identifier, item] : catalogue()->items)
        if (auto album = albumOf(identifier); !album.empty())
            albums.insert(std::move(album));
    for (const auto& album : albums)
        collections.push_back({albumPrefix + album, album, type, Subtype::albumRegular});
    return collections;
}

// Does not wait for the first load. Until that ends the result is empty, and the notice of the
// load lets observers bring it up to date.
PhotoFetchResult FolderPhotoLibrary::fetchAssets(const PhotoFetchOptions& options) const {
    return fetch(*catalogue(), std::nullopt, options);
}

PhotoFetchResult FolderPhotoLibrary::fetchAssets(const PhotoAssetCollection& collection,
                                                 const PhotoFetchOptions& options) const {
    return fetch(*catalogue(), collection.localIdentifier, options);
}

void FolderPhotoLibrary::registerChangeObserver(const std::shared_ptr<PhotoLibraryChangeObserver>& observer) {
    atomic_.write([&] { nonAtomicObservers_.push_back(observer); });
}

void FolderPhotoLibrary::unregisterChangeObserver(const PhotoLibraryChangeObserver* observer) {
    // Waits for a delivery in progress, so that the observer is not called any more once this
    // returns.
    std::lock_guard lock(delivering_);
    atomic_.write([&] {
        std::erase_if(nonAtomicObservers_, [&](const std::weak_ptr<PhotoLibraryChangeObserver>& registered) {
            const auto held = registered.lock();
            // Observers that no longer exist are dropped along the way.
            return !held || held.get() == observer;
        });
    });
}

void FolderPhotoLibrary::requestContentEditingInput(
    const std::shared_ptr<const PhotoAsset>& asset, bool,
    std::function<void(std::optional<PhotoContentEditingInput>)> handler) {
    const std::string identifier = asset ? asset->localIdentifier : std::string();
    // The operation carries the identifier and looks it up when it runs, so the answer follows the
    // library as it is then. An item that is not found is answered with an empty input, not with
    // silence.
    answers_.addOperation([this, identifier, handler = std::move(handler)] {
        const auto current = catalogue();
        std::optional<PhotoContentEditingInput> input;
        std::error_code error;
        // An item whose file went away before the next look at the tree has nothing to edit.
        if (const auto found = current->items.find(identifier);
            found != current->items.end() && std::filesystem::is_regular_file(folder_ / identifier, error)) {
            input.emplace();
            if (found->second.asset->mediaType == PhotoAssetMediaType::video)
                input->audiovisualAssetURL = folder_ / identifier;
            else
                input->fullSizeImageURL = folder_ / identifier;
        }
        if (handler)
            handler(input);
    });
}

bool FolderPhotoLibrary::isGranted(PhotoAccessLevel level) const {
    const auto status = authorizationStatus(level);
    return status == PhotoAuthorizationStatus::authorized || status == PhotoAuthorizationStatus::limited;
}

// Whoever holds the returned pointer keeps that catalogue whole and unchanged, however often it is
// replaced meanwhile.
std::shared_ptr<const FolderPhotoLibrary::Catalogue> FolderPhotoLibrary::catalogue() const {
    return atomic_.read([&] { return nonAtomicCatalogue_; });
}

// Builds the next catalogue: collects the item files, makes an asset of each from its record,
// metadata and file times, then settles the order. The caller must hold scanning_, because the
// metadata cache is copied out at the start and stored back at the end.
std::shared_ptr<const FolderPhotoLibrary::Catalogue>
FolderPhotoLibrary::scan(const Catalogue& previous, FolderPhotoLibraryRecords::Records records,
                         const std::vector<std::string>& arrivals) {
    struct Found {
        std::filesystem::path file;
        PhotoItemDescriber::Kind kind;
        FileStamp stamp;
    };
    std::map<std::string, Found> found;
    walkFolderTree(folder_, maximumDepth, [&](const std::filesystem::directory_entry& entry, bool isFolder) {
        struct stat status {};
        const auto kind = isFolder ? std::nullopt : describer_->kind(entry.path());
        // lstat describes the entry itself, not the target of a link. Files of no known kind, and
        // those gone since the folder was listed, are left out.
        if (!kind || ::lstat(entry.path().c_str(), &status) != 0)
            return;
        // The time becomes one count of nanoseconds: 5 s and 20 ns give 5000000020. The inode
        // tells apart two files of equal size and time.
        const FileStamp stamp{static_cast<std::uintmax_t>(status.st_size),
                              static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec,
                              static_cast<std::uintmax_t>(status.st_ino)};
        found.emplace(entry.path().lexically_relative(folder_).generic_string(), Found{entry.path(), *kind, stamp});
    });

    auto next = std::make_shared<Catalogue>();
    std::map<std::filesystem::path, CachedMetadata> cache = atomic_.read([&] { return nonAtomicMetadata_; });
    // Gathers the entries of files found this time, so that those of vanished files drop out of
    // the cache.
    std::map<std::filesystem::path, CachedMetadata> kept;
    for (const auto& [identifier, file] : found) {
        auto cached = cache.find(file.file);
        // Metadata is read again only for a file that is new or whose stamp changed. Once closing_
        // is set, empty metadata is used instead, so that the destructor need not wait for the
        // rest of a large tree.
        if (cached == cache.end() || !(cached->second.stamp == file.stamp))
            cached =
                cache
                    .insert_or_assign(file.file, CachedMetadata{file.stamp, closing_ ? PhotoItemDescriber::Metadata()
                                                                                     : describer_->metadata(file.file)})
                    .first;
        kept.insert(*cached);
        const auto& metadata = cached->second.metadata;
        const auto record = records.find(identifier);
        const auto* recorded = record == records.end() ? nullptr : &record->second;

        PhotoAsset asset;
        asset.localIdentifier = identifier;
        asset.originalFilename = file.file.filename().string();
        asset.mediaType = mediaTypeOf(file.kind);
        // The recorded date comes first, then the one in the file's metadata, and last the
        // modification time, turned from nanoseconds into seconds: 1500000000 becomes 1.5.
        asset.creationDate = recorded && recorded->creationDate ? recorded->creationDate : metadata.dateTimeOriginal;
        if (!asset.creationDate)
            asset.creationDate = Date::fromUnixTime(static_cast<double>(file.stamp.modified) / 1e9);
        asset.location = recorded && recorded->location ? recorded->location : metadata.location;
        asset.isFavorite = recorded && recorded->isFavorite;
        asset.isHidden = recorded && recorded->isHidden;
        // Size 2048, time 5000000020 and inode 77 give "2048:5000000020:77". A change of the
        // record alone leaves this text as it is.
        asset.contentVersion = std::to_string(file.stamp.size) + ":" + std::to_string(file.stamp.modified) + ":" +
                               std::to_string(file.stamp.inode);

        // An item that did not change keeps its snapshot, so that equal items stay one object.
        const auto before = previous.items.find(identifier);
        // replaceCatalogue() depends on this, as it finds changed items by comparing asset
        // pointers.
        if (before != previous.items.end() && before->second.asset->hasSameProperties(asset))
            next->items.emplace(identifier, before->second);
        else
            next->items.emplace(identifier,
                                Item{std::make_shared<const PhotoAsset>(std::move(asset)), file.kind, file.stamp});
    }
    // Known items keep their places, then come the arrivals in their given order, then other new
    // items by identifier. With b, a known, d arriving and c found on disk, the order is b, a, d,
    // c. A replaced item is already known and so does not move, and `placed` stops a repeated
    // arrival from being listed twice.
    for (const auto& identifier : previous.order)
        if (next->items.contains(identifier))
            next->order.push_back(identifier);
    std::set<std::string> placed;
    for (const auto& identifier : arrivals)
        if (next->items.contains(identifier) && !previous.items.contains(identifier) &&
            placed.insert(identifier).second)
            next->order.push_back(identifier);
    for (const auto& [identifier, item] : next->items)
        if (!previous.items.contains(identifier) && !placed.contains(identifier))
            next->order.push_back(identifier);
    // Records without a file are dropped from memory only; the records file loses them the next
    // time it is written.
    std::erase_if(records, [&](const auto& record) { return !next->items.contains(record.first); });
    next->records = std::move(records);
    atomic_.write([&] { nonAtomicMetadata_ = std::move(kept); });
    return next;
}

// Swaps in a fresh scan and tells the observers what became different. The caller must hold
// scanning_, since another swap between reading `before` and storing `after` would be lost.
void FolderPhotoLibrary::replaceCatalogue(FolderPhotoLibraryRecords::Records records,
                                          const std::vector<std::string>& arrivals, bool incremental) {
    const auto before = catalogue();
    const auto after = scan(*before, std::move(records), arrivals);
    atomic_.write([&] { nonAtomicCatalogue_ = after; });

    // Holds items whose file changed under the same identifier. A change of the record alone is
    // not listed, but still leads to a notice through the asset comparison below.
    std::set<std::string> modified;
    std::unordered_map<std::uintmax_t, std::string> removedByInode;
    for (const auto& [identifier, item] : before->items) {
        const auto now = after->items.find(identifier);
        if (now == after->items.end())
            removedByInode.emplace(item.stamp.inode, identifier);
        else if (!(now->second.stamp == item.stamp))
            modified.insert(identifier);
    }
    // A vanished and a new item with the same inode count as one file that moved: "a.jpg" gone and
    // "b.jpg" new, both with inode 77, give "a.jpg" -> "b.jpg".
    std::map<std::string, std::string> renamed;
    for (const auto& [identifier, item] : after->items)
        if (!before->items.contains(identifier))
            if (const auto old = removedByInode.find(item.stamp.inode); old != removedByInode.end())
                renamed.emplace(old->second, identifier);
    const bool changed =
        before->order != after->order || !modified.empty() || std::ranges::any_of(after->items, [&](const auto& entry) {
            // Reached only when both orders are equal, so each identifier in `after` is also in
            // `before` and at() finds it.
            return before->items.at(entry.first).asset != entry.second.asset;
        });
    if (!changed)
        return;
    // The notice keeps `after` alive and answers from it, so that observers see the state this
    // change led to even if a newer catalogue has followed by then.
    auto notice = std::make_shared<const PhotoChange>(
        [after](const PhotoFetchResult& result) {
            return fetch(*after, result.collectionIdentifier(), result.options());
        },
        std::move(modified), std::move(renamed), incremental);
    // Told: the observers registered when the change was made that are still registered when it is delivered.
    const auto observersThen = atomic_.read([&] { return nonAtomicObservers_; });
    answers_.addOperation([this, notice, observersThen] {
        // Held while the observers are called; unregisterChangeObserver() takes the same lock.
        std::lock_guard lock(delivering_);
        const auto observersNow = atomic_.read([&] { return nonAtomicObservers_; });
        for (const auto& registered : observersThen) {
            // The pointer taken here keeps the observer alive during its call.
            const auto observer = registered.lock();
            if (observer && std::ranges::any_of(observersNow, [&](const auto& now) { return now.lock() == observer; }))
                observer->photoLibraryDidChange(*notice);
        }
    });
}

// Finds a name at the top of the library: "a.jpg" if free, then "a-2.jpg", "a-3.jpg" and so on.
std::string FolderPhotoLibrary::freeName(const std::filesystem::path& file,
                                         const std::set<std::string>& reserved) const {
    const auto stem = file.stem().string();
    const auto extension = file.extension().string();
    for (int number = 1;; ++number) {
        auto name = number == 1 ? stem + extension : stem + "-" + std::to_string(number) + extension;
        std::error_code error;
        // symlink_status looks at the name itself, so a link whose target is missing still counts
        // as taken.
        if (!reserved.contains(name) &&
            !std::filesystem::exists(std::filesystem::symlink_status(folder_ / name, error)))
            return name;
    }
}

// Static and given its catalogue, so that a notice can repeat a query on the catalogue it was made
// for. Assets come in catalogue order unless sorting by date is asked for.
PhotoFetchResult FolderPhotoLibrary::fetch(const Catalogue& catalogue, const std::optional<std::string>& collection,
                                           const PhotoFetchOptions& options) {
    const auto belongs = [&](const std::string& identifier, const Item& item) {
        if (!collection || *collection == libraryIdentifier)
            return true;
        if (*collection == favoritesIdentifier)
            return item.asset->isFavorite;
        if (*collection == rawIdentifier)
            return item.kind == PhotoItemDescriber::Kind::rawImage;
        // Only items directly in the folder belong: "Trips/Rome/a.jpg" is in "album:Trips/Rome"
        // but not in "album:Trips". An unknown collection matches nothing.
        return collection->starts_with(albumPrefix) && albumOf(identifier) == collection->substr(albumPrefix.size());
    };
    PhotoFetchResult::Assets assets;
    for (const auto& identifier : catalogue.order) {
        const auto& item = catalogue.items.at(identifier);
        if (!belongs(identifier, item) || (item.asset->isHidden && !options.includeHiddenAssets) ||
            (options.mediaType && item.asset->mediaType != *options.mediaType))
            continue;
        assets.push_back(item.asset);
    }
    if (options.sortsByCreationDateDescending)
        std::ranges::stable_sort(assets, [](const auto& left, const auto& right) {
            const auto time = [](const PhotoAsset& asset) {
                return asset.creationDate ? asset.creationDate->unixTime() : -1e300;
            };
            return time(*left) > time(*right);
        });
    return PhotoFetchResult(collection, options, std::move(assets));
}

} // namespace platform

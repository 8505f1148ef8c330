/*
 * Runs a photo library kept as a folder tree against real files in a temporary folder. A test
 * writes the tree, opens the library with a describer that takes kinds from extensions and dates
 * from a table, then compares fetches, files and the details an observer collected. Files written
 * before opening are found by the first look; later ones are noticed through rescan() or the
 * library's own watcher. Describer and observer are shared between the test and the library's
 * threads, so both guard their state with a mutex.
 */
#include "Platform/FolderPhotoLibrary.hpp"

#include "Support/ImmutableFlag.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using platform::FolderPhotoLibrary;
using platform::PhotoAccessLevel;
using platform::PhotoAssetCollection;
using platform::PhotoAssetCollectionSubtype;
using platform::PhotoAssetCollectionType;
using platform::PhotoAssetMediaType;
using platform::PhotoAuthorizationStatus;
using platform::PhotoFetchOptions;
using platform::PhotoFetchResult;
using platform::PhotoItemDescriber;
using testsupport::TempDir;
using Strings = std::vector<std::string>;

namespace {

/// Items by extension; dates and places as the test sets them, by file name.
class TestDescriber : public PhotoItemDescriber {
public:
    // Goes by the extension alone, in exact case, and never opens the file, so a file holding just
    // "bytes" passes for a picture. No kind means the file is no item, as with Docs/readme.txt.
    std::optional<Kind> kind(const std::filesystem::path& file) const override {
        const auto extension = file.extension().string();
        if (extension == ".jpg" || extension == ".png")
            return Kind::image;
        if (extension == ".nef")
            return Kind::rawImage;
        if (extension == ".mp4")
            return Kind::video;
        return std::nullopt;
    }
    // Counts the read first, then looks the date up. Both tables are keyed by the bare file name,
    // so files of one name in two folders share a date and a count. A name without a date gives
    // empty metadata, and the library then falls back on the file time.
    Metadata metadata(const std::filesystem::path& file) const override {
        std::lock_guard lock(mutex_);
        ++reads_[file.filename().string()];
        const auto found = dates_.find(file.filename().string());
        Metadata metadata;
        if (found != dates_.end())
            metadata.dateTimeOriginal = platform::Date::fromUnixTime(found->second);
        return metadata;
    }

    // Set the date before the library looks at the file: a file that has not changed is not read
    // again, so a later date would go unnoticed.
    void setDate(const std::string& name, double unixTime) {
        std::lock_guard lock(mutex_);
        dates_[name] = unixTime;
    }
    // Looks up with find() because operator[] would add an entry and cannot be used on a const
    // map. A file that was not read counts 0.
    int reads(const std::string& name) const {
        std::lock_guard lock(mutex_);
        const auto found = reads_.find(name);
        return found == reads_.end() ? 0 : found->second;
    }

private:
    // Mutable, as the const metadata() has to lock it and count in reads_.
    mutable std::mutex mutex_;
    std::map<std::string, double> dates_;
    mutable std::map<std::string, int> reads_;
};

/// Keeps the change details of one fetch result as the library delivers them.
class Observer : public platform::PhotoLibraryChangeObserver {
public:
    // Takes the result the first change is compared with, so it must be fetched before that change
    // happens.
    explicit Observer(PhotoFetchResult observed)
        : observed_(std::move(observed)) {}

    // Compares each change with the result the last one led to and then moves observed_ on.
    // Indexes in received_[1] therefore refer to the result after received_[0], not to the one the
    // observer began with. A change without details for this result is still counted, so changes_
    // can be greater than the size of received_.
    void photoLibraryDidChange(const platform::PhotoChange& change) override {
        std::lock_guard lock(mutex_);
        const auto details = change.changeDetails(observed_);
        ++changes_;
        if (details) {
            received_.push_back(*details);
            observed_ = details->fetchResultAfterChanges;
        }
        arrived_.notify_all();
    }

    /// Waits for the count of changes delivered; false when they did not come in time.
    bool waitForChanges(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        // The count runs from the observer's creation, not from the last call: a test waits for 1,
        // then 2, then 3. The condition is checked before sleeping, so a change that came earlier
        // is not missed.
        std::unique_lock lock(mutex_);
        return arrived_.wait_for(lock, timeout, [&] { return changes_ >= count; });
    }
    // Hands out a copy made under the lock, so a test can go through it while further changes
    // arrive.
    std::vector<platform::PhotoFetchResultChangeDetails> received() {
        std::lock_guard lock(mutex_);
        return received_;
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    PhotoFetchResult observed_;
    std::size_t changes_ = 0;
    std::vector<platform::PhotoFetchResultChangeDetails> received_;
};

// Keeps the order of the result. An identifier is the item's path below the library folder, such
// as "Trip/b.jpg".
Strings identifiers(const PhotoFetchResult& result) {
    Strings names;
    for (const auto& asset : result.objects())
        names.push_back(asset->localIdentifier);
    return names;
}

// A missing title becomes "?", so a comparison fails with a readable list instead of an exception.
Strings titles(const std::vector<PhotoAssetCollection>& collections) {
    Strings names;
    for (const auto& collection : collections)
        names.push_back(collection.localizedTitle.value_or("?"));
    return names;
}

// Turns the set into a plain vector that can be compared with a literal list.
std::vector<std::size_t> positions(const platform::IndexSet& indexes) {
    return {indexes.begin(), indexes.end()};
}

// A library ready for use: read and write access is granted and the first look is over when the
// constructor returns. Files meant to be found by that look must be written before. Tests that
// need the time before it, or dates of their own, build a FolderPhotoLibrary directly.
struct Library {
    explicit Library(const TempDir& dir)
        : describer(std::make_shared<TestDescriber>())
        , library(std::make_unique<FolderPhotoLibrary>(dir / "Library", describer)) {
        library->setAuthorizationStatus(PhotoAccessLevel::readWrite, PhotoAuthorizationStatus::authorized);
        library->waitUntilLoaded();
    }

    // Must stay declared before library: members are initialised in the order of declaration, and
    // the library's initialiser already uses the describer.
    std::shared_ptr<TestDescriber> describer;
    std::unique_ptr<FolderPhotoLibrary> library;
};

// Leaves out videos and puts the latest date first. Tests with an observer work out their expected
// positions from this order.
PhotoFetchOptions newestImagesFirst() {
    PhotoFetchOptions options;
    options.mediaType = PhotoAssetMediaType::image;
    options.sortsByCreationDateDescending = true;
    return options;
}

} // namespace

// The tree mixes items with things that must not show up: hidden files and folders, a text file,
// an empty folder, and links to a folder and to a file.
TEST(FolderPhotoLibrary, FoldersHoldingItemsAreAlbumsInPathOrder) {
    TempDir dir;
    for (const auto* name :
         {"Library/top.jpg", "Library/Trip/b.jpg", "Library/Trip/Day 2/c.png", "Library/Trip/.hidden.jpg",
          "Library/.cache/d.jpg", "Library/Docs/readme.txt", "Library/Archive/Old/e.jpg", "Library/Alps/clip.mp4"})
        dir.write(name, "bytes");
    std::filesystem::create_directories(dir / "Library/Empty");
    std::filesystem::create_directory_symlink(dir / "Library/Trip", dir / "Library/Link");
    std::filesystem::create_symlink(dir / "Library/top.jpg", dir / "Library/linked.jpg");
    const Library photos(dir);
    const auto& library = *photos.library;

    const auto albums =
        library.fetchAssetCollections(PhotoAssetCollectionType::album, PhotoAssetCollectionSubtype::any);
    // Archive holds only a folder, so just Archive/Old is an album, and top.jpg in the library
    // folder itself makes none. One video is enough for Alps.
    EXPECT_EQ(titles(albums), (Strings{"Alps", "Archive/Old", "Trip", "Trip/Day 2"}));
    // The smart albums are listed even when nothing belongs to them; here there is neither a
    // favourite nor a raw image. Other tests rely on this order when they use smart[0] to
    // smart[2].
    EXPECT_EQ(
        titles(library.fetchAssetCollections(PhotoAssetCollectionType::smartAlbum, PhotoAssetCollectionSubtype::any)),
        (Strings{"Library", "Favourites", "RAW"}));
    const auto favourites = library.fetchAssetCollections(PhotoAssetCollectionType::smartAlbum,
                                                          PhotoAssetCollectionSubtype::smartAlbumFavorites);
    ASSERT_EQ(favourites.size(), 1u);
    EXPECT_EQ(favourites[0].assetCollectionSubtype, PhotoAssetCollectionSubtype::smartAlbumFavorites);

    // Without a sort option items come in path order by character code: "Trip/Day 2" stands before
    // "Trip/b.jpg" because capitals precede small letters, and "top.jpg" comes last for the same
    // reason.
    EXPECT_EQ(identifiers(library.fetchAssets(PhotoFetchOptions())),
              (Strings{"Alps/clip.mp4", "Archive/Old/e.jpg", "Trip/Day 2/c.png", "Trip/b.jpg", "top.jpg"}));
    // An album holds the items directly in its folder, so c.png in "Trip/Day 2" is not among them.
    EXPECT_EQ(identifiers(library.fetchAssets(albums[2], PhotoFetchOptions())), Strings{"Trip/b.jpg"});
    // An album of videos holds no image.
    EXPECT_EQ(library.fetchAssets(albums[0], newestImagesFirst()).count(), 0u);
    EXPECT_EQ(library.fileURL("Trip/Day 2/c.png"), dir / "Library/Trip/Day 2/c.png");
    // The path leads to a real file through the link, but links are not followed and so it names
    // no item.
    EXPECT_FALSE(library.fileURL("Link/b.jpg"));
}

// Builds Library/1/2 and so on down to the folder named 16 and puts one file there and one a
// folder deeper. The names 16 and 17 are written out below, so a new maximumDepth means changing
// them too.
TEST(FolderPhotoLibrary, ItemsLieAtMostSixteenFoldersDeep) {
    TempDir dir;
    std::string deepest = "Library";
    for (int level = 1; level <= FolderPhotoLibrary::maximumDepth; ++level)
        deepest += "/" + std::to_string(level);
    dir.write(deepest + "/kept.jpg", "bytes");
    dir.write(deepest + "/17/lost.jpg", "bytes");
    const Library photos(dir);

    const auto found = identifiers(photos.library->fetchAssets(PhotoFetchOptions()));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].ends_with("/16/kept.jpg")) << found[0];
}

// Adds two copies with different flags, closes the library and opens it again: whatever the second
// one knows about flags was read from disk.
TEST(FolderPhotoLibrary, FlagsLiveInTheLibraryFileAndRawImagesHaveTheirAlbum) {
    TempDir dir;
    const auto source = dir.write("import/a.jpg", "bytes");
    dir.write("Library/Raw/shot.nef", "bytes");
    dir.write("Library/shot.jpg", "bytes");
    {
        // Lives only in this block, so the first library is gone before the second opens the same
        // folder.
        const Library photos(dir);
        platform::PhotoAsset properties;
        properties.isFavorite = true;
        // The name comes from the source file. The second copy finds a.jpg taken and becomes
        // a-2.jpg.
        EXPECT_EQ(photos.library->addAsset(source, properties)->localIdentifier, "a.jpg");
        properties.isFavorite = false;
        properties.isHidden = true;
        EXPECT_EQ(photos.library->addAsset(source, properties)->localIdentifier, "a-2.jpg");
    }
    ASSERT_TRUE(std::filesystem::exists(dir / "Library/.lumora-library.json"));

    const Library reopened(dir);
    const auto& library = *reopened.library;
    const auto smart =
        library.fetchAssetCollections(PhotoAssetCollectionType::smartAlbum, PhotoAssetCollectionSubtype::any);
    ASSERT_EQ(smart.size(), 3u);
    EXPECT_EQ(identifiers(library.fetchAssets(smart[1], PhotoFetchOptions())), Strings{"a.jpg"});
    EXPECT_EQ(identifiers(library.fetchAssets(smart[2], PhotoFetchOptions())), Strings{"Raw/shot.nef"});
    PhotoFetchOptions withHidden;
    withHidden.includeHiddenAssets = true;
    // The visible ones are a.jpg, Raw/shot.nef and shot.jpg; the hidden a-2.jpg makes the fourth
    // when it is asked for.
    EXPECT_EQ(library.fetchAssets(smart[0], PhotoFetchOptions()).count(), 3u);
    EXPECT_EQ(library.fetchAssets(smart[0], withHidden).count(), 4u);
    // The second argument says whether hidden items count. Asking for one by its identifier does
    // not reveal it.
    EXPECT_TRUE(library.fetchAssets({"a-2.jpg"}, false).empty());
    EXPECT_TRUE(library.fetchAssets({"a-2.jpg"}, true).at(0)->isHidden);

    // A library file that does not decode counts as empty.
    testsupport::TempDir other;
    other.write("Library/.lumora-library.json", "{\"items\": [1, 2");
    other.write("Library/a.jpg", "bytes");
    const Library broken(other);
    // The item is still listed, since items come from the files in the folder; it just has no
    // flags.
    EXPECT_FALSE(broken.library->fetchAssets({"a.jpg"}, true).at(0)->isFavorite);
}

namespace {

/// Reads no metadata until the test opens the gate.
class GatedDescriber : public TestDescriber {
public:
    // Blocks the calling thread until open() is called. Only metadata waits, not kind(). The gate
    // is held while the base class takes its own mutex, so nothing may take the two in the
    // opposite order.
    Metadata metadata(const std::filesystem::path& file) const override {
        std::unique_lock lock(gate_);
        opened_.wait(lock, [&] { return isOpen_; });
        return TestDescriber::metadata(file);
    }
    // The gate stays open, so later reads pass at once. A test has to open it before it makes a
    // call that waits for the first look, or from another thread, else that call never returns.
    void open() {
        std::lock_guard lock(gate_);
        isOpen_ = true;
        opened_.notify_all();
    }

private:
    mutable std::mutex gate_;
    mutable std::condition_variable opened_;
    bool isOpen_ = false;
};

} // namespace

TEST(FolderPhotoLibrary, TheFirstLookRunsOnTheLibrarysThreadAndReachesTheObserversWhole) {
    TempDir dir;
    dir.write("Library/a.jpg", "bytes");
    dir.write("Library/Trip/b.jpg", "bytes");
    const auto describer = std::make_shared<GatedDescriber>();
    describer->setDate("a.jpg", 2000);
    describer->setDate("b.jpg", 1000);
    FolderPhotoLibrary library(dir / "Library", describer);

    // The constructor did not wait for the metadata: fetches find nothing yet.
    const auto before = library.fetchAssets(newestImagesFirst());
    EXPECT_EQ(before.count(), 0u);
    EXPECT_TRUE(
        library.fetchAssetCollections(PhotoAssetCollectionType::album, PhotoAssetCollectionSubtype::any).empty());
    // Registered while the gate is still shut, so the end of the first look cannot slip by before
    // the observer is there.
    const auto observer = std::make_shared<Observer>(before);
    library.registerChangeObserver(observer);
    describer->open();

    ASSERT_TRUE(observer->waitForChanges(1));
    const auto received = observer->received();
    // Both items arrive in one change, not one change each.
    ASSERT_EQ(received.size(), 1u);
    // The result after the first look replaces the empty one as a whole, without inserted indexes
    // to apply.
    EXPECT_FALSE(received[0].hasIncrementalChanges);
    EXPECT_EQ(identifiers(received[0].fetchResultAfterChanges), (Strings{"a.jpg", "Trip/b.jpg"}));
    // Calls that need the whole library wait for the first look.
    EXPECT_EQ(library.fetchAssets({"Trip/b.jpg"}, false).size(), 1u);
    EXPECT_EQ(titles(library.fetchAssetCollections(PhotoAssetCollectionType::album, PhotoAssetCollectionSubtype::any)),
              Strings{"Trip"});
}

TEST(FolderPhotoLibrary, ChangesWaitForTheFirstLookAndKeepTheFlagsItFound) {
    TempDir dir;
    const auto source = dir.write("import/new.jpg", "bytes");
    {
        // Leaves a library file behind in which kept.jpg is a favourite; the gated library below
        // has to find that flag.
        const Library photos(dir);
        platform::PhotoAsset properties;
        properties.isFavorite = true;
        photos.library->addAsset(dir.write("import/kept.jpg", "bytes"), properties);
    }
    const auto describer = std::make_shared<GatedDescriber>();
    FolderPhotoLibrary library(dir / "Library", describer);
    library.setAuthorizationStatus(PhotoAccessLevel::readWrite, PhotoAuthorizationStatus::authorized);
    // addAsset() blocks this thread until the first look ends, so the gate has to be opened from
    // another one. The pause gives addAsset() time to start while the gate is still shut.
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        describer->open();
    });
    // A change made before the first look ends must not write a library file without the flags found.
    library.addAsset(source, {});
    opener.join();
    const auto kept = library.fetchAssets({"kept.jpg", "new.jpg"}, false);
    ASSERT_EQ(kept.size(), 2u);
    // Had the new item been recorded before the old flags were read, this one would be lost.
    EXPECT_TRUE(kept[0]->isFavorite);
}

TEST(FolderPhotoLibrary, DatesComeFromTheDescriberElseTheFileTime) {
    TempDir dir;
    const auto old = dir.write("Library/old.jpg", "bytes");
    dir.write("Library/new.jpg", "bytes");
    dir.write("Library/dated.jpg", "bytes");
    // Puts the file time 400 days back, so that old.jpg and new.jpg differ clearly in age.
    std::filesystem::last_write_time(old, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400));
    const auto describer = std::make_shared<TestDescriber>();
    describer->setDate("dated.jpg", 1620038096.0);
    FolderPhotoLibrary library(dir / "Library", describer);
    library.waitUntilLoaded();

    const auto result = library.fetchAssets(newestImagesFirst());
    // new.jpg has the time it was just written and old.jpg one 400 days ago. The date set for
    // dated.jpg lies further back still, so it comes last although its file is new.
    EXPECT_EQ(identifiers(result), (Strings{"new.jpg", "old.jpg", "dated.jpg"}));
    EXPECT_EQ(result.object(2)->creationDate->unixTime(), 1620038096.0);
    // The minute allows for the time between writing the file and this check.
    EXPECT_NEAR(result.object(0)->creationDate->unixTime(), platform::Date::now().unixTime(), 60);

    // Unchanged files are not read again.
    library.rescan();
    // The one read is that of the first look; rescan() added none.
    EXPECT_EQ(describer->reads("dated.jpg"), 1);
}

// Makes one change at a time and waits for it before the next, so that received[0] to received[3]
// match the four steps: add c.jpg, remove b.jpg, rewrite a.jpg, rename it to d.jpg.
TEST(FolderPhotoLibrary, ObserversGetTheDetailsOfAdditionsRemovalsModificationsAndRenames) {
    TempDir dir;
    const auto describer = std::make_shared<TestDescriber>();
    describer->setDate("a.jpg", 1000);
    describer->setDate("b.jpg", 3000);
    describer->setDate("c.jpg", 2000);
    // No such file exists yet; the date is for the name a.jpg gets later.
    describer->setDate("d.jpg", 500);
    dir.write("Library/a.jpg", "bytes");
    dir.write("Library/b.jpg", "bytes");
    FolderPhotoLibrary library(dir / "Library", describer);
    library.waitUntilLoaded();
    const auto observer = std::make_shared<Observer>(library.fetchAssets(newestImagesFirst()));
    library.registerChangeObserver(observer);

    dir.write("Library/c.jpg", "bytes");
    library.rescan();
    ASSERT_TRUE(observer->waitForChanges(1));
    std::filesystem::remove(dir / "Library/b.jpg");
    library.rescan();
    ASSERT_TRUE(observer->waitForChanges(2));
    // Assets are snapshots: this one keeps the old content version while the file is rewritten.
    const auto beforeRewrite = library.fetchAssets({"a.jpg"}, false).at(0);
    dir.write("Library/a.jpg", "other bytes");
    library.rescan();
    ASSERT_TRUE(observer->waitForChanges(3));
    // The same date, place and flags, but another content: another snapshot that says so.
    const auto afterRewrite = library.fetchAssets({"a.jpg"}, false).at(0);
    EXPECT_EQ(afterRewrite->creationDate, beforeRewrite->creationDate);
    EXPECT_NE(afterRewrite->contentVersion, beforeRewrite->contentVersion);
    EXPECT_FALSE(afterRewrite->hasSameProperties(*beforeRewrite));
    std::filesystem::rename(dir / "Library/a.jpg", dir / "Library/d.jpg");
    library.rescan();
    ASSERT_TRUE(observer->waitForChanges(4));
    // Nothing changed: nobody is told.
    library.rescan();

    const auto received = observer->received();
    ASSERT_EQ(received.size(), 4u);
    // By date the result was b (3000), a (1000). c.jpg with 2000 goes between them, at position 1.
    EXPECT_EQ(positions(received[0].insertedIndexes), std::vector<std::size_t>{1});
    EXPECT_TRUE(received[0].removedIndexes.empty());
    EXPECT_EQ(identifiers(received[0].fetchResultAfterChanges), (Strings{"b.jpg", "c.jpg", "a.jpg"}));
    // A removed index counts in the result before the change: b.jpg stood first in b, c, a.
    EXPECT_EQ(positions(received[1].removedIndexes), std::vector<std::size_t>{0});
    EXPECT_TRUE(received[1].insertedIndexes.empty());
    // Now the result is c, a, so the rewritten a.jpg is at position 1. Its date is still 1000, so
    // it stays there and nothing moves.
    EXPECT_EQ(positions(received[2].changedIndexes), std::vector<std::size_t>{1});
    EXPECT_FALSE(received[2].hasMoves);
    for (std::size_t index = 0; index < 3; ++index)
        EXPECT_TRUE(received[index].hasIncrementalChanges);
    // The rename is told as a move. With its date of 500, d.jpg still comes after c.jpg.
    EXPECT_TRUE(received[3].hasMoves);
    EXPECT_EQ(identifiers(received[3].fetchResultAfterChanges), (Strings{"c.jpg", "d.jpg"}));

    // Taken off by its address; the test still owns the observer and can ask it afterwards.
    library.unregisterChangeObserver(observer.get());
    dir.write("Library/e.jpg", "bytes");
    library.rescan();
    // Four changes were counted, so a fifth would mean the observer is still told. Expecting
    // nothing, this waits out the full 400 milliseconds on every run.
    EXPECT_FALSE(observer->waitForChanges(5, std::chrono::milliseconds(400)));
}

// There is no rescan() here, so the news can come only from the library's own watcher.
TEST(FolderPhotoLibrary, TheWatcherNoticesWhatOthersChange) {
    TempDir dir;
    const Library photos(dir);
    const auto observer = std::make_shared<Observer>(photos.library->fetchAssets(PhotoFetchOptions()));
    photos.library->registerChangeObserver(observer);

    // Trip does not exist yet, so the watcher has to notice a file in a folder made after it
    // started. The new folder alone must not count as a change, since the first one delivered has
    // to hold the item.
    dir.write("Library/Trip/new.jpg", "bytes");
    ASSERT_TRUE(observer->waitForChanges(1));
    const auto received = observer->received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(identifiers(received[0].fetchResultAfterChanges), Strings{"Trip/new.jpg"});
    EXPECT_EQ(positions(received[0].insertedIndexes), std::vector<std::size_t>{0});
}

TEST(FolderPhotoLibrary, ChangesAddUnderFreeNamesAndDeleteFiles) {
    TempDir dir;
    dir.write("Library/a.jpg", "old");
    dir.write("Library/Trip/t.jpg", "trip");
    const auto first = dir.write("one/a.jpg", "first");
    const auto second = dir.write("two/a.jpg", "second");
    const Library photos(dir);
    // The const of photos covers the pointer, not the library it points to, so the library can
    // still be changed.
    auto& library = *photos.library;
    const auto trip = library.fetchAssets({"Trip/t.jpg"}, false);

    // Both sources are called a.jpg and the library has one already, so the names of a change must
    // be free on disk and among its own requests.
    Strings placeholders;
    library.performChangesAndWait([&](platform::PhotoLibraryChange& change) {
        for (const auto& file : {first, second}) {
            auto& request = change.creationRequest(PhotoAssetMediaType::image, file);
            request.setFavorite(true);
            request.setCreationDate(platform::Date::fromUnixTime(42));
            // The identifier is known inside the block, before the change is carried out.
            placeholders.push_back(*request.placeholderLocalIdentifier());
        }
        change.deleteAssets(trip);
    });
    EXPECT_EQ(placeholders, (Strings{"a-2.jpg", "a-3.jpg"}));
    // Names go out in the order of the requests, so the second source ends up in a-3.jpg.
    EXPECT_EQ(testsupport::readFile(dir / "Library/a-3.jpg"), "second");
    EXPECT_FALSE(std::filesystem::exists(dir / "Library/Trip/t.jpg"));
    const auto created = library.fetchAssets(placeholders, false);
    ASSERT_EQ(created.size(), 2u);
    EXPECT_TRUE(created[0]->isFavorite);
    EXPECT_EQ(created[0]->creationDate->unixTime(), 42.0);
    // t.jpg was the only item in Trip, so the album goes with it.
    EXPECT_TRUE(
        library.fetchAssetCollections(PhotoAssetCollectionType::album, PhotoAssetCollectionSubtype::any).empty());

    // A change that fails leaves files and flags as they were.
    library.failChange(0, "busy");
    EXPECT_THROW(library.performChangesAndWait([&](platform::PhotoLibraryChange& change) {
        change.creationRequest(PhotoAssetMediaType::image, first);
        change.deleteAssets(created);
    }),
                 platform::PhotoLibraryError);
    // a.jpg, a-2.jpg and a-3.jpg are all still there: the deletions of the failed change were not
    // carried out either.
    EXPECT_EQ(library.allAssets().size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(dir / "Library/a-4.jpg"));
    // The missing source shows as an exception from the call, which the caller can catch like any
    // other failed change.
    EXPECT_THROW(library.performChangesAndWait([&](platform::PhotoLibraryChange& change) {
        change.creationRequest(PhotoAssetMediaType::image, dir / "missing.jpg");
    }),
                 platform::PhotoLibraryError);
    // Only changes that went through count: the first one, not the two that threw.
    EXPECT_EQ(library.changeCount(), 1u);
}

TEST(FolderPhotoLibrary, AnItemWhoseFileWentAwayHasNothingToEdit) {
    TempDir dir;
    dir.write("Library/kept.jpg", "bytes");
    dir.write("Library/gone.jpg", "bytes");
    const Library photos(dir);
    auto& library = *photos.library;
    // Fetched while both files exist. The asset for gone.jpg outlives its file, and there is no
    // rescan() to tell the library.
    const auto assets = library.fetchAssets({"kept.jpg", "gone.jpg"}, false);
    ASSERT_EQ(assets.size(), 2u);
    std::filesystem::remove(dir / "Library/gone.jpg");

    for (const auto& [asset, expected] : {std::pair(assets[0], std::optional(dir / "Library/kept.jpg")),
                                          std::pair(assets[1], std::optional<std::filesystem::path>())}) {
        // The answer comes through a callback, perhaps on another thread; get() waits for it,
        // which also keeps the captured promise alive until it is set.
        std::promise<std::optional<platform::PhotoContentEditingInput>> answer;
        library.requestContentEditingInput(asset, false, [&](auto input) { answer.set_value(std::move(input)); });
        const auto input = answer.get_future().get();
        // No input at all and an input without a file count the same here.
        EXPECT_EQ(input ? input->fullSizeImageURL : std::nullopt, expected) << asset->localIdentifier;
    }
}

TEST(FolderPhotoLibrary, ANewVersionTakesTheItemsPlaceOnceItIsThere) {
    TempDir dir;
    dir.write("Library/Trip/t.jpg", "old");
    dir.write("Library/a.jpg", "a");
    const auto edited = dir.write("edits/t.jpg", "new");
    Library photos(dir);
    auto& library = *photos.library;
    const auto trip = library.fetchAssets({"Trip/t.jpg"}, false);
    ASSERT_EQ(trip.size(), 1u);
    const auto observer = std::make_shared<Observer>(library.fetchAssets(PhotoFetchOptions()));
    library.registerChangeObserver(observer);

    // Replacing needs the right to change items, not only to add them.
    library.setAuthorizationStatus(PhotoAccessLevel::readWrite, PhotoAuthorizationStatus::denied);
    library.setAuthorizationStatus(PhotoAccessLevel::addOnly, PhotoAuthorizationStatus::authorized);
    // Replaces an item and returns the identifier the request promised. For an item still in the
    // library that is its own identifier, not a free name made from the source file.
    const auto replace = [&](const std::filesystem::path& file, const auto& replaced) {
        std::string placeholder;
        library.performChangesAndWait([&](platform::PhotoLibraryChange& change) {
            auto& request = change.creationRequest(PhotoAssetMediaType::image, file, replaced);
            request.setFavorite(true);
            placeholder = *request.placeholderLocalIdentifier();
        });
        return placeholder;
    };
    EXPECT_THROW(replace(edited, trip[0]), platform::PhotoLibraryError);
    library.setAuthorizationStatus(PhotoAccessLevel::readWrite, PhotoAuthorizationStatus::authorized);
    // A new version that cannot be made leaves the item as it was.
    EXPECT_THROW(replace(dir / "edits/missing.jpg", trip[0]), platform::PhotoLibraryError);
    EXPECT_EQ(testsupport::readFile(dir / "Library/Trip/t.jpg"), "old");

    EXPECT_EQ(replace(edited, trip[0]), "Trip/t.jpg");
    EXPECT_EQ(testsupport::readFile(dir / "Library/Trip/t.jpg"), "new");
    // The folder holds nothing but t.jpg, so no copy of the old or new version was left beside it.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(dir / "Library/Trip"), std::filesystem::directory_iterator()),
        1);
    const auto now = library.fetchAssets({"Trip/t.jpg"}, false);
    ASSERT_EQ(now.size(), 1u);
    EXPECT_TRUE(now[0]->isFavorite);
    EXPECT_EQ(identifiers(library.fetchAssets(PhotoFetchOptions())), (Strings{"Trip/t.jpg", "a.jpg"}));
    ASSERT_TRUE(observer->waitForChanges(1));
    const auto received = observer->received();
    // The two attempts that threw told the observer nothing; just the one that worked did.
    ASSERT_EQ(received.size(), 1u);
    // "Trip/t.jpg" sorts before "a.jpg", hence position 0. The item counts as changed, not as one
    // removed and another added.
    EXPECT_EQ(positions(received[0].changedIndexes), std::vector<std::size_t>{0});
    EXPECT_TRUE(received[0].insertedIndexes.empty());
    EXPECT_TRUE(received[0].removedIndexes.empty());

    // The new version of an item that is gone is an item of its own.
    std::filesystem::remove(dir / "Library/Trip/t.jpg");
    library.rescan();
    // trip[0] is now a snapshot of an item that no longer exists, so the request gets a free name
    // at the top of the library. The source is itself an item here and stays as it was.
    EXPECT_EQ(replace(dir / "Library/a.jpg", trip[0]), "a-2.jpg");
    EXPECT_EQ(testsupport::readFile(dir / "Library/a.jpg"), "a");
}

// A change of two new versions is applied whole or not at all: when the second item cannot take its new version (it
// is immutable, where the test may set the flag; a folder came into its place), or the records cannot be written,
// the first goes back to its old version, the records stay as they were, and the error names the library's own
// file. Nothing of the change is left beside.
TEST(FolderPhotoLibrary, AChangeThatCannotBeWholeLeavesFilesAndRecordsAsTheyWere) {
    // One way to make a change fail halfway. The flag is handed in by the caller, so that it stays
    // set after make() returns and until the files have been checked.
    struct Obstacle {
        std::string name;
        /// False where it cannot be made here.
        std::function<bool(const TempDir&, std::unique_ptr<testsupport::ImmutableFlag>&)> make;
        std::string message;
    };
    // The returned function copies the name, as the parameter is gone by the time it runs. Writing
    // inside.txt under the name of the removed file turns that name into a folder.
    const auto folderAt = [](std::string name) {
        return [name](const TempDir& dir, auto&) {
            std::filesystem::remove(dir / name);
            dir.write(name + "/inside.txt", "a folder now");
            return true;
        };
    };
    const std::vector<Obstacle> obstacles = {
        {"an immutable second item",
         [](const TempDir& dir, std::unique_ptr<testsupport::ImmutableFlag>& flag) {
             flag = std::make_unique<testsupport::ImmutableFlag>(dir / "Library/b.jpg");
             return flag->isSet();
         },
         "The item could not be replaced in the photo library: "},
        {"a folder in the second item's place", folderAt("Library/b.jpg"),
         "The item could not be replaced in the photo library: "},
        {"a folder in the records' place", folderAt("Library/.lumora-library.json"),
         "The photo library's records could not be written: "},
    };
    // Each obstacle gets a folder and a library of its own, so what one leaves behind cannot
    // affect the next.
    for (const auto& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.name);
        TempDir dir;
        dir.write("Library/a.jpg", "old a");
        dir.write("Library/b.jpg", "old b");
        const auto newA = dir.write("edits/a.jpg", "new a");
        const auto newB = dir.write("edits/b.jpg", "new b");
        const Library photos(dir);
        auto& library = *photos.library;
        // Fetches the item anew on each call, hidden ones included: a.jpg is hidden by the first
        // change and must still be found for the second.
        const auto item = [&](const std::string& name) { return library.fetchAssets({name}, true).at(0); };
        // This change goes through. It leaves a records file and a known state, a hidden a.jpg
        // holding "new a", to which the failed change has to return.
        library.performChangesAndWait([&](platform::PhotoLibraryChange& change) {
            change.creationRequest(PhotoAssetMediaType::image, newA, item("a.jpg")).setHidden(true);
        });
        ASSERT_EQ(testsupport::readFile(dir / "Library/a.jpg"), "new a");
        const auto records = testsupport::readFile(dir / "Library/.lumora-library.json");
        ASSERT_NE(records, "");

        std::string message;
        // Declared after dir, so it is destroyed first and the temporary folder goes only after
        // the flag's holder.
        std::unique_ptr<testsupport::ImmutableFlag> flag;
        bool made = false;
        try {
            library.performChangesAndWait([&](platform::PhotoLibraryChange& change) {
                // a.jpg already holds "new a", so it is offered the other text. If it were not put
                // back, the file would read "new b".
                change.creationRequest(PhotoAssetMediaType::image, newB, item("a.jpg")).setFavorite(true);
                change.creationRequest(PhotoAssetMediaType::image, newA, item("b.jpg")).setFavorite(true);
                // Made after both requests, so the items were ordinary files when asked for and
                // the obstacle meets the change only as it is carried out.
                made = obstacle.make(dir, flag);
            });
            // Without the obstacle the change is free to succeed, so that is no failure.
            if (made)
                ADD_FAILURE() << "the change went through";
        } catch (const platform::PhotoLibraryError& error) {
            message = error.what();
        }
        if (!made) {
            std::cout << "skipped: " << obstacle.name << " cannot be made here\n";
            // Goes on to the next obstacle, where GTEST_SKIP would end the whole test.
            continue;
        }
        EXPECT_TRUE(message.starts_with(obstacle.message)) << message;
        EXPECT_NE(message.find((dir / "Library").string()), std::string::npos) << message;
        // The new versions come from the folder "edits"; the message must not send the owner
        // there.
        EXPECT_EQ(message.find("edits"), std::string::npos) << message;
        EXPECT_EQ(testsupport::readFile(dir / "Library/a.jpg"), "new a");
        // In the case left out, b.jpg is a folder and has no text to compare. The records are
        // passed over below for the same reason.
        if (obstacle.name != "a folder in the second item's place") {
            EXPECT_EQ(testsupport::readFile(dir / "Library/b.jpg"), "old b");
        }
        if (obstacle.name != "a folder in the records' place") {
            EXPECT_EQ(testsupport::readFile(dir / "Library/.lumora-library.json"), records);
        }
        // Gathers hidden names other than the records, which would show a leftover copy. The list
        // is compared whole so that a failure prints them.
        Strings hidden;
        for (const auto& entry : std::filesystem::directory_iterator(dir / "Library"))
            if (const auto name = entry.path().filename().string();
                name.starts_with(".") && name != ".lumora-library.json")
                hidden.push_back(name);
        EXPECT_EQ(hidden, Strings{});
        const auto a = library.fetchAssets({"a.jpg"}, true);
        ASSERT_EQ(a.size(), 1u);
        // The hidden flag is from the first change and stays; the favourite flag was part of the
        // failed one and must not appear.
        EXPECT_TRUE(a[0]->isHidden);
        EXPECT_FALSE(a[0]->isFavorite);
        EXPECT_EQ(library.changeCount(), 1u);
    }
}

// A library file cut short is named to the owner once, never written over, and every change fails naming it until
// the owner starts new records: the damaged file is then kept beside as it was, and the next change writes new
// records. One that reads again (put back by hand) is taken as it is.
TEST(FolderPhotoLibrary, ADamagedLibraryFileIsNamedKeptAndNeverWrittenOver) {
    TempDir dir;
    dir.write("Library/a.jpg", "a");
    dir.write("Library/b.jpg", "b");
    const auto edited = dir.write("edits/a.jpg", "new a");
    const std::string whole = R"({"items": {"a.jpg": {"favorite": true}, "b.jpg": {"hidden": true}}})";
    // Without its last 20 characters the text ends right after the key "b.jpg", with no value and
    // two objects still open.
    const auto file = dir.write("Library/.lumora-library.json", whole.substr(0, whole.size() - 20));
    std::mutex mutex;
    // This list and its mutex are declared before the library, so they outlive it and the callback
    // can use them for as long as the library exists.
    std::vector<FolderPhotoLibrary::RecordsDamage> told;
    FolderPhotoLibrary library(dir / "Library", std::make_shared<TestDescriber>(), [&](const auto& damage) {
        std::lock_guard lock(mutex);
        told.push_back(damage);
    });
    library.setAuthorizationStatus(PhotoAccessLevel::readWrite, PhotoAuthorizationStatus::authorized);
    library.waitUntilLoaded();
    const auto damage = library.recordsDamage();
    ASSERT_TRUE(damage);
    EXPECT_EQ(damage->file, file);
    EXPECT_FALSE(damage->reason.empty());
    // Finds the same damage again, which must not be told a second time.
    library.rescan();
    {
        std::lock_guard lock(mutex);
        ASSERT_EQ(told.size(), 1u) << "told once";
        EXPECT_EQ(told[0].file, file);
    }

    const auto a = library.fetchAssets({"a.jpg"}, true).at(0);
    // The same change is tried twice: it has to fail while the records are damaged and work after
    // new ones are started.
    const auto replace = [&] {
        library.performChangesAndWait([&](platform::PhotoLibraryChange& change) {
            change.creationRequest(PhotoAssetMediaType::image, edited, a).setFavorite(true);
        });
    };
    try {
        replace();
        ADD_FAILURE() << "the change went through";
    } catch (const platform::PhotoLibraryError& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
    EXPECT_THROW(library.addAsset(edited, {}), platform::PhotoLibraryError);
    EXPECT_EQ(testsupport::readFile(file), whole.substr(0, whole.size() - 20));
    EXPECT_EQ(testsupport::readFile(dir / "Library/a.jpg"), "a");
    // Neither the replacement nor the addition counted, and both files above are as they were.
    EXPECT_EQ(library.changeCount(), 0u);

    // Returns where the damaged file is now kept. Its name goes on after "damaged-", so only the
    // start is compared.
    const auto kept = library.startNewRecords();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->parent_path(), dir / "Library");
    EXPECT_TRUE(kept->filename().string().starts_with(".lumora-library.json.damaged-")) << *kept;
    EXPECT_EQ(testsupport::readFile(*kept), whole.substr(0, whole.size() - 20));
    EXPECT_FALSE(library.recordsDamage());
    replace();
    EXPECT_EQ(testsupport::readFile(dir / "Library/a.jpg"), "new a");
    // The change wrote its records to the usual place and left the kept file alone.
    EXPECT_EQ(testsupport::readFile(*kept), whole.substr(0, whole.size() - 20));
    EXPECT_TRUE(library.fetchAssets({"a.jpg"}, true).at(0)->isFavorite);

    // Cut again, then put back whole by hand.
    dir.write("Library/.lumora-library.json", "{");
    library.rescan();
    EXPECT_TRUE(library.recordsDamage());
    dir.write("Library/.lumora-library.json", whole);
    library.rescan();
    // Reading a whole file is enough to end the damage; startNewRecords() is not needed.
    EXPECT_FALSE(library.recordsDamage());
    EXPECT_TRUE(library.fetchAssets({"b.jpg"}, true).at(0)->isHidden);
    // With sound records there is nothing to set aside, so no path comes back.
    EXPECT_EQ(library.startNewRecords(), std::nullopt);
    // Declared last, so the mutex is free again before the library is destroyed.
    std::lock_guard lock(mutex);
    // Once for the shortened file and once for the lone "{"; the return of a whole file is not
    // told.
    EXPECT_EQ(told.size(), 2u);
}

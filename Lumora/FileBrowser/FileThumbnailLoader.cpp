/*
 * Keeps one entry per file, keyed by address, and takes it from not loaded through loading to
 * loaded. Drawing goes through drawn(), which renews the file's place in the drawn set and calls
 * load(); the queue makes the picture and posts it to deliver(), which stores it and tells the
 * callback. Entries, drawn set and byte totals belong to the main thread and have no lock; the
 * atomic ticket settles whether a load starts or is withdrawn. keptBytes_ must stay the sum of all
 * entries' bytes, so code that changes one changes the other.
 */
#include "Lumora/FileBrowser/FileThumbnailLoader.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionManager.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+EXIF.hpp"
#include "Lumora/FileBrowser/FileThumbnailer.hpp"
#include "Lumora/FileBrowser/MetadataFile.hpp"
#include "Platform/MainQueue.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <algorithm>
#include <vector>

namespace {

std::optional<FileContent> generated(const std::shared_ptr<MetadataFile>& file) {
    return FileThumbnailer(file).generateThumbnail();
}

} // namespace

std::shared_ptr<FileThumbnailLoader> FileThumbnailLoader::make(platform::OperationQueue& queue, DidChange didChange,
                                                               Generator generator, Limits limits) {
    auto loader = std::make_shared<FileThumbnailLoader>(queue, std::move(didChange),
                                                        generator ? std::move(generator) : Generator(generated), limits);
    // Subscribing needs the finished shared pointer, so it is done here and not in the
    // constructor. load() and markShown() also need shared ownership, because weak_from_this()
    // gives an empty pointer without it.
    loader->didFlushHistory_.subscribe<FileThumbnailLoader>(
        EditionManager::didFlushHistoryNotification, nullptr, NoteDelivery::mainQueue, loader,
        [](FileThumbnailLoader& self, const platform::Notification& note) { self.historyDidFlush(note); });
    return loader;
}

FileThumbnailLoader::FileThumbnailLoader(platform::OperationQueue& queue, DidChange didChange, Generator generator,
                                         Limits limits)
    : queue_(queue)
    , didChange_(std::move(didChange))
    , generator_(std::move(generator))
    , limits_(limits) {}

QImage FileThumbnailLoader::displayedImage(const std::shared_ptr<MetadataFile>& file) {
    const Entry* entry = drawn(file);
    return entry ? entry->displayed : QImage();
}

QPixmap FileThumbnailLoader::displayedPixmap(const std::shared_ptr<MetadataFile>& file, const QSize& size) {
    // Comes before the size test, so even an empty size marks the file drawn and starts its load.
    Entry* entry = drawn(file);
    if (!entry || entry->displayed.isNull() || size.isEmpty())
        return {};
    // Shrinks but does not enlarge: a 160x120 picture in 50x50 becomes 50x37, while a 40x30 one
    // stays 40x30.
    const QSize fitted = entry->displayed.size().scaled(size, Qt::KeepAspectRatio).boundedTo(entry->displayed.size());
    if (entry->pixmap.isNull() || entry->pixmap.size() != fitted) {
        const auto before = static_cast<std::size_t>(entry->pixmap.width()) * entry->pixmap.height() * 4;
        entry->pixmap = QPixmap::fromImage(
            entry->displayed.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        const auto after = static_cast<std::size_t>(fitted.width()) * fitted.height() * 4;
        // The difference may be negative and wrap, but unsigned addition wraps back to the right
        // total. Going from no pixmap to 50x37 adds 7400 bytes.
        entry->bytes += after - before;
        keptBytes_ += after - before;
        // Cannot remove this entry, since drawn() has just put the file in the drawn set; the
        // pointer stays valid for the return.
        evict();
    }
    return entry->pixmap;
}

FileThumbnailLoader::LoadingState FileThumbnailLoader::state(const std::shared_ptr<MetadataFile>& file) const {
    const Entry* entry = find(file);
    return entry ? entry->state : LoadingState::notLoaded;
}

// The pointer leads into the entry, so it must not be kept past a removal or a new load of the
// file.
const FileContent* FileThumbnailLoader::thumbnail(const std::shared_ptr<MetadataFile>& file) const {
    const Entry* entry = find(file);
    return entry && entry->content ? &*entry->content : nullptr;
}

// A load already under way runs on, but deliver() finds no matching request and drops its result.
// The callback is not told.
void FileThumbnailLoader::forget(const std::shared_ptr<MetadataFile>& file) {
    if (find(file))
        remove(file.get());
}

std::size_t FileThumbnailLoader::keptCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& pair) {
        return pair.second.state == LoadingState::loaded && pair.second.content;
    }));
}

FileThumbnailLoader::Entry* FileThumbnailLoader::find(const std::shared_ptr<MetadataFile>& file) {
    return const_cast<Entry*>(std::as_const(*this).find(file));
}

const FileThumbnailLoader::Entry* FileThumbnailLoader::find(const std::shared_ptr<MetadataFile>& file) const {
    if (!file)
        return nullptr;
    const auto found = entries_.find(file.get());
    // An entry left by a released file whose address was reused is not this file's.
    if (found == entries_.end() || found->second.file.lock() != file)
        return nullptr;
    return &found->second;
}

FileThumbnailLoader::Entry* FileThumbnailLoader::drawn(const std::shared_ptr<MetadataFile>& file) {
    if (!file)
        return nullptr;
    Entry* entry = find(file);
    if (!entry) {
        // Clears what an earlier file at this address may have left, including its bytes and its
        // place in the drawn set.
        remove(file.get());
        entry = &entries_[file.get()];
        entry->file = file;
    }
    entry->lastDrawn = ++drawCount_;
    markShown(file.get());
    if (entry->state == LoadingState::notLoaded)
        load(file, *entry);
    return entry;
}

void FileThumbnailLoader::markShown(const MetadataFile* key) {
    // The first drawing of a pass queues its end on the main queue; later drawings in the same
    // pass only add to it.
    if (!passOpen_) {
        passOpen_ = true;
        platform::MainQueue::async([weak = weak_from_this()] {
            if (const auto loader = weak.lock())
                loader->endPass();
        });
    }
    passDrawn_.insert(key);
    if (!shown_.empty() && shown_.front() == key)
        return;
    if (const auto found = std::find(shown_.begin(), shown_.end(), key); found != shown_.end())
        shown_.erase(found);
    shown_.push_front(key);
}

void FileThumbnailLoader::endPass() {
    largestPass_ = std::max(largestPass_, passDrawn_.size());
    passDrawn_.clear();
    passOpen_ = false;
    // With a capacity of 96 and a largest pass of 120 files, 120 stay. largestPass_ never shrinks,
    // so the set does not fall below what one pass once needed.
    const std::size_t capacity = std::max(limits_.shownCapacity, largestPass_);
    std::vector<std::shared_ptr<MetadataFile>> dropped;
    while (shown_.size() > capacity) {
        const MetadataFile* left = shown_.back();
        shown_.pop_back();
        // A load that has not started is dropped; one under way and a kept picture stay until the cache needs the
        // room.
        const auto found = entries_.find(left);
        if (found == entries_.end() || found->second.state != LoadingState::loading || !withdraw(found->second))
            continue;
        if (auto file = found->second.file.lock())
            dropped.push_back(std::move(file));
        remove(left);
    }
    // Runs after the trimming, so pictures that have just left the drawn set can be chosen.
    evict();
    // Told last, when the set and the entries are settled, because a callback may draw and so
    // change both.
    for (const auto& file : dropped)
        didChange_(file);
}

void FileThumbnailLoader::load(const std::shared_ptr<MetadataFile>& file, Entry& entry) {
    entry.state = LoadingState::loading;
    // A fresh number for each load lets deliver() tell its result from that of an earlier load
    // under the same address.
    entry.request = ++requestCount_;
    entry.ticket = std::make_shared<std::atomic<Ticket>>(Ticket::waiting);
    queue_.addOperation([weak = weak_from_this(), file, key = file.get(), request = entry.request,
                         ticket = entry.ticket, generator = generator_] {
        // The exchange succeeds either here or in withdraw(), not in both, so a withdrawn load
        // ends before any work is done.
        if (Ticket waiting = Ticket::waiting; !ticket->compare_exchange_strong(waiting, Ticket::started))
            return;
        Result result;
        result.orientation = exifOrientationValue(*file->editor());
        result.content = generator(file);
        if (result.content)
            result.oriented = result.content->oriented(result.orientation);
        // Carries the key and not the file, so the file may be gone by delivery; deliver() checks
        // this through the entry's weak pointer.
        platform::MainQueue::async([weak, key, request, result = std::move(result)]() mutable {
            if (const auto loader = weak.lock())
                loader->deliver(key, request, std::move(result));
        });
    });
}

void FileThumbnailLoader::deliver(const MetadataFile* key, std::uint64_t request, Result result) {
    const auto found = entries_.find(key);
    if (found == entries_.end() || found->second.request != request ||
        found->second.state != LoadingState::loading)
        return;
    Entry& entry = found->second;
    const auto file = entry.file.lock();
    if (!file)
        return remove(key);
    // Icons are drawn here, on the main thread, and not on the queue with the rest of the work.
    if (result.content && result.content->kind == FileContent::Kind::icon) {
        result.content->drawIcon(FileThumbnailer::maxPixelSize);
        result.oriented = result.content;
    }
    // Set even without content, so a file that has no picture is not loaded again at each drawing.
    entry.state = LoadingState::loaded;
    entry.content = std::move(result.content);
    // An orientation edit flushed while the picture was made is applied here.
    if (entry.content && exifOrientationValue(*file->editor()) != result.orientation)
        result.oriented = entry.content->oriented(exifOrientationValue(*file->editor()));
    show(entry, result.oriented ? &*result.oriented : nullptr);
    // May remove this very entry if its file left the drawn set during the load; the local shared
    // pointer keeps the file for the callback.
    evict();
    didChange_(file);
}

void FileThumbnailLoader::show(Entry& entry, const FileContent* oriented) {
    // Takes off the old total, pixmap included, before anything is replaced. Content of 76,800
    // bytes with a displayed image of the same size then counts as 153,600 until a pixmap is
    // added.
    keptBytes_ -= entry.bytes;
    entry.displayed = oriented ? oriented->extractImage() : QImage();
    entry.pixmap = QPixmap();
    entry.bytes = static_cast<std::size_t>(entry.displayed.sizeInBytes());
    if (entry.content && entry.content->kind == FileContent::Kind::image)
        entry.bytes += static_cast<std::size_t>(entry.content->byteCount());
    keptBytes_ += entry.bytes;
}

void FileThumbnailLoader::remove(const MetadataFile* key) {
    const auto found = entries_.find(key);
    if (found == entries_.end())
        return;
    withdraw(found->second);
    keptBytes_ -= found->second.bytes;
    entries_.erase(found);
    if (const auto place = std::find(shown_.begin(), shown_.end(), key); place != shown_.end())
        shown_.erase(place);
}

bool FileThumbnailLoader::withdraw(Entry& entry) {
    Ticket waiting = Ticket::waiting;
    return entry.ticket && entry.ticket->compare_exchange_strong(waiting, Ticket::withdrawn);
}

// Each round removes the loaded entry drawn longest ago that is outside the drawn set. When none
// is left it stops, even if the total is still above maxBytes. Entries of zero bytes are passed
// over, as removing them frees nothing.
void FileThumbnailLoader::evict() {
    while (keptBytes_ > limits_.maxBytes) {
        const MetadataFile* oldest = nullptr;
        std::uint64_t oldestDrawn = 0;
        for (const auto& [key, entry] : entries_) {
            if (entry.state != LoadingState::loaded || entry.bytes == 0 || (oldest && entry.lastDrawn >= oldestDrawn))
                continue;
            if (std::find(shown_.begin(), shown_.end(), key) != shown_.end())
                continue;
            oldest = key;
            oldestDrawn = entry.lastDrawn;
        }
        if (!oldest)
            return;
        remove(oldest);
    }
}

void FileThumbnailLoader::historyDidFlush(const platform::Notification& note) {
    const auto history = EditionManager::history(note);
    if (!history)
        return;
    const TagName& orientationName = TagItems::itemEXIFOrientation().name;
    std::vector<std::shared_ptr<MetadataFile>> turned;
    for (auto& [key, entry] : entries_) {
        // Loads under way are skipped because deliver() compares the orientation again when they
        // arrive.
        if (entry.state != LoadingState::loaded || !entry.content || entry.content->kind != FileContent::Kind::image)
            continue;
        auto file = entry.file.lock();
        if (!file || !history->tagNames({file->editor()}).contains(orientationName))
            continue;
        // Turns the content as stored, not the displayed image, so successive edits do not add up.
        const FileContent oriented = entry.content->oriented(exifOrientationValue(*file->editor()));
        show(entry, &oriented);
        turned.push_back(std::move(file));
    }
    // Callbacks wait until the loop is over, since drawing a new file would insert into the map
    // being walked.
    for (const auto& file : turned)
        didChange_(file);
}

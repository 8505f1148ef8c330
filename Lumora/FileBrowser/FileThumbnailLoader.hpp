#pragma once

#include "Lumora/FileBrowser/FileContent.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"

#include "Platform/OperationQueue.hpp"

#include <QImage>
#include <QPixmap>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

class MetadataFile;

/// How much a FileThumbnailLoader keeps: pictures of at most `maxBytes` beyond the drawn set, a drawn set of
/// `shownCapacity` files.
struct FileThumbnailLoaderLimits {
    std::size_t maxBytes = std::size_t{64} << 20;
    std::size_t shownCapacity = 96;
};

/// Loads and keeps the thumbnails of the files one kind of view draws, on a queue of its own. A load starts when a
/// file is first drawn. The files drawn in one turn of the main loop (a drawing pass) all stay in the drawn set; at
/// the end of the turn the set keeps the most recently drawn of them, as many as `shownCapacity` or as the largest
/// pass drew, whichever is more, so that every file a view shows at once stays. A file that drops out of it loses
/// its load when that has not started yet, and is told changed, so that a view still showing it asks again. Kept
/// pictures are bounded by `maxBytes` (the least recently drawn go first; the drawn set always stays). A flushed
/// EXIF orientation edit turns the kept picture of its file again without loading it. Main thread only, except the
/// generator, which runs on the queue.
class FileThumbnailLoader : public std::enable_shared_from_this<FileThumbnailLoader> {
public:
    enum class LoadingState { notLoaded, loading, loaded };
    /// Makes the picture of a file on the queue; `FileThumbnailer::generateThumbnail()` unless a test replaces it.
    using Generator = std::function<std::optional<FileContent>(const std::shared_ptr<MetadataFile>&)>;
    /// Told, on the main thread, when the picture to draw for a file changed.
    using DidChange = std::function<void(const std::shared_ptr<MetadataFile>&)>;

    using Limits = FileThumbnailLoaderLimits;

    static std::shared_ptr<FileThumbnailLoader> make(platform::OperationQueue& queue, DidChange didChange,
                                                     Generator generator = {}, Limits limits = {});

    /// The picture to draw for the file now, turned by its current EXIF orientation; null while loading or when
    /// the file has none. Marks the file drawn and starts its load when it has none.
    QImage displayedImage(const std::shared_ptr<MetadataFile>& file);
    /// The same as a pixmap fitted within `size` (made once per picture and size).
    QPixmap displayedPixmap(const std::shared_ptr<MetadataFile>& file, const QSize& size);

    LoadingState state(const std::shared_ptr<MetadataFile>& file) const;
    /// The content as produced (stored orientation) of a loaded file.
    const FileContent* thumbnail(const std::shared_ptr<MetadataFile>& file) const;
    /// Forgets the file's picture: the next drawing loads it again.
    void forget(const std::shared_ptr<MetadataFile>& file);

    /// Bytes of the kept pictures, and how many files have one.
    std::size_t keptBytes() const { return keptBytes_; }
    std::size_t keptCount() const;

    explicit FileThumbnailLoader(platform::OperationQueue& queue, DidChange didChange, Generator generator,
                                 Limits limits);

private:
    enum class Ticket { waiting, started, withdrawn };
    struct Entry {
        std::weak_ptr<MetadataFile> file;
        LoadingState state = LoadingState::notLoaded;
        std::optional<FileContent> content;
        QImage displayed;
        QPixmap pixmap;
        std::size_t bytes = 0;
        std::uint64_t lastDrawn = 0;
        std::uint64_t request = 0;
        /// Taken by the queue when the load starts, or withdrawn before that when the file leaves the drawn set.
        std::shared_ptr<std::atomic<Ticket>> ticket;
    };
    struct Result {
        std::optional<FileContent> content;
        std::optional<FileContent> oriented;
        int orientation = 1;
    };

    Entry* drawn(const std::shared_ptr<MetadataFile>& file);
    Entry* find(const std::shared_ptr<MetadataFile>& file);
    const Entry* find(const std::shared_ptr<MetadataFile>& file) const;
    void markShown(const MetadataFile* key);
    /// Ends the drawing pass: trims the drawn set to its capacity.
    void endPass();
    void load(const std::shared_ptr<MetadataFile>& file, Entry& entry);
    void deliver(const MetadataFile* key, std::uint64_t request, Result result);
    void show(Entry& entry, const FileContent* oriented);
    void remove(const MetadataFile* key);
    /// Withdraws the entry's load unless it started; whether it was withdrawn.
    static bool withdraw(Entry& entry);
    void evict();
    void historyDidFlush(const platform::Notification& note);

    platform::OperationQueue& queue_;
    DidChange didChange_;
    Generator generator_;
    Limits limits_;
    std::unordered_map<const MetadataFile*, Entry> entries_;
    /// The drawn set, most recently drawn first.
    std::deque<const MetadataFile*> shown_;
    /// Files drawn in the pass under way (none between passes), and the most one pass drew.
    std::unordered_set<const MetadataFile*> passDrawn_;
    bool passOpen_ = false;
    std::size_t largestPass_ = 0;
    std::uint64_t drawCount_ = 0;
    std::uint64_t requestCount_ = 0;
    std::size_t keptBytes_ = 0;
    NoteSubscriber didFlushHistory_;
};

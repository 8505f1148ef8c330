#pragma once

#include "Corvane/Kit/Sources/Kit/AtomicPropertyQueue.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class EditionManager;

/// The editing state of one file, folder or Photos item: owns its storage behind its own queue, so that any thread
/// may read and edit it, and reports every changed tag to the shared edition manager. Equal only to itself and
/// hashed by identity; always held by a shared pointer (made through a subclass's `make`).
class TagEditor : public std::enable_shared_from_this<TagEditor> {
public:
    static constexpr const char* didChangeSourceNotification = "TagEditorDidChangeSourceNotification";

    virtual ~TagEditor() = default;
    TagEditor(const TagEditor&) = delete;
    TagEditor& operator=(const TagEditor&) = delete;

    EditionManager& manager() const;
    /// A snapshot of the storage that later edits do not change. Its accessors, called on the snapshot itself
    /// (`storage().originalValues()`), give values, safe to keep and to iterate.
    TagStorage storage() const;
    TagStorageSource source() const;
    std::filesystem::path temporaryURL() const;
    std::string pathDescription() const;
    std::string filename() const;
    std::optional<MediaType> mediaType() const;
    /// Decided by the file system when the source was made.
    bool isFolder() const;
    bool isAsset() const;
    /// Some written value exists.
    bool isEdited() const;
    std::unordered_set<TagStream> originalStreams() const;
    std::vector<TagName> originalTagNames() const;
    std::vector<TagName> writtenTagNames() const;
    std::vector<TagName> currentTagNames() const;

    virtual TagAccess access(const TagName& tagName) const;
    bool canReadValue(const TagName& tagName) const;
    /// A catalogue tag the tool can write, created or already present where the format allows editing.
    virtual bool canEditValue(const TagName& tagName) const;
    bool isValueEdited(const TagName& tagName) const;
    std::optional<std::string> originalValue(const TagName& tagName) const;
    std::optional<std::string> writtenValue(const TagName& tagName) const;
    /// The written value, else the original one.
    std::optional<std::string> currentValue(const TagName& tagName) const;
    /// The XMP tags the file holds more than once and whose value is not edited
    /// (`TagStorage::uneditedXMPTagsHeldMoreThanOnce`).
    std::vector<std::string> uneditedXMPTagsHeldMoreThanOnce() const;

    /// An edit by the storage's rules: a text, the empty text to clear, none to restore.
    virtual void setValue(const std::optional<std::string>& value, const TagName& tagName);
    /// For an edit copied from another file or a sidecar: the groups the value comes from, each with its value there
    /// (`TagStorage::setSourceGroups`). Nothing without an edit of the tag.
    void setSourceGroups(const TagName& tagName, GroupValues groups);
    void setOriginalValue(const std::optional<std::string>& value, const TagName& tagName);
    /// Stores (or with none removes) the written value without any rule; always registered.
    void unsafeSetValue(const std::optional<std::string>& value, const TagName& tagName);
    /// Makes an editable tag's current value (the empty text when it has none) a written value. Nothing for a
    /// folder tag without a value, which would clear the tag in every file of the folder, nor for an empty text the
    /// file holds, which would clear the tag.
    virtual void forceValue(const TagName& tagName);
    /// Replaces the source and posts `didChangeSourceNotification` on this thread.
    void updateSource(TagStorageSource source);
    /// Folds the written values into the original ones; gives the storage as it was before.
    TagStorage flushChanges();
    /// Folds the written values of a snapshot that was saved into the original ones; edits made since stay pending.
    void flushChanges(const TagStorage::Values& saved);
    /// Takes over the other storage's original streams, values and file version; the edits stay.
    void reloadValues(const TagStorage& storage);
    /// The version of the file the values now stand for (after a save, or when the user takes the file as it is).
    void setFileVersion(std::optional<platform::FileVersion> version);
    /// Drops every value of the streams.
    void cleanStorage(const std::vector<TagStream>& streams);

    std::string debugDescription() const;
    void debugPrint() const;

protected:
    explicit TagEditor(TagStorage storage);

    template <class F> auto read(F&& block) const {
        return atomic.read([&] { return block(static_cast<const TagStorage&>(nonAtomicStorage)); });
    }
    /// One barrier block on the storage, without any session.
    template <class F> auto write(F&& block) {
        return atomic.write([&] { return block(nonAtomicStorage); });
    }
    /// The edition pattern: a session around one barrier block that gives whether the tag changed.
    template <class F> void edit(const TagName& tagName, F&& change) {
        editNames([&](TagStorage& storage) {
            return change(storage) ? std::vector<TagName>{tagName} : std::vector<TagName>();
        });
    }
    /// The edition pattern: a session around one barrier block that gives the changed names.
    void editNames(const std::function<std::vector<TagName>(TagStorage&)>& change);

private:
    mutable AtomicPropertyQueue atomic;
    TagStorage nonAtomicStorage;
};

/*
 * Runs an editor's work on its storage inside the editor's queue, through the read, write and edit
 * wrappers of the class. Reads hand back values made within the queue. Changes to tags go through
 * editNames, which opens a session, runs one write block and registers the names that the block
 * reports as changed. The source, the source groups and the file version are written without a
 * session or registration. Blocks use the storage handed to them, not the editor's own getters,
 * which would enter the queue a second time.
 */
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionSession.hpp"
#include "Platform/NotificationCenter.hpp"

#include <iostream>

TagEditor::TagEditor(TagStorage storage)
    : nonAtomicStorage(std::move(storage)) {}

EditionManager& TagEditor::manager() const {
    return EditionManager::shared();
}

TagStorage TagEditor::storage() const {
    // The lambda returns by value, so the copy is made inside the queue and no reference to the
    // guarded storage gets out. The other getters rely on the same rule.
    return read([](const TagStorage& storage) { return storage; });
}

TagStorageSource TagEditor::source() const {
    return read([](const TagStorage& storage) { return storage.source(); });
}

std::filesystem::path TagEditor::temporaryURL() const {
    return read([](const TagStorage& storage) { return storage.temporaryURL(); });
}

std::string TagEditor::pathDescription() const {
    return read([](const TagStorage& storage) { return storage.pathDescription(); });
}

std::string TagEditor::filename() const {
    return read([](const TagStorage& storage) { return storage.nameDescription(); });
}

std::optional<MediaType> TagEditor::mediaType() const {
    return read([](const TagStorage& storage) { return storage.mediaType(); });
}

bool TagEditor::isFolder() const {
    return read([](const TagStorage& storage) { return storage.isFolder(); });
}

bool TagEditor::isAsset() const {
    return read([](const TagStorage& storage) { return storage.isAsset(); });
}

bool TagEditor::isEdited() const {
    return read([](const TagStorage& storage) { return storage.isEdited(); });
}

std::unordered_set<TagStream> TagEditor::originalStreams() const {
    return read([](const TagStorage& storage) { return storage.originalStreams(); });
}

std::vector<TagName> TagEditor::originalTagNames() const {
    return read([](const TagStorage& storage) { return storage.originalTagNames(); });
}

std::vector<TagName> TagEditor::writtenTagNames() const {
    return read([](const TagStorage& storage) { return storage.writtenTagNames(); });
}

std::vector<TagName> TagEditor::currentTagNames() const {
    return read([](const TagStorage& storage) { return storage.currentTagNames(); });
}

TagAccess TagEditor::access(const TagName& tagName) const {
    return read([&](const TagStorage& storage) { return storage.access(tagName); });
}

bool TagEditor::canReadValue(const TagName& tagName) const {
    return read([&](const TagStorage& storage) { return storage.canReadValue(tagName); });
}

bool TagEditor::canEditValue(const TagName& tagName) const {
    return read([&](const TagStorage& storage) { return storage.canEditValue(tagName); });
}

bool TagEditor::isValueEdited(const TagName& tagName) const {
    return read([&](const TagStorage& storage) { return storage.isValueEdited(tagName); });
}

std::optional<std::string> TagEditor::originalValue(const TagName& tagName) const {
    return read([&](const TagStorage& storage) { return storage.originalValue(tagName); });
}

std::optional<std::string> TagEditor::writtenValue(const TagName& tagName) const {
    return read([&](const TagStorage& storage) { return storage.writtenValue(tagName); });
}

std::optional<std::string> TagEditor::currentValue(const TagName& tagName) const {
    return read([&](const TagStorage& storage) { return storage.currentValue(tagName); });
}

std::vector<std::string> TagEditor::uneditedXMPTagsHeldMoreThanOnce() const {
    return read([](const TagStorage& storage) { return storage.uneditedXMPTagsHeldMoreThanOnce(); });
}

void TagEditor::setValue(const std::optional<std::string>& value, const TagName& tagName) {
    // The storage tells whether the tag really changed, and only then is its name registered.
    edit(tagName, [&](TagStorage& storage) { return storage.setValue(value, tagName); });
}

// Call it after the edit it belongs to. It registers nothing itself, since the edit of the value
// has already done so.
void TagEditor::setSourceGroups(const TagName& tagName, GroupValues groups) {
    write([&](TagStorage& storage) { storage.setSourceGroups(tagName, std::move(groups)); });
}

void TagEditor::setOriginalValue(const std::optional<std::string>& value, const TagName& tagName) {
    edit(tagName, [&](TagStorage& storage) { return storage.setOriginalValue(value, tagName); });
}

void TagEditor::unsafeSetValue(const std::optional<std::string>& value, const TagName& tagName) {
    edit(tagName, [&](TagStorage& storage) {
        storage.unsafeSetValue(value, tagName);
        return true;
    });
}

void TagEditor::forceValue(const TagName& tagName) {
    // The checks, the reading of the current value and the writing share one block, so no edit
    // from another thread can come between them.
    edit(tagName, [&](TagStorage& storage) {
        // This asks the storage directly; a subclass's override of canEditValue is not consulted
        // here.
        if (!storage.canEditValue(tagName))
            return false;
        const auto current = storage.currentValue(tagName);
        if (!current && storage.isFolder())
            return false;
        // An empty text the file holds stays: written, the empty text would clear the tag.
        if (current && current->empty() && storage.originalValue(tagName) == current)
            return false;
        // An unedited tag reading "Paris" gets "Paris" as its written value, and a file's tag
        // without a value gets the empty text. The unchecked setter is used because the value may
        // equal the original one.
        storage.unsafeSetValue(current.value_or(std::string()), tagName);
        return true;
    });
}

void TagEditor::updateSource(TagStorageSource source) {
    write([&](TagStorage& storage) { storage.setSource(std::move(source)); });
    // Posted after the write block has ended, so an observer that calls source() gets the new
    // source and does not wait on a block still running.
    platform::NotificationCenter::defaultCenter().post(didChangeSourceNotification, this);
}

TagStorage TagEditor::flushChanges() {
    std::optional<TagStorage> before;
    editNames([&](TagStorage& storage) {
        // The copy is taken in the same block as the flush, so it holds exactly the edits that
        // were folded in.
        before.emplace(storage);
        return storage.flushChanges();
    });
    // editNames runs its block once in every case, even when no name changes, so the copy is
    // there.
    return std::move(*before);
}

void TagEditor::flushChanges(const TagStorage::Values& saved) {
    editNames([&](TagStorage& storage) { return storage.flushChanges(saved); });
}

void TagEditor::reloadValues(const TagStorage& storage) {
    editNames([&](TagStorage& own) { return own.reloadValues(storage); });
}

void TagEditor::setFileVersion(std::optional<platform::FileVersion> version) {
    // No tag value changes here, so there is no name to register.
    write([&](TagStorage& storage) { storage.setFileVersion(version); });
}

void TagEditor::cleanStorage(const std::vector<TagStream>& streams) {
    editNames([&](TagStorage& storage) { return storage.cleanStorage(streams); });
}

std::string TagEditor::debugDescription() const {
    return read([](const TagStorage& storage) { return storage.debugDescription(); });
}

void TagEditor::debugPrint() const {
    std::cout << debugDescription() << '\n';
}

// The path for changes to tags. The session is declared first, so it is still open while the names
// are registered and closes last.
void TagEditor::editNames(const std::function<std::vector<TagName>(TagStorage&)>& change) {
    const EditionSession session;
    // The write block is over before the manager is told, so registration happens outside the
    // editor's queue.
    const auto names = write(change);
    if (names.empty())
        return;
    // This throws if no shared pointer holds the editor, and by then the storage has already
    // changed. An editor must therefore not be edited from its constructor.
    const auto self = shared_from_this();
    for (const auto& name : names)
        manager().register_(self, name);
}

/*
 * Reads and changes two folder settings inside the storage through the inherited `read` and
 * `write` blocks, and announces each change.
 */
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"

#include "Platform/NotificationCenter.hpp"

std::shared_ptr<ETTagEditor> ETTagEditor::make(TagStorage storage) {
    return std::shared_ptr<ETTagEditor>(new ETTagEditor(std::move(storage)));
}

bool ETTagEditor::recurseSubfolders() const {
    return read([](const TagStorage& storage) { return storage.recurseSubfolders().value_or(false); });
}

void ETTagEditor::setRecurseSubfolders(bool recurse) {
    write([&](TagStorage& storage) { storage.setRecurseSubfolders(recurse); });
    // Posted after the `write` call rather than inside its block, so an observer can read the
    // setting back without nesting in the write.
    platform::NotificationCenter::defaultCenter().post(didChangeRecurseSubfoldersNotification, this);
}

std::optional<ETPathFilter> ETTagEditor::filePathFilter() const {
    return read([](const TagStorage& storage) { return storage.filePathFilter(); });
}

void ETTagEditor::setFilePathFilter(std::optional<ETPathFilter> filter) {
    // The filter is moved into the storage, so `filter` must not be used after this.
    write([&](TagStorage& storage) { storage.setFilePathFilter(std::move(filter)); });
    platform::NotificationCenter::defaultCenter().post(didChangeFilePathFilterNotification, this);
}

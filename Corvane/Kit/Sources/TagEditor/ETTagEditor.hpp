#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"

/// An editor whose storage the tool reads and writes; it also holds a folder's reading settings.
class ETTagEditor : public TagEditor {
public:
    static constexpr const char* didChangeRecurseSubfoldersNotification =
        "ETTagEditorDidChangeRecurseSuboldersNotification";
    static constexpr const char* didChangeFilePathFilterNotification = "ETTagEditorDidChangeFilePathFilterNotification";

    static std::shared_ptr<ETTagEditor> make(TagStorage storage);

    /// False when the storage holds no setting.
    bool recurseSubfolders() const;
    /// Stores the setting and posts `didChangeRecurseSubfoldersNotification` on this thread, also for the same value.
    void setRecurseSubfolders(bool recurse);
    std::optional<ETPathFilter> filePathFilter() const;
    /// Stores (none: removes) the filter and posts `didChangeFilePathFilterNotification` on this thread.
    void setFilePathFilter(std::optional<ETPathFilter> filter);

protected:
    using TagEditor::TagEditor;
};

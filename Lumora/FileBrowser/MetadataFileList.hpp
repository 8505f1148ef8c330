#pragma once

#include "Lumora/FileBrowser/MetadataFile.hpp"
#include "Lumora/Kestrel/Core/SelectableArrayEdition.hpp"
#include "Platform/IndexSet.hpp"
#include "Platform/Notification.hpp"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TagEditor;
class TagStorageSource;
struct MetadataFileListFilter;
struct MetadataFileListSort;

/// The files of one editor window, in order, with their selection; every view of the window reads this one list.
/// Sorting reorders the list, a filter only selects: every opened file stays listed.
///
/// Each operation that changes the content or the selection makes the list consistent again and then posts
/// `didChangeFilesNotification()` once, synchronously, on the default centre, with the list as sender and the
/// edition that describes the change under `SelectableArrayEdition::editionKey()`; an operation that changes
/// nothing posts nothing. `select` and `reload` editions carry the selection as it is after the change.
/// A selection flag travels with its file through insertions, removals, moves, sorts and reversals.
///
/// Invalid indexes are ignored: indexes outside the list are dropped from index sets (a set left empty changes
/// nothing), and an insertion point, a replaced index or a move destination outside the list changes nothing.
///
/// The list belongs to the main thread. Files are never null.
class MetadataFileList {
public:
    using File = std::shared_ptr<MetadataFile>;
    using Files = std::vector<File>;
    /// One file with its selection flag.
    struct Entry {
        bool isSelected = false;
        File file;
        bool operator==(const Entry&) const = default;
    };
    using Entries = std::vector<Entry>;
    /// Whether a first file belongs before a second; must be a strict weak order.
    using Comparator = std::function<bool(const MetadataFile&, const MetadataFile&)>;

    /// "ProjectDidChangeFilesNotification".
    static const std::string& didChangeFilesNotification();
    /// The edition a change notification carries; none when it carries none.
    static std::optional<SelectableArrayEdition> fileEdition(const platform::Notification& note);

    MetadataFileList() = default;
    MetadataFileList(const MetadataFileList&) = delete;
    MetadataFileList& operator=(const MetadataFileList&) = delete;

    // Content.

    const Files& files() const { return files_; }
    const Entries& fileEntries() const { return entries_; }
    /// Nothing when the same files are already listed in this order; else the files, all unselected (`reload`).
    void setFiles(Files files);
    /// The entries with their flags (`reload`, posted even when nothing changed).
    void setFileEntries(Entries entries);
    /// Unselected files before `index` (0 to the count) in their order (`insert`).
    void insertFiles(const Files& files, std::size_t index);
    void prependFiles(const Files& files);
    void appendFiles(const Files& files);
    /// The file at `index` replaced, its flag kept (`replace`).
    void replaceFiles(File file, std::size_t index);
    /// `remove` with the indexes removed, counted before the removal.
    void removeFiles(const platform::IndexSet& indexes);
    /// Removes every entry holding one of these files.
    void removeFiles(const Files& files);
    void removeSelectedFiles();
    void removeAllFiles();
    /// The files at `indexes`, in their order and with their flags, put before the file that stood at
    /// `destination` (the count: at the end), counted before the move (`move`).
    void moveFiles(const platform::IndexSet& indexes, std::size_t destination);
    void moveSelectedFiles(std::size_t destination);
    /// A stable sort by the comparator (`reload`, also when the order stays); nothing on an empty list.
    void sortFiles(const Comparator& precedes);
    /// A stable sort by the descriptor's tag values, each file's value read once.
    void sortFiles(const MetadataFileListSort& sort);
    /// `reload`, also for one file; nothing on an empty list.
    void reverseFilesOrder();

    // Selection: each operation posts `select` only when the selection it computes differs from the current one.

    const platform::IndexSet& selection() const { return selection_; }
    /// Exactly the files at these indexes selected; indexes outside the list are dropped (a set that differs from
    /// the selection only by them still posts `select`).
    void setSelection(const platform::IndexSet& selection);
    void selectFiles(const platform::IndexSet& indexes) { setSelection(indexes); }
    /// Selects the files that meet the filter, and only those.
    void selectWithFilter(const MetadataFileListFilter& filter);
    void selectFirstFile();
    void selectLastFile();
    /// The file `step` places before the first selected one alone (the first file at most); nothing when nothing
    /// is selected.
    void selectPreviousFile(std::size_t step = 1);
    /// The file `step` places after the last selected one alone (the last file at most); nothing when nothing is
    /// selected.
    void selectNextFile(std::size_t step = 1);
    void selectAllFiles();
    void deselectAllFiles();
    void invertFileSelection();

    // Queries; none posts anything.

    bool isFileSelectionEmpty() const { return selection_.empty(); }
    bool isFileSelectionSingle() const { return selection_.size() == 1; }
    /// True for an empty list.
    bool isFileSelectionFull() const { return selection_.size() == files_.size(); }
    /// Null when nothing is selected.
    File firstSelectedFile() const;
    File lastSelectedFile() const;
    /// Null unless exactly one file is selected.
    File singleSelectedFile() const;
    /// In list order.
    Files selectedFiles() const;
    /// The editors of the selected files, in list order: what tasks, tables and actions on the selection get.
    std::vector<std::shared_ptr<TagEditor>> selectedEditors() const;

    bool canRemoveSelectedFiles() const { return !selection_.empty(); }
    bool canMoveSelectedFiles() const { return !selection_.empty(); }
    bool canRemoveAllFiles() const { return !files_.empty(); }
    bool canInvertFileSelection() const { return !files_.empty(); }
    bool canSelectAllFiles() const { return selection_.size() != files_.size(); }
    bool canDeselectAllFiles() const { return !selection_.empty(); }
    bool canSelectPreviousFile(std::size_t step = 1) const;
    bool canSelectNextFile(std::size_t step = 1) const;

    // Opening.

    /// The locations of `urls` that are not listed yet, each once, in the order and the form given. Locations are
    /// compared by their canonical paths (`FileLocation::canonicalPath`), so a file reached through a link or a
    /// path with "." counts as listed.
    std::vector<std::filesystem::path> newURLs(const std::vector<std::filesystem::path>& urls) const;
    /// The same for storage sources, by their locations; the sources kept are the ones given.
    std::vector<TagStorageSource> newSources(const std::vector<TagStorageSource>& sources) const;

private:
    /// Rebuilds the files and the selection from the entries.
    void updateSelection();
    void postDidChangeFiles(SelectableArrayEdition edition);
    /// Makes the entries current and posts the edition; a `select` or `reload` one gets the resulting selection.
    void commit(Entries entries, SelectableArrayEdition edition);
    /// The entries with exactly the flags of `selection`, committed as `select` unless it is the selection.
    void changeSelection(const platform::IndexSet& selection);
    /// The indexes of the set that lie within the list.
    platform::IndexSet validIndexes(const platform::IndexSet& indexes) const;
    /// The positions of the locations that `newURLs` keeps.
    std::vector<std::size_t> newLocationIndexes(const std::vector<std::filesystem::path>& urls) const;

    Entries entries_;
    Files files_;
    platform::IndexSet selection_;
};

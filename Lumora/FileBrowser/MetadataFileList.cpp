/*
 * Keeps the ordered files of a window and their selection in step, and tells observers about each
 * change. entries_ is the source of truth; files_ and selection_ are derived from it. An operation
 * that changes something checks its arguments, builds new entries beside the current ones and
 * hands them with a matching edition to commit(), which stores them, rebuilds the derived members
 * and posts. Selection operations go through changeSelection(), which stops early when the
 * selection stays the same.
 */
#include "Lumora/FileBrowser/MetadataFileList.hpp"

#include "Corvane/Kit/Sources/TagStorages/TagStorageSource.hpp"
#include "Lumora/FileBrowser/FileLocation.hpp"
#include "Lumora/FileBrowser/MetadataFileListFilter.hpp"
#include "Lumora/FileBrowser/MetadataFileListSort.hpp"
#include "Platform/NotificationCenter.hpp"

#include <algorithm>
#include <numeric>
#include <unordered_set>

using platform::IndexSet;

namespace {

MetadataFileList::Entries unselectedEntries(const MetadataFileList::Files& files) {
    MetadataFileList::Entries entries;
    entries.reserve(files.size());
    for (const auto& file : files)
        entries.push_back({false, file});
    return entries;
}

platform::IndexSet allIndexes(std::size_t count) {
    return platform::indexRange(0, count);
}

} // namespace

const std::string& MetadataFileList::didChangeFilesNotification() {
    static const std::string name = "ProjectDidChangeFilesNotification";
    return name;
}

// The edition is copied out of the notification, so the result stays valid after the note is gone.
std::optional<SelectableArrayEdition> MetadataFileList::fileEdition(const platform::Notification& note) {
    const auto* edition = note.value<SelectableArrayEdition>(SelectableArrayEdition::editionKey());
    return edition ? std::optional(*edition) : std::nullopt;
}

// Invariant: files_ and entries_ match index for index, and selection_ holds exactly the indexes
// whose flag is set. Code that assigns entries_ must call this before the other two are read, or
// queries would use stale positions.
void MetadataFileList::updateSelection() {
    files_.clear();
    files_.reserve(entries_.size());
    selection_.clear();
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        files_.push_back(entries_[index].file);
        if (entries_[index].isSelected)
            selection_.insert(selection_.end(), index);
    }
}

void MetadataFileList::postDidChangeFiles(SelectableArrayEdition edition) {
    platform::NotificationCenter::defaultCenter().post(didChangeFilesNotification(), this,
                                                       {{SelectableArrayEdition::editionKey(), std::move(edition)}});
}

// The order matters: observers run inside the post and may read the list back, so entries, files
// and selection must agree by then. The selection is known only after updateSelection(), which is
// why callers pass an empty one in select and reload editions. The other editions go out as given.
void MetadataFileList::commit(Entries entries, SelectableArrayEdition edition) {
    entries_ = std::move(entries);
    updateSelection();
    if (auto* select = std::get_if<SelectableArrayEdition::Select>(&edition.change))
        select->selection = selection_;
    else if (auto* reload = std::get_if<SelectableArrayEdition::Reload>(&edition.change))
        reload->selection = selection_;
    postDidChangeFiles(std::move(edition));
}

// The set is ordered, so cutting it at the first index not below the count is enough: with 5
// entries, {1, 4, 5, 9} becomes {1, 4}.
IndexSet MetadataFileList::validIndexes(const IndexSet& indexes) const {
    return IndexSet(indexes.begin(), indexes.lower_bound(entries_.size()));
}

// Content.

void MetadataFileList::setFiles(Files files) {
    // The comparison is by pointer and position. Returning here keeps the current selection,
    // whereas going on would clear it.
    if (files == files_)
        return;
    commit(unselectedEntries(files), SelectableArrayEdition::reload({}));
}

void MetadataFileList::setFileEntries(Entries entries) {
    commit(std::move(entries), SelectableArrayEdition::reload({}));
}

void MetadataFileList::insertFiles(const Files& files, std::size_t index) {
    // An index equal to the count is valid and appends; appendFiles() relies on it.
    if (files.empty() || index > entries_.size())
        return;
    Entries entries = entries_;
    const auto inserted = unselectedEntries(files);
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(index), inserted.begin(), inserted.end());
    commit(std::move(entries), SelectableArrayEdition::insert(files.size(), index));
}

void MetadataFileList::prependFiles(const Files& files) {
    insertFiles(files, 0);
}

void MetadataFileList::appendFiles(const Files& files) {
    insertFiles(files, entries_.size());
}

void MetadataFileList::replaceFiles(File file, std::size_t index) {
    if (index >= entries_.size())
        return;
    Entries entries = entries_;
    entries[index].file = std::move(file);
    commit(std::move(entries), SelectableArrayEdition::replace(index));
}

void MetadataFileList::removeFiles(const IndexSet& indexes) {
    // This is a separate set, so the argument may be selection_ itself, as in
    // removeSelectedFiles(), although commit() clears that member while it rebuilds.
    const IndexSet removed = validIndexes(indexes);
    if (removed.empty())
        return;
    Entries entries = entries_;
    platform::removeElements(entries, removed);
    commit(std::move(entries), SelectableArrayEdition::remove(removed));
}

void MetadataFileList::removeFiles(const Files& files) {
    // Files are matched by pointer, so one listed more than once loses every entry. Unlisted files
    // yield no index, and if none is found the overload called below posts nothing.
    const std::unordered_set<File> removed(files.begin(), files.end());
    IndexSet indexes;
    for (std::size_t index = 0; index < files_.size(); ++index)
        if (removed.count(files_[index]))
            indexes.insert(indexes.end(), index);
    removeFiles(indexes);
}

void MetadataFileList::removeSelectedFiles() {
    removeFiles(selection_);
}

void MetadataFileList::removeAllFiles() {
    removeFiles(allIndexes(entries_.size()));
}

void MetadataFileList::moveFiles(const IndexSet& indexes, std::size_t destination) {
    const IndexSet moved = validIndexes(indexes);
    // The destination may equal the count, which means the end. With A B C D, indexes {0, 2} and
    // destination 4 give B D A C; destination 1 gives A C B D.
    if (moved.empty() || destination > entries_.size())
        return;
    Entries entries = entries_;
    platform::moveElements(entries, moved, destination);
    commit(std::move(entries), SelectableArrayEdition::move(moved, destination));
}

void MetadataFileList::moveSelectedFiles(std::size_t destination) {
    moveFiles(selection_, destination);
}

void MetadataFileList::sortFiles(const Comparator& precedes) {
    if (entries_.empty())
        return;
    Entries entries = entries_;
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const Entry& a, const Entry& b) { return precedes(*a.file, *b.file); });
    commit(std::move(entries), SelectableArrayEdition::reload({}));
}

void MetadataFileList::sortFiles(const MetadataFileListSort& sort) {
    if (entries_.empty())
        return;
    // The values stay in place, parallel to files_, and only a list of indexes is sorted. Values
    // 3, 1, 2 in ascending order give the indexes 1, 2, 0, and the entries are then copied in that
    // sequence with their flags.
    const auto values = sort.sortValues(files_);
    std::vector<std::size_t> order(entries_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sort.precedes(values[a], values[b]); });
    Entries entries;
    entries.reserve(order.size());
    for (const auto index : order)
        entries.push_back(entries_[index]);
    commit(std::move(entries), SelectableArrayEdition::reload({}));
}

void MetadataFileList::reverseFilesOrder() {
    if (entries_.empty())
        return;
    commit(Entries(entries_.rbegin(), entries_.rend()), SelectableArrayEdition::reload({}));
}

// Selection.

void MetadataFileList::changeSelection(const IndexSet& selection) {
    if (selection == selection_)
        return;
    // Flags are rewritten for the whole list, so a file not in the set becomes unselected. Indexes
    // past the end are never looked up, which is how they get dropped: with 3 files, {1, 7}
    // selects {1}.
    Entries entries = entries_;
    for (std::size_t index = 0; index < entries.size(); ++index)
        entries[index].isSelected = selection.count(index) > 0;
    commit(std::move(entries), SelectableArrayEdition::select({}));
}

void MetadataFileList::setSelection(const IndexSet& selection) {
    changeSelection(selection);
}

void MetadataFileList::selectWithFilter(const MetadataFileListFilter& filter) {
    IndexSet selection;
    for (std::size_t index = 0; index < files_.size(); ++index)
        if (filter.filter(*files_[index]))
            selection.insert(selection.end(), index);
    changeSelection(selection);
}

void MetadataFileList::selectFirstFile() {
    if (!files_.empty())
        changeSelection({0});
}

void MetadataFileList::selectLastFile() {
    if (!files_.empty())
        changeSelection({files_.size() - 1});
}

void MetadataFileList::selectPreviousFile(std::size_t step) {
    if (selection_.empty())
        return;
    // Counts from the topmost selected file and stops at 0, where the unsigned subtraction would
    // wrap: from {2, 6}, step 1 selects {1} and step 5 selects {0}.
    const std::size_t first = *selection_.begin();
    changeSelection({first >= step ? first - step : 0});
}

void MetadataFileList::selectNextFile(std::size_t step) {
    if (selection_.empty())
        return;
    // Something is selected, so the list is not empty and size() - 1 cannot wrap. Comparing the
    // step with the distance left avoids an overflowing addition. With 10 files and 7 the last
    // selected, step 1 gives 8 and step 5 stops at 9.
    const std::size_t last = *selection_.rbegin(), lastIndex = files_.size() - 1;
    changeSelection({step >= lastIndex - last ? lastIndex : last + step});
}

void MetadataFileList::selectAllFiles() {
    changeSelection(allIndexes(files_.size()));
}

void MetadataFileList::deselectAllFiles() {
    changeSelection({});
}

void MetadataFileList::invertFileSelection() {
    IndexSet inverted;
    for (std::size_t index = 0; index < files_.size(); ++index)
        if (!selection_.count(index))
            inverted.insert(inverted.end(), index);
    changeSelection(inverted);
}

// Queries.

MetadataFileList::File MetadataFileList::firstSelectedFile() const {
    return selection_.empty() ? nullptr : files_[*selection_.begin()];
}

MetadataFileList::File MetadataFileList::lastSelectedFile() const {
    return selection_.empty() ? nullptr : files_[*selection_.rbegin()];
}

MetadataFileList::File MetadataFileList::singleSelectedFile() const {
    return selection_.size() == 1 ? files_[*selection_.begin()] : nullptr;
}

MetadataFileList::Files MetadataFileList::selectedFiles() const {
    Files selected;
    selected.reserve(selection_.size());
    for (const auto index : selection_)
        selected.push_back(files_[index]);
    return selected;
}

std::vector<std::shared_ptr<TagEditor>> MetadataFileList::selectedEditors() const {
    std::vector<std::shared_ptr<TagEditor>> editors;
    editors.reserve(selection_.size());
    for (const auto index : selection_)
        editors.push_back(files_[index]->editor());
    return editors;
}

// Stricter than selectPreviousFile(), which clamps: true only when the full step fits. With 2 the
// first selected index, step 2 is possible and step 3 is not.
bool MetadataFileList::canSelectPreviousFile(std::size_t step) const {
    return !selection_.empty() && *selection_.begin() >= step;
}

// The empty check must come first: it guards both the dereference of rbegin() and the subtraction,
// which would wrap on an empty list.
bool MetadataFileList::canSelectNextFile(std::size_t step) const {
    return !selection_.empty() && step <= files_.size() - 1 - *selection_.rbegin();
}

// Opening.

std::vector<std::size_t> MetadataFileList::newLocationIndexes(const std::vector<std::filesystem::path>& urls) const {
    // The set starts with the listed locations and grows with each new one, so a single insertion
    // tests against the list and against earlier urls. With /a/x listed, the urls /a/x, /a/y and
    // /a/./y give only index 1.
    std::unordered_set<std::string> seen;
    for (const auto& file : files_)
        seen.insert(FileLocation::canonicalPath(file->url()).native());
    std::vector<std::size_t> kept;
    for (std::size_t index = 0; index < urls.size(); ++index)
        if (seen.insert(FileLocation::canonicalPath(urls[index]).native()).second)
            kept.push_back(index);
    return kept;
}

std::vector<std::filesystem::path> MetadataFileList::newURLs(const std::vector<std::filesystem::path>& urls) const {
    std::vector<std::filesystem::path> kept;
    for (const auto index : newLocationIndexes(urls))
        kept.push_back(urls[index]);
    return kept;
}

std::vector<TagStorageSource> MetadataFileList::newSources(const std::vector<TagStorageSource>& sources) const {
    std::vector<std::filesystem::path> urls;
    urls.reserve(sources.size());
    for (const auto& source : sources)
        urls.push_back(source.url());
    std::vector<TagStorageSource> kept;
    // There is one path per source in the same order, so these positions fit both vectors.
    for (const auto index : newLocationIndexes(urls))
        kept.push_back(sources[index]);
    return kept;
}

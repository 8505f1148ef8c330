#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Lumora/EditorWindow/EditorTagBarController.hpp"
#include "Lumora/EditorWindow/EditorTagsViewController.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/TagInspector/TagFilterOptionsWindowController.hpp"
#include "Lumora/TagInspector/TagListOptionsWindowController.hpp"
#include "Lumora/TagInspector/TagValueTableView.hpp"
#include "Tagwright/Kit/TagItems/TagType.hpp"

#include <QTimer>

// The selection of the tag table's rows and the sheets that shape what the table shows. The window never selects
// rows in the view: it hands the table a request with the new selection or filter, and the tag bar follows.

namespace {

// The selected rows are revealed this long after a selection by dates or by a filter, whether or not the table
// has reloaded by then.
constexpr int revealDelayMilliseconds = 300;

bool isValueRow(const TagValueTableContent& content, std::size_t row) {
    return row < content.entries.size() && content.entries[row].asValue() != nullptr;
}

// The rows the latest request selects, as the table shows them: its value rows. Commands given while the table
// still reloads for an earlier one go on from it, so each one counts (the snapshot would lag behind), and a
// change of the request still on its way (new files, a filter) is kept.
platform::IndexSet requestedRows(const TagValueTableContent& content, const TagValueTableRequest& latest) {
    platform::IndexSet rows;
    for (const std::size_t row : latest.selection)
        if (isValueRow(content, row))
            rows.insert(row);
    return rows;
}

void reloadSelection(TagValueTable& table, platform::IndexSet selection) {
    auto request = table.latestRequest();
    request.selection = std::move(selection);
    table.reload(request);
}

template <class Test> platform::IndexSet valueRows(const TagValueTableContent& content, Test test) {
    platform::IndexSet rows;
    for (std::size_t row = 0; row < content.entries.size(); ++row)
        if (const auto* value = content.entries[row].asValue(); value && test(*value))
            rows.insert(row);
    return rows;
}

} // namespace

void EditorWindowController::selectPreviousTags() {
    if (!hasTableEntries())
        return;
    const auto content = tagValueTable_->content();
    const auto selection = requestedRows(*content, tagValueTable_->latestRequest());
    std::size_t row = selection.empty() ? 0 : *selection.begin();
    while (row > 0 && !isValueRow(*content, row - 1))
        --row;
    reloadSelection(*tagValueTable_, {row > 0 ? row - 1 : 0});
}

void EditorWindowController::selectNextTags() {
    if (!hasTableEntries())
        return;
    const auto content = tagValueTable_->content();
    const auto selection = requestedRows(*content, tagValueTable_->latestRequest());
    const std::size_t count = content->entries.size();
    std::size_t row = selection.empty() ? 1 : *selection.rbegin() + 1;
    while (row < count && !isValueRow(*content, row))
        ++row;
    reloadSelection(*tagValueTable_, {row < count ? row : count - 1});
}

void EditorWindowController::selectAllTags() {
    if (hasTableEntries())
        reloadSelection(*tagValueTable_, platform::indexRange(0, tagValueTable_->content()->entries.size()));
}

void EditorWindowController::deselectAllTags() {
    if (hasTableEntries())
        reloadSelection(*tagValueTable_, {});
}

void EditorWindowController::invertTagSelection() {
    if (!hasTableEntries())
        return;
    const auto content = tagValueTable_->content();
    const auto selection = requestedRows(*content, tagValueTable_->latestRequest());
    platform::IndexSet inverted;
    for (std::size_t row = 0; row < content->entries.size(); ++row)
        if (!selection.count(row))
            inverted.insert(row);
    reloadSelection(*tagValueTable_, std::move(inverted));
}

namespace {

void revealLater(const std::shared_ptr<EditorWindowController>& window) {
    QTimer::singleShot(revealDelayMilliseconds, [weak = std::weak_ptr<EditorWindowController>(window)] {
        if (const auto shown = weak.lock())
            shown->revealSelectedTableTags();
    });
}

} // namespace

void EditorWindowController::selectDateTags() {
    if (!hasTableEntries())
        return;
    const auto content = tagValueTable_->content();
    // A date the files cannot take (the file creation date here) is left out: the selection is one to edit.
    reloadSelection(*tagValueTable_, valueRows(*content, [](const TagValueTableRowValue& value) {
        return isDateTimeOrPartial(value.tagItem.type) && value.canBeEdited;
    }));
    revealLater(self());
}

void EditorWindowController::revealSelectedTableTags() {
    auto* section = dynamic_cast<EditorTagsViewController*>(editorViewController_.get());
    if (!section)
        return;
    if (EditorTagBarController* bar = section->tagBarController(); bar && bar->viewIfLoaded() && bar->window())
        bar->valueTableView()->setFocus(Qt::OtherFocusReason);
    section->revealSelectedTagRow();
}

void EditorWindowController::showTagSelectPanel() {
    if (!canSelectTags())
        return;
    auto sheet = std::make_shared<TagFilterOptionsWindowController>();
    sheet->setTagFilter(UserDefaultsKeys::lastTagSelection().read());
    presentSheet(sheet, [sheet](EditorWindowController& window, int response) {
        if (response != 1)
            return;
        const auto& filter = sheet->tagFilter();
        UserDefaultsKeys::lastTagSelection().write(filter);
        const auto content = window.tagValueTable_->content();
        reloadSelection(*window.tagValueTable_,
                        valueRows(*content, [&](const TagValueTableRowValue& value) { return filter.filter(value); }));
        revealLater(window.self());
    });
}

void EditorWindowController::showTagFilterPanel() {
    if (!hasFilesInTagsSection())
        return;
    auto sheet = std::make_shared<TagFilterOptionsWindowController>();
    sheet->setTagFilter(UserDefaultsKeys::lastTagFilter().read());
    presentSheet(sheet, [sheet](EditorWindowController& window, int response) {
        if (response != 1)
            return;
        UserDefaultsKeys::lastTagFilter().write(sheet->tagFilter());
        auto request = window.tagValueTable_->latestRequest();
        request.filter = sheet->tagFilter();
        window.tagValueTable_->reload(request);
        if (EditorViewController* section = window.editorViewController())
            section->focusContent();
    });
}

void EditorWindowController::showTagManagePanel() {
    presentSheet(std::make_shared<TagListOptionsWindowController>(), [](EditorWindowController& window, int response) {
        if (EditorViewController* section = window.editorViewController(); section && response == 1)
            section->focusContent();
    });
}

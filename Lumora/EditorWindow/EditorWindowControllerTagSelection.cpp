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
    return content.entries[row].asValue() != nullptr;
}

void reloadSelection(TagValueTable& table, TagValueTableRequest request, platform::IndexSet selection) {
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
    std::size_t row = content->selection.empty() ? 0 : *content->selection.begin();
    while (row > 0 && !isValueRow(*content, row - 1))
        --row;
    reloadSelection(*tagValueTable_, content->request, {row > 0 ? row - 1 : 0});
}

void EditorWindowController::selectNextTags() {
    if (!hasTableEntries())
        return;
    const auto content = tagValueTable_->content();
    const std::size_t count = content->entries.size();
    std::size_t row = content->selection.empty() ? 1 : *content->selection.rbegin() + 1;
    while (row < count && !isValueRow(*content, row))
        ++row;
    reloadSelection(*tagValueTable_, content->request, {row < count ? row : count - 1});
}

void EditorWindowController::selectAllTags() {
    if (!hasTableEntries())
        return;
    const auto content = tagValueTable_->content();
    reloadSelection(*tagValueTable_, content->request, platform::indexRange(0, content->entries.size()));
}

void EditorWindowController::deselectAllTags() {
    if (hasTableEntries())
        reloadSelection(*tagValueTable_, tagValueTable_->content()->request, {});
}

void EditorWindowController::invertTagSelection() {
    if (!hasTableEntries())
        return;
    const auto content = tagValueTable_->content();
    platform::IndexSet inverted;
    for (std::size_t row = 0; row < content->entries.size(); ++row)
        if (!content->selection.count(row))
            inverted.insert(row);
    reloadSelection(*tagValueTable_, content->request, std::move(inverted));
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
    reloadSelection(*tagValueTable_, content->request, valueRows(*content, [](const TagValueTableRowValue& value) {
        return isDateTimeOrPartial(value.tagItem.type);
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
        reloadSelection(*window.tagValueTable_, window.tagValueTable_->latestRequest(),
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

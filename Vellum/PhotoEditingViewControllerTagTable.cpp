/*
 * Keeps the tag table on screen in step with tagValueTable_, which holds the content. A change
 * goes out as a copy of the latest request with one field replaced; the result comes back as a
 * notification to handleTableDidReload, which updates as few rows as the kind of reload allows.
 * isReloadingTable_ stops the selection set during such an update from being sent out as a new
 * request. The jump menu is built from the same content, and the select and filter sheets end in a
 * request too.
 */
#include "Vellum/PhotoEditingViewController.hpp"

#include "Lumora/FileBrowser/MetadataFile.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/SystemFont.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/TagInspector/TagFilterOptionsWindowController.hpp"
#include "Lumora/TagInspector/TagListOptionsWindowController.hpp"
#include "Lumora/TagInspector/TagValueTableModel.hpp"
#include "Lumora/TagInspector/TagValueTableView.hpp"
#include "Vellum/InsetFrame.hpp"

#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <chrono>
#include <cstdlib>
#include <variant>

// The tag table: its reloads, insets and scrolling, the jump menu and the select, filter and manage sheets.

namespace {

// The table shows the rows from the first (a value row: 6 below the top edge; a section header reaches 4 past it).
int clipTopInset(const TagValueTableContent& content) {
    // An empty table gets -4, as one that starts with a section header does; the emptiness test
    // comes first because front() needs an entry.
    return !content.entries.empty() && content.entries.front().asValue() ? 6 : -4;
}

} // namespace

// Only the editors are replaced, so the filter and the selection of the latest request carry over
// to the new file. The rows on screen change later, in handleTableDidReload.
void PhotoEditingViewController::reloadTable(const MetadataFile& file) {
    auto request = tagValueTable_->latestRequest();
    request.editors = {file.editor()};
    tagValueTable_->reload(request);
}

void PhotoEditingViewController::handleTableDidReload(const platform::Notification& note) {
    if (!viewIfLoaded())
        return;
    // Raised while rows and selection are replaced: selectOnlyRows changes the view's selection,
    // and without the flag selectionDidChange would answer with another reload.
    isReloadingTable_ = true;
    const auto type = TagValueTable::reloadType(note);
    // Values with known indexes touch just those rows, and a selection reload touches just the
    // selection. Everything else, values without indexes and an unreadable type included, rebuilds
    // the table.
    const auto* values = type ? std::get_if<TagValueTableReloadType::Values>(&type->value) : nullptr;
    if (values && values->indexes) {
        reloadValueRows(*values->indexes);
    } else if (type && std::holds_alternative<TagValueTableReloadType::Selection>(type->value)) {
        const auto content = tagValueTable_->content();
        // The model gets the new content with an empty set of rows, as a selection reload names
        // none as changed.
        tableModel_->reloadRows(content, {});
        selectOnlyRows(*valueTableView_, content->selection);
    } else {
        fullReload();
    }
    isReloadingTable_ = false;
    // Menu and controls come last, so that they are judged by the rows and selection just put in
    // place.
    ActionRegistry::shared().validateMenu(*tableMenu_, view());
    reloadControls();
}

// The model takes the content before heights and selection are set, since both refer to its rows.
// The scroll origin is reset a second time because the insets depend on the kind of the first row
// and may have changed in between.
void PhotoEditingViewController::fullReload() {
    const auto content = tagValueTable_->content();
    reloadJumpPopUp();
    tableModel_->resetContent(content);
    noteHeightOfAllRowsChanged(*valueTableView_);
    resetScrollOrigin();
    selectOnlyRows(*valueTableView_, content->selection);
    updateContentInsets();
    resetScrollOrigin();
}

// The view returns false when it cannot update just these rows; the whole table is then rebuilt.
void PhotoEditingViewController::reloadValueRows(const platform::IndexSet& rows) {
    if (!valueTableView_->reloadValueRows(tagValueTable_->content(), rows))
        fullReload();
}

void PhotoEditingViewController::selectionDidChange() {
    if (isReloadingTable_)
        return;
    auto request = tagValueTable_->latestRequest();
    // The view's selection goes through a request like any other change, so that the content's
    // selection and the view's stay the same.
    request.selection = selectedRows(*valueTableView_);
    tagValueTable_->reload(request);
}

// Insets and scrolling.

QMargins PhotoEditingViewController::scrollContentInsets() const {
    return {4, 0, 4, 0};
}

QMargins PhotoEditingViewController::clipContentInsets() const {
    return {0, clipTopInset(*tagValueTable_->content()), 0, 6};
}

// The two margins add side by side (left, top, right, bottom): with a value row first they give 4,
// 6, 4, 6, with a section header first 4, -4, 4, 6.
void PhotoEditingViewController::updateContentInsets() {
    if (tableFrame_)
        tableFrame_->setContentInsets(scrollContentInsets() + clipContentInsets());
}

void PhotoEditingViewController::resetScrollOrigin() {
    // Within the top inset of the top, the table goes back to its first row.
    QScrollBar* bar = valueTableView_->verticalScrollBar();
    // With a top inset of 6 and a minimum of 0, a bar at 5 goes back to 0 and one at 6 stays. With
    // an inset of -4 the test never holds, so the position is kept.
    if (clipContentInsets().top() > std::abs(bar->value() - bar->minimum()))
        bar->setValue(bar->minimum());
}

void PhotoEditingViewController::focusContent() {
    if (valueTableView_)
        valueTableView_->setFocus(Qt::OtherFocusReason);
}

void PhotoEditingViewController::scrollToContent() {
    if (!valueTableView_)
        return;
    const auto rows = selectedRows(*valueTableView_);
    if (!rows.empty())
        centreRow(*valueTableView_, static_cast<int>(*rows.begin()));
}

// The jump menu.

void PhotoEditingViewController::reloadJumpPopUp() {
    // Clearing deletes the menu's own actions, and with them the connections made below, which
    // have the action as their context.
    jumpMenu_->clear();
    const auto content = tagValueTable_->content();
    const QString title = QString::fromStdString(TL(
        content->request.filter.isEmpty() ? "EditionTagListJumpToSectionTitle" : "EditionTagListFilterEnabledTitle"));
    const QFont font = systemFont(ControlSize::small);
    jumpPopUpButton_->setText(title);
    jumpPopUpButton_->setFont(font);
    // The disabled title takes position 0 of the menu, so the sections count from 1; jumpToSection
    // relies on this.
    QAction* titleItem = jumpMenu_->addAction(title);
    titleItem->setEnabled(false);
    titleItem->setFont(font);
    for (const auto& entry : content->entries)
        if (const auto* section = entry.asSection()) {
            QAction* item = jumpMenu_->addAction(QString::fromStdString(section->rawValue));
            item->setEnabled(true);
            QObject::connect(item, &QAction::triggered, item, [this, item] { jumpToSection(item); });
        }
}

// Finds the section by its position in the menu, not by its name, so two sections of the same name
// stay apart. For rows A, value, value, B, value the menu is title, A, B: choosing B gives
// position 2, and the second section header is row 3.
void PhotoEditingViewController::jumpToSection(QObject* sender) {
    auto* item = qobject_cast<QAction*>(sender);
    auto* menu = item ? qobject_cast<QMenu*>(item->parent()) : nullptr;
    if (!menu)
        return;
    const qsizetype wanted = menu->actions().indexOf(item);
    const auto& content = tableModel_->content();
    // Position 0 is the title and -1 an action the menu no longer holds; neither names a section.
    if (wanted < 1 || !content || content->entries.empty())
        return;
    // The row of the wanted section, or the last row when the table has fewer sections.
    std::size_t target = content->entries.size() - 1;
    qsizetype sections = 0;
    for (std::size_t row = 0; row < content->entries.size(); ++row)
        if (content->entries[row].asSection() && ++sections == wanted) {
            target = row;
            break;
        }
    valueTableView_->scrollTo(tableModel_->index(static_cast<int>(target), 0), QAbstractItemView::PositionAtTop);
}

// The sheets.

void PhotoEditingViewController::showFilterSheet(bool selecting) {
    // Selecting and filtering remember their last settings separately, so each sheet opens with
    // the one last confirmed for its own purpose.
    const auto& stored = selecting ? UserDefaultsKeys::lastTagSelection() : UserDefaultsKeys::lastTagFilter();
    auto sheet = std::make_shared<TagFilterOptionsWindowController>();
    sheet->setTagFilter(stored.read());
    const std::weak_ptr<ViewController> weak = weak_from_this();
    // The callback keeps the sheet alive, as its filter is read after it ends, but holds the
    // controller weakly. A response other than 1 leaves the stored setting and the table as they
    // were.
    beginSheet(sheet, [weak, sheet, selecting, &stored](int response) {
        const auto self = std::static_pointer_cast<PhotoEditingViewController>(weak.lock());
        if (!self || response != 1)
            return;
        const TagValueTableFilter& filter = sheet->tagFilter();
        stored.write(filter);
        auto request = self->tagValueTable_->latestRequest();
        if (!selecting) {
            request.filter = filter;
            self->tagValueTable_->reload(request);
            self->focusContent();
            return;
        }
        // The rows are numbered within the current content, so a filter already active limits what
        // can be selected. Section headers are skipped, and no match at all clears the selection.
        platform::IndexSet matching;
        const auto content = self->tagValueTable_->content();
        for (std::size_t row = 0; row < content->entries.size(); ++row)
            if (const auto* value = content->entries[row].asValue(); value && filter.filter(*value))
                matching.insert(row);
        request.selection = std::move(matching);
        self->tagValueTable_->reload(request);
        // scrollToContent reads the selection from the view, which gets the new one only when the
        // reload reports back; at once it would centre the old rows. With the view as context, the
        // timer is dropped if the view is destroyed first.
        QTimer::singleShot(std::chrono::milliseconds(300), self->view(), [weak] {
            if (const auto later = std::static_pointer_cast<PhotoEditingViewController>(weak.lock())) {
                later->focusContent();
                later->scrollToContent();
            }
        });
    });
}

void PhotoEditingViewController::showTagSelectPanel() {
    showFilterSheet(true);
}

void PhotoEditingViewController::showTagFilterPanel() {
    showFilterSheet(false);
}

void PhotoEditingViewController::showTagManagePanel() {
    auto sheet = std::make_shared<TagListOptionsWindowController>();
    sheet->setTagSetDomain(Domain::vellum);
    const std::weak_ptr<ViewController> weak = weak_from_this();
    // Unlike the filter sheet's, this callback sends no request: it only gives the focus back to
    // the table.
    beginSheet(sheet, [weak](int response) {
        if (const auto self = std::static_pointer_cast<PhotoEditingViewController>(weak.lock()); self && response == 1)
            self->focusContent();
    });
}

/*
 * Joins a search field, a result table and a progress indicator to one search engine. Text from
 * the field goes to the engine as a request; when results arrive, the table is reloaded, the
 * owner's chosen tag is marked again and the owner is told. Selection changes travel the other
 * way, from table to owner. The list stores no choice itself, so the table's marks always come
 * from the owner's isChosen.
 */
#include "Lumora/PresetsKeywords/PresetTagSearchList.hpp"

#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/PresetsKeywords/PresetSelectTagNameTableCellView.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"
#include "Lumora/TagInspector/PickerTableModel.hpp"

#include <QLineEdit>
#include <QProgressBar>
#include <QTableView>
#include <QVBoxLayout>

PresetTagSearchList::PresetTagSearchList(Owner owner)
    : owner_(std::move(owner)) {}

std::shared_ptr<PresetTagSearchList> PresetTagSearchList::make(QVBoxLayout& layout, Owner owner) {
    // Built in two steps because build() calls shared_from_this(), which throws until a shared_ptr
    // owns the object, so it cannot run in the constructor.
    auto list = std::shared_ptr<PresetTagSearchList>(new PresetTagSearchList(std::move(owner)));
    list->build(layout);
    return list;
}

void PresetTagSearchList::build(QVBoxLayout& layout) {
    const auto self = shared_from_this();
    searchField_ = makeSearchField(weakAction(self, &PresetTagSearchList::searchTagItems));
    progressIndicator_ = makeProgressIndicator();
    auto* cellType = new PresetSelectTagNameTableCellView;
    model_ = new PickerTableModel(
        cellType->makeTableColumn(),
        [this](std::size_t row) {
            const auto& found = searchEngine_->foundTagItems();
            // The model's row count changes only on reload, while the engine's results may already
            // be shorter, so each row is checked against the current results.
            return row < found.size() ? PickerNameTableCellView::objectValue(found[row]) : QVariant();
        },
        [this](std::size_t row) {
            const auto& found = searchEngine_->foundTagItems();
            return row < found.size() && owner_.isChosen(found[row]);
        });
    tableView_ = makeStepTable(cellType, model_);
    QObject::connect(tableView_->selectionModel(), &QItemSelectionModel::selectionChanged, tableView_,
                     weakAction(self, &PresetTagSearchList::tableViewSelectionDidChange));
    layout.addWidget(searchField_);
    layout.addWidget(progressIndicator_);
    layout.addWidget(tableView_, 1);
    searchEngine_->registerOnStateChange(self, [](PresetTagSearchList& list) { list.updateProgressIndicator(); });
    searchEngine_->registerOnTagItemChange(self, [](PresetTagSearchList& list) { list.didFindTags(); });
}

void PresetTagSearchList::searchTagItems() {
    TagItemSearchRequest request(searchField_ ? searchField_->text().toStdString() : std::string());
    // Only the text is new; the tags and filter are carried over from the last request, or typing
    // would drop them.
    request.tagItems = searchEngine_->request().tagItems;
    request.filter = searchEngine_->request().filter;
    searchEngine_->makeRequest(std::move(request));
}

void PresetTagSearchList::didFindTags() {
    // The widget pointers turn null when Qt destroys the controls, which can happen while a search
    // is still under way.
    if (!tableView_)
        return;
    // Reloading can clear the selection, which would reach the owner as "nothing chosen" and lose
    // its tag. The flag is down again before the marking below, whose selection changes do go to
    // the owner.
    isUpdatingTags_ = true;
    model_->reload(searchEngine_->foundTagItems().size());
    isUpdatingTags_ = false;
    reloadTableSelection(true);
    updateProgressIndicator();
    if (owner_.didFindTags)
        owner_.didFindTags();
}

void PresetTagSearchList::reloadTableSelection(bool centre) {
    if (!tableView_)
        return;
    reloadMarkedRows(*tableView_, *model_, centre);
}

void PresetTagSearchList::tableViewSelectionDidChange() {
    if (isUpdatingTags_)
        return;
    const auto rows = selectedRows(*tableView_);
    const auto& found = searchEngine_->foundTagItems();
    // Only the first selected row counts. A row past the results, such as row 3 of 3 found tags,
    // is passed on as no choice.
    owner_.choose(!rows.empty() && *rows.begin() < found.size() ? std::optional(found[*rows.begin()]) : std::nullopt);
}

void PresetTagSearchList::updateProgressIndicator() {
    if (progressIndicator_)
        showSearching(*progressIndicator_, searchEngine_->isSearching());
}

void PresetTagSearchList::focus() {
    if (tableView_ && tableView_->window())
        tableView_->setFocus(Qt::OtherFocusReason);
}

void PresetTagSearchList::moveUp() {
    // The move changes the selection, so the owner hears of it just as it does after a click.
    if (tableView_)
        moveTableSelection(*tableView_, Qt::Key_Up);
}

void PresetTagSearchList::moveDown() {
    if (tableView_)
        moveTableSelection(*tableView_, Qt::Key_Down);
}

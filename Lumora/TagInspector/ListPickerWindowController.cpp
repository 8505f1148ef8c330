/*
 * Implements the two-list picking sheet as a template over a search engine. The left table reads
 * the engine's results directly, while the right one shows chosen_, which this class owns.
 * Buttons, actions, double clicks and drops end in insertNew, removeSelected or setChosen, and
 * each of these calls didChangeChosen after a change to bring the right table and the buttons up
 * to date. sheetSetup has to run before the actions and tables are made, because it fills the
 * listSetup_ they read.
 */
#include "Lumora/TagInspector/ListPickerWindowController.hpp"

#include "Lumora/Kestrel/Core/Collections.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/RowDragArchive.hpp"
#include "Lumora/Kestrel/Views/SystemFont.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"
#include "Lumora/TagInspector/TagItemSearchEngine.hpp"
#include "Lumora/TagInspector/TagStreamSearchEngine.hpp"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

template <class Engine>
ListPickerWindowController<Engine>::ListPickerWindowController()
    : searchEngine_(Engine::make()) {}

template <class Engine> void ListPickerWindowController<Engine>::addControls(QBoxLayout&) {}

template <class Engine> QTableView* ListPickerWindowController<Engine>::makeTable(Table table) {
    const bool available = table == Table::available;
    TextRowsTableModel::Source source;
    // The list is looked up at each call, not captured, so the text follows new results. A row
    // past the end, possible while the list has shrunk and the model has not yet been reloaded,
    // gives an empty text.
    source.text = [this, available](std::size_t row) {
        const auto& list = available ? found() : chosen_;
        return row < list.size() ? "- " + rowText(list[row]) : QString();
    };
    source.font = [](std::size_t) { return systemFont(ControlSize::regular); };
    // The chosen table takes both types, for adding and for reordering. The available table lists
    // a type too, but validateDrop refuses every drop on it.
    source.acceptedTypes = available ? QStringList{listSetup_.availableDragType}
                                     : QStringList{listSetup_.availableDragType, listSetup_.chosenDragType};
    forwardDrags(source, *this, table);
    // The cast below is unchecked and relies on the view's model being a TextRowsTableModel.
    QTableView* view = makeTextRowsTable(std::move(source), available ? "availableTableView" : "chosenTableView");
    (available ? availableModel_ : chosenModel_) = static_cast<TextRowsTableModel*>(view->model());
    return view;
}

template <class Engine> SearchSheetWindowController::Setup ListPickerWindowController<Engine>::sheetSetup() {
    // Kept for later use by the actions, tables and drags. The constructor could not fetch it,
    // since a virtual call made there does not reach the derived sheet.
    listSetup_ = listSetup();
    TouchBarButtonSettings apply{160, TL("EditorPanelApplyTouchButton"), {}, "accent", "applySheet:", {}};
    return {listSetup_.windowName, listSetup_.windowTitleKey, QSize(820, 560), "PickerApplyButton", 160, apply};
}

template <class Engine> void ListPickerWindowController<Engine>::addActions(Responder& responder) {
    // shared_from_this() requires the sheet to be owned by a shared_ptr already, so this cannot
    // run during construction.
    const auto self = std::static_pointer_cast<ListPickerWindowController>(shared_from_this());
    addSheetAction(responder, self, listSetup_.addAction, &ListPickerWindowController::addSelected);
    addSheetAction(responder, self, listSetup_.removeAction, &ListPickerWindowController::removeSelected);
}

template <class Engine>
void ListPickerWindowController<Engine>::addContent(QBoxLayout& searchRow, QVBoxLayout& content, QBoxLayout&) {
    const auto self = std::static_pointer_cast<ListPickerWindowController>(shared_from_this());
    addControls(searchRow);
    auto* lists = new QGridLayout;
    // makeTable also sets the model pointers, which didBuildWindow and later reloads use without a
    // check.
    availableTableView_ = makeTable(Table::available);
    chosenTableView_ = makeTable(Table::chosen);
    lists->addWidget(new QLabel(QString::fromStdString(TL("ListPickerAvailableTitle"))), 0, 0);
    lists->addWidget(new QLabel(QString::fromStdString(TL("ListPickerChosenTitle"))), 0, 2);
    lists->addWidget(availableTableView_, 1, 0);
    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    addButton_ = makeSheetButton("ListPickerAddButton", weakAction(self, &ListPickerWindowController::addSelected));
    removeButton_ =
        makeSheetButton("ListPickerRemoveButton", weakAction(self, &ListPickerWindowController::removeSelected));
    middle->addWidget(addButton_);
    middle->addWidget(removeButton_);
    middle->addStretch(1);
    lists->addLayout(middle, 1, 1);
    lists->addWidget(chosenTableView_, 1, 2);
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(2, 1);
    content.addLayout(lists, 1);
    // Connected ahead of the general handler below: Qt calls slots in the order of connection, so
    // the recorded selection is current by the time the components are refreshed.
    QObject::connect(availableTableView_->selectionModel(), &QItemSelectionModel::selectionChanged, availableTableView_,
                     weakAction(self, &ListPickerWindowController::availableSelectionDidChange));
    for (QTableView* table : {availableTableView_, chosenTableView_})
        QObject::connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, table,
                         weakAction(self, &ListPickerWindowController::reloadComponents));
    // A double click adds the whole selection, not just the row under the pointer.
    QObject::connect(availableTableView_, &QAbstractItemView::doubleClicked, availableTableView_,
                     weakAction(self, &ListPickerWindowController::addSelected));
}

template <class Engine> void ListPickerWindowController<Engine>::didBuildWindow() {
    const auto self = std::static_pointer_cast<ListPickerWindowController>(shared_from_this());
    availableModel_->reload(found().size());
    // The chosen list may have been set before the window existed, when didChangeChosen had no
    // table to update; this makes up for it.
    chosenModel_->reload(chosen_.size());
    searchEngine_->registerOnStateChange(self, [](ListPickerWindowController& sheet) { sheet.reloadComponents(); });
    searchEngine_->registerOnTagItemChange(self, [](ListPickerWindowController& sheet) {
        if (!sheet.isLoaded())
            return;
        // The entries behind the selection matter here, not the row numbers, which may stand for
        // other entries after a new search. That is why the current results are passed along and
        // the model is not reloaded directly.
        sheet.availableSelection_.reload(*sheet.availableTableView_, *sheet.availableModel_, sheet.found());
        sheet.reloadComponents();
    });
}

template <class Engine> void ListPickerWindowController<Engine>::availableSelectionDidChange() {
    availableSelection_.tableSelectionDidChange(*availableTableView_, found());
}

template <class Engine> void ListPickerWindowController<Engine>::setChosen(std::vector<Element> chosen) {
    // The comparison includes the order, so a reordering counts as a change, while rows dropped
    // back where they were cause no reload.
    if (chosen == chosen_)
        return;
    chosen_ = std::move(chosen);
    didChangeChosen();
}

template <class Engine> void ListPickerWindowController<Engine>::didChangeChosen() {
    // Until the window is built the table, model and button pointers are null, so the change stays
    // in chosen_ alone.
    if (!isLoaded())
        return;
    chosenModel_->reload(chosen_.size());
    reloadComponents();
}

template <class Engine>
bool ListPickerWindowController<Engine>::insertNew(const std::vector<Element>& elements, std::size_t position) {
    // Checks against both lists, so a duplicate within the input is skipped as well. With A, B
    // chosen, inserting B, C, C, D at 1 collects C, D and gives A, C, D, B.
    std::vector<Element> added;
    for (const auto& element : elements)
        if (std::find(chosen_.begin(), chosen_.end(), element) == chosen_.end() &&
            std::find(added.begin(), added.end(), element) == added.end())
            added.push_back(element);
    if (added.empty())
        return false;
    // A position past the end is brought back to the end, since an iterator beyond it would be
    // invalid.
    chosen_.insert(chosen_.begin() + static_cast<std::ptrdiff_t>(std::min(position, chosen_.size())), added.begin(),
                   added.end());
    didChangeChosen();
    return true;
}

template <class Engine> bool ListPickerWindowController<Engine>::canAddSelected() const {
    // The loaded test has to come first, because the table pointer is null before the window is
    // built.
    return isLoaded() && !selectedRows(*availableTableView_).empty();
}

template <class Engine> bool ListPickerWindowController<Engine>::canRemoveSelected() const {
    return isLoaded() && !selectedRows(*chosenTableView_).empty();
}

template <class Engine> void ListPickerWindowController<Engine>::addSelected() {
    // Double clicks arrive here without passing through the button, so its disabled state alone
    // does not keep out an empty selection.
    if (!canAddSelected())
        return;
    insertNew(at(found(), selectedRows(*availableTableView_)), chosen_.size());
}

template <class Engine> void ListPickerWindowController<Engine>::removeSelected() {
    if (!canRemoveSelected())
        return;
    // The rows are gathered first and removed together. Removing rows 1 and 3 one after the other
    // would shift the second to 2 and take out the wrong entry.
    platform::IndexSet rows;
    for (const auto row : selectedRows(*chosenTableView_))
        if (row < chosen_.size())
            rows.insert(row);
    if (rows.empty())
        return;
    platform::removeElements(chosen_, rows);
    didChangeChosen();
}

template <class Engine>
std::optional<bool> ListPickerWindowController<Engine>::validateOwnItem(ValidatedItem& item) const {
    if (item.action == listSetup_.addAction)
        return canAddSelected();
    if (item.action == listSetup_.removeAction)
        return canRemoveSelected();
    // No value means that the action is not one of this class's two, which differs from false:
    // known, but unavailable at present.
    return std::nullopt;
}

template <class Engine> void ListPickerWindowController<Engine>::reloadOwnComponents() {
    // The same tests answer validateOwnItem, so buttons and actions agree on what is possible.
    addButton_->setEnabled(canAddSelected());
    removeButton_->setEnabled(canRemoveSelected());
    availableTableView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    chosenTableView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

template <class Engine> void ListPickerWindowController<Engine>::moveUp() {
    if (isLoaded())
        moveTableSelection(*availableTableView_, Qt::Key_Up);
}

template <class Engine> void ListPickerWindowController<Engine>::moveDown() {
    if (isLoaded())
        moveTableSelection(*availableTableView_, Qt::Key_Down);
}

template <class Engine>
std::unique_ptr<QMimeData> ListPickerWindowController<Engine>::writeRows(Table table,
                                                                         const platform::IndexSet& rows) const {
    // Only row numbers travel, not the entries, so a drop reads them against the list as it stands
    // at that moment.
    return RowDragArchive::archive(rows, table == Table::available ? listSetup_.availableDragType
                                                                   : listSetup_.chosenDragType);
}

template <class Engine>
bool ListPickerWindowController<Engine>::validateDrop(Table table, const QMimeData&, std::size_t row,
                                                      TableDropOperation operation) const {
    // A row equal to the size is the gap below the last entry, so dropping at the end is allowed,
    // also on an empty list.
    return table == Table::chosen && operation == TableDropOperation::above && row <= chosen_.size();
}

template <class Engine>
bool ListPickerWindowController<Engine>::acceptDrop(Table table, const QMimeData& data, std::size_t row,
                                                    TableDropOperation operation) {
    if (!validateDrop(table, data, row, operation))
        return false;
    if (data.hasFormat(listSetup_.availableDragType)) {
        // The present number of results goes along as the bound for the archived rows, as a search
        // may have shortened the list during the drag.
        const auto rows = RowDragArchive::unarchive(data, listSetup_.availableDragType, found().size());
        if (!rows)
            return false;
        insertNew(at(found(), *rows), row);
        // True even if every dropped entry was chosen already and the list stayed as it was; only
        // an unusable drop gives false.
        return true;
    }
    if (data.hasFormat(listSetup_.chosenDragType)) {
        const auto rows = RowDragArchive::unarchive(data, listSetup_.chosenDragType, chosen_.size());
        if (!rows)
            return false;
        // The move is made on a copy, so that setChosen can compare it with the untouched list and
        // reload the table only when the order differs.
        auto moved = chosen_;
        platform::moveElements(moved, *rows, row);
        setChosen(std::move(moved));
        return true;
    }
    return false;
}

// The member definitions are in this source file, so other files can link only to the engines
// instantiated here. A sheet over another engine needs a line of its own.
template class ListPickerWindowController<TagItemSearchEngine>;
template class ListPickerWindowController<TagStreamSearchEngine>;

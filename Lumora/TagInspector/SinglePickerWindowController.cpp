/*
 * Ties a one-column table to a searched list whose size, texts and marks come from the subclass by
 * row number. A user's selection travels from the table's selection model to `pickRow`; a search
 * result travels the other way, from the engine's callback into the model and then the selection.
 * `isUpdatingTable_` keeps the second path from setting off the first while the model reloads.
 */
#include "Lumora/TagInspector/SinglePickerWindowController.hpp"

#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/SharedViews/FileTableRowView.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"
#include "Lumora/TagInspector/PickerTableModel.hpp"

#include <QBoxLayout>
#include <QTableView>

void SinglePickerWindowController::addControls(QBoxLayout&, QBoxLayout&) {}

void SinglePickerWindowController::addContent(QBoxLayout& searchRow, QVBoxLayout& content, QBoxLayout& buttonRow) {
    const auto self = std::static_pointer_cast<SinglePickerWindowController>(shared_from_this());
    addControls(searchRow, buttonRow);
    FileItemTableCellView* cellType = makeCellType();
    model_ = new PickerTableModel(
        cellType->makeTableColumn(), [this](std::size_t row) { return foundObjectValue(row); },
        [this](std::size_t row) { return isPickedRow(row); });
    tableView_ = makeStepTable(cellType, model_);
    // Qt creates a new selection model whenever a view is given a model, so this connection has to
    // follow `makeStepTable`.
    QObject::connect(tableView_->selectionModel(), &QItemSelectionModel::selectionChanged, tableView_,
                     weakAction(self, &SinglePickerWindowController::tableViewSelectionDidChange));
    QObject::connect(tableView_, &QAbstractItemView::doubleClicked, tableView_,
                     weakAction(self, &SinglePickerWindowController::applySheet));
    content.addWidget(tableView_, 1);
}

void SinglePickerWindowController::didBuildWindow() {
    // Rows the engine already holds are shown at once, without waiting for a callback.
    model_->reload(foundCount());
    reloadTableSelection();
    registerSearchCallbacks();
}

void SinglePickerWindowController::reloadTableSelection() {
    if (isLoaded())
        reloadMarkedRows(*tableView_, *model_, false);
}

void SinglePickerWindowController::didFindElements() {
    if (!isLoaded())
        return;
    // Resetting rows can change the selection; without the flag that would reach `pickRow` and
    // replace the user's pick.
    isUpdatingTable_ = true;
    model_->reload(foundCount());
    isUpdatingTable_ = false;
    reloadMarkedRows(*tableView_, *model_, true);
    reloadComponents();
}

void SinglePickerWindowController::tableViewSelectionDidChange() {
    if (isUpdatingTable_ || !isLoaded())
        return;
    // An emptied selection leaves the pick as it was.
    if (const auto rows = selectedRows(*tableView_); !rows.empty())
        pickRow(*rows.begin());
}

void SinglePickerWindowController::moveUp() {
    if (isLoaded())
        moveTableSelection(*tableView_, Qt::Key_Up);
}

void SinglePickerWindowController::moveDown() {
    if (isLoaded())
        moveTableSelection(*tableView_, Qt::Key_Down);
}

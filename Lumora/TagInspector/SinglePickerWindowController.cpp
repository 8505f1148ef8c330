#include "Lumora/TagInspector/SinglePickerWindowController.hpp"

#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Shell/Views/FileTableRowView.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"
#include "Lumora/TagInspector/PickerTableModel.hpp"

#include <QBoxLayout>
#include <QHeaderView>
#include <QTableView>

void SinglePickerWindowController::addControls(QBoxLayout&, QBoxLayout&) {}

void SinglePickerWindowController::addContent(QBoxLayout& searchRow, QVBoxLayout& content, QBoxLayout& buttonRow) {
    const auto self = std::static_pointer_cast<SinglePickerWindowController>(shared_from_this());
    addControls(searchRow, buttonRow);
    FileItemTableCellView* cellType = makeCellType();
    tableView_ = new QTableView;
    model_ = new PickerTableModel(
        cellType->makeTableColumn(), [this](std::size_t row) { return foundObjectValue(row); },
        [this](std::size_t row) { return isPickedRow(row); }, tableView_);
    tableView_->setModel(model_);
    FileTableRowView::install(*tableView_, {cellType});
    tableView_->horizontalHeader()->hide();
    tableView_->horizontalHeader()->setStretchLastSection(true);
    tableView_->horizontalHeader()->setSectionsMovable(false);
    tableView_->setSelectionMode(QAbstractItemView::SingleSelection);
    tableView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(tableView_->selectionModel(), &QItemSelectionModel::selectionChanged, tableView_,
                     weakAction(self, &SinglePickerWindowController::tableViewSelectionDidChange));
    QObject::connect(tableView_, &QAbstractItemView::doubleClicked, tableView_,
                     weakAction(self, &SinglePickerWindowController::applySheet));
    content.addWidget(tableView_, 1);
}

void SinglePickerWindowController::didBuildWindow() {
    model_->reload(foundCount());
    reloadTableSelection();
    registerSearchCallbacks();
}

void SinglePickerWindowController::reloadTableSelection() {
    if (!isLoaded())
        return;
    model_->reloadFirstColumn();
    platform::IndexSet picked;
    for (std::size_t row = 0; row < static_cast<std::size_t>(model_->rowCount()); ++row)
        if (isPickedRow(row))
            picked.insert(row);
    selectOnlyRows(*tableView_, picked);
    if (!picked.empty())
        tableView_->selectionModel()->setCurrentIndex(model_->index(static_cast<int>(*picked.begin()), 0),
                                                      QItemSelectionModel::NoUpdate);
}

void SinglePickerWindowController::didFindElements() {
    if (!isLoaded())
        return;
    isUpdatingTable_ = true;
    model_->reload(foundCount());
    isUpdatingTable_ = false;
    reloadTableSelection();
    if (const auto rows = selectedRows(*tableView_); !rows.empty())
        centreRow(*tableView_, static_cast<int>(*rows.begin()));
    reloadComponents();
}

void SinglePickerWindowController::tableViewSelectionDidChange() {
    if (isUpdatingTable_ || !isLoaded())
        return;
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

/*
 * Translates between sets of row numbers and Qt's model indexes. Rows are counted under the view's
 * root index, and a view without a model is left alone or gives an empty set.
 */
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QTableView>

void selectOnlyRows(QAbstractItemView& view, const platform::IndexSet& rows) {
    QAbstractItemModel* model = view.model();
    QItemSelectionModel* selection = view.selectionModel();
    if (!model || !selection)
        return;
    QItemSelection items;
    const int count = model->rowCount(view.rootIndex());
    const int lastColumn = std::max(0, model->columnCount(view.rootIndex()) - 1);
    for (const auto row : rows)
        if (row < static_cast<std::size_t>(count))
            items.select(model->index(static_cast<int>(row), 0, view.rootIndex()),
                         model->index(static_cast<int>(row), lastColumn, view.rootIndex()));
    // All ranges go in with one call that also clears, so the selection is replaced in a single
    // change and an empty set deselects everything.
    selection->select(items, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

platform::IndexSet selectedRows(const QAbstractItemView& view) {
    platform::IndexSet rows;
    if (const QItemSelectionModel* selection = view.selectionModel())
        for (const QModelIndex& index : selection->selectedIndexes())
            if (index.parent() == view.rootIndex())
                rows.insert(static_cast<std::size_t>(index.row()));
    return rows;
}

void centreRow(QAbstractItemView& view, int row) {
    if (QAbstractItemModel* model = view.model(); model && row >= 0 && row < model->rowCount(view.rootIndex()))
        view.scrollTo(model->index(row, 0, view.rootIndex()), QAbstractItemView::PositionAtCenter);
}

void noteHeightOfAllRowsChanged(QTableView& view) {
    view.resizeRowsToContents();
}

QAbstractItemView* enclosingItemView(QWidget* widget) {
    // Starts at the widget itself, so a view is its own answer; closeCellEditor tests for that
    // case.
    for (QWidget* ancestor = widget; ancestor; ancestor = ancestor->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(ancestor))
            return view;
    return nullptr;
}

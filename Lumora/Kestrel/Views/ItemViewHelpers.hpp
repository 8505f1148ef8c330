#pragma once

#include "Platform/IndexSet.hpp"

class QAbstractItemView;
class QTableView;
class QWidget;

/// Selects exactly the given rows of the view's model (rows past its end are left out).
void selectOnlyRows(QAbstractItemView& view, const platform::IndexSet& rows);
/// The rows that have a selected cell.
platform::IndexSet selectedRows(const QAbstractItemView& view);
/// Scrolls the row to the middle of the view.
void centreRow(QAbstractItemView& view, int row);
/// Fits every row's height to its content again.
void noteHeightOfAllRowsChanged(QTableView& view);
/// The item view the widget sits in (a cell editor's, for one), or none.
QAbstractItemView* enclosingItemView(QWidget* widget);

#pragma once

#include "Lumora/Kestrel/Views/GuardedItemSelectionModel.hpp"
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QTableView>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class FileItemTableCellView;

/// What the enumerated and the country editors show: a search field above a one-column table of texts drawn by
/// one cell type, whose selection the owner can refuse to let the user change.
class ChoiceListView : public QWidget {
public:
    /// The table takes the cell type over.
    explicit ChoiceListView(FileItemTableCellView* cellType, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return searchField_; }
    QTableView* table() const { return table_; }

    /// The search text changed.
    std::function<void()> onSearch;
    /// The user changed the selected rows (not the owner).
    std::function<void()> onSelectionChange;
    /// A row was double-clicked.
    std::function<void()> onDoubleClick;

    std::string searchText() const;
    void setSearchText(const std::string& text);
    /// Replaces the rows; the selection goes.
    void setRows(std::vector<QString> rows);
    int rowCount() const;
    /// Selects exactly that row, scrolled to the middle (none: no row), whatever the user may do.
    void selectOnlyRow(std::optional<int> row);
    /// The lowest selected row, none without one.
    std::optional<int> firstSelectedRow() const;
    /// Whether the user may change the selection; a table that refuses takes no keyboard focus either.
    void setCanBeEdited(bool canBeEdited);
    bool canBeEdited() const { return canBeEdited_; }

private:
    /// One column of texts, the object values of the cells.
    class RowsModel;

    QPointer<QLineEdit> searchField_;
    QPointer<QTableView> table_;
    QPointer<RowsModel> model_;
    QPointer<GuardedItemSelectionModel> selection_;
    bool canBeEdited_ = true;
    bool isSelecting_ = false;
};

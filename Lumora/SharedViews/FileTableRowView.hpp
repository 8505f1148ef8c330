#pragma once

#include "Lumora/SharedViews/FileItemTableCellView.hpp"

#include <memory>
#include <vector>

class QTableView;

/// The rows of a table of the FileItemTableCellView family: whole rows are selected, each column is drawn by its
/// cell type, and rows are as high as the types ask.
class FileTableRowView {
public:
    static constexpr const char* defaultIdentifier = "FileTableRowView";
    static bool isSelectable() { return true; }

    FileTableRowView() = delete;

    /// Gives the table one column per type, in order (the table takes the types over); the model's columns follow
    /// the same order (see FileItemTableModel). Columns of a fixed width keep it; flexible ones share the rest.
    static void install(QTableView& table, const std::vector<FileItemTableCellView*>& types);
    /// The columns the types make, in order.
    static std::vector<TableColumn> columns(const std::vector<FileItemTableCellView*>& types);
};

/// The model of a table of the family: one column per TableColumn (its header title and tool tip), and each
/// cell's object value from `objectValue`.
class FileItemTableModel : public QAbstractTableModel {
public:
    explicit FileItemTableModel(std::vector<TableColumn> columns, QObject* parent = nullptr);

    const std::vector<TableColumn>& columns() const { return columns_; }

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    /// The object value of the cell at `row` in `column`.
    virtual QVariant objectValue(int row, int column) const = 0;

protected:
    /// Other columns, as a reset of the model.
    void setColumns(std::vector<TableColumn> columns);

private:
    std::vector<TableColumn> columns_;
};

#pragma once

#include "Lumora/Kestrel/Views/RowsReloadingModel.hpp"
#include "Platform/IndexSet.hpp"

#include <QAbstractTableModel>
#include <QFont>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <memory>

class QMimeData;

/// Where a drop lands in a table: onto a row, or between rows, above the row (the row count: below the last row).
enum class TableDropOperation { on, above };

/// A one-column table of texts over a list that a controller keeps: the controller gives each row's text and font,
/// may let rows be renamed in place, and decides what dragging rows writes and what a drop does. The model only
/// forwards; `reload` follows the list.
class TextRowsTableModel : public RowsReloadingModel<QAbstractTableModel> {
public:
    using Drop = std::function<bool(const QMimeData& data, std::size_t row, TableDropOperation operation)>;

    struct Source {
        std::function<QString(std::size_t row)> text;
        /// None: the table's font.
        std::function<QFont(std::size_t row)> font;
        /// None: no row is edited in place.
        std::function<bool(std::size_t row)> isEditable;
        std::function<void(std::size_t row, const QString& text)> setText;
        /// The drag data of the rows; none: the rows are not dragged.
        std::function<std::unique_ptr<QMimeData>(const platform::IndexSet& rows)> writeRows;
        /// The drag types the table takes drops of.
        QStringList acceptedTypes;
        Drop validateDrop;
        Drop acceptDrop;
    };

    explicit TextRowsTableModel(Source source, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    Source source_;
};

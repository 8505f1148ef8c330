#pragma once

#include <QModelIndex>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class FileItemTableCellView;
class QMimeData;
class QTreeView;

/// The steps the manager windows' outlines share: their columns made from cell types, their shown rows counted from
/// the top, and a drag of one shown row under the outline's private type.
class OutlineRows {
public:
    OutlineRows() = delete;

    /// Gives the outline one column per cell type, in order (the outline takes the types over): each type draws its
    /// column, which has the type's width, fixed or stretching.
    static void installColumns(QTreeView& outline, const std::vector<FileItemTableCellView*>& types);
    /// The rows shown, from the top: row n of the outline is element n.
    static std::vector<QModelIndex> shownRows(const QTreeView& outline);
    /// The drag data of a shown row: its number under `type`; none for a row not shown.
    static std::unique_ptr<QMimeData> writeRow(const QTreeView& outline, const QModelIndex& row, const QString& type);
    /// The shown row the drag data names under `type`; none when it names none.
    static std::optional<QModelIndex> draggedRow(const QTreeView& outline, const QMimeData& data, const QString& type);
};

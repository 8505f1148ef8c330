/*
 * Adapts a controller's list to Qt's table model by turning each request into a call of a Source
 * callback. Optional callbacks double as switches: flags offers dragging or editing when the
 * matching ones are set, and setData relies on flags for its own check. The model stores no texts,
 * so what data gives is what the controller holds at that moment.
 */
#include "Lumora/TagInspector/TextRowsTableModel.hpp"

#include "Lumora/TagInspector/TableRowDrags.hpp"

#include <QMimeData>

TextRowsTableModel::TextRowsTableModel(Source source, QObject* parent)
    : RowsReloadingModel<QAbstractTableModel>(parent)
    , source_(std::move(source)) {}

int TextRowsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 1;
}

QVariant TextRowsTableModel::data(const QModelIndex& index, int role) const {
    // A view may still ask for a row past a list that has shrunk; the callbacks are spared such
    // row numbers.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return source_.text(row);
    case Qt::FontRole:
        // An empty variant lets the view use its own font.
        return source_.font ? QVariant(source_.font(row)) : QVariant();
    default:
        return {};
    }
}

bool TextRowsTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Asking flags also turns away a row past the end and a source without setText, so the call
    // below needs no further test.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || value.typeId() != QMetaType::QString)
        return false;
    source_.setText(static_cast<std::size_t>(index.row()), value.toString());
    return true;
}

Qt::ItemFlags TextRowsTableModel::flags(const QModelIndex& index) const {
    // The invalid index stands for the table itself, which Qt asks about when a drop falls between
    // rows or below them.
    if (!index.isValid())
        return source_.acceptedTypes.isEmpty() ? Qt::NoItemFlags : Qt::ItemIsDropEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (source_.writeRows)
        flags |= Qt::ItemIsDragEnabled;
    if (source_.isEditable && source_.setText && index.row() < rowCount() &&
        source_.isEditable(static_cast<std::size_t>(index.row())))
        flags |= Qt::ItemIsEditable;
    return flags;
}

QStringList TextRowsTableModel::mimeTypes() const {
    return source_.acceptedTypes;
}

QMimeData* TextRowsTableModel::mimeData(const QModelIndexList& indexes) const {
    if (!source_.writeRows)
        return nullptr;
    platform::IndexSet rows;
    // An invalid index has row -1, which the cast would turn into a huge row number.
    for (const QModelIndex& index : indexes)
        if (index.isValid())
            rows.insert(static_cast<std::size_t>(index.row()));
    // Qt's caller takes ownership of the drag data, hence the release.
    return source_.writeRows(rows).release();
}

Qt::DropActions TextRowsTableModel::supportedDragActions() const {
    return Qt::CopyAction;
}

Qt::DropActions TextRowsTableModel::supportedDropActions() const {
    return Qt::CopyAction | Qt::MoveAction;
}

bool TextRowsTableModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int row, int,
                                         const QModelIndex& parent) const {
    return TableRowDrags::forward(source_.validateDrop, data, row, parent, rowCount());
}

bool TextRowsTableModel::dropMimeData(const QMimeData* data, Qt::DropAction, int row, int, const QModelIndex& parent) {
    return TableRowDrags::forward(source_.acceptDrop, data, row, parent, rowCount());
}

/*
 * Presents a shared, read-only list of section and value entries as a one-column table. Every role
 * and flag is answered through `entry`, which turns a row into an entry or null. New content
 * arrives either with a full reset or, when the rows themselves stay in place, with change signals
 * for chosen rows.
 */
#include "Lumora/TagInspector/TagValueTableModel.hpp"

#include "Lumora/TagInspector/ContentHeaderTableCellView.hpp"
#include "Lumora/TagInspector/ContentItemTableCellView.hpp"
#include "Lumora/TagInspector/ContentTableRowView.hpp"
#include "Lumora/TagInspector/ContentValueTableCellView.hpp"

#include <QSize>

TagValueTableModel::TagValueTableModel(QObject* parent)
    : QAbstractTableModel(parent) {}

// Gives null without content and for rows out of range, including the -1 of an invalid index; the
// sign is checked before the cast, which would turn -1 into a huge number. The pointer refers into
// the current content, so do not keep it across a content change.
const TagValueTableEntry* TagValueTableModel::entry(int row) const {
    if (!content_ || row < 0 || static_cast<std::size_t>(row) >= content_->entries.size())
        return nullptr;
    return &content_->entries[static_cast<std::size_t>(row)];
}

void TagValueTableModel::resetContent(std::shared_ptr<const TagValueTableContent> content) {
    beginResetModel();
    content_ = std::move(content);
    endResetModel();
}

// Only for content with the same number of rows, because `dataChanged` announces no insertions or
// removals; anything else needs `resetContent`.
void TagValueTableModel::reloadRows(std::shared_ptr<const TagValueTableContent> content,
                                    const platform::IndexSet& rows) {
    content_ = std::move(content);
    const int count = rowCount();
    for (const std::size_t row : rows)
        if (row < static_cast<std::size_t>(count))
            emit dataChanged(index(static_cast<int>(row), 0), index(static_cast<int>(row), 0));
}

int TagValueTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent has no children, which keeps the table flat.
    return parent.isValid() || !content_ ? 0 : static_cast<int>(content_->entries.size());
}

int TagValueTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 1;
}

QVariant TagValueTableModel::data(const QModelIndex& index, int role) const {
    const TagValueTableEntry* shown = entry(index.row());
    switch (role) {
    case ContentTableRowView::isHeaderRole:
        // A row without an entry counts as a header, in line with `flags`, which makes only value
        // rows selectable.
        return !shown || shown->asSection();
    case ContentTableRowView::cellIdentifierRole:
        if (!shown)
            return {};
        return QString::fromLatin1(shown->asSection() ? ContentHeaderTableCellView::defaultIdentifier
                                                      : ContentValueTableCellView::defaultIdentifier);
    case ContentItemTableCellView::objectValueRole:
        if (!shown)
            return {};
        if (const auto* section = shown->asSection())
            return ContentItemTableCellView::objectValueData(section->rawValue);
        if (const auto* value = shown->asValue())
            return ContentItemTableCellView::objectValueData(value->objectValue);
        return {};
    case Qt::SizeHintRole:
        // Value rows are measured by their cell.
        if (!shown)
            return QSize(0, 0);
        if (shown->asSection())
            return QSize(0, headerHeight);
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags TagValueTableModel::flags(const QModelIndex& index) const {
    const TagValueTableEntry* shown = entry(index.row());
    if (shown && shown->asValue())
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled;
}

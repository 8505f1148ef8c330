/*
 * Gives the tag name columns their widths and the rule's button its pop-up menu. A click opens the
 * menu, whose action reads the row number from the model and hands it to the callback given at
 * construction.
 */
#include "Lumora/ValueEditors/TagValueSyncTableCellViews.hpp"

#include "Lumora/Shared/TL.hpp"

#include <QAbstractItemView>
#include <QMenu>

namespace {

// The two names share the room the other columns leave.
TableColumn nameColumn(TableColumn column) {
    column.width = 240;
    column.minWidth = 120;
    column.maxWidth = 2000;
    return column;
}

} // namespace

TableColumn TagValueSyncSourceTagTableCellView::makeTableColumn() const {
    return nameColumn(FileTextTableCellView::makeTableColumn());
}

TableColumn TagValueSyncDestTagTableCellView::makeTableColumn() const {
    return nameColumn(FileTextTableCellView::makeTableColumn());
}

void TagValueSyncMoreTableCellView::componentClicked(std::size_t, const QModelIndex& index, QAbstractItemView* view,
                                                     const QPoint& globalPosition) {
    auto* menu = new QMenu(view);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu does not block, so the model may change before the user chooses; a persistent index
    // is updated, or turned invalid, along with it.
    menu->addAction(QString::fromStdString(TL("TagValueSyncDeleteMenuItem")),
                    [this, index = QPersistentModelIndex(index)] { deletePairs(index); });
    menu->popup(globalPosition);
}

void TagValueSyncMoreTableCellView::deletePairs(const QModelIndex& index) const {
    const QVariant row = objectValue(index);
    if (index.isValid() && row.typeId() == QMetaType::Int && row.toInt() >= 0)
        deletePair_(static_cast<std::size_t>(row.toInt()));
}

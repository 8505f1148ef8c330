/*
 * Adapts the shared file table cells to the profile list and gives the more button its delete
 * menu. A click opens the menu, whose action passes the row number to the callback given at
 * construction.
 */
#include "Lumora/Photos/RCProfileTableCellViews.hpp"

#include "Lumora/Shared/TL.hpp"

#include <QAbstractItemView>
#include <QMenu>

TableColumn RCProfileNameTableCellView::makeTableColumn() const {
    auto column = FileTextTableCellView::makeTableColumn();
    column.width = 180;
    column.minWidth = 80;
    column.maxWidth = 2000;
    return column;
}

std::vector<FileItemTableCellView::Component>
RCProfileCommentTableCellView::components(const QModelIndex& index) const {
    auto components = FileTextTableCellView::components(index);
    for (auto& component : components)
        component.secondary = true;
    return components;
}

QMenu* RCProfileMoreTableCellView::makeMenu(const QModelIndex& index, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // `popup` returns while the menu is still open, so the action keeps a persistent index, which
    // follows its row through later inserts and moves.
    menu->addAction(QString::fromStdString(TL("RemoteProfilesDeleteMenuItem")),
                    [this, index = QPersistentModelIndex(index)] { deleteProfiles(index); });
    return menu;
}

void RCProfileMoreTableCellView::componentClicked(std::size_t, const QModelIndex& index, QAbstractItemView* view,
                                                  const QPoint& globalPosition) {
    makeMenu(index, view)->popup(globalPosition);
}

void RCProfileMoreTableCellView::deleteProfiles(const QModelIndex& index) const {
    const QVariant row = objectValue(index);
    // The type is tested because an empty QVariant converts to 0, which would name the first
    // profile.
    if (index.isValid() && row.typeId() == QMetaType::Int && row.toInt() >= 0)
        deleteProfile_(static_cast<std::size_t>(row.toInt()));
}

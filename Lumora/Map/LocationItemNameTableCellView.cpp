/*
 * Shows a saved location's name in a table cell and writes an edited name back. Cells do not copy
 * the item: display, editor and commit each fetch the same shared LocationItem from the index
 * through item(). A finished edit therefore changes that shared item directly, and the favourites
 * are then saved.
 */
#include "Lumora/Map/LocationItemNameTableCellView.hpp"

#include "Lumora/Kestrel/Core/Collections.hpp"
#include "Lumora/Map/SaveFavoriteLocations.hpp"
#include "Lumora/Shared/TL.hpp"

#include <QLineEdit>

int LocationItemNameTableCellView::height(const QVariant&) const {
    return 28;
}

TableColumn LocationItemNameTableCellView::makeTableColumn() const {
    TableColumn column = FileTextTableCellView::makeTableColumn();
    column.minWidth = 40;
    column.maxWidth = 10000;
    return column;
}

LocationItem::Pointer LocationItemNameTableCellView::item(const QModelIndex& index) {
    const QVariant value = objectValue(index);
    // A value of another type gives null, which the callers here handle: the label falls back to
    // the untitled text and the editor opens empty.
    return value.canConvert<LocationItem::Pointer>() ? value.value<LocationItem::Pointer>() : nullptr;
}

QString LocationItemNameTableCellView::displayedName(const LocationItem::Pointer& item) {
    if (!item || !nonBlank(item->name()))
        return QString::fromStdString(TL("LocationItemUntitled"));
    return QString::fromStdString(item->name());
}

void LocationItemNameTableCellView::controlTextDidEndEditing(const LocationItem::Pointer& item,
                                                             const std::string& text) {
    // The comparison is exact, so a change of case or of one space counts as a new name, while
    // closing the editor untouched saves nothing.
    if (item && item->name() == text)
        return;
    if (item)
        item->setName(text);
    saveFavoriteLocations();
}

std::vector<FileItemTableCellView::Component>
LocationItemNameTableCellView::components(const QModelIndex& index) const {
    return {Component::label(displayedName(item(index)))};
}

QWidget* LocationItemNameTableCellView::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                     const QModelIndex&) const {
    auto* field = new QLineEdit(parent);
    field->setFrame(false);
    return field;
}

void LocationItemNameTableCellView::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* field = qobject_cast<QLineEdit*>(editor)) {
        // The editor gets the stored name, not displayedName(); otherwise leaving an unnamed
        // item's editor would store the localized placeholder as its name.
        const auto shown = item(index);
        field->setText(QString::fromStdString(shown ? shown->name() : std::string()));
    }
}

void LocationItemNameTableCellView::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
    if (auto* field = qobject_cast<QLineEdit*>(editor))
        controlTextDidEndEditing(item(index), field->text().toStdString());
}

#pragma once

#include "Corvane/Kit/Sources/LocationSupport/LocationItem.hpp"
#include "Lumora/SharedViews/FileItemTableCellView.hpp"

#include <string>

/// The name of a saved location in the favourites' table (the cell's object value is the LocationItem::Pointer),
/// "LocationItemUntitled" when blank; the name is edited in place, and a new name is stored and saved at once.
class LocationItemNameTableCellView : public FileTextTableCellView {
public:
    using FileTextTableCellView::FileTextTableCellView;

    std::string columnIdentifier() const override { return "LocationItemNameTableColumn"; }
    std::string defaultIdentifier() const override { return "LocationItemNameTableCellView"; }
    /// Rows of 28 points.
    int height(const QVariant& objectValue) const override;
    /// A column that takes the table's width.
    TableColumn makeTableColumn() const override;

    /// The item a cell shows; none for any other object value.
    static LocationItem::Pointer item(const QModelIndex& index);
    /// What a cell shows of an item: its name, else the localized "LocationItemUntitled".
    static QString displayedName(const LocationItem::Pointer& item);
    /// The end of an edit: nothing for the item's own name; any other text, the empty one included, becomes its
    /// name and the saved locations are saved (a failure is logged and the change kept).
    static void controlTextDidEndEditing(const LocationItem::Pointer& item, const std::string& text);

    std::vector<Component> components(const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

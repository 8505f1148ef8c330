#pragma once

#include <QStyledItemDelegate>

#include <optional>

/// The cells of the catalogue sheet's two tables (the result titles; the tag names and values of the chosen
/// result): each shows exactly the text it is given, neither formatted nor translated, wrapped to the width of its
/// column. A cell given no text shows nothing.
class StoreMediaSearchTableCellView : public QStyledItemDelegate {
public:
    static constexpr const char* titleColumnIdentifier = "StoreMediaSearchTitleTableColumn";
    static constexpr const char* titleCellIdentifier = "StoreMediaSearchTitleTableCellView";
    static constexpr const char* resultNameColumnIdentifier = "StoreMediaResultNameTableColumn";
    static constexpr const char* resultNameCellIdentifier = "StoreMediaResultNameTableCellView";
    static constexpr const char* resultValueColumnIdentifier = "StoreMediaResultValueTableColumn";
    static constexpr const char* resultValueCellIdentifier = "StoreMediaResultValueTableCellView";

    /// The role under which the tables' model gives a cell's object value: a text, or nothing.
    static constexpr int objectValueRole = Qt::UserRole + 0x100;
    /// The room left and right of the text, together: a cell is laid out at its column's width less this.
    static constexpr int horizontalMargin = 4;
    static constexpr int verticalMargin = 6;

    using QStyledItemDelegate::QStyledItemDelegate;

    /// The cell's object value when it is a text, else none.
    static std::optional<QString> objectValue(const QModelIndex& index);
    /// What the cell shows: its text, or the empty text.
    static QString displayedText(const QModelIndex& index);

    /// The height the cell's text needs when laid out at `width`, margins included.
    int heightForWidth(const QStyleOptionViewItem& option, const QModelIndex& index, int width) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    static constexpr int textFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
};

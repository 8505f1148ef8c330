#pragma once

#include "Lumora/TagInspector/InspectorGroupTableCellView.hpp"
#include "Lumora/TagInspector/InspectorValueTableCellView.hpp"

#include <QStyledItemDelegate>

/// The delegate of the comparison table: each row is drawn by its row view, then its cell — a heading row (one
/// cell spanning the row) by the group row view and cell, a tag row by the value row view and cell.
class InspectorTableDelegate : public QStyledItemDelegate {
public:
    explicit InspectorTableDelegate(QObject* parent = nullptr);

    const InspectorGroupTableCellView& groupCell() const { return *groupCell_; }
    const InspectorValueTableCellView& valueCell() const { return *valueCell_; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    InspectorGroupTableCellView* groupCell_;
    InspectorValueTableCellView* valueCell_;
};

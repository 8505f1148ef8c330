/*
 * Draws and measures the comparison table's cells by asking the model, through its heading role,
 * which kind of row an index lies in. Either kind gets its background first and then its text from
 * one of two child delegates. The size comes from the same child that paints, so that row heights
 * follow what is drawn.
 */
#include "Lumora/TagInspector/InspectorTableDelegate.hpp"

#include "Lumora/TagInspector/InspectorGroupTableRowView.hpp"
#include "Lumora/TagInspector/InspectorTableModel.hpp"
#include "Lumora/TagInspector/InspectorValueTableRowView.hpp"

#include <QPainter>

namespace {

bool isHeading(const QModelIndex& index) {
    return index.data(InspectorTableModel::isHeadingRole).toBool();
}

} // namespace

InspectorTableDelegate::InspectorTableDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , groupCell_(new InspectorGroupTableCellView(this))
    , valueCell_(new InspectorValueTableCellView(this)) {}

void InspectorTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    if (isHeading(index)) {
        // Heading rows take no clicks, yet draw as enabled.
        QStyleOptionViewItem heading = option;
        // Colours looked up without naming a group follow this setting; the model gives heading
        // rows no flags, so Qt's view passes them in the disabled group.
        heading.palette.setCurrentColorGroup(QPalette::Active);
        InspectorGroupTableRowView::draw(*painter, heading.rect, heading.palette);
        if (index.column() == 0)
            groupCell_->paint(painter, heading, index);
        return;
    }
    // This copy serves the background only; the value cell paints from the untouched option.
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    row.text.clear();
    InspectorValueTableRowView::draw(*painter, row);
    valueCell_->paint(painter, option, index);
}

QSize InspectorTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return isHeading(index) ? groupCell_->sizeHint(option, index) : valueCell_->sizeHint(option, index);
}

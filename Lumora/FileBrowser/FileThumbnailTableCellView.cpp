/*
 * Paints the row's thumbnail over the standard cell, asking the shared source anew at each
 * drawing. Without a picture it draws a progress indicator or leaves the cell as it is.
 */
#include "Lumora/FileBrowser/FileThumbnailTableCellView.hpp"

#include "Lumora/FileBrowser/FileThumbnailSource.hpp"
#include "Lumora/FileBrowser/MetadataFileTableModel.hpp"
#include "Lumora/Kestrel/Views/SpinningIndicator.hpp"

#include <QPainter>

TableColumn FileThumbnailTableCellView::makeTableColumn() const {
    TableColumn column = FileItemTableCellView::makeTableColumn();
    column.fixWidth(58);
    return column;
}

void FileThumbnailTableCellView::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    FileItemTableCellView::paint(painter, option, index);
    const auto file = MetadataFileTableModel::file(index);
    const QRect area = option.rect.adjusted(inset, inset, -inset, -inset);
    if (!file || area.isEmpty())
        return;
    FileThumbnailSource& source = FileThumbnailSource::shared();
    const QPixmap picture = source.thumbnail(file, area.size());
    if (picture.isNull()) {
        // Asked after thumbnail(), because that call may be what starts the load; asked earlier,
        // the first drawing would show no indicator.
        if (source.isLoading(file)) {
            QRectF indicator(0, 0, spinnerSide, spinnerSide);
            indicator.moveCenter(QRectF(area).center());
            SpinningIndicator::paintTicks(*painter, indicator, 0, option.palette.color(QPalette::Text));
        }
        return;
    }
    // Enlarges small pictures too: in a 50x50 area a 40x30 picture is drawn 50x37, 6 points below
    // the top.
    const QSize fitted = picture.size().scaled(area.size(), Qt::KeepAspectRatio);
    const QRect target(area.left() + (area.width() - fitted.width()) / 2,
                       area.top() + (area.height() - fitted.height()) / 2, fitted.width(), fitted.height());
    // Keeps the smoothing hint from reaching whatever is painted next.
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(target, picture);
    painter->restore();
}

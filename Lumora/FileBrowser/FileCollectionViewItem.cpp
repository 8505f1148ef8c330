/*
 * Paints a grid item as layers: the base class draws the picture, then come the progress
 * indicator, the map pin and the name. Painting also records where indicators were drawn; the
 * timer's step takes that record, asks for those areas again and stops once a step finds none.
 * Flushed edits redraw the whole viewport, as does a finished thumbnail when the loader was made
 * here. The view is set after construction, and until then there is nothing to repaint.
 */
#include "Lumora/FileBrowser/FileCollectionViewItem.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionManager.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Location.hpp"
#include "Lumora/FileBrowser/MetadataFileTableModel.hpp"
#include "Lumora/Kestrel/Views/SpinningIndicator.hpp"
#include "Lumora/Kestrel/Views/SymbolImage.hpp"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <utility>

namespace {

/// The pin symbol as a white silhouette.
const QImage& pinImage() {
    // Made at the first pin drawn and then kept, since painting asks for it for each item that has
    // a position.
    static const QImage image = symbolSilhouette("mappin.and.ellipse", FileCollectionViewItem::pinSide, Qt::white);
    return image;
}

} // namespace

FileCollectionViewItem::FileCollectionViewItem(std::shared_ptr<FileThumbnailLoader> loader) {
    // The loader and the subscription can hold this callback longer than the item lives, so it
    // goes through a QPointer, which turns null when the item is destroyed.
    const auto redraw = [item = QPointer<FileCollectionViewItem>(this)] {
        if (item)
            item->redraw();
    };
    // Only a loader made here gets the redraw callback; one handed in keeps whatever callback its
    // maker gave it.
    loader_ = loader ? std::move(loader)
                     : FileThumbnailLoader::make(queue(), [redraw](const std::shared_ptr<MetadataFile>&) { redraw(); });
    // Names and pins follow every edit.
    didFlushHistory_.subscribe(EditionManager::didFlushHistoryNotification, nullptr, NoteDelivery::mainQueue,
                               [redraw](const platform::Notification&) { redraw(); });
    spinnerTimer_.setInterval(SpinningIndicator::stepMilliseconds);
    QObject::connect(&spinnerTimer_, &QTimer::timeout, this, [this] { turnSpinners(); });
}

void FileCollectionViewItem::turnSpinners() {
    if (spinning_.empty() || !view_) {
        spinnerTimer_.stop();
        return;
    }
    spinnerStep_ = (spinnerStep_ + 1) % SpinningIndicator::tickCount;
    // The list is emptied before the updates, which only schedule painting. Items still loading
    // add themselves again when painted; if none does, the next step finds the list empty and
    // stops the timer.
    for (const QRect& area : std::exchange(spinning_, {}))
        view_->viewport()->update(area);
}

void FileCollectionViewItem::redraw() const {
    if (view_)
        view_->viewport()->update();
}

platform::OperationQueue& FileCollectionViewItem::queue() {
    static platform::OperationQueue shared(8, "FileCollectionViewItem");
    return shared;
}

QImage FileCollectionViewItem::displayedContents(const QModelIndex& index) const {
    const auto file = MetadataFileTableModel::file(index);
    return file ? loader_->displayedImage(file) : QImage();
}

std::optional<QSizeF> FileCollectionViewItem::displayedContentsSize(const QModelIndex& index) const {
    // A null image gives no size, which lets pinRect fall back to the whole picture area.
    const QImage image = displayedContents(index);
    if (image.isNull())
        return std::nullopt;
    return QSizeF(image.size());
}

QRectF FileCollectionViewItem::imageArea(const QRectF& item) const {
    // An item 100 wide and 114 high leaves 100 by 100 for the picture.
    return item.adjusted(0, 0, 0, -nameHeight);
}

QColor FileCollectionViewItem::nameColour(const MetadataFile& file, const QPalette& palette) const {
    return file.editor()->isEdited() ? palette.color(QPalette::Highlight) : palette.color(QPalette::Text);
}

std::optional<QRectF> FileCollectionViewItem::pinRect(const QRectF& item, const QModelIndex& index) const {
    const auto file = MetadataFileTableModel::file(index);
    if (!file || !gpsCoordinate(*file->editor()))
        return std::nullopt;
    // In the corner of the picture as drawn (a portrait one is narrower than its area), or of the area before
    // there is one.
    const auto contents = displayedContentsSize(index);
    const QRectF drawn = contents ? imageRect(item, *contents) : drawRect(imageArea(item));
    const QRectF picture = drawn.adjusted(pinInset, pinInset, -pinInset, -pinInset);
    // With the drawn picture's right and bottom edges at 100, the inset moves them to 96 and the
    // pin covers 80 to 96 both ways.
    return QRectF(picture.right() - pinSide, picture.bottom() - pinSide, pinSide, pinSide);
}

void FileCollectionViewItem::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const auto file = MetadataFileTableModel::file(index);
    if (!file)
        return;
    ImageCollectionViewItem::paint(painter, option, index);
    const QRectF item = option.rect;
    // The view paints its items with one painter, so the font and pen set below must not reach the
    // next item.
    painter->save();
    if (loader_->state(file) == FileThumbnailLoader::LoadingState::loading) {
        QRectF indicator(0, 0, 16, 16);
        indicator.moveCenter(imageArea(item).center());
        SpinningIndicator::paintTicks(*painter, indicator, spinnerStep_, option.palette.color(QPalette::Text));
        // Rounded outwards to whole pixels, so the later update covers the edges of the indicator
        // too.
        spinning_.push_back(indicator.toAlignedRect());
        // Starting a running QTimer begins its interval anew, so frequent paints would keep
        // putting off the next step.
        if (!spinnerTimer_.isActive())
            spinnerTimer_.start();
    }
    if (const auto pin = pinRect(item, index))
        painter->drawImage(*pin, pinImage());
    const QRectF name(item.left() + inset, item.bottom() - nameHeight, item.width() - 2 * inset, nameHeight);
    QFont font = option.font;
    font.setPixelSize(11);
    painter->setFont(font);
    painter->setPen(nameColour(*file, option.palette));
    const QString text = QString::fromStdString(file->filename());
    // Eliding in the middle keeps both the start of a long name and its extension readable.
    painter->drawText(name, Qt::AlignHCenter | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(text, Qt::ElideMiddle, static_cast<int>(name.width())));
    painter->restore();
}

bool FileCollectionViewItem::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) {
    const auto file = MetadataFileTableModel::file(index);
    if (!event || event->type() != QEvent::ToolTip || !file)
        return ImageCollectionViewItem::helpEvent(event, view, option, index);
    QToolTip::showText(event->globalPos(), QString::fromStdString(file->url().string()), view, option.rect);
    return true;
}

QSize FileCollectionViewItem::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return option.decorationSize;
}

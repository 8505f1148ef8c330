/*
 * Fetches artwork images on a background queue and paints them in a grid, with a label and a
 * progress indicator. Setting a row's artwork clears the old image and queues a fetch; the result
 * is handed to the main thread, which stores it and has the view repaint. The fetch holds the
 * row's Item by shared pointer and compares its captured artwork with the current one, so late
 * results are dropped. The mutex guards the artwork alone; image, label and progress flag are
 * touched only on the main thread.
 */
#include "Lumora/CatalogueSearch/ArtworkCollectionViewItem.hpp"

#include "Lumora/CatalogueSearch/MetadataArtwork+Image.hpp"
#include "Lumora/Kestrel/Views/SpinningIndicator.hpp"
#include "Lumora/Kestrel/Views/SystemColors.hpp"
#include "Platform/MainQueue.hpp"

#include <QAbstractItemView>
#include <QPainter>

#include <algorithm>

using platform::MetadataArtwork;

// The fetch thread calls this while the main thread may be replacing the artwork, hence the lock.
// An item without artwork shows nothing, so the answer is false.
bool ArtworkCollectionViewItem::Item::shows(const MetadataArtwork& captured) const {
    const std::lock_guard lock(mutex);
    return artwork && *artwork == captured;
}

ArtworkCollectionViewItem::ArtworkCollectionViewItem(QObject* parent)
    : ImageCollectionViewItem(parent) {
    indicatorTimer_.setInterval(SpinningIndicator::stepMilliseconds);
    QObject::connect(&indicatorTimer_, &QTimer::timeout, this, [this] { turnIndicators(); });
}

platform::OperationQueue& ArtworkCollectionViewItem::artworkImageQueue() {
    static platform::OperationQueue shared(8, "ArtworkCollectionViewItem");
    return shared;
}

QString ArtworkCollectionViewItem::label(const std::optional<MetadataArtwork>& artwork) {
    if (!artwork)
        return {};
    switch (artwork->kind) {
    case MetadataArtwork::Kind::poster:
        return QStringLiteral("poster");
    case MetadataArtwork::Kind::season:
        return QStringLiteral("season");
    case MetadataArtwork::Kind::episode:
        return QStringLiteral("episode");
    case MetadataArtwork::Kind::backdrop:
        return QStringLiteral("backdrop");
    case MetadataArtwork::Kind::none:
        break;
    }
    return QStringLiteral("none");
}

void ArtworkCollectionViewItem::setItemCount(std::size_t count) {
    // Rows past the new count lose their artwork before they go, because a queued fetch still
    // holds its Item and must find that it is no longer wanted. Going from 5 items to 3 resets
    // rows 3 and 4; growing skips the loop.
    for (std::size_t row = count; row < items_.size(); ++row)
        reloadComponents(items_[row], std::nullopt);
    items_.resize(count);
    // Growing leaves null pointers in the new slots. Other methods dereference the entries
    // unchecked, so each slot gets its own Item here.
    for (auto& made : items_)
        if (!made)
            made = std::make_shared<Item>();
}

void ArtworkCollectionViewItem::setRepresentedObject(std::size_t row, const std::optional<MetadataArtwork>& artwork) {
    if (row < items_.size())
        reloadComponents(items_[row], artwork);
}

void ArtworkCollectionViewItem::reloadComponents(const std::shared_ptr<Item>& item,
                                                 const std::optional<MetadataArtwork>& artwork) {
    {
        // The lock must end with this block: loadArtworkImageInBackground takes the same mutex
        // again, and it is not recursive.
        const std::lock_guard lock(item->mutex);
        if (item->artwork == artwork)
            return;
        item->artwork = artwork;
    }
    item->displayedImage = QImage();
    item->label = label(artwork);
    redraw();
    loadArtworkImageInBackground(item);
}

void ArtworkCollectionViewItem::loadArtworkImageInBackground(const std::shared_ptr<Item>& item) {
    std::optional<MetadataArtwork> captured;
    {
        const std::lock_guard lock(item->mutex);
        captured = item->artwork;
    }
    if (!captured)
        return;
    item->showsProgress = true;
    // Without a view there is nothing to animate, so the timer stays off while the fetch still
    // runs.
    if (view_ && !indicatorTimer_.isActive())
        indicatorTimer_.start();
    artworkImageQueue().addOperation([item, captured = *captured, owner = QPointer(this)]() mutable {
        // The artwork may have changed while the operation waited in the queue; leaving here saves
        // a useless fetch.
        if (!item->shows(captured))
            return;
        auto image = loadThumb(captured);
        // The owner is only looked at on the main thread.
        platform::MainQueue::async([item, captured, owner = std::move(owner), image = std::move(image)] {
            // The artwork can also change during the fetch, so it is checked again before anything
            // is stored. Only the main thread replaces it, so it cannot change between this check
            // and the lines below.
            if (!item->shows(captured))
                return;
            // A failed fetch stores a null image and ends the progress too, so the indicator does
            // not turn for ever.
            item->displayedImage = image.value_or(QImage());
            item->showsProgress = false;
            if (owner)
                owner->redraw();
        });
    });
}

void ArtworkCollectionViewItem::turnIndicators() {
    const bool turning =
        std::any_of(items_.begin(), items_.end(), [](const auto& shown) { return shown->showsProgress; });
    // The timer stops itself on the first tick that finds no item in progress; the next load
    // starts it again.
    if (!turning || !view_) {
        indicatorTimer_.stop();
        return;
    }
    indicatorStep_ = (indicatorStep_ + 1) % SpinningIndicator::tickCount;
    redraw();
}

void ArtworkCollectionViewItem::redraw() const {
    if (view_)
        view_->viewport()->update();
}

const ArtworkCollectionViewItem::Item* ArtworkCollectionViewItem::item(std::size_t row) const {
    return row < items_.size() ? items_[row].get() : nullptr;
}

const ArtworkCollectionViewItem::Item* ArtworkCollectionViewItem::item(const QModelIndex& index) const {
    // An invalid index has row -1, which is turned away before the cast to an unsigned type.
    return index.isValid() && index.row() >= 0 ? item(static_cast<std::size_t>(index.row())) : nullptr;
}

std::optional<MetadataArtwork> ArtworkCollectionViewItem::artwork(std::size_t row) const {
    const Item* shown = item(row);
    if (!shown)
        return std::nullopt;
    const std::lock_guard lock(shown->mutex);
    return shown->artwork;
}

QImage ArtworkCollectionViewItem::displayedImage(std::size_t row) const {
    const Item* shown = item(row);
    return shown ? shown->displayedImage : QImage();
}

QString ArtworkCollectionViewItem::labelText(std::size_t row) const {
    const Item* shown = item(row);
    return shown ? shown->label : QString();
}

bool ArtworkCollectionViewItem::isShowingProgress(std::size_t row) const {
    const Item* shown = item(row);
    return shown && shown->showsProgress;
}

QImage ArtworkCollectionViewItem::displayedContents(const QModelIndex& index) const {
    const Item* shown = item(index);
    return shown ? shown->displayedImage : QImage();
}

std::optional<QSizeF> ArtworkCollectionViewItem::displayedContentsSize(const QModelIndex& index) const {
    const Item* shown = item(index);
    // No size, rather than an empty one, tells paint() that there is no image and that it has to
    // draw the border itself.
    if (!shown || shown->displayedImage.isNull())
        return std::nullopt;
    return QSizeF(shown->displayedImage.size());
}

QRectF ArtworkCollectionViewItem::imageArea(const QRectF& item) const {
    return item.adjusted(0, 0, 0, -labelHeight);
}

void ArtworkCollectionViewItem::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    const Item* shown = item(index);
    if (!shown)
        return;
    // The base paints first, so the indicator and the label land on top of its drawing.
    ImageCollectionViewItem::paint(painter, option, index);
    const QRectF area = option.rect;
    // Without an image the border goes round the empty image area.
    if (!displayedContentsSize(index))
        paintSelectionBorder(*painter, option, imageArea(area));
    painter->save();
    if (shown->showsProgress) {
        QRectF indicator(0, 0, 16, 16);
        indicator.moveCenter(imageArea(area).center());
        SpinningIndicator::paintTicks(*painter, indicator, indicatorStep_, SystemColors::label(option.palette));
    }
    // The strip takes exactly the height that imageArea() leaves out. For an item 100 high at the
    // top of the view, the image area runs from 0 to 82 and the strip from 82 to 100.
    const QRectF strip(area.left() + inset, area.bottom() - labelHeight, area.width() - 2 * inset, labelHeight);
    painter->setPen(SystemColors::secondaryLabel(option.palette));
    painter->drawText(strip, Qt::AlignHCenter | Qt::AlignVCenter, shown->label);
    painter->restore();
}

QSize ArtworkCollectionViewItem::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return option.decorationSize;
}

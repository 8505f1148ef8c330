/*
 * Pairs the visible assets of the photo grid with cells that hold their images, and paints each
 * item from its cell. showItems decides the pairing by asset identifier and lays the cells out;
 * afterwards cell() looks an index up in that map, and the picture, its size, the badge areas and
 * the fade are derived from the cell found. An item that showItems was not given therefore has no
 * picture and no badges. A cell that reports a new image causes a redraw of the viewport, and
 * paint starts a timer that goes on redrawing while a cell fades.
 */
#include "Lumora/Photos/PhotoCollectionViewItem.hpp"

#include "Lumora/FileBrowser/FileTypeIcon.hpp"
#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Photos/PhotoFileImageSource.hpp"

#include <QAbstractItemView>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

const QSize lowQualitySize(PhotoCollectionViewCell::lowQualitySide, PhotoCollectionViewCell::lowQualitySide);
// Dark enough to show the white badges on a white picture or type icon.
const QColor badgeRim(0, 0, 0, 150);

} // namespace

QVariant PhotoCollectionViewItem::assetValue(std::shared_ptr<const platform::PhotoAsset> asset) {
    return QVariant::fromValue(std::move(asset));
}

std::shared_ptr<const platform::PhotoAsset> PhotoCollectionViewItem::asset(const QModelIndex& index) {
    const QVariant value = index.data(assetRole);
    // Only a value of exactly this pointer type is read; an empty variant or one of another type
    // gives null instead of being converted.
    if (value.metaType() != QMetaType::fromType<std::shared_ptr<const platform::PhotoAsset>>())
        return nullptr;
    return value.value<std::shared_ptr<const platform::PhotoAsset>>();
}

// Made on first use and then kept, so items created without a manager and the prefetching below
// share one cache.
const std::shared_ptr<PhotoImageManager>& PhotoCollectionViewItem::imageManager() {
    static const auto manager = std::make_shared<PhotoImageManager>(std::make_shared<PhotoFileImageSource>());
    return manager;
}

void PhotoCollectionViewItem::startCaching(const PhotoImageManager::Assets& assets) {
    // Size, content mode and options are all part of the manager's cache key. They have to equal
    // those of the cell's fast request, or the prefetched images would never be found by it.
    imageManager()->startCachingImages(assets, lowQualitySize, PhotoImageContentMode::aspectFill,
                                       PhotoImageRequestOptions::fast());
}

void PhotoCollectionViewItem::stopCaching(const PhotoImageManager::Assets& assets) {
    imageManager()->stopCachingImages(assets, lowQualitySize, PhotoImageContentMode::aspectFill,
                                      PhotoImageRequestOptions::fast());
}

const QImage& PhotoCollectionViewItem::favoriteImage() {
    static const QImage image = outlinedSymbolSilhouette("heart.fill", badgeSide, Qt::white, badgeRim);
    return image;
}

const QImage& PhotoCollectionViewItem::mapPinImage() {
    static const QImage image = outlinedSymbolSilhouette("mappin.and.ellipse", badgeSide, Qt::white, badgeRim);
    return image;
}

PhotoCollectionViewItem::PhotoCollectionViewItem(std::shared_ptr<PhotoImageManager> manager)
    : manager_(manager ? std::move(manager) : imageManager()) {
    // 16 ms is about 60 redraws a second, so a fade of 250 ms gets about 15 steps.
    fadeTimer_.setInterval(16);
    QObject::connect(&fadeTimer_, &QTimer::timeout, this, [this] { stepFades(); });
}

void PhotoCollectionViewItem::stepFades() {
    const auto now = PhotoCollectionViewCell::Clock::now();
    const bool fading = std::any_of(cells_.begin(), cells_.end(),
                                    [&](const auto& shown) { return shown.second->fade(now).has_value(); });
    if (view_)
        view_->viewport()->update();
    // The redraw above is asked for even when no cell fades any more, so the last frame shows the
    // sharp image without a remnant of the old one over it.
    if (!fading)
        fadeTimer_.stop();
}

PhotoCollectionViewItem::~PhotoCollectionViewItem() = default;

void PhotoCollectionViewItem::setView(QAbstractItemView* view) {
    // Held through a QPointer: the view is not owned, and the pointer becomes null when the view
    // is destroyed.
    view_ = view;
}

std::unique_ptr<PhotoCollectionViewCell> PhotoCollectionViewItem::makeCell() {
    // The cell's callback watches the item through a QPointer, as it may run after the item is
    // gone. Changes reported during showItems ask for no redraw, because the view is being drawn
    // at that moment and would only schedule itself again.
    return std::make_unique<PhotoCollectionViewCell>(manager_, [item = QPointer(this)](bool) {
        if (item && item->view_ && !item->showing_)
            item->view_->viewport()->update();
    });
}

// Works in three steps: cells of assets still visible are kept, the cells left over become spare,
// and only then are the new assets given cells, so that they can take those just freed. With cells
// for A, B and C and now B, C and D visible, B and C keep theirs, A's is emptied, and D gets it
// without a new cell being made.
void PhotoCollectionViewItem::showItems(const std::vector<std::pair<QModelIndex, QRect>>& visible) {
    showing_ = true;
    std::unordered_map<std::string, std::unique_ptr<PhotoCollectionViewCell>> kept;
    std::vector<std::pair<std::shared_ptr<const platform::PhotoAsset>, QSize>> arriving;
    std::vector<std::pair<PhotoCollectionViewCell*, QSize>> laidOut;
    for (const auto& [index, rect] : visible) {
        auto shown = asset(index);
        if (!shown || kept.contains(shown->localIdentifier))
            continue;
        const auto found = cells_.find(shown->localIdentifier);
        if (found == cells_.end()) {
            arriving.emplace_back(std::move(shown), rect.size());
            continue;
        }
        // A new snapshot of the same item shows its changes.
        found->second->setRepresentedObject(shown);
        laidOut.emplace_back(found->second.get(), rect.size());
        kept.insert(std::move(*found));
        // Taken out of the old map, so that what remains there after the loop is exactly the cells
        // whose assets are no longer visible.
        cells_.erase(found);
    }
    for (auto& [identifier, cell] : cells_) {
        // Emptied before it waits, so a spare cell has no request running and holds no image.
        cell->prepareForReuse();
        spare_.push_back(std::move(cell));
    }
    cells_.clear();
    for (auto& [shown, size] : arriving) {
        std::unique_ptr<PhotoCollectionViewCell> cell;
        if (spare_.empty()) {
            cell = makeCell();
        } else {
            cell = std::move(spare_.back());
            spare_.pop_back();
        }
        cell->setRepresentedObject(shown);
        laidOut.emplace_back(cell.get(), size);
        kept.emplace(shown->localIdentifier, std::move(cell));
    }
    // Spare cells hold no images; a screenful of them is enough.
    if (spare_.size() > kept.size())
        spare_.resize(kept.size());
    cells_ = std::move(kept);
    // A cell already at this size is left alone, so redrawing an unchanged grid lays nothing out
    // again.
    for (const auto& [cell, size] : laidOut) {
        if (cell->bounds() != QSizeF(size))
            cell->layout(QSizeF(size));
    }
    showing_ = false;
}

PhotoCollectionViewCell* PhotoCollectionViewItem::cell(const QModelIndex& index) const {
    const auto shown = asset(index);
    if (!shown)
        return nullptr;
    const auto found = cells_.find(shown->localIdentifier);
    return found != cells_.end() ? found->second.get() : nullptr;
}

// Three outcomes: the cell's image; a null image while the sharp request is unanswered; and the
// type's icon once it was answered without a picture. highQualityWidth() tells the last two apart,
// as it is set only by an answer.
QImage PhotoCollectionViewItem::displayedContents(const QModelIndex& index) const {
    const auto* shown = cell(index);
    const auto image = shown ? shown->displayedImage() : std::nullopt;
    if (image)
        return *image;
    // An item whose file gave no picture (a raw without previews) shows its type's icon, as the file lists do.
    if (!shown || !shown->asset() || !shown->highQualityWidth())
        return QImage();
    // The icon takes the item's larger side, 120 for bounds of 120 by 90, and at least 16 for a
    // cell not yet laid out.
    const int side = static_cast<int>(std::max({shown->bounds().width(), shown->bounds().height(), 16.0}));
    return FileTypeIcon::image(FileTypeIcon::mimeTypeName(shown->asset()->originalFilename), side);
}

std::optional<QSizeF> PhotoCollectionViewItem::displayedContentsSize(const QModelIndex& index) const {
    const QImage image = displayedContents(index);
    if (image.isNull())
        return std::nullopt;
    return QSizeF(image.size());
}

// Without a picture there is no inner rectangle, so the badges appear only together with the
// picture. For a picture of 142 by 142 at (4, 4) the result is 134 by 134 at (8, 8): the heart
// starts at x = 8, and the pin at 142 - 18 = 124.
std::optional<QRectF> PhotoCollectionViewItem::innerRect(const QRectF& item, const QModelIndex& index) const {
    const auto size = displayedContentsSize(index);
    if (!size)
        return std::nullopt;
    const QRectF image = imageRect(item, *size);
    if (image.isEmpty())
        return std::nullopt;
    return image.adjusted(badgeInset, badgeInset, -badgeInset, -badgeInset);
}

std::optional<QRectF> PhotoCollectionViewItem::favoriteRect(const QRectF& item, const QModelIndex& index) const {
    const auto* shown = cell(index);
    const auto inner = innerRect(item, index);
    if (!shown || !shown->asset() || !shown->asset()->isFavorite || !inner || favoriteImage().isNull())
        return std::nullopt;
    return QRectF(inner->left(), inner->top(), badgeSide, badgeSide);
}

std::optional<QRectF> PhotoCollectionViewItem::mapPinRect(const QRectF& item, const QModelIndex& index) const {
    const auto* shown = cell(index);
    const auto inner = innerRect(item, index);
    if (!shown || !shown->asset() || !shown->asset()->location || !inner || mapPinImage().isNull())
        return std::nullopt;
    return QRectF(inner->right() - badgeSide, inner->top(), badgeSide, badgeSide);
}

void PhotoCollectionViewItem::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    ImageCollectionViewItem::paint(painter, option, index);
    const QRectF item = option.rect;
    const auto* shown = cell(index);
    // The base class has already drawn the sharp image at full strength; the old one goes over it
    // and thins out. A quarter of the way through, it is drawn at opacity 0.75.
    if (const auto fading = shown ? shown->fade(PhotoCollectionViewCell::Clock::now()) : std::nullopt) {
        painter->save();
        painter->setOpacity(1 - fading->second);
        paintContents(*painter, item, fading->first);
        painter->restore();
        if (!fadeTimer_.isActive())
            fadeTimer_.start();
    }
    // The badges come after the fade and after restore(), so they are neither covered by the old
    // image nor drawn half transparent.
    if (const auto heart = favoriteRect(item, index))
        painter->drawImage(*heart, favoriteImage());
    if (const auto pin = mapPinRect(item, index))
        painter->drawImage(*pin, mapPinImage());
}

QSize PhotoCollectionViewItem::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return option.decorationSize;
}

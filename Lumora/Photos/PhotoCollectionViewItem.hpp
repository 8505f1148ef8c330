#pragma once

#include "Lumora/FileBrowser/ImageCollectionViewItem.hpp"
#include "Lumora/Photos/PhotoCollectionViewCell.hpp"
#include "Lumora/Photos/PhotoImageManager.hpp"

#include "Platform/PhotoAsset.hpp"

#include <QImage>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTimer>
#include <QVariant>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QAbstractItemView;

/// The items of the photo grid: each asset of the model (its `assetRole`) as a square thumbnail filling the item
/// less 4 points, first the fast small image, then the sharp one of the item's side plus 100; a white heart at the
/// top-left corner of the picture (4 points inside) for a favourite and a white map pin at its top-right corner
/// for an item with a location; the selection border. The sharp image fades in over the fast one; an item whose file
/// gives no picture shows the icon of its type once the sharp request has found none. The grid's visible
/// items each have a PhotoCollectionViewCell that holds their images; cells of items that scroll away are reused. All
/// requests go to one shared PhotoImageManager.
class PhotoCollectionViewItem : public ImageCollectionViewItem {
public:
    static constexpr const char* defaultIdentifier = "PhotoCollectionViewItem";
    /// The role under which the grid's model gives a row's asset (a std::shared_ptr<const platform::PhotoAsset>).
    static constexpr int assetRole = Qt::UserRole + 0x200;
    /// The side of the badges.
    static constexpr int badgeSide = 18;
    /// How far the badges sit inside the picture.
    static constexpr int badgeInset = 4;

    /// The model's value for an asset, and the asset of a row (none when it holds none).
    static QVariant assetValue(std::shared_ptr<const platform::PhotoAsset> asset);
    static std::shared_ptr<const platform::PhotoAsset> asset(const QModelIndex& index);

    /// The manager of every item and of the browser's prefetching.
    static const std::shared_ptr<PhotoImageManager>& imageManager();
    /// Makes and keeps, or forgets, the fast images of the assets (the size and options of the fast request).
    static void startCaching(const PhotoImageManager::Assets& assets);
    static void stopCaching(const PhotoImageManager::Assets& assets);

    /// "heart.fill" and "mappin.and.ellipse" as white silhouettes in a dark rim, `badgeSide` square; null without the
    /// symbol.
    static const QImage& favoriteImage();
    static const QImage& mapPinImage();

    /// Items over `manager` (none: the shared one).
    explicit PhotoCollectionViewItem(std::shared_ptr<PhotoImageManager> manager = nullptr);
    ~PhotoCollectionViewItem() override;

    /// The view drawn again when an image comes.
    void setView(QAbstractItemView* view);

    /// Gives the visible items (their indexes and areas) cells, reusing those of the items no longer visible, and
    /// lays each out at its area's size.
    void showItems(const std::vector<std::pair<QModelIndex, QRect>>& visible);
    /// The cell of a visible item; none for another.
    PhotoCollectionViewCell* cell(const QModelIndex& index) const;
    std::size_t cellCount() const { return cells_.size() + spare_.size(); }

    QImage displayedContents(const QModelIndex& index) const override;
    std::optional<QSizeF> displayedContentsSize(const QModelIndex& index) const override;
    bool imageShouldFillContent() const override { return true; }

    /// The area of the heart and of the pin of an item at `item`; none when the item shows no such badge.
    std::optional<QRectF> favoriteRect(const QRectF& item, const QModelIndex& index) const;
    std::optional<QRectF> mapPinRect(const QRectF& item, const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// The grid's item size (its icon size).
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    /// The rectangle inside the drawn picture the badges sit in.
    std::optional<QRectF> innerRect(const QRectF& item, const QModelIndex& index) const;
    std::unique_ptr<PhotoCollectionViewCell> makeCell();
    /// Draws the fading items again, until none fades.
    void stepFades();

    std::shared_ptr<PhotoImageManager> manager_;
    QPointer<QAbstractItemView> view_;
    /// The cells of the visible items, by asset identifier, and cells waiting for reuse.
    std::unordered_map<std::string, std::unique_ptr<PhotoCollectionViewCell>> cells_;
    std::vector<std::unique_ptr<PhotoCollectionViewCell>> spare_;
    /// While the visible items are given their cells (the view is being drawn).
    bool showing_ = false;
    /// Draws the view again while images fade in.
    mutable QTimer fadeTimer_;
};

Q_DECLARE_METATYPE(std::shared_ptr<const platform::PhotoAsset>)

#pragma once

#include "Lumora/FileBrowser/ImageCollectionViewItem.hpp"
#include "Platform/Larder/MetadataArtwork.hpp"
#include "Platform/OperationQueue.hpp"

#include <QAbstractItemView>
#include <QPointer>
#include <QTimer>

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

/// The items of the catalogue sheet's artwork grid, one per row of the grid: each shows one artwork's small image
/// (its `thumbURL`), fetched off the main thread on one queue that every grid shares (at most 8 fetches at once),
/// fitted into the item, with a turning indicator while it is fetched and the label of the artwork's kind under
/// it. An item given the artwork it already shows fetches nothing; a fetch for an artwork the item no longer
/// shows is dropped. A selected item without an image has its border round the empty image area. A double click
/// acts only on a drawn image (the base's rule). Main thread only.
class ArtworkCollectionViewItem : public ImageCollectionViewItem {
public:
    static constexpr const char* defaultIdentifier = "ArtworkCollectionViewItem";
    /// The strip under the image that holds the label.
    static constexpr int labelHeight = 18;

    explicit ArtworkCollectionViewItem(QObject* parent = nullptr);

    /// The queue the items fetch on: eight at once.
    static platform::OperationQueue& artworkImageQueue();
    /// "poster", "season", "episode", "backdrop", "none"; the empty text without an artwork.
    static QString label(const std::optional<platform::MetadataArtwork>& artwork);

    /// The view drawn again when an image comes.
    void setView(QAbstractItemView* view) { view_ = view; }

    /// Makes the grid's items `count`; the items past it are reset to no artwork.
    void setItemCount(std::size_t count);
    std::size_t itemCount() const { return items_.size(); }
    /// Gives the item its represented object: the artwork to show, or none.
    void setRepresentedObject(std::size_t row, const std::optional<platform::MetadataArtwork>& artwork);

    std::optional<platform::MetadataArtwork> artwork(std::size_t row) const;
    /// The fetched image; null while fetching or after a failed fetch.
    QImage displayedImage(std::size_t row) const;
    QString labelText(std::size_t row) const;
    /// Whether the item's indicator turns.
    bool isShowingProgress(std::size_t row) const;

    QImage displayedContents(const QModelIndex& index) const override;
    std::optional<QSizeF> displayedContentsSize(const QModelIndex& index) const override;
    bool imageShouldFillContent() const override { return false; }
    qreal defaultCornerRadius() const override { return 0; }
    qreal borderCornerRadius() const override { return 4; }
    QRectF imageArea(const QRectF& item) const override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// The grid's item size (its icon size).
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct Item {
        /// Also read by the fetch on its own thread.
        mutable std::mutex mutex;
        std::optional<platform::MetadataArtwork> artwork;
        QImage displayedImage;
        QString label;
        bool showsProgress = false;

        bool shows(const platform::MetadataArtwork& captured) const;
    };

    const Item* item(std::size_t row) const;
    const Item* item(const QModelIndex& index) const;
    void reloadComponents(const std::shared_ptr<Item>& item, const std::optional<platform::MetadataArtwork>& artwork);
    void loadArtworkImageInBackground(const std::shared_ptr<Item>& item);
    void redraw() const;
    void turnIndicators();

    std::vector<std::shared_ptr<Item>> items_;
    QPointer<QAbstractItemView> view_;
    QTimer indicatorTimer_;
    int indicatorStep_ = 0;
};

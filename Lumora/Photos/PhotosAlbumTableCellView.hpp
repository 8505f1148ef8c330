#pragma once

#include "Lumora/SharedViews/FileItemTableCellView.hpp"

#include "Platform/PhotoAssetCollection.hpp"

#include <QIcon>
#include <QVariant>

#include <optional>

/// A row of the photo library's album table: the album's icon ("rectangle.stack" for the user's albums,
/// "photo.stack" for the others, in the accent colour, white on a selected row), not clickable, then its title, or
/// "PhotosAlbumUntitledName" without one. The object value is the row's platform::PhotoAssetCollection.
class PhotosAlbumTableCellView : public FileTextTableCellView {
public:
    /// The height of every album row.
    static constexpr int rowHeight = 28;

    using FileTextTableCellView::FileTextTableCellView;

    std::string columnIdentifier() const override { return "PhotosAlbumTableColumn"; }
    std::string defaultIdentifier() const override { return "PhotosAlbumTableCellView"; }

    /// The model's object value for an album, and the album of a cell (none when it holds none).
    static QVariant collectionValue(const platform::PhotoAssetCollection& collection);
    static std::optional<platform::PhotoAssetCollection> collection(const QVariant& objectValue);

    /// The two icons, each made once.
    static const QIcon& userAlbumIcon();
    static const QIcon& smartAlbumIcon();

    /// The same in the selected rows' text colour, for a selected row.
    static const QIcon& selectedUserAlbumIcon();
    static const QIcon& selectedSmartAlbumIcon();

    /// The title and the icon the cell of an object value shows.
    static QString title(const QVariant& objectValue);
    static const QIcon& icon(const QVariant& objectValue, bool selected = false);

    int height(const QVariant& objectValue) const override;
    std::vector<Component> components(const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    /// Whether the row being drawn is selected.
    mutable bool drawingSelected_ = false;
};

Q_DECLARE_METATYPE(platform::PhotoAssetCollection)

#include "Lumora/Photos/PhotosAlbumTableCellView.hpp"

#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Kestrel/Views/SystemColors.hpp"
#include "Lumora/Shared/TL.hpp"

#include <QGuiApplication>
#include <QPixmap>

namespace {

/// The symbol in the accent colour; empty without the symbol.
QIcon accentSymbol(const std::string& name) {
    const QImage image = symbolSilhouette(name, 2 * FileItemTableCellView::symbolSize,
                                          SystemColors::controlAccent(QGuiApplication::palette()));
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

} // namespace

QVariant PhotosAlbumTableCellView::collectionValue(const platform::PhotoAssetCollection& collection) {
    return QVariant::fromValue(collection);
}

std::optional<platform::PhotoAssetCollection> PhotosAlbumTableCellView::collection(const QVariant& objectValue) {
    if (objectValue.metaType() != QMetaType::fromType<platform::PhotoAssetCollection>())
        return std::nullopt;
    return objectValue.value<platform::PhotoAssetCollection>();
}

const QIcon& PhotosAlbumTableCellView::userAlbumIcon() {
    static const QIcon icon = accentSymbol("rectangle.stack");
    return icon;
}

const QIcon& PhotosAlbumTableCellView::smartAlbumIcon() {
    static const QIcon icon = accentSymbol("photo.stack");
    return icon;
}

QString PhotosAlbumTableCellView::title(const QVariant& objectValue) {
    const auto album = collection(objectValue);
    if (!album || !album->localizedTitle)
        return QString::fromStdString(TL("PhotosAlbumUntitledName"));
    return QString::fromStdString(*album->localizedTitle);
}

const QIcon& PhotosAlbumTableCellView::icon(const QVariant& objectValue) {
    const auto album = collection(objectValue);
    return album && album->assetCollectionType == platform::PhotoAssetCollectionType::album ? userAlbumIcon()
                                                                                            : smartAlbumIcon();
}

int PhotosAlbumTableCellView::height(const QVariant&) const {
    return rowHeight;
}

std::vector<FileItemTableCellView::Component> PhotosAlbumTableCellView::components(const QModelIndex& index) const {
    const QVariant value = objectValue(index);
    return {Component::button(icon(value), false), Component::label(title(value))};
}

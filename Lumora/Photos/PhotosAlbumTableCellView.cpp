/*
 * Turns platform::PhotoAssetCollection values carried in QVariants into the icon and title of a
 * table row. paint records whether the row is selected before handing over to the base class, and
 * components reads that record to pick the icon. The lookups of title and icon both go through
 * collection, so a cell without an album still shows something.
 */
#include "Lumora/Photos/PhotosAlbumTableCellView.hpp"

#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Kestrel/Views/SystemColors.hpp"
#include "Lumora/Shared/TL.hpp"

#include <QGuiApplication>
#include <QPixmap>

namespace {

/// The symbol in one colour; empty without the symbol.
QIcon tintedSymbol(const std::string& name, const QColor& colour) {
    // Drawn at twice symbolSize so that the symbol stays sharp on a display with a scale of 2.
    const QImage image = symbolSilhouette(name, 2 * FileItemTableCellView::symbolSize, colour);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

QIcon accentSymbol(const std::string& name) {
    return tintedSymbol(name, SystemColors::controlAccent(QGuiApplication::palette()));
}

QIcon selectedSymbol(const std::string& name) {
    return tintedSymbol(name, QGuiApplication::palette().color(QPalette::HighlightedText));
}

} // namespace

QVariant PhotosAlbumTableCellView::collectionValue(const platform::PhotoAssetCollection& collection) {
    return QVariant::fromValue(collection);
}

std::optional<platform::PhotoAssetCollection> PhotosAlbumTableCellView::collection(const QVariant& objectValue) {
    // The type is compared first because QVariant::value gives a default-made collection on a
    // mismatch, which callers could not tell from a real one.
    if (objectValue.metaType() != QMetaType::fromType<platform::PhotoAssetCollection>())
        return std::nullopt;
    return objectValue.value<platform::PhotoAssetCollection>();
}

const QIcon& PhotosAlbumTableCellView::userAlbumIcon() {
    // Made on the first call, which must come after the QGuiApplication exists: the palette and
    // QPixmap depend on it.
    static const QIcon icon = accentSymbol("rectangle.stack");
    return icon;
}

const QIcon& PhotosAlbumTableCellView::smartAlbumIcon() {
    static const QIcon icon = accentSymbol("photo.stack");
    return icon;
}

const QIcon& PhotosAlbumTableCellView::selectedUserAlbumIcon() {
    static const QIcon icon = selectedSymbol("rectangle.stack");
    return icon;
}

const QIcon& PhotosAlbumTableCellView::selectedSmartAlbumIcon() {
    static const QIcon icon = selectedSymbol("photo.stack");
    return icon;
}

QString PhotosAlbumTableCellView::title(const QVariant& objectValue) {
    const auto album = collection(objectValue);
    // Only an absent title gets the untitled name; one that is present but empty is shown as it
    // is.
    if (!album || !album->localizedTitle)
        return QString::fromStdString(TL("PhotosAlbumUntitledName"));
    return QString::fromStdString(*album->localizedTitle);
}

const QIcon& PhotosAlbumTableCellView::icon(const QVariant& objectValue, bool selected) {
    const auto album = collection(objectValue);
    // A value that holds no album falls through to the smart album icons.
    if (album && album->assetCollectionType == platform::PhotoAssetCollectionType::album)
        return selected ? selectedUserAlbumIcon() : userAlbumIcon();
    return selected ? selectedSmartAlbumIcon() : smartAlbumIcon();
}

int PhotosAlbumTableCellView::height(const QVariant&) const {
    return rowHeight;
}

std::vector<FileItemTableCellView::Component> PhotosAlbumTableCellView::components(const QModelIndex& index) const {
    const QVariant value = objectValue(index);
    return {Component::button(icon(value, drawingSelected_), false), Component::label(title(value))};
}

void PhotosAlbumTableCellView::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    // components receives no style option, so the selection reaches it through this member. It is
    // cleared after drawing, so that components called outside paint gives the unselected icon.
    drawingSelected_ = option.state.testFlag(QStyle::State_Selected);
    FileTextTableCellView::paint(painter, option, index);
    drawingSelected_ = false;
}

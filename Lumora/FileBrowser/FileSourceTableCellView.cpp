/*
 * Lays out a file's name and its folder side by side in one cell. components makes exactly two
 * labels, name first, and componentRects relies on that number and order when it measures them and
 * shares out the width. Fonts are set on the labels themselves, so measuring uses the same fonts
 * the labels carry.
 */
#include "Lumora/FileBrowser/FileSourceTableCellView.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Lumora/FileBrowser/MetadataFileTableModel.hpp"
#include "Lumora/Kestrel/Views/SystemFont.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Platform/XdgPaths.hpp"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace {

constexpr int cellMargin = 6;
// One point between the fields plus the two points of their own edges.
constexpr int fieldSpacing = 5;

} // namespace

TableColumn FileSourceTableCellView::makeTableColumn() const {
    TableColumn column = FileItemTableCellView::makeTableColumn();
    column.width = 200;
    column.minWidth = 200;
    column.maxWidth = 10000;
    column.title = TL("TableColumnTitleFilename");
    return column;
}

std::string FileSourceTableCellView::folderText(const TagEditor& editor) {
    const TagStorageSource source = editor.source();
    if (source.isAsset())
        return TL("FileStoredInPhotos");
    // An empty location has no parent folder to show, so it gets the same dash as a row without a
    // file.
    if (source.url().empty())
        return "-";
    return platform::abreviateTildeInPath(source.url().parent_path().string());
}

std::vector<FileItemTableCellView::Component> FileSourceTableCellView::components(const QModelIndex& index) const {
    Component name = Component::label(QStringLiteral("-"));
    Component folder = Component::label(QStringLiteral("-"));
    if (const auto file = MetadataFileTableModel::file(index)) {
        name.text = QString::fromStdString(file->editor()->filename());
        folder.text = QString::fromStdString(folderText(*file->editor()));
    }
    name.font = systemFont(ControlSize::regular);
    folder.font = systemFont(ControlSize::small);
    folder.secondary = true;
    folder.elideMode = Qt::ElideMiddle;
    return {std::move(name), std::move(folder)};
}

std::vector<QRect> FileSourceTableCellView::componentRects(const std::vector<Component>& components, const QRect& cell,
                                                           const QStyleOptionViewItem& option) const {
    // The split below is for a name and a folder only; any other number of components takes the
    // base class's layout.
    if (components.size() != 2)
        return FileItemTableCellView::componentRects(components, cell, option);
    const QRect area = cell.adjusted(cellMargin, 0, -cellMargin, 0);
    const auto naturalWidth = [&](const Component& component) {
        // Rounding up and adding one point keeps a fractional width from cutting the text: 40.2
        // becomes 42.
        const qreal advance = QFontMetricsF(component.font.value_or(option.font)).horizontalAdvance(component.text);
        return static_cast<int>(std::ceil(advance)) + 1;
    };
    // The name gives way to the folder only beyond two thirds of the cell.
    const int nameRoom = std::max(area.width() * 2 / 3, area.width() - fieldSpacing - naturalWidth(components.back()));
    // In an area 200 wide, a folder needing 50 leaves the name up to 145, while one needing 120
    // leaves it 133, two thirds. The inner maximum keeps the upper bound from going below zero in
    // a very narrow cell, where std::clamp would be undefined.
    const int nameWidth = std::clamp(naturalWidth(components.front()), 0, std::max(0, nameRoom));
    const int folderLeft = area.left() + nameWidth + fieldSpacing;
    // QRect's right() is the last point inside, hence the added one. With a name 145 wide in an
    // area of 200, the folder starts at 150 and gets the remaining 50.
    return {QRect(area.left(), area.top(), nameWidth, area.height()),
            QRect(folderLeft, area.top(), std::max(0, area.right() + 1 - folderLeft), area.height())};
}

/*
 * Checks the album cell first by the components it derives from a value and then by the pixels it
 * paints. The cases fill one model, a row each, and the cell is asked for its icon and text row by
 * row. The same model and cell then serve a real table with the first row selected, whose grabbed
 * image shows whether the icon takes the colour that fits the row's state.
 */
#include "Lumora/Photos/PhotosAlbumTableCellView.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Support/Screenshot.hpp"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using platform::PhotoAssetCollection;
using platform::PhotoAssetCollectionSubtype;
using platform::PhotoAssetCollectionType;

// The identifier is the same for all albums, as only the title and the kind matter to these
// checks.
PhotoAssetCollection album(std::optional<std::string> title, PhotoAssetCollectionType type,
                           PhotoAssetCollectionSubtype subtype) {
    return {"id", std::move(title), type, subtype};
}

TEST(PhotosAlbumCell, TitleOrUntitledNameAndTheIconOfTheAlbumsKind) {
    // `title` is the text expected in the cell, and `userAlbum` tells which of the two icons is
    // expected.
    struct Case {
        const char* what;
        QVariant value;
        std::string title;
        bool userAlbum;
    };
    const std::string untitled = TL("PhotosAlbumUntitledName");
    // Missing and empty titles are kept apart: nullopt gives the untitled name, while "" stays
    // empty. The last two rows hold no collection at all and must still give a usable cell, with
    // the untitled name and the smart album icon.
    const std::vector<Case> cases = {
        {"library",
         PhotosAlbumTableCellView::collectionValue(album("Library", PhotoAssetCollectionType::smartAlbum,
                                                         PhotoAssetCollectionSubtype::smartAlbumUserLibrary)),
         "Library", false},
        {"favourites",
         PhotosAlbumTableCellView::collectionValue(album("Favourites", PhotoAssetCollectionType::smartAlbum,
                                                         PhotoAssetCollectionSubtype::smartAlbumFavorites)),
         "Favourites", false},
        {"user album",
         PhotosAlbumTableCellView::collectionValue(
             album("Trips/2024", PhotoAssetCollectionType::album, PhotoAssetCollectionSubtype::albumRegular)),
         "Trips/2024", true},
        {"user album without a title",
         PhotosAlbumTableCellView::collectionValue(
             album(std::nullopt, PhotoAssetCollectionType::album, PhotoAssetCollectionSubtype::albumRegular)),
         untitled, true},
        {"smart album without a title",
         PhotosAlbumTableCellView::collectionValue(
             album(std::nullopt, PhotoAssetCollectionType::smartAlbum, PhotoAssetCollectionSubtype::smartAlbumRAW)),
         untitled, false},
        {"an empty title is a title",
         PhotosAlbumTableCellView::collectionValue(
             album("", PhotoAssetCollectionType::album, PhotoAssetCollectionSubtype::albumRegular)),
         "", true},
        {"no collection", QVariant(), untitled, false},
        {"a text, not a collection", QVariant(QStringLiteral("Library")), untitled, false},
    };
    // If the lookup merely returned the key, the untitled cases would compare the key with itself
    // and pass without any real text.
    ASSERT_NE(untitled, "PhotosAlbumUntitledName") << "the key has an English text";
    // Null icons share the same cache key, so without these two checks a missing image could pass
    // the icon comparison below.
    ASSERT_FALSE(PhotosAlbumTableCellView::userAlbumIcon().isNull()) << "rectangle.stack is bundled";
    ASSERT_FALSE(PhotosAlbumTableCellView::smartAlbumIcon().isNull()) << "photo.stack is bundled";

    QStandardItemModel model(static_cast<int>(cases.size()), 1);
    for (std::size_t row = 0; row < cases.size(); ++row)
        model.setData(model.index(static_cast<int>(row), 0), cases[row].value, FileItemTableCellView::objectValueRole);
    PhotosAlbumTableCellView cell;
    for (std::size_t row = 0; row < cases.size(); ++row) {
        const Case& test = cases[row];
        const auto components = cell.components(model.index(static_cast<int>(row), 0));
        // Stops the test here on a wrong count, since the lines below index components 0 and 1.
        ASSERT_EQ(components.size(), 2u) << test.what;
        EXPECT_EQ(components[0].kind, FileItemTableCellView::Component::Kind::button) << test.what;
        EXPECT_FALSE(components[0].interactive) << test.what << ": the icon takes no clicks";
        const QIcon& expected =
            test.userAlbum ? PhotosAlbumTableCellView::userAlbumIcon() : PhotosAlbumTableCellView::smartAlbumIcon();
        // QIcon has no equality operator; copies of one icon share a cache key, so equal keys mean
        // the same icon.
        EXPECT_EQ(components[0].image.cacheKey(), expected.cacheKey()) << test.what;
        EXPECT_EQ(components[1].kind, FileItemTableCellView::Component::Kind::text) << test.what;
        EXPECT_EQ(components[1].text.toStdString(), test.title) << test.what;
    }
    // The comparisons in the loop would prove nothing about the kind of album if both accessors
    // returned the same icon.
    EXPECT_NE(PhotosAlbumTableCellView::userAlbumIcon().cacheKey(),
              PhotosAlbumTableCellView::smartAlbumIcon().cacheKey());
    EXPECT_EQ(cell.columnIdentifier(), "PhotosAlbumTableColumn");
    EXPECT_EQ(cell.defaultIdentifier(), "PhotosAlbumTableCellView");
    EXPECT_EQ(cell.height(cases[0].value), 28);

    // The view owns neither the model nor the delegate. Both are declared before it, so they are
    // destroyed after it.
    QTableView table;
    table.setModel(&model);
    table.setItemDelegate(&cell);
    table.horizontalHeader()->hide();
    table.verticalHeader()->hide();
    table.verticalHeader()->setDefaultSectionSize(28);
    table.horizontalHeader()->setStretchLastSection(true);
    // Eight rows of 28 plus 4 make a height of 228, so the rows fit without scrolling and the ones
    // examined below are on screen.
    table.resize(260, 28 * static_cast<int>(cases.size()) + 4);
    // Rows 0 and 1 are both smart albums with the same icon, so selecting only row 0 leaves the
    // selection as the difference between them.
    table.selectRow(0);
    testsupport::Screenshot::write(table, "photos-album-cells");

    // The icon in the accent colour, and in the selected text colour on the selected row's accent background.
    const QImage drawn = table.viewport()->grab().toImage();
    const QPalette palette = table.palette();
    // Counts the pixels inside the icon's rectangle that come close to a colour. The rectangle is
    // taken from the cell's own layout, so the check follows the icon if the layout changes.
    const auto iconPixels = [&](int row, const QColor& colour) {
        QStyleOptionViewItem option;
        option.initFrom(&table);
        const QModelIndex index = model.index(row, 0);
        const QRect icon = cell.componentRects(cell.components(index), table.visualRect(index), option).at(0);
        int count = 0;
        for (int y = icon.top(); y <= icon.bottom(); ++y)
            for (int x = icon.left(); x <= icon.right(); ++x) {
                const QColor pixel = drawn.pixelColor(x, y);
                // A pixel counts when its three channel differences add up to less than 30: 10 +
                // 10 + 9 does, 10 + 10 + 10 does not. This allows for slight blending but leaves
                // out the softer edge pixels.
                count += std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                                     std::abs(pixel.blue() - colour.blue()) <
                                 30
                             ? 1
                             : 0;
            }
        return count;
    };
    // More than 20 matching pixels are required, so a few stray ones do not pass for a drawn icon.
    EXPECT_GT(iconPixels(0, palette.color(QPalette::HighlightedText)), 20) << "selected row";
    EXPECT_GT(iconPixels(1, palette.color(QPalette::Highlight)), 20) << "a row not selected";
}

} // namespace

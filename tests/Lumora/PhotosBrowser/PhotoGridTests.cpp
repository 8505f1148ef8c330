/*
 * Tests the photo grid as it is drawn: badges, selection border, hit testing, columns, clicks and
 * the reuse of cells while scrolling. Grabbing the viewport gives the visible items their cells
 * and makes them ask for images, which the scripted source answers by itself or holds back until a
 * test answers. Tests that read pixels, click or inspect cells therefore fill the model and draw
 * first. SetUp turns automatic answers on, and a test that needs another colour or open requests
 * changes that before its first drawing.
 */
#include "ScriptedImageSource.hpp"

#include "Lumora/Photos/PhotoCollectionView.hpp"
#include "Lumora/Photos/PhotoCollectionViewItem.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"

#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace {

using photostest::ScriptedImageSource;
using testsupport::pumpUntil;

struct Flags {
    bool favorite = false;
    bool located = false;
};

// The number keeps identifiers unique within a model, so no two rows share a picture in the
// manager. The coordinates matter only by being present.
std::shared_ptr<const platform::PhotoAsset> numberedAsset(int number, Flags flags = {}) {
    auto asset = std::make_shared<platform::PhotoAsset>();
    asset->localIdentifier = "item" + std::to_string(number);
    asset->isFavorite = flags.favorite;
    if (flags.located)
        asset->location = platform::GeoLocation{{48.85, 2.35}};
    return asset;
}

/// A grid of 120-point items over a model of assets, its images made by a scripted source.
class PhotoGrid : public ::testing::Test {
protected:
    std::shared_ptr<ScriptedImageSource> source = std::make_shared<ScriptedImageSource>();
    std::shared_ptr<PhotoImageManager> manager = std::make_shared<PhotoImageManager>(source);
    // Declared before the grid so that it outlives it: the grid is torn down while its model still
    // exists.
    QStandardItemModel model;
    PhotoCollectionViewItem* item = new PhotoCollectionViewItem(manager);
    PhotoCollectionView grid{item, QSize(120, 120)};

    // Replaces the whole content with one row per entry, the row number also being the number in
    // the identifier. The model takes ownership of each appended item, so nothing here deletes
    // them.
    void fill(const std::vector<Flags>& flags) {
        model.clear();
        for (std::size_t number = 0; number < flags.size(); ++number) {
            auto* row = new QStandardItem;
            row->setData(PhotoCollectionViewItem::assetValue(numberedAsset(static_cast<int>(number), flags[number])),
                         PhotoCollectionViewItem::assetRole);
            model.appendRow(row);
        }
        grid.setModel(&model);
    }
    QModelIndex index(int row) const { return model.index(row, 0); }
    QRect rect(int row) const { return grid.visualRect(index(row)); }
    /// Draws the viewport until every visible item shows its sharp image.
    QImage settle() {
        // Each round draws first, because that is what starts the requests, and then lets their
        // answers arrive. A failed wait is recorded without leaving the function: ASSERT needs a
        // void return type, and callers get an image either way.
        EXPECT_TRUE(pumpUntil([&] {
            grid.viewport()->grab();
            for (const auto& [shown, area] : grid.visibleItems()) {
                const auto* cell = item->cell(shown);
                if (!cell || !cell->highQualityImage())
                    return false;
            }
            return true;
        }));
        // Drawn once more because the grabs inside the wait are thrown away.
        return grid.viewport()->grab().toImage();
    }
    // Share, from 0 to 1, of the area's pixels with a lightness above 240. The area is widened to
    // whole pixels and cut to the image; if nothing is left the result is 0, which avoids a
    // division by zero.
    static double whiteShare(const QImage& image, const QRectF& area) {
        const QRect pixels = area.toAlignedRect().intersected(image.rect());
        int white = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                white += image.pixelColor(x, y).lightness() > 240 ? 1 : 0;
        return pixels.isEmpty() ? 0 : static_cast<double>(white) / (pixels.width() * pixels.height());
    }

    void SetUp() override {
        // The lightness of this blue is (200 + 40) / 2 = 120, far below the 240 that whiteShare
        // looks for, so the picture itself does not count as white.
        source->answerAutomatically(QColor(40, 80, 200));
        grid.setMinimumInteritemSpacing(2);
        grid.setMinimumLineSpacing(2);
        grid.resize(520, 400);
    }
};

TEST_F(PhotoGrid, BadgesAreWhiteSymbolsAtTheTopCornersOfThePictureForFavouritesAndLocatedItems) {
    ASSERT_FALSE(PhotoCollectionViewItem::favoriteImage().isNull()) << "heart.fill is bundled";
    ASSERT_FALSE(PhotoCollectionViewItem::mapPinImage().isNull()) << "mappin.and.ellipse is bundled";
    // All four combinations, so that each badge is checked both with and without the other.
    const std::vector<Flags> cases = {{false, false}, {true, false}, {false, true}, {true, true}};
    fill(cases);
    const QImage drawn = settle();
    for (std::size_t row = 0; row < cases.size(); ++row) {
        SCOPED_TRACE(row);
        const QRectF area = rect(static_cast<int>(row));
        const auto heart = item->favoriteRect(area, index(static_cast<int>(row)));
        const auto pin = item->mapPinRect(area, index(static_cast<int>(row)));
        // The picture fills the item less 4; the badges sit 4 inside it.
        const QRectF inner = area.adjusted(8, 8, -8, -8);
        const QSizeF side(PhotoCollectionViewItem::badgeSide, PhotoCollectionViewItem::badgeSide);
        ASSERT_EQ(heart.has_value(), cases[row].favorite);
        ASSERT_EQ(pin.has_value(), cases[row].located);
        // In an item 120 wide the picture spans 4 to 116 and the badges stay within 8 to 112. The
        // heart's square starts at 8 and the pin's square ends at 112.
        const QRectF topLeft(inner.topLeft(), side);
        const QRectF topRight(QPointF(inner.right() - side.width(), inner.top()), side);
        if (heart) {
            EXPECT_EQ(*heart, topLeft);
        }
        if (pin) {
            EXPECT_EQ(*pin, topRight);
        }
        // Comparing two truth values checks both directions: a flagged item needs more white than
        // the limit, and an unflagged one must not exceed it. A symbol does not fill its square,
        // so the limits are well below 1.
        EXPECT_EQ(whiteShare(drawn, topLeft) > 0.2, cases[row].favorite) << whiteShare(drawn, topLeft);
        EXPECT_EQ(whiteShare(drawn, topRight) > 0.1, cases[row].located) << whiteShare(drawn, topRight);
        EXPECT_EQ(whiteShare(drawn, QRectF(inner.center(), side)), 0.0) << "nothing white elsewhere";
    }
    testsupport::Screenshot::write(grid, "photos-grid-badges");
}

// On a white picture (or a type icon, mostly white) the white badges keep a dark rim that shows them.
TEST_F(PhotoGrid, BadgesStandOutOnAWhitePicture) {
    // Has to come before the first drawing, or the items would be answered with SetUp's blue.
    source->answerAutomatically(QColor(Qt::white));
    fill({{true, true}});
    const QImage drawn = settle();
    const QRectF area = rect(0);
    for (const auto& badge : {item->favoriteRect(area, index(0)), item->mapPinRect(area, index(0))}) {
        ASSERT_TRUE(badge);
        const QRect pixels = badge->toAlignedRect().intersected(drawn.rect());
        // Only the badge's own square is searched. The picture behind it is white, so dark pixels
        // here belong to the badge, and they must make up more than a tenth of the square.
        int dark = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                dark += drawn.pixelColor(x, y).lightness() < 170 ? 1 : 0;
        EXPECT_GT(static_cast<double>(dark) / (pixels.width() * pixels.height()), 0.1);
    }
    testsupport::Screenshot::write(grid, "photos-grid-badges-on-white");
}

TEST_F(PhotoGrid, ASelectedItemHasItsBorderAndADeselectedOneNone) {
    fill({{}, {}});
    settle();
    // Samples a pixel just inside the item's left edge at half its height. It lies in the margin
    // of 4 around the picture, so it shows the background or the selection border and not the
    // image.
    const auto edge = [&](int row) {
        const QImage drawn = grid.viewport()->grab().toImage();
        return drawn.pixelColor(rect(row).left() + 1, rect(row).center().y());
    };
    // Taken while nothing is selected, as the reference for both steps and for the other item.
    const QColor background = edge(0);
    const QColor border = grid.palette().color(QPalette::PlaceholderText);
    struct Step {
        const char* what;
        QItemSelectionModel::SelectionFlags command;
        bool bordered;
    };
    // The order matters: the second step has a border to remove only because the first one put it
    // there.
    for (const Step& step : {Step{"selected", QItemSelectionModel::Select, true},
                             Step{"deselected", QItemSelectionModel::Deselect, false}}) {
        grid.selectionModel()->select(index(0), step.command);
        const QColor drawn = edge(0);
        EXPECT_EQ(drawn == background, !step.bordered) << step.what;
        if (step.bordered) {
            // The secondary colour (the grid has no focus), over the background where it is translucent.
            const double alpha = border.alphaF();
            // Blends one colour channel. With an alpha of 0.5, a border value of 0 over a
            // background of 255 gives 127.5, cut to 127. The comparison below allows a difference
            // in lightness for such rounding.
            const auto over = [&](int top, int below) { return static_cast<int>(top * alpha + below * (1 - alpha)); };
            const QColor expected(over(border.red(), background.red()), over(border.green(), background.green()),
                                  over(border.blue(), background.blue()));
            EXPECT_LT(std::abs(drawn.lightness() - expected.lightness()), 8)
                << step.what << " " << drawn.name().toStdString() << " " << expected.name().toStdString();
        }
        EXPECT_EQ(edge(1), background) << "the other item has none";
    }
}

TEST_F(PhotoGrid, ClicksHitTheDrawnImageOnly) {
    // Passing no colour turns the automatic answers off, so the requests made by the next drawing
    // stay open and there is no picture to hit.
    source->answerAutomatically(std::nullopt);
    fill({{}, {}});
    grid.viewport()->grab();
    const QPoint centre = rect(0).center();
    EXPECT_FALSE(grid.indexAt(centre).isValid()) << "nothing drawn yet";
    // Answers what the first drawing asked for; settle then pumps until the sharp images have
    // arrived and been drawn.
    for (const std::size_t position : source->unanswered())
        source->answer(position, Qt::darkGreen);
    settle();
    EXPECT_EQ(grid.indexAt(centre), index(0));
    // Two pixels in is still within the margin of 4, while five pixels in is on the picture.
    EXPECT_FALSE(grid.indexAt(rect(0).topLeft() + QPoint(2, 2)).isValid()) << "the margin around the picture";
    EXPECT_EQ(grid.indexAt(rect(0).topLeft() + QPoint(5, 5)), index(0));
}

TEST_F(PhotoGrid, ItemsOfASetSizeFillAsManyColumnsAsFitTheLayoutWidth) {
    fill(std::vector<Flags>(24));
    for (const int columns : {4, 5, 7, 10}) {
        SCOPED_TRACE(columns);
        const double width = grid.layoutWidth();
        // The largest side that fits this many columns with 2 between neighbours, less 0.1 of
        // slack. For a width of 500 and 4 columns it is (500 - 6) / 4 - 0.1 = 123.4. Four items
        // then take 499.6, and a fifth would need another 125.4.
        const double side = (width - 2.0 * (columns - 1)) / columns - 0.1;
        grid.setItemSize(QSizeF(side, side));
        EXPECT_EQ(grid.itemSize(), QSizeF(side, side)) << "fractions kept";
        EXPECT_EQ(grid.columnCount(), columns);
        // Runs the events already queued before the layout is forced, so the rectangles read below
        // belong to the new size.
        QTest::qWait(0);
        grid.doItemsLayout();
        for (int row = 1; row < columns; ++row)
            EXPECT_EQ(rect(row).top(), rect(0).top()) << row;
        // The row numbered columns is the first item of the second line. With 24 items it exists
        // even for 10 columns.
        EXPECT_GT(rect(columns).top(), rect(0).bottom()) << "the next row";
        // QRect::bottom is the last pixel inside the rectangle, so the gap needs the extra 1: a
        // bottom of 119 and a next top of 122 leave 122 - 119 - 1 = 2. The same holds for right
        // below.
        EXPECT_GE(rect(columns).top() - rect(0).bottom() - 1, 2) << "line spacing";
        EXPECT_GE(rect(1).left() - rect(0).right() - 1, 1) << "item spacing, in whole pixels";
        // The fraction is cut off and not rounded, so a side of 123.9 would also be drawn 123
        // wide.
        EXPECT_EQ(rect(0).width(), static_cast<int>(side));
    }
}

TEST_F(PhotoGrid, TheOwnerDecidesWhatAClickSelectsWithTheClicksModifiers) {
    fill(std::vector<Flags>(8));
    // Clicks hit only drawn images, so the pictures have to be there before the first click.
    settle();
    // One call of the owner's callback, together with the rows that were selected at that moment.
    struct Asked {
        std::vector<int> proposed;
        Qt::KeyboardModifiers modifiers;
        std::set<int> selectedBefore;
    };
    std::vector<Asked> asked;
    const auto selected = [&] {
        std::set<int> rows;
        for (const QModelIndex& row : grid.selectionModel()->selectedIndexes())
            rows.insert(row.row());
        return rows;
    };
    // Without Shift, or with nothing selected, the proposal is returned unchanged. With Shift, the
    // rows from the selection to the clicked one are added: from {3} with 6 clicked, the loop runs
    // from min(6, 3) = 3 to max(6, 3) = 6. Row 3 is then returned twice, which does not matter to
    // a selection compared as a set.
    grid.shouldSelectItems = [&](const std::vector<int>& proposed, Qt::KeyboardModifiers modifiers) {
        const std::set<int> current = selected();
        asked.push_back({proposed, modifiers, current});
        if (!modifiers.testFlag(Qt::ShiftModifier) || current.empty())
            return proposed;
        std::vector<int> rows(current.begin(), current.end());
        for (int row = std::min(proposed[0], *current.begin()); row <= std::max(proposed[0], *current.rbegin()); ++row)
            rows.push_back(row);
        return rows;
    };
    struct Click {
        int row;
        Qt::KeyboardModifiers modifiers;
        bool asks;
        std::set<int> selection;
    };
    // Gives the first plain click something to clear.
    grid.selectionModel()->select(index(0), QItemSelectionModel::Select);
    // Each click builds on the selection left by the one before, so the rows cannot be reordered.
    // Shift extends 3 to 6, Control adds 1 without asking the owner, and the last plain click
    // leaves 2 alone.
    const std::vector<Click> clicks = {
        {3, Qt::NoModifier, true, {3}},
        {6, Qt::ShiftModifier, true, {3, 4, 5, 6}},
        {1, Qt::ControlModifier, false, {1, 3, 4, 5, 6}},
        {2, Qt::NoModifier, true, {2}},
    };
    for (const Click& click : clicks) {
        SCOPED_TRACE(click.row);
        const std::size_t before = asked.size();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, click.modifiers, rect(click.row).center());
        // A click is a press and a release, and the owner may be asked only once for the pair.
        ASSERT_EQ(asked.size(), before + (click.asks ? 1 : 0));
        EXPECT_EQ(selected(), click.selection);
        if (!click.asks)
            continue;
        EXPECT_EQ(asked.back().proposed, std::vector<int>{click.row});
        EXPECT_EQ(asked.back().modifiers, click.modifiers);
        if (click.modifiers == Qt::NoModifier) {
            EXPECT_TRUE(asked.back().selectedBefore.empty()) << "a plain click empties the selection first";
        }
    }
    grid.setSelectionMode(QAbstractItemView::NoSelection);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, rect(5).center());
    EXPECT_EQ(selected(), std::set<int>{2}) << "a grid that cannot be selected ignores clicks";
}

TEST_F(PhotoGrid, ItemsScrolledAwayGiveTheirCellsToOthersAndTheirPendingRequestsAreCancelled) {
    // With the source silent, the first screen's requests are still open when the grid scrolls, so
    // there is something to cancel.
    source->answerAutomatically(std::nullopt);
    fill(std::vector<Flags>(200));
    grid.viewport()->grab();
    const auto firstShown = grid.visibleItems();
    ASSERT_FALSE(firstShown.empty());
    ASSERT_NE(item->cell(index(0)), nullptr);
    const std::size_t pending = source->asked().size();
    ASSERT_GE(pending, firstShown.size());

    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    grid.viewport()->grab();
    const auto lastShown = grid.visibleItems();
    EXPECT_EQ(item->cell(index(0)), nullptr);
    EXPECT_NE(item->cell(lastShown.back().first), nullptr);
    EXPECT_LE(item->cellCount(), firstShown.size() + lastShown.size()) << "cells are reused, not made per item";
    // Requests are listed in the order they were made, so positions below pending belong to the
    // first screen and the later ones to the last.
    for (std::size_t position = 0; position < pending; ++position)
        EXPECT_TRUE(source->asked()[position].isCancelled()) << position;
    for (std::size_t position = pending; position < source->asked().size(); ++position)
        EXPECT_FALSE(source->asked()[position].isCancelled()) << position;
}

} // namespace

/*
 * Tests table cell types, a picture grid and the right-click rules of two item views by building
 * real widgets, sending them Qt events and reading back selections, menus and recorded calls. The
 * fixture structs fill a model, show the widget and pump events in their constructors, so a test
 * can ask for cell geometry at once and click there. Those points come from visualRect and are in
 * viewport coordinates, which is why mouse events go to viewport() and not to the view. Small
 * subclasses record clicked rows, supply pictures or refuse a right click.
 */
#include "Lumora/FileBrowser/ImageCollectionView.hpp"
#include "Lumora/FileBrowser/ImageCollectionViewItem.hpp"
#include "Lumora/SharedViews/FileItemTableCellView.hpp"
#include "Lumora/SharedViews/FileTableRowView.hpp"
#include "Lumora/SharedViews/RightClickViews.hpp"
#include "Lumora/Support/DoubleClick.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStandardItemModel>
#include <QTest>

namespace {

using Component = FileItemTableCellView::Component;

// One row of the table of cell types: a selection mark, a name, a symbol, a button and a more button.
struct Row {
    // A QVariant, like its neighbours, so that a row can carry a value of the wrong type, such as
    // the number 3 where a Boolean is expected.
    QVariant selected;
    QVariant name;
    QVariant symbol;
};

// Feeds fixed rows to the cells. The base class takes the columns; this class answers what depends
// on the data: the number of rows and the value at a row and column.
class RowsModel : public FileItemTableModel {
public:
    RowsModel(std::vector<TableColumn> columns, std::vector<Row> rows)
        : FileItemTableModel(std::move(columns))
        , rows_(std::move(rows)) {}
    int rowCount(const QModelIndex& parent = {}) const override {
        // A valid parent asks for the children of a cell. A table has none, so the answer there
        // must be 0.
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    QVariant objectValue(int row, int column) const override {
        // The row indexes the vector directly, so it must lie between 0 and rowCount() - 1.
        const Row& shown = rows_[static_cast<std::size_t>(row)];
        switch (column) {
        case 0:
            return shown.selected;
        case 1:
            return shown.name;
        case 2:
            return shown.symbol;
        // Columns 3 and 4, the two button columns, end up here: they have no value in the row, and
        // the tests expect them to be interactive all the same.
        default:
            return {};
        }
    }

private:
    std::vector<Row> rows_;
};

// Notes the row of each action and does nothing else, so a test can tell both how often the button
// acted and for which row.
class CountingButtonCell : public FileButtonTableCellView {
public:
    using FileButtonTableCellView::FileButtonTableCellView;
    std::vector<int> rows;
    void performAction(const QModelIndex& index) override { rows.push_back(index.row()); }
};

/// A table of the five cell types over three rows.
struct CellTable {
    // Kept under its own type because the tests read its rows, while types holds base pointers.
    // Members are initialised in the order of declaration, so this must stay above types, which
    // uses it, and types above model, which takes its columns from it.
    CountingButtonCell* button = new CountingButtonCell;
    std::vector<FileItemTableCellView*> types{new FileSelectionTableCellView, new FileTextTableCellView,
                                              new FileImageTableCellView, button, new FileMoreTableCellView};
    // The last row has a number in each of the three columns, to test what a cell shows for a
    // value of the wrong type.
    RowsModel model{FileTableRowView::columns(types),
                    {{true, QString("IMG_0001.JPG"), QString("checkmark")},
                     {false, QString("A very long file name that does not fit in its column at all.CR3"),
                      QString("exclamationmark.triangle")},
                     {3, 42, 7}}};
    RightClickTableView table;

    CellTable() {
        button->setSymbolImage("trash");
        table.setModel(&model);
        FileTableRowView::install(table, types);
        // The widths add up to 240 + 4 * 64 = 496, within the 560 set below, and three rows of 42
        // take 126 of the 170, so the cells can be clicked without scrolling.
        for (int column = 0; column < 5; ++column)
            table.horizontalHeader()->resizeSection(column, column == 1 ? 240 : 64);
        table.resize(560, 170);
        table.show();
        // Lets the show and layout events run, so that rectangles read afterwards match what is on
        // screen.
        testsupport::pumpEvents();
    }

    // Finds where a cell's first component lies: the cell type names its components for the index,
    // then lays them out in the cell's visible rectangle. front() needs a cell type that gives at
    // least one component.
    QRect componentRect(int row, int column) {
        const QModelIndex index = model.index(row, column);
        auto* type = types[static_cast<std::size_t>(column)];
        QStyleOptionViewItem option;
        option.rect = table.visualRect(index);
        return type->componentRects(type->components(index), option.rect, option).front();
    }
};

TEST(FileCells, EachTypeNamesItsColumnAndCellAndRowsAre42High) {
    const std::vector<std::pair<std::unique_ptr<FileItemTableCellView>, std::pair<std::string, std::string>>> types =
        [] {
            // A unique_ptr cannot be copied and a braced list would copy its elements, so the
            // vector is filled one by one and returned from a lambda, which lets the result be
            // const.
            std::vector<std::pair<std::unique_ptr<FileItemTableCellView>, std::pair<std::string, std::string>>> made;
            made.emplace_back(std::make_unique<FileItemTableCellView>(),
                              std::pair("FileItemTableColumn", "FileItemTableCellView"));
            made.emplace_back(std::make_unique<FileSelectionTableCellView>(),
                              std::pair("FileSelectionTableColumn", "FileSelectionTableCellView"));
            made.emplace_back(std::make_unique<FileTextTableCellView>(),
                              std::pair("FileTextTableColumn", "FileTextTableCellView"));
            // The one type whose column identifier equals its cell identifier; the others end in
            // TableColumn.
            made.emplace_back(std::make_unique<FileImageTableCellView>(),
                              std::pair("FileImageTableCellView", "FileImageTableCellView"));
            made.emplace_back(std::make_unique<FileButtonTableCellView>(),
                              std::pair("FileButtonTableColumn", "FileButtonTableCellView"));
            made.emplace_back(std::make_unique<FileMoreTableCellView>(),
                              std::pair("FileMoreTableColumn", "FileMoreTableCellView"));
            return made;
        }();
    for (const auto& [type, names] : types) {
        EXPECT_EQ(type->columnIdentifier(), names.first);
        EXPECT_EQ(type->defaultIdentifier(), names.second);
        const TableColumn column = type->makeTableColumn();
        EXPECT_EQ(column.identifier, names.first);
        EXPECT_TRUE(column.title.empty());
        EXPECT_TRUE(column.headerToolTip.empty());
        // The height does not follow the value: 12 goes in and 42 comes out.
        EXPECT_EQ(type->height(QVariant(12)), 42);
        ValidatedItem item{"copy:", 0, std::nullopt};
        EXPECT_FALSE(type->validateUserInterfaceItem(item));
    }
    EXPECT_EQ(FileTableRowView::defaultIdentifier, std::string("FileTableRowView"));
    EXPECT_TRUE(FileTableRowView::isSelectable());
}

TEST(FileCells, WhatEachCellShowsFollowsOnlyItsObjectValue) {
    CellTable cells;
    // Asks the cell type directly for a model index, without painting, and keeps the first
    // component.
    const auto component = [&](int row, int column) {
        return cells.types[static_cast<std::size_t>(column)]->components(cells.model.index(row, column)).front();
    };
    // Equal cache keys mean shared image data. The equality checks below therefore hold only if
    // the cell hands out the same unchecked image each time and does not draw a new one per call.
    const qint64 checked = component(0, 0).image.cacheKey();
    const qint64 unchecked = component(1, 0).image.cacheKey();
    EXPECT_NE(checked, unchecked);
    // QVariant(3).toBool() would give true, so converting the value is not enough: its type has to
    // count.
    EXPECT_EQ(component(2, 0).image.cacheKey(), unchecked) << "a number is not the Boolean true";
    EXPECT_EQ(cells.types[0]->components(QModelIndex()).front().image.cacheKey(), unchecked) << "nor is none";
    EXPECT_EQ(component(0, 1).text, "IMG_0001.JPG");
    // The same rule for text: toString() on 42 would give "42", yet the cell must stay empty.
    EXPECT_EQ(component(2, 1).text, "") << "a text cell of a number is empty";
    EXPECT_FALSE(component(0, 2).image.isNull());
    EXPECT_TRUE(component(2, 2).image.isNull()) << "no symbol for a number";
    EXPECT_FALSE(component(2, 2).interactive);
    // The model has no value for column 3; the image comes from the symbol the fixture sets on the
    // button.
    EXPECT_FALSE(component(0, 3).image.isNull());
    EXPECT_TRUE(component(0, 3).interactive);
    EXPECT_TRUE(component(0, 4).interactive);
    // The table's own row height has to agree with the height the cell types report.
    EXPECT_EQ(cells.table.verticalHeader()->defaultSectionSize(), 42);
    EXPECT_EQ(cells.model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "");
    testsupport::Screenshot::write(cells.table, "Shell-FileCellTypes");
}

TEST(FileCells, ButtonsActForTheirRowAndTheMoreButtonOpensTheTablesMenu) {
    CellTable cells;
    QTest::mouseClick(cells.table.viewport(), Qt::LeftButton, {}, cells.componentRect(1, 3).center());
    EXPECT_EQ(cells.button->rows, std::vector<int>{1});
    // The list must still hold the single 1, so a click on column 2 has added nothing.
    QTest::mouseClick(cells.table.viewport(), Qt::LeftButton, {}, cells.componentRect(1, 2).center());
    EXPECT_EQ(cells.button->rows, std::vector<int>{1}) << "a symbol image is no button";

    QTest::mouseClick(cells.table.viewport(), Qt::LeftButton, {}, cells.componentRect(2, 4).center());
    testsupport::pumpEvents();
    // The table's menu is not set yet, so the click on the more button must open no popup.
    EXPECT_FALSE(QApplication::activePopupWidget()) << "no menu, nothing happens";
    QMenu menu;
    menu.addAction("Reveal in File Manager");
    cells.table.menu = &menu;
    QTest::mouseClick(cells.table.viewport(), Qt::LeftButton, {}, cells.componentRect(2, 4).center());
    // This line is reached only if the click returns while the menu is open. A menu run in a
    // blocking loop of its own would hold up mouseClick.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return menu.isVisible(); }));
    // The click on the more button must also leave exactly its own row selected.
    EXPECT_EQ(cells.table.selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(cells.table.selectionModel()->selectedRows().front().row(), 2);
    menu.close();
}

// A grid item showing the model's decoration image; none for a row without one.
class PictureItem : public ImageCollectionViewItem {
public:
    using ImageCollectionViewItem::ImageCollectionViewItem;
    QImage displayedContents(const QModelIndex& index) const override {
        return index.data(Qt::DecorationRole).value<QImage>();
    }
    // Gives no size for a null image, so a row without a picture has nothing that could be hit.
    std::optional<QSizeF> displayedContentsSize(const QModelIndex& index) const override {
        const QImage image = displayedContents(index);
        // The explicit optional gives both branches of the conditional a common type; nullopt and
        // a bare QSize have none.
        return image.isNull() ? std::nullopt : std::optional<QSizeF>(image.size());
    }
    // Equal to the cell size the fixture gives the grid, so an item fills its cell whatever its
    // picture measures.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return QSize(120, 120); }
};

QImage picture(int width, int height, QColor colour) {
    // The pixels of a new QImage are uninitialised, so the fill has to come before the line is
    // drawn.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::white, 4));
    painter.drawLine(0, 0, width, height);
    return image;
}

// Makes setSelection public, which Qt's item views keep protected, so that a test can apply a
// band's rectangle without any mouse events.
class Grid : public ImageCollectionView {
public:
    using ImageCollectionView::ImageCollectionView;
    using ImageCollectionView::setSelection;
};

/// A grid of 120-point cells: a wide picture, a tall one, a square one and a row with nothing to show.
struct Pictures {
    QStandardItemModel model;
    Grid grid{new PictureItem, QSize(120, 120)};
    // These indexes stay valid because the model does not change after the constructor.
    std::vector<QModelIndex> doubled;

    Pictures() {
        for (const QImage& image : {picture(200, 100, QColor(40, 110, 190)), picture(100, 200, QColor(200, 120, 40)),
                                    picture(160, 160, QColor(60, 160, 90)), QImage()}) {
            auto* item = new QStandardItem;
            item->setData(image, Qt::DecorationRole);
            model.appendRow(item);
        }
        grid.setModel(&model);
        // The lambda holds this, so a Pictures object must stay where it was built.
        grid.item()->doubleAction = [this](const QModelIndex& index) { doubled.push_back(index); };
        // Four cells of 120 need 480 of the 600 points, so they stand in one row; the band tests
        // rely on the tall cell being beside the wide one.
        grid.resize(5 * 120, 150);
        grid.show();
        testsupport::pumpEvents();
    }
    QRect cell(int row) const { return grid.visualRect(model.index(row, 0)); }
    std::vector<int> selected() const {
        std::vector<int> rows;
        for (const QModelIndex& index : grid.selectionModel()->selectedIndexes())
            rows.push_back(index.row());
        // selectedIndexes() promises no order, so the rows are sorted to compare them with fixed
        // lists.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

TEST(ImageGrid, OnlyTheDrawnImageIsHit) {
    Pictures pictures;
    const QRect wide = pictures.cell(0);
    const QRect tall = pictures.cell(1);
    const struct {
        const char* name;
        QPoint point;
        // An invalid QModelIndex has row -1, so -1 marks a point that hits nothing.
        int row;
    } cases[] = {
        {"centre of the wide picture", wide.center(), 0},
        {"above the wide picture (its margin)", QPoint(wide.center().x(), wide.top() + 20), -1},
        {"the inset of a cell", wide.topLeft() + QPoint(2, 2), -1},
        {"centre of the tall picture", tall.center(), 1},
        {"beside the tall picture", QPoint(tall.left() + 20, tall.center().y()), -1},
        {"the empty cell", pictures.cell(3).center(), -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pictures.grid.indexAt(c.point).row(), c.row) << c.name;

    // The picture is fitted into the cell less 4 points on each side, 120 - 8 = 112. For 200 by
    // 100 the width decides: the scale is 112 / 200 = 0.56, which makes the height 56.
    const QRectF image = pictures.grid.item()->imageRect(QRectF(wide), QSizeF(200, 100));
    EXPECT_EQ(image.width(), 112);
    EXPECT_EQ(image.height(), 56);
    // The border lies 4 points outside the picture, so here it is 120 wide, the full width of the
    // cell.
    EXPECT_EQ(pictures.grid.item()->borderRect(QRectF(wide), QSizeF(200, 100)), image.adjusted(-4, -4, 4, 4));
}

TEST(ImageGrid, ClicksAndDoubleClicksOnTheMarginGoToTheGrid) {
    Pictures pictures;
    const QRect wide = pictures.cell(0);
    // A picture 56 high, centred in a cell of 120, starts (120 - 56) / 2 = 32 points down. A point
    // at 20 is thus inside the cell but above the picture.
    const QPoint margin(wide.center().x(), wide.top() + 20);
    QTest::mouseClick(pictures.grid.viewport(), Qt::LeftButton, {}, wide.center());
    EXPECT_EQ(pictures.selected(), std::vector<int>{0});
    // Row 0 is selected at this point, so the empty selection checked next shows that a margin
    // click clears, as a click beside all items would.
    QTest::mouseClick(pictures.grid.viewport(), Qt::LeftButton, {}, margin);
    EXPECT_TRUE(pictures.selected().empty()) << "a click in the margin hits nothing";
    testsupport::doubleClick(pictures.grid.viewport(), Qt::LeftButton, {}, margin);
    EXPECT_TRUE(pictures.doubled.empty());
    QTest::mouseClick(pictures.grid.viewport(), Qt::LeftButton, {}, wide.center());
    EXPECT_TRUE(pictures.doubled.empty()) << "a single click runs no double action";
    testsupport::doubleClick(pictures.grid.viewport(), Qt::LeftButton, {}, wide.center());
    // Exactly one entry: the double click in the margin and the single click on the picture have
    // added none.
    ASSERT_EQ(pictures.doubled.size(), 1u);
    EXPECT_EQ(pictures.doubled.front().row(), 0);
}

// The first band covers 6 to 24 points below the top of the cells. The tall picture is 56 by 112
// and starts 4 points down, so it is touched; the wide one starts at 32 and is missed, although
// the band crosses its cell.
TEST(ImageGrid, ARubberBandSelectsOnlyTheItemsWhoseImageItTouches) {
    Pictures pictures;
    const QRect wide = pictures.cell(0);
    const QRect tall = pictures.cell(1);
    // Across the top margins of the wide and the tall cells: the tall picture only is touched.
    pictures.grid.setSelection(
        QRect(QPoint(wide.left() + 10, wide.top() + 6), QPoint(tall.right() - 10, wide.top() + 24)),
        QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(pictures.selected(), std::vector<int>{1});
    // This band covers all four cells, yet row 3 stays out because its item gives no size.
    pictures.grid.setSelection(QRect(wide.topLeft(), pictures.cell(3).bottomRight()),
                               QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(pictures.selected(), (std::vector<int>{0, 1, 2})) << "an item with nothing to draw is never hit";

    // A band dragged with the mouse from the margin.
    pictures.grid.clearSelection();
    // The press has to miss the picture, since a press on an item would act on that item and not
    // start a band.
    QTest::mousePress(pictures.grid.viewport(), Qt::LeftButton, {}, QPoint(wide.left() + 6, wide.top() + 6));
    // The band ends 30 points down, 2 short of the wide picture at 32. It does reach the border,
    // which starts at 28, so the border does not count as a hit.
    QTest::mouseMove(pictures.grid.viewport(), QPoint(tall.center().x(), wide.top() + 30));
    QTest::mouseRelease(pictures.grid.viewport(), Qt::LeftButton, {}, QPoint(tall.center().x(), wide.top() + 30));
    EXPECT_EQ(pictures.selected(), std::vector<int>{1});

    // Adds row 0 to the selected row 1, so the screenshot shows two selected pictures, with the
    // grid focused.
    pictures.grid.selectionModel()->select(pictures.model.index(0, 0), QItemSelectionModel::Select);
    pictures.grid.setFocus();
    testsupport::Screenshot::write(pictures.grid, "Shell-ImageGridSelection");
}

/// A delegate that refuses right clicks on one row and records what it hears, in order.
class Refusing : public RightClickTableViewDelegate {
public:
    int refusedRow = 1;
    // The signal handlers in RightClicks write here too, so one list shows the order of selection
    // change, delegate call and menu.
    std::vector<std::string> heard;
    // Empty space gives an invalid index with row -1, which passes this test, so a right click
    // there is allowed.
    bool canRightClickAt(QAbstractItemView&, const QModelIndex& index) override { return index.row() != refusedRow; }
    void willShowMenu(QAbstractItemView&, QMenu&) override { heard.push_back("menu"); }
};

// A table of four rows with a menu and a refusing delegate. It counts how often the menu is shown
// and logs selection changes and showings in the delegate's list.
struct RightClicks {
    QStandardItemModel model{4, 1};
    RightClickTableView table;
    QMenu menu;
    std::shared_ptr<Refusing> delegate = std::make_shared<Refusing>();
    int shown = 0;

    RightClicks() {
        for (int row = 0; row < 4; ++row)
            model.setItem(row, new QStandardItem(QString("Row %1").arg(row)));
        table.setModel(&model);
        table.setSelectionBehavior(QAbstractItemView::SelectRows);
        table.setSelectionMode(QAbstractItemView::ExtendedSelection);
        table.menu = &menu;
        table.rightClickDelegate = delegate;
        menu.addAction("Copy");
        QObject::connect(&menu, &QMenu::aboutToShow, [this] {
            ++shown;
            delegate->heard.push_back("shown");
        });
        // setModel gives the view a new selection model, so this connection must come after it or
        // it would watch the wrong object.
        QObject::connect(table.selectionModel(), &QItemSelectionModel::selectionChanged,
                         [this] { delegate->heard.push_back("selection"); });
        table.resize(300, 400);
        table.show();
        testsupport::pumpEvents();
    }
    void select(std::initializer_list<int> rows) {
        table.clearSelection();
        for (int row : rows)
            table.selectionModel()->select(model.index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Setting up the selection fires selectionChanged as well, so the list is emptied last and
        // holds just what the test does next.
        delegate->heard.clear();
    }
    // Plays a whole right click: press, context menu event and release at one point. The context
    // menu event is sent by hand and needs the point twice, in viewport and in global coordinates.
    // The menu is closed at the end, so the next call starts without an open popup.
    void rightClick(const QPoint& point) {
        QTest::mousePress(table.viewport(), Qt::RightButton, {}, point);
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, table.viewport()->mapToGlobal(point));
        QApplication::sendEvent(table.viewport(), &event);
        QTest::mouseRelease(table.viewport(), Qt::RightButton, {}, point);
        testsupport::pumpEvents();
        menu.close();
    }
    QPoint rowPoint(int row) const { return table.visualRect(model.index(row, 0)).center(); }
    std::vector<int> selected() const {
        std::vector<int> rows;
        for (const QModelIndex& index : table.selectionModel()->selectedRows())
            rows.push_back(index.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

TEST(RightClickTable, TheDelegateDecidesAndTheClickedRowIsSelectedBeforeTheMenu) {
    RightClicks clicks;
    clicks.select({2, 3});
    // Focus is dropped first, so the checks can tell that a refused right click does not take it,
    // while the next one, in empty space, does.
    clicks.table.clearFocus();
    clicks.rightClick(clicks.rowPoint(1));
    EXPECT_EQ(clicks.shown, 0) << "a refused row: no menu";
    EXPECT_EQ(clicks.selected(), (std::vector<int>{2, 3}));
    EXPECT_FALSE(clicks.table.hasFocus());

    // Four rows end well above y = 380 in a table 400 high, so this point is on no row.
    clicks.rightClick(QPoint(20, 380));
    EXPECT_EQ(clicks.shown, 1) << "below the last row: the menu";
    EXPECT_TRUE(clicks.table.hasFocus());
    EXPECT_EQ(clicks.selected(), (std::vector<int>{2, 3}));

    clicks.rightClick(clicks.rowPoint(3));
    EXPECT_EQ(clicks.selected(), (std::vector<int>{2, 3})) << "inside a selection: kept";

    // Selects the same rows again to empty the list, which still holds entries from the clicks
    // above.
    clicks.select({2, 3});
    clicks.rightClick(clicks.rowPoint(0));
    EXPECT_EQ(clicks.selected(), std::vector<int>{0});
    // A single "selection" entry means that dropping rows 2 and 3 and selecting row 0 is one
    // change, made before the delegate hears of the menu.
    EXPECT_EQ(clicks.delegate->heard, (std::vector<std::string>{"selection", "menu", "shown"}));
    // The refused click showed none; empty space, row 3 and row 0 showed one each.
    EXPECT_EQ(clicks.shown, 3);

    RightClickOutlineView outline;
    QStandardItemModel tree;
    tree.appendRow(new QStandardItem("Folder"));
    outline.setModel(&tree);
    outline.rightClickDelegate = clicks.delegate;
    EXPECT_FALSE(outline.canRightClick(outline.visualRect(tree.index(0, 0)).center()) &&
                 clicks.delegate->refusedRow == 0);
    // menuFor also does the selecting: without a menu it returns null, yet the next check finds
    // the row selected.
    EXPECT_EQ(outline.menuFor(tree.index(0, 0)), nullptr) << "no menu set";
    EXPECT_TRUE(outline.selectionModel()->isSelected(tree.index(0, 0)));
}

} // namespace

/*
 * Mirrors column 0 of a table in a child view laid over it. The constructor shares the table's
 * model and selection, then signals carry sizes and vertical scrolling one way, from table to
 * overlay. followColumns redoes the whole match after the model changes its structure, and place
 * refits the geometry. The table needs its model before this is built and must keep it, since the
 * connections are tied to that model.
 */
#include "Lumora/SharedViews/FrozenColumnView.hpp"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

FrozenColumnView::FrozenColumnView(QTableView& table, QAbstractItemDelegate* delegate)
    : QTableView(&table)
    , table_(table) {
    setObjectName(table.objectName() + "FrozenColumn");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setModel(table.model());
    setSelectionModel(table.selectionModel());
    setItemDelegate(delegate);
    // setItemDelegate does not take ownership, so the parent is set as well.
    delegate->setParent(this);
    setShowGrid(table.showGrid());
    setWordWrap(table.wordWrap());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scroll values are copied as plain numbers, so the table must scroll by pixel too: in a table
    // that scrolls by item, 3 means three rows, here three pixels.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(table.horizontalHeader()->defaultAlignment());
    table.viewport()->stackUnder(this);

    QObject::connect(table.horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (column == 0) {
            setColumnWidth(0, width);
            place();
        }
    });
    QObject::connect(table.verticalHeader(), &QHeaderView::sectionResized, this,
                     [this](int row, int, int height) { setRowHeight(row, height); });
    QObject::connect(table.verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
                     &QAbstractSlider::setValue);
    const auto follow = [this] { followColumns(); };
    QAbstractItemModel* shown = table.model();
    QObject::connect(shown, &QAbstractItemModel::modelReset, this, follow);
    QObject::connect(shown, &QAbstractItemModel::layoutChanged, this, follow);
    QObject::connect(shown, &QAbstractItemModel::columnsInserted, this, follow);
    QObject::connect(shown, &QAbstractItemModel::rowsInserted, this, follow);
    table.installEventFilter(this);
    followColumns();
    show();
}

bool FrozenColumnView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &table_ && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        place();
    return QTableView::eventFilter(watched, event);
}

void FrozenColumnView::followColumns() {
    // Newly inserted columns start out visible, so the hiding is repeated each time.
    for (int column = 1; column < model()->columnCount(); ++column)
        setColumnHidden(column, true);
    setColumnHidden(0, false);
    setColumnWidth(0, table_.columnWidth(0));
    // Heights are copied row by row, since rows may differ and new ones start at this view's own
    // default.
    for (int row = 0; row < model()->rowCount(); ++row)
        setRowHeight(row, table_.rowHeight(row));
    verticalScrollBar()->setValue(table_.verticalScrollBar()->value());
    place();
}

void FrozenColumnView::place() {
    const int frame = table_.frameWidth();
    const int header = table_.horizontalHeader()->isHidden() ? 0 : table_.horizontalHeader()->height();
    // With a frame of 1, no vertical header, a column 120 wide, a viewport 300 high and a header
    // of 24, the overlay sits at 1, 1 and measures 120 by 324.
    setGeometry(frame + (table_.verticalHeader()->isHidden() ? 0 : table_.verticalHeader()->width()), frame,
                table_.columnWidth(0), table_.viewport()->height() + header);
    // Equal header heights make the first rows of both views start at the same level.
    horizontalHeader()->setFixedHeight(header);
    // A new height changes the scroll range and may have clamped the value, so it is copied again.
    verticalScrollBar()->setValue(table_.verticalScrollBar()->value());
    raise();
}

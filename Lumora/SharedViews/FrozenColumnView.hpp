#pragma once

#include <QTableView>

class QAbstractItemDelegate;

/// Keeps the first column of a table in view while the table scrolls sideways: a view of that column alone laid
/// over the table's left edge, over the same model and selection, with the table's row heights, column width and
/// vertical scrolling. It takes no input: clicks and the wheel reach the table under it.
class FrozenColumnView : public QTableView {
public:
    /// A child of `table`, drawing its cells with `delegate` (which it owns).
    FrozenColumnView(QTableView& table, QAbstractItemDelegate* delegate);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Shows the first column only, at the table's widths and heights.
    void followColumns();
    void place();

    QTableView& table_;
};

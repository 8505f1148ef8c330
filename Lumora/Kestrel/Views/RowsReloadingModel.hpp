#pragma once

#include <QAbstractItemModel>

#include <cstddef>

/// A table model over a list it does not hold: `reload(count)` says that the list now has `count` elements and that
/// any row may show something else. As a table's reload does, rows that remain keep their selection and rows past
/// the new count leave it.
template <class Base> class RowsReloadingModel : public Base {
public:
    using Base::Base;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : shownRows_; }

    void reload(std::size_t count) {
        const int rows = static_cast<int>(count);
        if (rows > shownRows_) {
            this->beginInsertRows({}, shownRows_, rows - 1);
            shownRows_ = rows;
            this->endInsertRows();
        } else if (rows < shownRows_) {
            this->beginRemoveRows({}, rows, shownRows_ - 1);
            shownRows_ = rows;
            this->endRemoveRows();
        }
        reloadColumns(0, this->columnCount() - 1);
    }

    /// The cells of the first column may show something else.
    void reloadFirstColumn() { reloadColumns(0, 0); }

private:
    void reloadColumns(int first, int last) {
        if (shownRows_ > 0 && last >= first)
            emit this->dataChanged(this->index(0, first), this->index(shownRows_ - 1, last));
    }

    int shownRows_ = 0;
};

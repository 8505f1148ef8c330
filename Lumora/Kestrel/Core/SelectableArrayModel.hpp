#pragma once

#include "Lumora/Kestrel/Core/SelectableArrayEdition.hpp"

#include <QAbstractTableModel>
#include <QItemSelectionModel>

#include <algorithm>
#include <numeric>
#include <vector>

/// A Qt table model over rows that it keeps itself and changes only through editions, so that views, selections and
/// persistent indexes follow every change: inserts and replacements row by row, a removal as one step per run of
/// adjacent rows (last run first), a move as one layout change that carries persistent indexes to the rows' new
/// places. `select` and `reload` then select exactly their selection. An edition that does not fit the rows (an
/// index outside them, or a result other than the new rows) resets the model to the new rows instead.
/// Subclasses give the columns and the data of a row; `Base` is QAbstractTableModel or a table model derived from it.
template <class Row, class Base = QAbstractTableModel> class SelectableArrayModel : public Base {
public:
    using Base::Base;

    const std::vector<Row>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }

    /// Brings the model to `newRows`, the rows after the edition, with the change calls the edition stands for;
    /// the selection model, when given, gets the edition's selection.
    void apply(const SelectableArrayEdition& edition, const std::vector<Row>& newRows,
               QItemSelectionModel* selection = nullptr) {
        if (!std::visit([&](const auto& change) { return applyChange(change, newRows); }, edition.change) ||
            rows_ != newRows) {
            this->beginResetModel();
            rows_ = newRows;
            this->endResetModel();
        }
        if (!selection)
            return;
        if (const auto* select = std::get_if<SelectableArrayEdition::Select>(&edition.change))
            selectOnly(*selection, select->selection);
        else if (const auto* reload = std::get_if<SelectableArrayEdition::Reload>(&edition.change))
            selectOnly(*selection, reload->selection);
    }

    /// Selects exactly the given rows (those outside the model are left out).
    void selectOnly(QItemSelectionModel& selection, const platform::IndexSet& rows) const {
        QItemSelection items;
        for (const auto row : rows)
            if (row < rows_.size())
                items.select(this->index(static_cast<int>(row), 0),
                             this->index(static_cast<int>(row), std::max(0, this->columnCount() - 1)));
        selection.select(items, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

private:
    bool fits(const platform::IndexSet& indexes) const { return indexes.empty() || *indexes.rbegin() < rows_.size(); }

    bool applyChange(const SelectableArrayEdition::Insert& insert, const std::vector<Row>& newRows) {
        if (insert.index > rows_.size() || newRows.size() != rows_.size() + insert.count)
            return false;
        if (insert.count == 0)
            return true;
        const auto first = static_cast<int>(insert.index);
        this->beginInsertRows({}, first, first + static_cast<int>(insert.count) - 1);
        rows_.insert(rows_.begin() + first, newRows.begin() + first,
                     newRows.begin() + first + static_cast<std::ptrdiff_t>(insert.count));
        this->endInsertRows();
        return true;
    }

    bool applyChange(const SelectableArrayEdition::Replace& replace, const std::vector<Row>& newRows) {
        if (replace.index >= rows_.size() || newRows.size() != rows_.size())
            return false;
        rows_[replace.index] = newRows[replace.index];
        const int row = static_cast<int>(replace.index);
        emit this->dataChanged(this->index(row, 0), this->index(row, std::max(0, this->columnCount() - 1)));
        return true;
    }

    bool applyChange(const SelectableArrayEdition::Remove& remove, const std::vector<Row>& newRows) {
        if (!fits(remove.indexes) || newRows.size() + remove.indexes.size() != rows_.size())
            return false;
        // Runs of adjacent rows, the last first, so that the earlier positions still hold.
        for (auto it = remove.indexes.rbegin(); it != remove.indexes.rend();) {
            const std::size_t last = *it;
            std::size_t first = last;
            while (++it != remove.indexes.rend() && *it + 1 == first)
                first = *it;
            this->beginRemoveRows({}, static_cast<int>(first), static_cast<int>(last));
            rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(first),
                        rows_.begin() + static_cast<std::ptrdiff_t>(last) + 1);
            this->endRemoveRows();
        }
        return true;
    }

    bool applyChange(const SelectableArrayEdition::Move& move, const std::vector<Row>& newRows) {
        if (!fits(move.indexes) || move.destination > rows_.size() || newRows.size() != rows_.size())
            return false;
        // order[newRow] = oldRow
        std::vector<std::size_t> order(rows_.size());
        std::iota(order.begin(), order.end(), 0);
        platform::moveElements(order, move.indexes, move.destination);
        std::vector<int> newRowOf(rows_.size());
        for (std::size_t newRow = 0; newRow < order.size(); ++newRow)
            newRowOf[order[newRow]] = static_cast<int>(newRow);

        emit this->layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        const QModelIndexList before = this->persistentIndexList();
        QModelIndexList after;
        for (const auto& old : before)
            after.append(this->index(newRowOf[static_cast<std::size_t>(old.row())], old.column()));
        std::vector<Row> moved;
        moved.reserve(rows_.size());
        for (const auto oldRow : order)
            moved.push_back(rows_[oldRow]);
        rows_ = std::move(moved);
        this->changePersistentIndexList(before, after);
        emit this->layoutChanged({}, QAbstractItemModel::VerticalSortHint);
        return true;
    }

    bool applyChange(const SelectableArrayEdition::Select&, const std::vector<Row>& newRows) {
        return newRows.size() == rows_.size();
    }

    bool applyChange(const SelectableArrayEdition::Reload&, const std::vector<Row>& newRows) {
        if (newRows.size() != rows_.size())
            return false;
        rows_ = newRows;
        if (!rows_.empty())
            emit this->dataChanged(this->index(0, 0),
                                   this->index(this->rowCount() - 1, std::max(0, this->columnCount() - 1)));
        return true;
    }

    std::vector<Row> rows_;
};

#pragma once

#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Platform/IndexSet.hpp"

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include <cstddef>
#include <unordered_set>
#include <vector>

/// The selection of a table that shows a search's result, kept as the elements selected: a new result selects the
/// rows of those elements it still shows, never the rows of the same numbers.
template <class Element> class FoundRowsSelection {
public:
    /// Call on every change of the table's selection: the elements of its rows are remembered, unless a reload
    /// made the change.
    void tableSelectionDidChange(const QAbstractItemView& table, const std::vector<Element>& shown) {
        if (isReloading_)
            return;
        selected_.clear();
        for (const auto row : selectedRows(table))
            if (row < shown.size())
                selected_.insert(shown[row]);
    }

    /// Reloads the model for the elements now shown and selects exactly the rows of the remembered ones.
    template <class Model> void reload(QAbstractItemView& table, Model& model, const std::vector<Element>& shown) {
        isReloading_ = true;
        model.reload(shown.size());
        platform::IndexSet rows;
        std::unordered_set<Element> kept;
        for (std::size_t row = 0; row < shown.size(); ++row)
            if (selected_.contains(shown[row])) {
                rows.insert(row);
                kept.insert(shown[row]);
            }
        selectOnlyRows(table, rows);
        if (!rows.empty())
            table.selectionModel()->setCurrentIndex(model.index(static_cast<int>(*rows.begin()), 0),
                                                    QItemSelectionModel::NoUpdate);
        isReloading_ = false;
        selected_ = std::move(kept);
    }

private:
    std::unordered_set<Element> selected_;
    bool isReloading_ = false;
};

#pragma once

#include <QItemSelectionModel>

#include <functional>

/// A selection model that asks before the user's selection changes: while `selectionShouldChange` answers false,
/// every selection request is dropped. The owner's own changes go through `force`, which selects whatever the
/// test says.
class GuardedItemSelectionModel : public QItemSelectionModel {
public:
    using QItemSelectionModel::QItemSelectionModel;

    std::function<bool()> selectionShouldChange = [] { return true; };

    /// Runs `change` with the test set aside.
    void force(const std::function<void()>& change);

    void select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override;

private:
    bool allows() const { return forcing_ || selectionShouldChange(); }

    bool forcing_ = false;
};

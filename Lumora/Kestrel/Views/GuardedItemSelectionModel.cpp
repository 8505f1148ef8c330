/*
 * Lets select() through only while forcing_ is set or the owner's test agrees. force() puts back
 * the former flag, so an inner call does not end an outer one.
 */
#include "Lumora/Kestrel/Views/GuardedItemSelectionModel.hpp"

void GuardedItemSelectionModel::force(const std::function<void()>& change) {
    const bool was = forcing_;
    forcing_ = true;
    change();
    forcing_ = was;
}

void GuardedItemSelectionModel::select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) {
    if (allows())
        QItemSelectionModel::select(index, command);
}

void GuardedItemSelectionModel::select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) {
    if (allows())
        QItemSelectionModel::select(selection, command);
}

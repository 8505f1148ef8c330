#pragma once

#include "Lumora/SharedViews/OutlineDraggingModel.hpp"
#include "Lumora/ValueEditors/KeywordTreeModel.hpp"

/// The keyword manager's outline: the keyword tree in the columns of its cell types (every cell's object value is
/// the row's keyword), its rows dragged and dropped through the owner's callbacks.
class KeywordOutlineModel : public OutlineDraggingModel<KeywordTreeModel> {
public:
    KeywordOutlineModel(const KeywordManager& manager, Source source, QObject* parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex& index) const override;
};

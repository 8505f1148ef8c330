/*
 * Adds dragging and dropping to the flags of the keyword tree.
 */
#include "Lumora/PresetsKeywords/KeywordOutlineModel.hpp"

KeywordOutlineModel::KeywordOutlineModel(const KeywordManager& manager, Source source, QObject* parent)
    : OutlineDraggingModel<KeywordTreeModel>(std::move(source), manager, parent) {}

Qt::ItemFlags KeywordOutlineModel::flags(const QModelIndex& index) const {
    // The invalid index stands for the top level, so this permits drops outside the rows.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return KeywordTreeModel::flags(index) | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

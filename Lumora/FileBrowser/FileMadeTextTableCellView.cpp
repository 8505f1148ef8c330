/*
 * Shows the text the file table model gives for the index as one label.
 */
#include "Lumora/FileBrowser/FileMadeTextTableCellView.hpp"

#include "Lumora/FileBrowser/MetadataFileTableModel.hpp"

std::vector<FileItemTableCellView::Component> FileMadeTextTableCellView::components(const QModelIndex& index) const {
    return {Component::label(MetadataFileTableModel::text(index))};
}

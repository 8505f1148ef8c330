#pragma once

#include "Lumora/FileBrowser/FileCellContent.hpp"
#include "Lumora/SharedViews/FileItemTableCellView.hpp"

/// A text cell of the file lists whose text the file table model makes and keeps (FileCellContent); "-" until it
/// is made and without a file.
class FileMadeTextTableCellView : public FileTextTableCellView, public FileCellContent {
public:
    using FileTextTableCellView::FileTextTableCellView;

    std::vector<Component> components(const QModelIndex& index) const override;
};

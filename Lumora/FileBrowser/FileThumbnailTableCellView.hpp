#pragma once

#include "Lumora/FileBrowser/FileCellContent.hpp"
#include "Lumora/SharedViews/FileItemTableCellView.hpp"

/// The thumbnail column of the file lists: the picture the shared FileThumbnailSource has for the row's file, fitted
/// 4 points inside the cell; a progress indicator while it is being made, nothing when there is none.
class FileThumbnailTableCellView : public FileItemTableCellView, public FileCellContent {
public:
    static constexpr int inset = 4;
    static constexpr int spinnerSide = 16;

    using FileItemTableCellView::FileItemTableCellView;

    std::string columnIdentifier() const override { return "FileThumbnailTableColumn"; }
    std::string defaultIdentifier() const override { return "FileThumbnailTableCellView"; }
    /// 58 points, no title.
    TableColumn makeTableColumn() const override;
    bool showsThumbnail() const override { return true; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

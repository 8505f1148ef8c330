#pragma once

#include "Lumora/FileBrowser/FileCellContent.hpp"
#include "Lumora/SharedViews/FileItemTableCellView.hpp"

/// The source column of the file lists: the file's name, then its folder in small secondary text (cut in the
/// middle, the home folder written "~"), or "FileStoredInPhotos" for a Photos item. Redrawn when the editor's source
/// or folder settings change.
class FileSourceTableCellView : public FileItemTableCellView, public FileCellContent {
public:
    using FileItemTableCellView::FileItemTableCellView;

    std::string columnIdentifier() const override { return "FileSourceTableColumn"; }
    std::string defaultIdentifier() const override { return "FileSourceTableCellView"; }
    /// 200 to 10,000 points, titled "TableColumnTitleFilename".
    TableColumn makeTableColumn() const override;
    bool reloadsAfterInfoChange() const override { return true; }

    /// What the folder part shows for an editor.
    static std::string folderText(const TagEditor& editor);

    /// The name and the folder; "-" and "-" without a file.
    std::vector<Component> components(const QModelIndex& index) const override;
    /// The name as wide as it needs (giving way to the folder beyond two thirds of the cell), the folder the rest.
    std::vector<QRect> componentRects(const std::vector<Component>& components, const QRect& cell,
                                      const QStyleOptionViewItem& option) const override;
};

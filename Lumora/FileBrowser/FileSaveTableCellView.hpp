#pragma once

#include "Lumora/FileBrowser/FileCellContent.hpp"
#include "Lumora/SharedViews/FileItemTableCellView.hpp"

/// The save column of the file lists: a button that saves the file when it has unsaved edits
/// ("square.and.arrow.down"), and a mark when it has none ("checkmark.circle"). Redrawn after each edit of the file.
class FileSaveTableCellView : public FileButtonTableCellView, public FileCellContent {
public:
    using FileButtonTableCellView::FileButtonTableCellView;

    std::string columnIdentifier() const override { return "FileSaveTableColumn"; }
    std::string defaultIdentifier() const override { return "FileSaveTableCellView"; }
    /// 24 points, no title.
    TableColumn makeTableColumn() const override;

    bool reloadsAfterFlush(const HistoryEdition& history, const std::shared_ptr<TagEditor>& editor) const override;

    /// Whether the cell's file has unsaved edits.
    static bool isFileEdited(const QModelIndex& index);
    /// Saves through the model's host: every selected file when the cell's file is among them, else the file alone;
    /// nothing for a file without edits or without a host.
    static void saveFileChanges(const QModelIndex& index);

    QIcon symbolImage(const QModelIndex& index) const override;
    /// The button; it answers clicks only while the file has edits.
    std::vector<Component> components(const QModelIndex& index) const override;
    /// The button in the middle of the narrow cell.
    std::vector<QRect> componentRects(const std::vector<Component>& components, const QRect& cell,
                                      const QStyleOptionViewItem& option) const override;
    void performAction(const QModelIndex& index) override;
};

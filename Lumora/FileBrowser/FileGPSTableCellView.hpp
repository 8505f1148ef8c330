#pragma once

#include "Lumora/FileBrowser/FileMadeTextTableCellView.hpp"

/// The coordinates column of the file lists: the file's GPS coordinate in signed decimal degrees, "-" without one;
/// made on a background queue, again after each edit of the file's location tags.
class FileGPSTableCellView : public FileMadeTextTableCellView {
public:
    using FileMadeTextTableCellView::FileMadeTextTableCellView;

    std::string columnIdentifier() const override { return "FileGPSTableColumn"; }
    std::string defaultIdentifier() const override { return "FileGPSTableCellView"; }
    /// 154 points, titled "TableColumnTitleCoordinates".
    TableColumn makeTableColumn() const override;

    /// The text of the editor's coordinate.
    static std::string makeStringValue(const TagEditor& editor);

    TextThread textThread() const override { return TextThread::background; }
    TextMaker textMaker() const override { return &makeStringValue; }
    bool reloadsAfterFlush(const HistoryEdition& history, const std::shared_ptr<TagEditor>& editor) const override;
};

#pragma once

#include "Lumora/FileBrowser/FileMadeTextTableCellView.hpp"

/// The base of the file-list columns that count the file's tags, made on the main thread and again after each edit
/// of the file; "-" in the base.
class FileStateValueTableCellView : public FileMadeTextTableCellView {
public:
    using FileMadeTextTableCellView::FileMadeTextTableCellView;

    std::string columnIdentifier() const override { return "FileStateTableColumn"; }
    std::string defaultIdentifier() const override { return "FileStateTableCellView"; }

    TextThread textThread() const override { return TextThread::main; }
    TextMaker textMaker() const override;
    bool reloadsAfterFlush(const HistoryEdition& history, const std::shared_ptr<TagEditor>& editor) const override;

protected:
    /// A column of 66 points with the title of the key.
    TableColumn makeCountColumn(const char* titleKey) const;
};

/// The number of tags read from the file, as "TableCellTitleTagsCount".
class FileOriginalTagsTableCellView : public FileStateValueTableCellView {
public:
    using FileStateValueTableCellView::FileStateValueTableCellView;
    std::string columnIdentifier() const override { return "FileOriginalTagsTableColumn"; }
    std::string defaultIdentifier() const override { return "FileOrginalTagsTableCellView"; }
    /// 66 points, titled "TableColumnTitleOriginalTags".
    TableColumn makeTableColumn() const override { return makeCountColumn("TableColumnTitleOriginalTags"); }
    TextMaker textMaker() const override;
};

/// The number of tags written since the last save, as "TableCellTitleTagsCount".
class FileEditedTagsTableCellView : public FileStateValueTableCellView {
public:
    using FileStateValueTableCellView::FileStateValueTableCellView;
    std::string columnIdentifier() const override { return "FileEditedTagsTableColumn"; }
    std::string defaultIdentifier() const override { return "FileEditedTagsTableCellView"; }
    /// 66 points, titled "TableColumnTitleEditedTags".
    TableColumn makeTableColumn() const override { return makeCountColumn("TableColumnTitleEditedTags"); }
    TextMaker textMaker() const override;
};

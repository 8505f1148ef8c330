/*
 * Supplies the titles, texts and reload rule of the file-list columns that count a file's tags,
 * with the count read from the editor each time a text is made.
 */
#include "Lumora/FileBrowser/FileStateValueTableCellView.hpp"

#include "Corvane/Kit/Sources/TagEdition/HistoryEdition.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Lumora/Shared/TL.hpp"

FileCellContent::TextMaker FileStateValueTableCellView::textMaker() const {
    return [](const TagEditor&) { return std::string("-"); };
}

// Passes no tag names, so an edition of whichever tag in this file renews the count.
bool FileStateValueTableCellView::reloadsAfterFlush(const HistoryEdition& history,
                                                    const std::shared_ptr<TagEditor>& editor) const {
    return history.hasEditions({editor});
}

TableColumn FileStateValueTableCellView::makeCountColumn(const char* titleKey) const {
    // The qualified call matters: subclasses override makeTableColumn() to call this method, so a
    // virtual call would recurse without end.
    TableColumn column = FileMadeTextTableCellView::makeTableColumn();
    column.fixWidth(66);
    column.title = TL(titleKey);
    return column;
}

FileCellContent::TextMaker FileOriginalTagsTableCellView::textMaker() const {
    return [](const TagEditor& editor) { return TL("TableCellTitleTagsCount", editor.originalTagNames().size()); };
}

FileCellContent::TextMaker FileEditedTagsTableCellView::textMaker() const {
    return [](const TagEditor& editor) { return TL("TableCellTitleTagsCount", editor.writtenTagNames().size()); };
}

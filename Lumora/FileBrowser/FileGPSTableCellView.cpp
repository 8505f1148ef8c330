/*
 * Supplies the coordinates column with its layout, its text and the rule for when that text is
 * made again.
 */
#include "Lumora/FileBrowser/FileGPSTableCellView.hpp"

#include "Corvane/Kit/Sources/TagEdition/HistoryEdition.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Location.hpp"
#include "Corvane/Kit/Sources/ValueModels/CoordinateWriter.hpp"
#include "Lumora/Shared/TL.hpp"

TableColumn FileGPSTableCellView::makeTableColumn() const {
    TableColumn column = FileMadeTextTableCellView::makeTableColumn();
    // Replaces the width and title of the column made by the base class and keeps its other
    // properties.
    column.fixWidth(154);
    column.title = TL("TableColumnTitleCoordinates");
    return column;
}

std::string FileGPSTableCellView::makeStringValue(const TagEditor& editor) {
    const auto coordinate = gpsCoordinate(editor);
    return coordinate ? CoordinateWriter().DDddddd(*coordinate) : "-";
}

bool FileGPSTableCellView::reloadsAfterFlush(const HistoryEdition& history,
                                             const std::shared_ptr<TagEditor>& editor) const {
    // Asks about this one editor, so location edits of other files leave the cell's text as it is.
    return history.hasLocationEditions({editor});
}

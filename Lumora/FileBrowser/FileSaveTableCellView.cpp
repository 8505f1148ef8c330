/*
 * Draws a button whose image and enabled state both follow the editor's edited flag, and turns a
 * click into a save request. The click goes from performAction to saveFileChanges, which reaches
 * the window through the weak host held by the table model and passes it editors to save. The cell
 * keeps no state of its own: each answer is worked out from the index, so the cell must be redrawn
 * after edits.
 */
#include "Lumora/FileBrowser/FileSaveTableCellView.hpp"

#include "Corvane/Kit/Sources/TagEdition/HistoryEdition.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Lumora/FileBrowser/FileListHost.hpp"
#include "Lumora/FileBrowser/MetadataFileList.hpp"
#include "Lumora/FileBrowser/MetadataFileTableModel.hpp"
#include "Lumora/Kestrel/Views/SymbolImage.hpp"

#include <algorithm>

namespace {

const QIcon& saveImage() {
    static const QIcon image = systemOrNamed("square.and.arrow.down");
    return image;
}

const QIcon& savedImage() {
    static const QIcon image = systemOrNamed("checkmark.circle");
    return image;
}

} // namespace

TableColumn FileSaveTableCellView::makeTableColumn() const {
    TableColumn column = FileButtonTableCellView::makeTableColumn();
    column.fixWidth(24);
    return column;
}

bool FileSaveTableCellView::reloadsAfterFlush(const HistoryEdition& history,
                                              const std::shared_ptr<TagEditor>& editor) const {
    // Only a history with editions of this row's editor calls for a redraw, so edits of other
    // files leave the cell alone.
    return history.hasEditions({editor});
}

bool FileSaveTableCellView::isFileEdited(const QModelIndex& index) {
    const auto file = MetadataFileTableModel::file(index);
    return file && file->editor()->isEdited();
}

void FileSaveTableCellView::saveFileChanges(const QModelIndex& index) {
    const auto file = MetadataFileTableModel::file(index);
    // This can be called without going through the button, so the edited state is tested again
    // here.
    if (!file || !file->editor()->isEdited())
        return;
    const auto* model = dynamic_cast<const MetadataFileTableModel*>(index.model());
    // Locking keeps the host alive during the save. A model of another class, or a host already
    // gone, ends the click without effect.
    const auto host = model ? model->host().lock() : nullptr;
    if (!host)
        return;
    const MetadataFileList& list = model->fileList();
    const auto selected = list.selectedFiles();
    // With three files selected, a click on one of them passes all three editors, and the host
    // leaves out the unedited ones. A click on a fourth file saves that file alone and ignores the
    // selection.
    if (std::find(selected.begin(), selected.end(), file) != selected.end())
        host->saveFiles(list.selectedEditors());
    else
        host->saveFiles({file->editor()});
}

QIcon FileSaveTableCellView::symbolImage(const QModelIndex& index) const {
    return isFileEdited(index) ? saveImage() : savedImage();
}

std::vector<FileItemTableCellView::Component> FileSaveTableCellView::components(const QModelIndex& index) const {
    return {Component::button(symbolImage(index), isFileEdited(index))};
}

std::vector<QRect> FileSaveTableCellView::componentRects(const std::vector<Component>& components, const QRect& cell,
                                                         const QStyleOptionViewItem&) const {
    QRect button(0, 0, symbolSize, symbolSize);
    button.moveCenter(cell.center());
    return std::vector<QRect>(components.size(), button);
}

void FileSaveTableCellView::performAction(const QModelIndex& index) {
    saveFileChanges(index);
}

#pragma once

#include "Lumora/EditorWindow/EditorFileBarController.hpp"
#include "Lumora/EditorWindow/FileListTableView.hpp"
#include "Platform/IndexSet.hpp"

#include <QAbstractButton>
#include <QString>

#include <memory>
#include <vector>

class FileItemTableCellView;
class MetadataFileTableModel;
class QMenu;
class QMimeData;

/// The file bar that shows the window's files as a table: one row per file of the list, in its order, with the
/// columns its section chooses. The table's selection and the list's are kept equal both ways; rows are reordered
/// by dragging them, and files dropped from outside are opened and put at the row where they were dropped.
class EditorFileListBarController : public EditorFileBarController {
public:
    /// Made with `EditorBarController::make<EditorFileListBarController>(section)`.
    explicit EditorFileListBarController(EditorViewController& section);
    ~EditorFileListBarController() override;

    /// The drag type of a table's rows in this run of the program: "private.fileTableViewRow" and a UUID made once.
    static const QString& rowDragType();

    FileListTableView* fileTableView() const { return fileTableView_; }
    MetadataFileTableModel* fileTableModel() const { return model_; }
    QAbstractButton* columnLayoutButton() const { return columnLayoutButton_; }
    QAbstractButton* gridLayoutButton() const { return gridLayoutButton_; }

    /// One column per type, in order (the bar takes the types over); nothing when the types' identifiers are, in
    /// order, those of the columns shown.
    void setTableCellTypes(std::vector<std::unique_ptr<FileItemTableCellView>> types);
    const std::vector<FileItemTableCellView*>& tableCellTypes() const { return tableCellTypes_; }
    /// Hides or shows both layout buttons.
    void setLayoutButtonsHidden(bool hidden);

    /// The bar's state, then the table brought to the list's edition.
    void fileListDidChangeFiles(const platform::Notification& note) override;
    void focusContent() override;
    /// The lowest selected row scrolled to the middle of the table.
    void scrollToSelection() override;

    // Drags of rows and drops on the table.

    /// The drag data of the rows (the index set under `rowDragType()`); none when it cannot be made.
    std::unique_ptr<QMimeData> writeRows(const platform::IndexSet& rows) const;
    /// What a drop may do: rows of this table move between rows and never onto one; anything else is taken, as
    /// any operation, only when it carries files.
    Qt::DropActions validateDrop(const QMimeData& data, bool fromFileTable,
                                 FileListTableView::DropOperation operation) const;
    /// Takes a drop at `row`: this table's rows move there (refused when they or the row no longer fit the list);
    /// files are opened by the window and go there once imported.
    bool acceptDrop(const QMimeData& data, std::size_t row);

protected:
    QWidget* loadBarView() override;
    void setupView() override;

private:
    /// Writes the table's selection to the list, unless the table is following the list.
    void tableSelectionDidChange();

    FileListTableView* fileTableView_ = nullptr;
    MetadataFileTableModel* model_ = nullptr;
    QAbstractButton* columnLayoutButton_ = nullptr;
    QAbstractButton* gridLayoutButton_ = nullptr;
    QMenu* contextualMenu_ = nullptr;
    std::vector<FileItemTableCellView*> tableCellTypes_;
    /// The list this bar's model shows, kept while the model lives.
    std::shared_ptr<MetadataFileList> list_;
    bool followingList_ = false;
    /// The list is taking the selection the user made in the table.
    bool followingTable_ = false;
};

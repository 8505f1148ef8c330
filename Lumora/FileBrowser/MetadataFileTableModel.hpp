#pragma once

#include "Lumora/FileBrowser/FileCellContent.hpp"
#include "Lumora/FileBrowser/MetadataFile.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Core/SelectableArrayModel.hpp"
#include "Lumora/SharedViews/FileTableRowView.hpp"

#include <QPointer>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class FileListHost;
class MetadataFileList;
class TagEditor;

namespace platform {
class OperationQueue;
} // namespace platform

/// The model of a file table: one row per file of a window's list, in the list's order, and one column per cell
/// type of the FileItemTableCellView family. Rows change only through the list's editions, so selections and
/// persistent indexes follow every change.
///
/// Cell texts (FileCellContent) are made on first display and kept by the file's editor, so they move with their
/// files when the list is sorted. A text made on a background queue is applied only while a row still holds that
/// editor, and only when it is the latest one asked for that cell. One subscription to the edition manager's flushes,
/// one to the editors' source and folder-setting notifications and one to the thumbnail source redraw exactly the
/// cells of the rows and columns they concern. Main thread only.
class MetadataFileTableModel : public SelectableArrayModel<std::shared_ptr<MetadataFile>, FileItemTableModel> {
public:
    using File = std::shared_ptr<MetadataFile>;

    /// The list's files as they are now; `textQueue` (null: the shared one) makes the background texts and must
    /// outlive the model.
    explicit MetadataFileTableModel(MetadataFileList& list, platform::OperationQueue* textQueue = nullptr,
                                    QObject* parent = nullptr);
    ~MetadataFileTableModel() override;

    /// A queue of four workers shared by the file tables.
    static platform::OperationQueue& sharedTextQueue();

    MetadataFileList& fileList() const { return list_; }
    /// Where the save cells save; while there is none they save nothing.
    const std::weak_ptr<FileListHost>& host() const { return host_; }
    void setHost(std::weak_ptr<FileListHost> host) { host_ = std::move(host); }

    /// One column per type, in order, made by the type (a reset; the texts kept so far are dropped). The table keeps
    /// the types (FileTableRowView::install); the model only refers to them.
    void setTableCellTypes(const std::vector<FileItemTableCellView*>& types);
    std::vector<FileItemTableCellView*> tableCellTypes() const;

    /// Brings the rows to the list's files after an edition the list posted, selecting as the edition says.
    void applyFileEdition(const SelectableArrayEdition& edition, QItemSelectionModel* selection = nullptr);

    /// The file of a cell of such a model; null for any other cell.
    static File file(const QModelIndex& index);
    /// What a text cell shows: its kept text, "-" without a file.
    static QString text(const QModelIndex& index);

    /// The row's file.
    QVariant objectValue(int row, int column) const override;
    /// Qt::DisplayRole of a text cell: its text, "-" until it has been made; the object value under
    /// FileItemTableCellView::objectValueRole.
    QVariant data(const QModelIndex& index, int role) const override;
    /// Rows can be dragged.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    /// Background texts asked for whose answer has not come back yet.
    std::size_t textsInFlight() const { return textsInFlight_; }

private:
    struct Column {
        QPointer<FileItemTableCellView> type;
        const FileCellContent* content = nullptr;
        FileCellContent::TextThread thread = FileCellContent::TextThread::none;
        FileCellContent::TextMaker maker;
    };
    struct CellText {
        QString text;
        bool isMade = false;
        bool isPending = false;
        /// Of the latest request; an answer of another one is dropped.
        std::uint64_t generation = 0;
    };
    /// The kept texts of one editor, by column.
    using EditorTexts = std::vector<CellText>;

    const FileCellContent* content(int column) const;
    const std::vector<int>& rowsOfEditor(const void* editor) const;
    const std::vector<int>& rowsOfFile(const void* file) const;
    void indexRowsIfNeeded() const;
    /// Forgets the texts of editors no row holds any more.
    void dropUnlistedTexts();
    CellText& cellText(const TagEditor* editor, int column) const;
    /// Queues the making of a cell's text.
    void requestText(const std::shared_ptr<TagEditor>& editor, int column) const;
    void textDidArrive(const TagEditor* editor, int column, std::uint64_t generation, QString text);
    /// Remakes or redraws one cell of the editor's rows.
    void reloadCell(const std::shared_ptr<TagEditor>& editor, int column);
    /// The rows by value: the index of rows they come from may be rebuilt meanwhile.
    void emitCellsChanged(std::vector<int> rows, int column);
    /// The cells of the rows in the columns whose content answers true.
    void emitColumnsChanged(std::vector<int> rows, bool (FileCellContent::*shows)() const);

    void editionManagerDidFlushHistory(const platform::Notification& note);
    void editorDidChangeInfo(const platform::Notification& note);
    void thumbnailDidChange(const platform::Notification& note);

    MetadataFileList& list_;
    platform::OperationQueue& textQueue_;
    std::weak_ptr<FileListHost> host_;
    std::vector<Column> columns_;
    mutable std::unordered_map<const TagEditor*, EditorTexts> texts_;
    mutable std::unordered_map<const void*, std::vector<int>> rowsOfEditor_;
    mutable std::unordered_map<const void*, std::vector<int>> rowsOfFile_;
    mutable bool rowsIndexed_ = false;
    mutable std::uint64_t lastGeneration_ = 0;
    mutable std::size_t textsInFlight_ = 0;
    /// Answers from the queue reach the model only while it lives.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    NoteSubscriber editionManagerDidFlushHistorySubscriber_;
    MultiNoteSubscriber editorDidChangeInfoSubscriber_;
    NoteSubscriber thumbnailDidChangeSubscriber_;
};

/*
 * Makes the cell texts of a file table lazily in data(), keeps them by editor and column, and
 * redraws single cells when notifications arrive. A background text goes from data() or
 * reloadCell() through requestText() to the queue, then over the main queue to textDidArrive(),
 * which checks it before storing it. Notifications are matched to rows through two lookup tables,
 * built on first need and marked stale by applyFileEdition(). None of this state is locked, so
 * work on the queue must not touch the model.
 */
#include "Lumora/FileBrowser/MetadataFileTableModel.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionManager.hpp"
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Lumora/FileBrowser/FileThumbnailSource.hpp"
#include "Lumora/FileBrowser/MetadataFileList.hpp"
#include "Platform/MainQueue.hpp"
#include "Platform/OperationQueue.hpp"

#include <exception>

namespace {

// Stands alike for no file, a text still being made and a background text that could not be made.
const QString placeholderText = QStringLiteral("-");

// Lets the row lookups return a reference even when they find nothing.
const std::vector<int>& noRows() {
    static const std::vector<int> none;
    return none;
}

} // namespace

MetadataFileTableModel::MetadataFileTableModel(MetadataFileList& list, platform::OperationQueue* textQueue,
                                               QObject* parent)
    : SelectableArrayModel({}, parent)
    , list_(list)
    , textQueue_(textQueue ? *textQueue : sharedTextQueue()) {
    // The rows are filled before the subscriptions below, so a handler finds them in place.
    apply(SelectableArrayEdition::reload(list_.selection()), list_.files());

    editionManagerDidFlushHistorySubscriber_.subscribe(
        EditionManager::didFlushHistoryNotification, nullptr, NoteDelivery::mainThread,
        [this](const platform::Notification& note) { editionManagerDidFlushHistory(note); });
    editorDidChangeInfoSubscriber_.subscribe(
        {TagEditor::didChangeSourceNotification, ETTagEditor::didChangeFilePathFilterNotification,
         ETTagEditor::didChangeRecurseSubfoldersNotification},
        {}, NoteDelivery::mainThread, [this](const platform::Notification& note) { editorDidChangeInfo(note); });
    thumbnailDidChangeSubscriber_.subscribe(FileThumbnailSource::didChangeThumbnailNotification, nullptr,
                                            NoteDelivery::mainThread,
                                            [this](const platform::Notification& note) { thumbnailDidChange(note); });
}

MetadataFileTableModel::~MetadataFileTableModel() = default;

platform::OperationQueue& MetadataFileTableModel::sharedTextQueue() {
    static platform::OperationQueue queue(4, "Lumora.FileCellTexts");
    return queue;
}

void MetadataFileTableModel::setTableCellTypes(const std::vector<FileItemTableCellView*>& types) {
    std::vector<Column> columns;
    for (FileItemTableCellView* type : types) {
        Column column;
        column.type = type;
        column.content = dynamic_cast<const FileCellContent*>(type);
        if (column.content) {
            column.thread = column.content->textThread();
            column.maker = column.content->textMaker();
            // Content without a maker counts as having no text, so code that sees a thread other
            // than `none` may call the maker unchecked.
            if (!column.maker)
                column.thread = FileCellContent::TextThread::none;
        }
        columns.push_back(std::move(column));
    }
    // Kept texts are found by column number, which means nothing once the columns change. Answers
    // still on their way cannot land in a new column, because a generation number is not given out
    // twice.
    texts_.clear();
    columns_ = std::move(columns);
    setColumns(FileTableRowView::columns(types));
}

std::vector<FileItemTableCellView*> MetadataFileTableModel::tableCellTypes() const {
    std::vector<FileItemTableCellView*> types;
    for (const Column& column : columns_)
        types.push_back(column.type.data());
    return types;
}

void MetadataFileTableModel::applyFileEdition(const SelectableArrayEdition& edition, QItemSelectionModel* selection) {
    apply(edition, list_.files(), selection);
    // The lookup tables still describe the former rows. They must be stale before
    // dropUnlistedTexts() runs, or it would judge by those rows and erase or keep the wrong texts.
    rowsIndexed_ = false;
    dropUnlistedTexts();
}

MetadataFileTableModel::File MetadataFileTableModel::file(const QModelIndex& index) {
    const QVariant value = index.data(FileItemTableCellView::objectValueRole);
    // The type must match exactly, so whatever else another model holds under this role gives null
    // rather than a converted value.
    return value.metaType() == QMetaType::fromType<File>() ? value.value<File>() : nullptr;
}

QString MetadataFileTableModel::text(const QModelIndex& index) {
    if (!file(index))
        return placeholderText;
    const QVariant shown = index.data(Qt::DisplayRole);
    // A column without text answers with an invalid variant, which turns into the placeholder
    // here.
    return shown.typeId() == QMetaType::QString ? shown.toString() : placeholderText;
}

QVariant MetadataFileTableModel::objectValue(int row, int) const {
    if (row < 0 || row >= rowCount())
        return {};
    return QVariant::fromValue(rows()[static_cast<std::size_t>(row)]);
}

QVariant MetadataFileTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole)
        return FileItemTableModel::data(index, role);
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= static_cast<int>(columns_.size()))
        return {};
    const Column& column = columns_[static_cast<std::size_t>(index.column())];
    if (column.thread == FileCellContent::TextThread::none)
        return {};
    const auto& editor = rows()[static_cast<std::size_t>(index.row())]->editor();
    // This reference survives the requestText() call below, which looks up the same cell again:
    // map entries do not move, and the entry already has its full number of columns.
    CellText& text = cellText(editor.get(), index.column());
    // A pending text is not asked for again, however often the cell is painted meanwhile.
    if (!text.isMade && !text.isPending) {
        if (column.thread == FileCellContent::TextThread::main) {
            text.text = QString::fromStdString(column.maker(*editor));
            text.isMade = true;
        } else {
            requestText(editor, index.column());
        }
    }
    return text.isMade ? text.text : placeholderText;
}

const FileCellContent* MetadataFileTableModel::content(int column) const {
    const Column& shown = columns_[static_cast<std::size_t>(column)];
    // The content is another base of the view object itself, so it must not be used once the
    // guarded pointer has become null with the view.
    return shown.type ? shown.content : nullptr;
}

// Each entry is a list because the tables allow an editor in several rows: if rows 0 and 2 shared
// one, its entry would be {0, 2}, while their two files would have {0} and {2}.
void MetadataFileTableModel::indexRowsIfNeeded() const {
    if (rowsIndexed_)
        return;
    rowsOfEditor_.clear();
    rowsOfFile_.clear();
    for (std::size_t row = 0; row < rows().size(); ++row) {
        const File& shown = rows()[row];
        rowsOfEditor_[shown->editor().get()].push_back(static_cast<int>(row));
        rowsOfFile_[shown.get()].push_back(static_cast<int>(row));
    }
    rowsIndexed_ = true;
}

// The returned reference is good only until the tables are next rebuilt.
const std::vector<int>& MetadataFileTableModel::rowsOfEditor(const void* editor) const {
    indexRowsIfNeeded();
    const auto found = rowsOfEditor_.find(editor);
    return found == rowsOfEditor_.end() ? noRows() : found->second;
}

const std::vector<int>& MetadataFileTableModel::rowsOfFile(const void* file) const {
    indexRowsIfNeeded();
    const auto found = rowsOfFile_.find(file);
    return found == rowsOfFile_.end() ? noRows() : found->second;
}

// Without this the map would keep entries under addresses of editors that may be gone. An answer
// that comes later for a dropped editor finds no entry and is ignored.
void MetadataFileTableModel::dropUnlistedTexts() {
    indexRowsIfNeeded();
    for (auto entry = texts_.begin(); entry != texts_.end();)
        entry = rowsOfEditor_.count(entry->first) ? std::next(entry) : texts_.erase(entry);
}

MetadataFileTableModel::CellText& MetadataFileTableModel::cellText(const TagEditor* editor, int column) const {
    EditorTexts& texts = texts_[editor];
    // A new entry starts empty and gets one blank cell per column, neither made nor pending.
    if (texts.size() != columns_.size())
        texts.resize(columns_.size());
    return texts[static_cast<std::size_t>(column)];
}

void MetadataFileTableModel::requestText(const std::shared_ptr<TagEditor>& editor, int column) const {
    CellText& text = cellText(editor.get(), column);
    text.isPending = true;
    // Numbers start at 1 and run across the whole model, so a blank cell, at 0, matches no answer.
    text.generation = ++lastGeneration_;
    ++textsInFlight_;
    // The maker is copied because the main thread may replace the columns while the operation
    // waits. Holding the editor until the answer is handled also keeps its address, the key of the
    // kept texts, from passing to another editor. The model pointer is only carried along here and
    // used on the main thread.
    textQueue_.addOperation([maker = columns_[static_cast<std::size_t>(column)].maker, editor, column,
                             generation = text.generation, alive = std::weak_ptr<bool>(alive_),
                             model = const_cast<MetadataFileTableModel*>(this)] {
        QString made = placeholderText;
        try {
            made = QString::fromStdString(maker(*editor));
        } catch (const std::exception&) {
            // A value that cannot be read shows as missing.
        }
        platform::MainQueue::async([editor, column, generation, alive, model, made = std::move(made)] {
            if (alive.lock())
                model->textDidArrive(editor.get(), column, generation, made);
        });
    });
}

void MetadataFileTableModel::textDidArrive(const TagEditor* editor, int column, std::uint64_t generation,
                                           QString text) {
    // Counted down before the checks, since a dropped answer has come back too.
    --textsInFlight_;
    const auto found = texts_.find(editor);
    if (found == texts_.end() || static_cast<std::size_t>(column) >= found->second.size())
        return;
    CellText& kept = found->second[static_cast<std::size_t>(column)];
    // If a cell is asked for as 7 and again as 8, answer 7 stops here and leaves the cell pending;
    // answer 8 is stored, whichever comes first.
    if (kept.generation != generation)
        return;
    kept.text = std::move(text);
    kept.isMade = true;
    kept.isPending = false;
    emitCellsChanged(rowsOfEditor(editor), column);
}

void MetadataFileTableModel::reloadCell(const std::shared_ptr<TagEditor>& editor, int column) {
    const Column& shown = columns_[static_cast<std::size_t>(column)];
    switch (shown.thread) {
    // There is no text to remake, but the cell is still redrawn below, as its view may draw from
    // the file itself.
    case FileCellContent::TextThread::none:
        break;
    case FileCellContent::TextThread::main: {
        CellText& text = cellText(editor.get(), column);
        text.text = QString::fromStdString(shown.maker(*editor));
        text.isMade = true;
        break;
    }
    case FileCellContent::TextThread::background: {
        // A cell not shown yet makes its text when it is; the kept text shows until the new one comes.
        const auto found = texts_.find(editor.get());
        if (found != texts_.end() && static_cast<std::size_t>(column) < found->second.size()) {
            const CellText& text = found->second[static_cast<std::size_t>(column)];
            if (text.isMade || text.isPending)
                requestText(editor, column);
        }
        // Nothing has changed yet, so no redraw is announced here; textDidArrive() does that when
        // the new text comes.
        return;
    }
    }
    emitCellsChanged(rowsOfEditor(editor.get()), column);
}

void MetadataFileTableModel::emitCellsChanged(std::vector<int> rows, int column) {
    for (const int row : rows) {
        const QModelIndex cell = index(row, column);
        emit dataChanged(cell, cell);
    }
}

void MetadataFileTableModel::editionManagerDidFlushHistory(const platform::Notification& note) {
    const auto history = EditionManager::history(note);
    if (!history)
        return;
    for (const auto& [editor, names] : history->values) {
        // Editors outside this table are passed over before their columns are looked at.
        if (rowsOfEditor(editor.get()).empty())
            continue;
        for (int column = 0; column < static_cast<int>(columns_.size()); ++column)
            if (const FileCellContent* shown = content(column); shown && shown->reloadsAfterFlush(*history, editor))
                reloadCell(editor, column);
    }
}

void MetadataFileTableModel::editorDidChangeInfo(const platform::Notification& note) {
    // The sender serves only as a lookup key and is not dereferenced; one that no row holds gives
    // no rows and no redraw.
    emitColumnsChanged(rowsOfEditor(note.sender), &FileCellContent::reloadsAfterInfoChange);
}

void MetadataFileTableModel::thumbnailDidChange(const platform::Notification& note) {
    emitColumnsChanged(rowsOfFile(note.sender), &FileCellContent::showsThumbnail);
}

void MetadataFileTableModel::emitColumnsChanged(std::vector<int> rows, bool (FileCellContent::*shows)() const) {
    if (rows.empty())
        return;
    for (int column = 0; column < static_cast<int>(columns_.size()); ++column)
        if (const FileCellContent* shown = content(column); shown && (shown->*shows)())
            emitCellsChanged(rows, column);
}

Qt::ItemFlags MetadataFileTableModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags base = SelectableArrayModel::flags(index);
    return index.isValid() ? base | Qt::ItemIsDragEnabled : base;
}

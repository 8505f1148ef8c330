/*
 * Keeps a file table and the window's MetadataFileList in step. What the user selects goes from
 * the table through tableSelectionDidChange to the list, and what happens to the list comes back
 * through fileListDidChangeFiles, which replays the edition on the model. Two flags stop the echo:
 * followingList_ is up while code writes to the table, followingTable_ while the list takes the
 * table's selection. The table, model and buttons are null until loadBarView has run, and
 * setupView then fills and connects them.
 */
#include "Lumora/EditorWindow/EditorFileListBarController.hpp"

#include "Lumora/EditorWindow/EditorViewController.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/FileBrowser/MetadataFileTableModel.hpp"
#include "Lumora/Kestrel/Views/FilledSubview.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/PasteboardFiles.hpp"
#include "Lumora/Kestrel/Views/RowDragArchive.hpp"
#include "Lumora/SharedViews/FileTableRowView.hpp"

#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

#include <algorithm>

EditorFileListBarController::EditorFileListBarController(EditorViewController& section)
    : EditorFileBarController(section)
    , list_(metadataFileList()) {
    // Without a list from the window the bar holds an empty one of its own, so the model and the
    // selection code can dereference list_ unchecked.
    if (!list_)
        list_ = std::make_shared<MetadataFileList>();
}

EditorFileListBarController::~EditorFileListBarController() = default;

const QString& EditorFileListBarController::rowDragType() {
    // The static is built on the first call and then stays the same, so writeRows and acceptDrop
    // agree on the type for the whole run, while another running copy of the program has a
    // different one.
    static const QString type =
        QStringLiteral("private.fileTableViewRow") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    return type;
}

QWidget* EditorFileListBarController::loadBarView() {
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* tableArea = new QWidget;
    // shared_from_this needs a shared_ptr that already owns the bar, so the view cannot be loaded
    // from the constructor.
    fileTableView_ =
        new FileListTableView(std::static_pointer_cast<EditorFileListBarController>(shared_from_this()), tableArea);
    model_ = new MetadataFileTableModel(*list_, nullptr, fileTableView_);
    if (const auto window = editorWindowController())
        model_->setHost(std::static_pointer_cast<FileListHost>(window));
    fileTableView_->setModel(model_);
    addFilledSubview(*tableArea, fileTableView_);
    addNoFileText(*tableArea);
    layout->addWidget(tableArea, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 2, 6, 2);
    addFileButtons(*buttons);
    columnLayoutButton_ = makeBarButton("list.bullet", "EditorFileListBarColumnLayoutToolTip");
    gridLayoutButton_ = makeBarButton("square.grid.2x2", "EditorFileListBarGridLayoutToolTip");
    sendOnClick(columnLayoutButton_, "toggleFileViewMode:");
    sendOnClick(gridLayoutButton_, "toggleFileViewMode:");
    buttons->addStretch(1);
    buttons->addWidget(columnLayoutButton_);
    buttons->addWidget(gridLayoutButton_);
    layout->addLayout(buttons);

    attachResponder(view);
    return view;
}

void EditorFileListBarController::setupView() {
    FileTableRowView::install(*fileTableView_, tableCellTypes_);
    noteHeightOfAllRowsChanged(*fileTableView_);
    // The initial selection comes from the list, so it must not be written back to it.
    followingList_ = true;
    selectOnlyRows(*fileTableView_, list_->selection());
    followingList_ = false;
    // setModel in loadBarView gave the table this selection model; connecting before that would
    // listen to an object no longer in use. With the table as context, the connection ends when
    // the table does, although the lambda holds a bare this.
    QObject::connect(fileTableView_->selectionModel(), &QItemSelectionModel::selectionChanged, fileTableView_,
                     [this] { tableSelectionDidChange(); });

    contextualMenu_ = editorViewController().makeFileContextualMenu(fileTableView_);
    if (contextualMenu_) {
        fileTableView_->setContextMenuPolicy(Qt::CustomContextMenu);
        // The position arrives in the viewport's coordinates, hence the mapping through viewport()
        // and not through the table.
        QObject::connect(
            fileTableView_, &QWidget::customContextMenuRequested, fileTableView_,
            [this](const QPoint& at) { contextualMenu_->popup(fileTableView_->viewport()->mapToGlobal(at)); });
    }
    QObject::connect(fileTableView_, &QAbstractItemView::doubleClicked, fileTableView_,
                     [this] { sendToWindow("revealSelectedFilesInFinder:"); });
}

// Hands over the whole table selection, not just the rows that changed, so the list needs no
// earlier state to be right.
void EditorFileListBarController::tableSelectionDidChange() {
    if (followingList_)
        return;
    // The table already shows the user's change, with its own current row and scroll position.
    followingTable_ = true;
    list_->setSelection(selectedRows(*fileTableView_));
    followingTable_ = false;
}

void EditorFileListBarController::setTableCellTypes(std::vector<std::unique_ptr<FileItemTableCellView>> types) {
    // The form with four iterators compares the lengths too: three types against five shown
    // columns are different, and nothing is read past the shorter range. When the types are equal,
    // the ones passed in are destroyed with the vector and the shown ones stay.
    const bool same = std::equal(types.begin(), types.end(), tableCellTypes_.begin(), tableCellTypes_.end(),
                                 [](const auto& type, const FileItemTableCellView* shown) {
                                     return type->defaultIdentifier() == shown->defaultIdentifier();
                                 });
    if (same)
        return;
    view();
    // The model and the table work with the old types until the new ones are installed, so they
    // are remembered here and deleted only after the switch.
    const std::vector<FileItemTableCellView*> previous = tableCellTypes_;
    tableCellTypes_.clear();
    for (auto& type : types)
        tableCellTypes_.push_back(type.release());
    // Stays up until the list's selection is back in the table, so no partial selection on the way
    // reaches the list.
    followingList_ = true;
    model_->setTableCellTypes(tableCellTypes_);
    // Clears every old column, not just those that get a new type: going from five columns to
    // three, columns 3 and 4 would otherwise keep a delegate from the old set.
    for (int column = 0; column < static_cast<int>(previous.size()); ++column)
        fileTableView_->setItemDelegateForColumn(column, nullptr);
    FileTableRowView::install(*fileTableView_, tableCellTypes_);
    // The reset cleared the table's selection: the list's again.
    selectOnlyRows(*fileTableView_, list_->selection());
    followingList_ = false;
    for (FileItemTableCellView* type : previous)
        delete type;
    reloadInterfaceState();
}

void EditorFileListBarController::setLayoutButtonsHidden(bool hidden) {
    view();
    columnLayoutButton_->setHidden(hidden);
    gridLayoutButton_->setHidden(hidden);
}

void EditorFileListBarController::fileListDidChangeFiles(const platform::Notification& note) {
    reloadInterfaceState();
    // A note without an edition, or one that comes before the table is loaded, refreshes the bar's
    // state only.
    const auto edition = MetadataFileList::fileEdition(note);
    if (!edition || !model_)
        return;
    followingList_ = true;
    model_->applyFileEdition(*edition, fileTableView_->selectionModel());
    const auto& selection = list_->selection();
    // Makes the lowest selected row current, with NoUpdate so that the selection just applied
    // stays as it is. This is skipped when the change began in the table: if row 2 is selected and
    // the user adds row 8, the current row must stay 8, or the next arrow key would start from 2.
    if (!selection.empty() && !followingTable_)
        fileTableView_->selectionModel()->setCurrentIndex(model_->index(static_cast<int>(*selection.begin()), 0),
                                                          QItemSelectionModel::NoUpdate);
    followingList_ = false;
}

void EditorFileListBarController::focusContent() {
    if (fileTableView_)
        fileTableView_->setFocus();
}

void EditorFileListBarController::scrollToSelection() {
    if (!fileTableView_)
        return;
    const auto rows = selectedRows(*fileTableView_);
    if (!rows.empty())
        centreRow(*fileTableView_, static_cast<int>(*rows.begin()));
}

std::unique_ptr<QMimeData> EditorFileListBarController::writeRows(const platform::IndexSet& rows) const {
    if (rows.empty())
        return nullptr;
    return RowDragArchive::archive(rows, rowDragType());
}

Qt::DropActions EditorFileListBarController::validateDrop(const QMimeData& data, bool fromFileTable,
                                                          FileListTableView::DropOperation operation) const {
    if (fromFileTable)
        return operation == FileListTableView::DropOperation::above ? Qt::MoveAction : Qt::IgnoreAction;
    return outsideDropActions(data);
}

bool EditorFileListBarController::acceptDrop(const QMimeData& data, std::size_t row) {
    return acceptFileDrop(data, row, rowDragType());
}

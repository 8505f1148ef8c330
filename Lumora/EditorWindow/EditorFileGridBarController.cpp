/*
 * Shows the window's files as a grid of thumbnails whose cell size follows the zoom slider and the
 * grid's width. Each slider or resize step computes a size with `itemSize()`, applies it through
 * `setItemSize()` and scrolls back to a remembered top-left item, so the files in sight stay put.
 * Selection runs both ways: a change in the grid is queued and written to the list, and a change
 * in the list is applied to the grid while `followingList_` is set, which stops the echo. Drops go
 * to the base class under this grid's own drag type.
 */
#include "Lumora/EditorWindow/EditorFileGridBarController.hpp"

#include "Lumora/EditorWindow/EditorFileBars.hpp"
#include "Lumora/EditorWindow/EditorViewController.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/FileBrowser/FileCollectionView.hpp"
#include "Lumora/FileBrowser/FileThumbnailTableCellView.hpp"
#include "Lumora/FileBrowser/GridSliderView.hpp"
#include "Lumora/FileBrowser/ImageGridLayout.hpp"
#include "Lumora/FileBrowser/MetadataFileTableModel.hpp"
#include "Lumora/Kestrel/Views/CurrentEvent.hpp"
#include "Lumora/Kestrel/Views/EventWatcher.hpp"
#include "Lumora/Kestrel/Views/FilledSubview.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/RowDragArchive.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Platform/MainQueue.hpp"

#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QUuid>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

EditorFileGridBarController::EditorFileGridBarController(EditorViewController& section)
    : EditorFileBarController(section)
    , list_(metadataFileList()) {
    // The model and the selection code dereference `list_` without a check, so an empty list
    // stands in when the window is already gone. Holding it here also keeps the list alive for the
    // model, whatever happens to the window.
    if (!list_)
        list_ = std::make_shared<MetadataFileList>();
}

EditorFileGridBarController::~EditorFileGridBarController() = default;

void EditorFileGridBarController::registerAsGridBar() {
    // Until this has run, `EditorFileBars::make()` answers the grid mode with a list bar; running
    // it again just replaces the entry.
    EditorFileBars::registerFactory(FileViewModeUserChoice::grid, [](EditorViewController& section) {
        return EditorBarController::make<EditorFileGridBarController>(section);
    });
}

const QString& EditorFileGridBarController::dragType() {
    // The random part is drawn once per run, so writing and accepting agree on the type, while
    // rows dragged from another running instance do not match and are not read as rows of this
    // list.
    static const QString type =
        QStringLiteral("private.editorFileGridTableViewRow") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    return type;
}

QSizeF EditorFileGridBarController::itemSize(double z, double width, SizeMode mode, double spacing) {
    // Zoom runs from seven columns at 0 or below to one at 1 or above: 0.5 gives (1 - 0.5) * 6 + 1
    // = 4, and 0.75 gives 2.5. Only sliding keeps the fraction, so items grow smoothly under the
    // slider; the other modes round 2.5 down to 2.
    double columns = z < 1 ? (1 - std::max(z, 0.0)) * 6 + 1 : 1;
    if (mode != SizeMode::sliding)
        columns = std::floor(columns);
    const double available = width - spacing * (columns - 1);
    // Zoom 0.5, width 430 and spacing 10 leave 400 for four items. Settled items are 400 / 4 - 0.1
    // = 99.9 wide, so the row takes 429.6 and rounding cannot push the fourth item out. During a
    // live resize they are 400 / 4.5, about 88.9, which leaves slack of half an item.
    const double itemWidth = mode == SizeMode::liveResizing ? available / (columns + 0.5) : available / columns - 0.1;
    // Three quarters of the width, plus a fixed 14 that does not scale with the zoom: 99.9 wide
    // gives 88.925 high.
    return {itemWidth, 0.75 * itemWidth + 14};
}

QWidget* EditorFileGridBarController::loadBarView() {
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* gridArea = new QWidget;
    fileCollectionView_ = new FileCollectionView(QSize(200, 164), nullptr, gridArea);
    column_ = std::make_unique<FileThumbnailTableCellView>();
    model_ = new MetadataFileTableModel(*list_, nullptr, fileCollectionView_);
    model_->setTableCellTypes({column_.get()});
    fileCollectionView_->setModel(model_);
    addFilledSubview(*gridArea, fileCollectionView_);
    addNoFileText(*gridArea);
    layout->addWidget(gridArea, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 2, 6, 2);
    addFileButtons(*buttons);
    sliderView_ = new GridSliderView;
    buttons->addStretch(1);
    buttons->addWidget(sliderView_);
    layout->addLayout(buttons);

    attachResponder(view);
    return view;
}

void EditorFileGridBarController::setupView() {
    FileCollectionView& grid = *fileCollectionView_;
    grid.keyHandler = [this](const QKeyEvent& event) { return keyDown(event); };
    grid.shiftClickHandler = [this](int row) {
        // The grid's own shift-click selection is replaced: the handler computes the complete new
        // selection and sets it, then reports the click as handled.
        selectOnlyRows(*fileCollectionView_, shouldSelectItems({static_cast<std::size_t>(row)}));
        return true;
    };
    grid.dragWriter = [this] { return writeSelectedItems(); };
    grid.dropValidator = [this](const QMimeData& data, bool fromGrid) { return validateDrop(data, fromGrid); };
    grid.dropAcceptor = [this](const QMimeData& data, std::size_t row) { return acceptDrop(data, row); };
    if (QMenu* menu = editorViewController().makeFileContextualMenu(&grid)) {
        grid.setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(&grid, &QWidget::customContextMenuRequested, &grid,
                         [&grid, menu](const QPoint& at) { menu->popup(grid.viewport()->mapToGlobal(at)); });
    }

    // The factor must be read before the first `setItemSize()`, which computes from it.
    collectionZoomFactor_ = storedZoom();
    sliderView_->setValue(collectionZoomFactor_);
    sliderView_->clickAction = [this](GridSliderView& slider) { sliderZoomClick(slider); };
    sliderView_->slideStartAction = [this](GridSliderView& slider) { sliderZoomSlideStart(slider); };
    sliderView_->slideContinueAction = [this](GridSliderView& slider) { sliderZoomSlideContinue(slider); };
    sliderView_->slideStopAction = [this](GridSliderView& slider) { sliderZoomSlideStop(slider); };
    // Does nothing while the grid has no usable width; the resize watcher below then supplies the
    // first real size.
    setItemSize(SizeMode::settled);
    grid.verticalScrollBar()->setValue(0);

    // Copies the list's selection into the new grid. The flag marks the change as coming from the
    // list, so that it is not sent back there.
    followingList_ = true;
    selectOnlyRows(grid, list_->selection());
    followingList_ = false;
    QObject::connect(grid.selectionModel(), &QItemSelectionModel::selectionChanged, &grid,
                     [this] { gridSelectionDidChange(); });
    // The width is known once the grid is laid out, and follows each resize of the grid (not of its viewport,
    // which the scroll bar narrows and widens).
    new EventWatcher(&grid, QEvent::Resize, [this] { updateItemSize(); });
}

double EditorFileGridBarController::storedZoom() const {
    const auto window = editorWindowController();
    // The window's effective section decides the key, so each section with a key keeps its own
    // zoom; with the window gone, the owning section's kind is used. A section without a key
    // starts at `unstoredZoom`, and `storeZoom()` writes nothing for it.
    const auto* key =
        UserDefaultsKeys::fileCollectionZoom(window ? window->effectiveSection() : editorViewController().section());
    return key ? key->read(userDefaults()) : unstoredZoom;
}

void EditorFileGridBarController::storeZoom(double zoom) const {
    const auto window = editorWindowController();
    if (const auto* key = UserDefaultsKeys::fileCollectionZoom(window ? window->effectiveSection()
                                                                      : editorViewController().section()))
        key->write(zoom, userDefaults());
}

void EditorFileGridBarController::setItemSize(SizeMode mode) {
    if (!fileCollectionView_)
        return;
    const double width = fileCollectionView_->layoutWidth();
    const QSizeF size = itemSize(collectionZoomFactor_, width, mode, itemSpacing);
    // An unchanged size skips the relayout. A width of 0 gives an item of -0.1 or less, which must
    // not become a cell size.
    if (size == itemSize_ || size.width() <= 0)
        return;
    itemSize_ = size;
    // The view lays out whole cells and wraps a row whose cells reach its last pixel column.
    const int columns = std::max(1, static_cast<int>(std::floor((width + itemSpacing) / (size.width() + itemSpacing))));
    // With width 430, spacing 10 and items of 99.9, `columns` is floor(440 / 109.9) = 4. The
    // wanted cell is 109 wide, but four of those need 436 and would wrap, so the second bound, 429
    // / 4 = 107, wins and the row takes 428.
    const int cellWidth =
        std::min(static_cast<int>(size.width() + itemSpacing), std::max(1, static_cast<int>((width - 1) / columns)));
    const QSize cell(cellWidth, static_cast<int>(size.height() + itemSpacing));
    fileCollectionView_->setGridSize(cell);
    fileCollectionView_->setIconSize(QSize(static_cast<int>(size.width()), static_cast<int>(size.height())));
}

void EditorFileGridBarController::updateItemSize() {
    if (isLiveResizing_) {
        // Both live steps rely on the item that `startLiveResize()` remembered; outside a live
        // resize the scroll position is left alone.
        setItemSize(SizeMode::liveResizing);
        restoreTopLeftItem();
    } else {
        setItemSize(SizeMode::settled);
    }
}

void EditorFileGridBarController::relayout() {
    if (!fileCollectionView_)
        return;
    const int scrolled = fileCollectionView_->verticalScrollBar()->value();
    setItemSize(SizeMode::settled);
    // Called explicitly because `setItemSize()` returns early when the size has not changed. The
    // scroll value is put back afterwards, since a new layout can move it.
    fileCollectionView_->doItemsLayout();
    fileCollectionView_->verticalScrollBar()->setValue(scrolled);
}

std::optional<int> EditorFileGridBarController::topLeftVisibleItem() const {
    if (!fileCollectionView_ || !model_)
        return std::nullopt;
    return ImageGridLayout::topLeftVisibleItem(*fileCollectionView_);
}

void EditorFileGridBarController::keepTopLeftItem() {
    // A pending layout is finished first, so the item is picked from current positions. If no item
    // is visible, the one remembered before stays.
    if (fileCollectionView_)
        fileCollectionView_->doItemsLayout();
    if (const auto item = topLeftVisibleItem())
        saveTopLeftIndexPath_ = item;
}

void EditorFileGridBarController::restoreTopLeftItem() {
    if (fileCollectionView_ && model_)
        ImageGridLayout::scrollToTop(*fileCollectionView_, saveTopLeftIndexPath_);
}

void EditorFileGridBarController::sliderZoomClick(GridSliderView& slider) {
    collectionZoomFactor_ = slider.value();
    storeZoom(collectionZoomFactor_);
    // The anchor has to be taken before the new size moves the items. A click is complete in
    // itself, so the anchor is dropped at the end.
    keepTopLeftItem();
    setItemSize(SizeMode::settled);
    restoreTopLeftItem();
    saveTopLeftIndexPath_.reset();
}

void EditorFileGridBarController::sliderZoomSlideStart(GridSliderView& slider) {
    collectionZoomFactor_ = slider.value();
    storeZoom(collectionZoomFactor_);
    // Remembers the anchor for the whole slide. `sliderZoomSlideContinue()` reuses it without
    // picking a new one, so the view does not drift step by step.
    keepTopLeftItem();
    setItemSize(SizeMode::sliding);
    restoreTopLeftItem();
}

void EditorFileGridBarController::sliderZoomSlideContinue(GridSliderView& slider) {
    collectionZoomFactor_ = slider.value();
    storeZoom(collectionZoomFactor_);
    setItemSize(SizeMode::sliding);
    restoreTopLeftItem();
}

void EditorFileGridBarController::sliderZoomSlideStop(GridSliderView& slider) {
    collectionZoomFactor_ = slider.value();
    storeZoom(collectionZoomFactor_);
    // Snaps from a fractional column count to whole columns, 2.5 to 2 for example, and then
    // returns to the anchor from the slide's start.
    relayout();
    restoreTopLeftItem();
    saveTopLeftIndexPath_.reset();
}

void EditorFileGridBarController::startLiveResize() {
    isLiveResizing_ = true;
    keepTopLeftItem();
}

void EditorFileGridBarController::endLiveResize() {
    // Cleared first, so that a resize event arriving during the relayout already gets the settled
    // size.
    isLiveResizing_ = false;
    relayout();
    restoreTopLeftItem();
    saveTopLeftIndexPath_.reset();
}

platform::IndexSet EditorFileGridBarController::shouldSelectItems(const platform::IndexSet& proposed) const {
    const platform::IndexSet selected = fileCollectionView_ ? selectedRows(*fileCollectionView_) : platform::IndexSet();
    // The Shift state is read at the time of the call, so this belongs inside the handling of the
    // click itself.
    return ImageGridLayout::shouldSelectItems(proposed, selected,
                                              CurrentEvent::modifierFlags().testFlag(Qt::ShiftModifier));
}

std::unique_ptr<QMimeData> EditorFileGridBarController::writeSelectedItems() const {
    if (!fileCollectionView_)
        return nullptr;
    const auto rows = selectedRows(*fileCollectionView_);
    // An empty selection gives null, not an archive without rows.
    return rows.empty() ? nullptr : RowDragArchive::archive(rows, dragType());
}

Qt::DropActions EditorFileGridBarController::validateDrop(const QMimeData& data, bool fromGrid) const {
    // A drag from the grid is offered a move without a look at its data; `acceptFileDrop()` checks
    // the rows and the place when it lands.
    return fromGrid ? Qt::MoveAction : outsideDropActions(data);
}

bool EditorFileGridBarController::acceptDrop(const QMimeData& data, std::size_t index) {
    return acceptFileDrop(data, index, dragType());
}

void EditorFileGridBarController::gridSelectionDidChange() {
    // Tested here and not in the queued block, because the flag is cleared again by the time the
    // block runs.
    if (followingList_)
        return;
    // The block reads the selection when it runs, not when it was queued. If two quick changes
    // queue two blocks, the first writes the final selection and the second finds it equal and
    // does nothing.
    platform::MainQueue::async([weak = weak_from_this()] {
        const auto bar = std::static_pointer_cast<EditorFileGridBarController>(weak.lock());
        if (!bar || !bar->fileCollectionView_)
            return;
        const auto selection = selectedRows(*bar->fileCollectionView_);
        if (selection != bar->list_->selection())
            bar->list_->setSelection(selection);
    });
}

void EditorFileGridBarController::fileListDidChangeFiles(const platform::Notification& note) {
    // Runs for every note, even one without an edition, so the text and the buttons stay current
    // when the grid has nothing to apply.
    reloadInterfaceState();
    const auto edition = MetadataFileList::fileEdition(note);
    if (!edition || !model_)
        return;
    // Taken before the edition is applied, which can change the grid's selection;
    // `revealSelectionChange()` needs the earlier rows for its comparison.
    const platform::IndexSet shown = selectedRows(*fileCollectionView_);
    followingList_ = true;
    model_->applyFileEdition(*edition, fileCollectionView_->selectionModel());
    followingList_ = false;
    revealSelectionChange(shown);
}

void EditorFileGridBarController::revealSelectionChange(const platform::IndexSet& shown) {
    const platform::IndexSet& selection = list_->selection();
    // Equal sets mean the grid already showed this selection, as after a click in it, and
    // scrolling then would only move the view under the user.
    if (selection.empty() || selection == shown || !fileCollectionView_)
        return;
    // Looks for the first newly selected row: from {2} to {2, 5} it reveals 5. When rows were only
    // removed, {2, 5} to {2}, nothing is new and the first selected row, 2, is used.
    const auto added =
        std::find_if(selection.begin(), selection.end(), [&](std::size_t row) { return !shown.contains(row); });
    const QModelIndex index =
        model_->index(static_cast<int>(added != selection.end() ? *added : *selection.begin()), 0);
    // `NoUpdate` moves the current item, from which keyboard navigation goes on, without touching
    // the selection just taken from the list.
    fileCollectionView_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    fileCollectionView_->scrollTo(index);
}

void EditorFileGridBarController::focusContent() {
    if (fileCollectionView_) {
        fileCollectionView_->setFocus();
        // Catches a width that changed in the meantime; if the size is the same, `setItemSize()`
        // returns early.
        updateItemSize();
    }
}

void EditorFileGridBarController::scrollToSelection() {
    if (!fileCollectionView_)
        return;
    const auto rows = selectedRows(*fileCollectionView_);
    // With several rows selected, the first one is centred; an empty selection leaves the scroll
    // position as it is.
    if (!rows.empty())
        fileCollectionView_->scrollTo(model_->index(static_cast<int>(*rows.begin()), 0),
                                      QAbstractItemView::PositionAtCenter);
}

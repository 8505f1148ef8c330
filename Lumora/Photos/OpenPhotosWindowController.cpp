/*
 * Lets the user pick items from the photo library and resolves them to files. Selecting an album
 * fetches its assets into fetchedPhotos_, the grid model reads them row by row through
 * shownAsset(), and choose() sends the selected ones to a background queue whose result lands in
 * sources_ before the sheet closes. makeWindow() has to come before windowDidLoad(), which obtains
 * the library and shows the first album. Controller state is touched on the main thread, and work
 * that crosses threads carries a weak pointer back. reloadComponents() derives the controls' state
 * from the members, so it is called after they change.
 */
#include "Lumora/Photos/OpenPhotosWindowController.hpp"

#include "Corvane/Kit/Sources/Helpers/PhotoAsset+Core.hpp"
#include "Lumora/FileBrowser/GridSliderView.hpp"
#include "Lumora/FileBrowser/ImageGridLayout.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/Editing.hpp"
#include "Lumora/Kestrel/Views/EventWatcher.hpp"
#include "Lumora/Kestrel/Views/GuardedItemSelectionModel.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/RowsReloadingModel.hpp"
#include "Lumora/Kestrel/Views/SpinningIndicator.hpp"
#include "Lumora/Photos/OpenPhotosGridModel.hpp"
#include "Lumora/Photos/PhotoCollectionView.hpp"
#include "Lumora/Photos/PhotoCollectionViewItem.hpp"
#include "Lumora/Photos/PhotoImageManager.hpp"
#include "Lumora/Photos/PhotosAlbumTableCellView.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Platform/MainQueue.hpp"
#include "Platform/OperationQueue.hpp"
#include "Platform/PhotoLibraryChangeObserver.hpp"

#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <string>

namespace {

using platform::PhotoAssetCollectionSubtype;
using platform::PhotoAssetCollectionType;
using Assets = std::vector<std::shared_ptr<const platform::PhotoAsset>>;

// A resize counts as finished once this long has passed without another resize event.
constexpr auto liveResizeEnd = std::chrono::milliseconds(250);
// Five steps lead from the smallest zoom, 0, to the largest, 1.
constexpr double zoomStep = 0.2;

/// Where chosen items are resolved to files: off the main thread, for every browser of the run.
platform::OperationQueue& resolvingQueue() {
    // Made on first use and kept until the program exits, so a request can finish after the
    // browser that queued it is gone.
    static platform::OperationQueue queue(2, "OpenPhotosWindowController.resolving");
    return queue;
}

} // namespace

/// The album list's rows: one per loaded album, whose cell shows its icon and title.
class RowsAlbumModel : public RowsReloadingModel<QAbstractTableModel> {
public:
    // Keeps a reference, not a copy: the vector must outlive the model, and reload() has to be
    // called with the new size whenever its content is replaced.
    RowsAlbumModel(const std::vector<platform::PhotoAssetCollection>& collections, QObject* parent)
        : RowsReloadingModel<QAbstractTableModel>(parent)
        , collections_(collections) {}

    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex& index, int role) const override {
        // The row is checked against the vector itself, since between replacing the albums and
        // reloading the model the view may still know more rows than there are albums.
        if (role != FileItemTableCellView::objectValueRole || !index.isValid() ||
            static_cast<std::size_t>(index.row()) >= collections_.size())
            return {};
        return PhotosAlbumTableCellView::collectionValue(collections_[static_cast<std::size_t>(index.row())]);
    }

private:
    const std::vector<platform::PhotoAssetCollection>& collections_;
};

/// Takes the library's changes on its thread to the browser on the main thread.
class OpenPhotosWindowController::LibraryObserver : public platform::PhotoLibraryChangeObserver {
public:
    // Holding the browser weakly means that a registered observer does not keep a closed browser
    // alive.
    explicit LibraryObserver(std::weak_ptr<OpenPhotosWindowController> browser)
        : browser_(std::move(browser)) {}

    void photoLibraryDidChange(const platform::PhotoChange& change) override {
        // The change is copied into the task, which runs after this call has returned. The lock is
        // taken on the main thread and keeps the browser alive while it handles the change.
        platform::MainQueue::async([browser = browser_, change] {
            if (const auto controller = browser.lock())
                controller->photoLibraryDidChange(change);
        });
    }

private:
    const std::weak_ptr<OpenPhotosWindowController> browser_;
};

OpenPhotosWindowController::OpenPhotosWindowController() {
    // Single shot, so that each start() during a resize begins the countdown anew and the timeout
    // comes once, at the end.
    liveResizeTimer_.setSingleShot(true);
    liveResizeTimer_.setInterval(liveResizeEnd);
}

OpenPhotosWindowController::~OpenPhotosWindowController() {
    // Both are empty when the window was never loaded, and then there is nothing to unregister.
    if (library_ && observer_)
        library_->unregisterChangeObserver(observer_.get());
    // The kept pictures are named by the items' identifiers, which the next library may give to other files.
    PhotoCollectionViewItem::imageManager()->stopCachingImagesForAllAssets();
}

void OpenPhotosWindowController::registerAsOpenPhotosSheet() {
    registerFactory([] { return std::make_shared<OpenPhotosWindowController>(); });
}

std::shared_ptr<OpenPhotosWindowController> OpenPhotosWindowController::self() {
    // Works only while a shared_ptr owns the controller, so neither the constructor nor the
    // destructor may call it. That is why the closures and the observer are set up in makeWindow()
    // and later.
    return std::static_pointer_cast<OpenPhotosWindowController>(shared_from_this());
}

// MARK: - Window

QWidget* OpenPhotosWindowController::makeWindow() {
    // The window's closures hold the controller weakly; a strong pointer in them would let the
    // window and its controller keep each other alive.
    const std::weak_ptr<OpenPhotosWindowController> weak = self();
    outlets_ = OpenPhotosWindow::make([weak] {
        if (const auto browser = weak.lock())
            browser->send("cancel:", nullptr);
    });
    // The model refers to the member itself, which is still empty here. reloadCollectionList()
    // fills it and reloads the model.
    albumModel_ = new RowsAlbumModel(loadedCollections_, outlets_.albumsTableView);
    outlets_.albumsTableView->setModel(albumModel_);
    // The model asks for the asset each time it needs one, so replacing fetchedPhotos_ changes
    // what the rows show without copying anything into the model.
    gridModel_ = new OpenPhotosGridModel([this](int row) { return shownAsset(row); }, outlets_.collectionView);
    outlets_.collectionView->setModel(gridModel_);
    // Setting a model gives a Qt view a fresh selection model, so this one has to be installed
    // after setModel(), and connectActions() must come later still to listen to the right one.
    auto* gridSelection = new GuardedItemSelectionModel(gridModel_, outlets_.collectionView);
    gridSelection->selectionShouldChange = [weak] {
        const auto browser = weak.lock();
        // The selection is frozen while chosen items are being resolved, so it keeps matching what
        // was asked for.
        return browser && browser->waitingImportCount_ < 1;
    };
    outlets_.collectionView->setSelectionModel(gridSelection);

    responder_ = std::make_shared<Responder>();
    responder_->addValidator([weak](ValidatedItem& item) -> std::optional<bool> {
        const auto browser = weak.lock();
        return browser && browser->validateUserInterfaceItem(item);
    });
    const auto add = [this, weak](const Selector& selector, void (OpenPhotosWindowController::*action)(QObject*)) {
        // Each action locks the browser for the length of the call, so it cannot go away in the
        // middle of an action that closes the sheet.
        responder_->addAction(selector, [weak, action](QObject* sender) {
            if (const auto browser = weak.lock())
                ((*browser).*action)(sender);
        });
    };
    add("cancel:", &OpenPhotosWindowController::cancel);
    add("choose:", &OpenPhotosWindowController::choose);
    ActionRegistry::shared().attach(outlets_.window, responder_);
    connectActions();
    return outlets_.window;
}

void OpenPhotosWindowController::connectActions() {
    // Cancel and Choose are sent as selectors through the responder, while the zoom buttons below
    // call their methods directly because no zoom selector is registered. The widget given as
    // context ends each connection when it is deleted.
    QObject::connect(outlets_.cancelButton, &QPushButton::clicked, outlets_.cancelButton,
                     [this] { send("cancel:", outlets_.cancelButton); });
    QObject::connect(outlets_.chooseButton, &QPushButton::clicked, outlets_.chooseButton,
                     [this] { send("choose:", outlets_.chooseButton); });
    QObject::connect(outlets_.zoomInButton, &QToolButton::clicked, outlets_.zoomInButton,
                     [this] { zoomIn(outlets_.zoomInButton); });
    QObject::connect(outlets_.zoomOutButton, &QToolButton::clicked, outlets_.zoomOutButton,
                     [this] { zoomOut(outlets_.zoomOutButton); });
    // Picking another album fetches again. reloadCollectionList() blocks this signal while it
    // changes the selection itself.
    QObject::connect(outlets_.albumsTableView->selectionModel(), &QItemSelectionModel::selectionChanged,
                     outlets_.albumsTableView, [this] { reloadCollectionData(); });
    QObject::connect(outlets_.collectionView->selectionModel(), &QItemSelectionModel::selectionChanged,
                     outlets_.collectionView, [this] { reloadComponents(); });
    // The grid follows the window's size; watched before it lays itself out again, so that the item at the top
    // left is still the one the user saw.
    new EventWatcher(outlets_.collectionView, QEvent::Resize, [this] {
        // Only the first event of a series saves the top left item; later ones just restart the
        // timer. Events at 0, 100 and 200 ms end the resize at about 450 ms.
        if (!isLiveResizing_)
            windowWillStartLiveResize();
        liveResizeTimer_.start();
    });
    QObject::connect(&liveResizeTimer_, &QTimer::timeout, outlets_.window, [this] { windowDidEndLiveResize(); });
    new EventWatcher(outlets_.window, QEvent::WindowStateChange, [this] {
        // Qt sends this event once the state has already changed, so both halves of the transition
        // run here, one straight after the other.
        const bool fullScreen = outlets_.window->isFullScreen();
        if (fullScreen) {
            windowWillEnterFullScreen();
            windowDidEnterFullScreen();
        } else {
            windowWillExitFullScreen();
            windowDidExitFullScreen();
        }
    });
}

void OpenPhotosWindowController::send(const Selector& selector, QObject* sender) {
    ActionRegistry::shared().send(selector, responder_, sender);
}

void OpenPhotosWindowController::windowDidLoad() {
    // The grid's width is known from here on, so that the first item size is made for it.
    outlets_.window->layout()->activate();
    // The controls and the zoom factor come first, since the item size and the first reload below
    // depend on them.
    setupComponents();
    setupTouchBar();
    library_ = platform::PhotoLibrary::shared();
    // Kept in a member so that the destructor can hand the same observer back to the library.
    observer_ = std::make_shared<LibraryObserver>(self());
    library_->registerChangeObserver(observer_);
    updateItemSize();
    // Fetches the albums at once, so library_ must be set by now.
    showCollection();
}

void OpenPhotosWindowController::setupComponents() {
    const double storedZoom = UserDefaultsKeys::photoCollectionZoom().read();
    // While this is false, shownAsset() gives nothing and the grid is told of zero rows.
    // showCollection() turns it on.
    enableCollection_ = false;
    outlets_.emptyLibraryLabel->show();
    outlets_.containerView->hide();
    collectionZoomFactor_ = storedZoom;
    outlets_.progressIndicator->hide();

    const std::weak_ptr<OpenPhotosWindowController> weak = self();
    // Wraps an action as a slider callback that passes the slider as the sender, which
    // isZoomSlider() checks for.
    const auto phase = [weak](void (OpenPhotosWindowController::*action)(QObject*)) {
        return [weak, action](GridSliderView& slider) {
            if (const auto browser = weak.lock())
                ((*browser).*action)(&slider);
        };
    };
    outlets_.zoomSlider->clickAction = phase(&OpenPhotosWindowController::zoomClick);
    outlets_.zoomSlider->slideStartAction = phase(&OpenPhotosWindowController::zoomSlideStart);
    outlets_.zoomSlider->slideContinueAction = phase(&OpenPhotosWindowController::zoomSlideContinue);
    outlets_.zoomSlider->slideStopAction = phase(&OpenPhotosWindowController::zoomSlideStop);

    PhotoCollectionView& grid = *outlets_.collectionView;
    grid.setMinimumLineSpacing(OpenPhotosWindow::itemSpacing);
    grid.setMinimumInteritemSpacing(OpenPhotosWindow::itemSpacing);
    grid.shouldSelectItems = [weak](const std::vector<int>& proposed, Qt::KeyboardModifiers modifiers) {
        const auto browser = weak.lock();
        if (!browser)
            return proposed;
        // Negative rows are dropped before the conversion, since as unsigned numbers they would
        // become huge positions.
        platform::IndexSet rows;
        for (const int row : proposed)
            if (row >= 0)
                rows.insert(static_cast<std::size_t>(row));
        const auto chosen = browser->shouldSelectItems(rows, modifiers.testFlag(Qt::ShiftModifier));
        return std::vector<int>(chosen.begin(), chosen.end());
    };
    // A double click calls choose() directly and skips validation, which is why choose() checks
    // for an empty selection itself.
    outlets_.collectionItem->doubleAction = [weak](const QModelIndex&) {
        if (const auto browser = weak.lock())
            browser->choose(nullptr);
    };
    // Scrolling changes which rows are near the visible ones, so the prefetched set is worked out
    // again.
    QObject::connect(grid.verticalScrollBar(), &QScrollBar::valueChanged, &grid, [this] { updatePrefetching(); });
    applyItemSize(itemSize(ItemSizeMode::regular));
    grid.verticalScrollBar()->setValue(0);
}

void OpenPhotosWindowController::setupTouchBar() {
    // The buttons point to the responder weakly, so the touch bar does not keep it alive.
    const std::weak_ptr<Responder> target = responder_;
    const auto button = [target](const char* titleKey, const Selector& action, const char* bezel) {
        TouchBarButtonSettings settings;
        settings.title = TL(titleKey);
        settings.action = action;
        settings.target = target;
        settings.bezelColor = bezel;
        settings.width = 160;
        return settings;
    };
    const std::weak_ptr<OpenPhotosWindowController> weak = self();
    dynamicTouchBar_.addItemSet([] { return true; });
    dynamicTouchBar_.addItem(DynamicTouchBar::flexibleSpaceIdentifier);
    dynamicTouchBar_.addButton(button("OpenPhotosWindowCancelTouchButton", "cancel:", ""),
                               [weak](DynamicTouchBarItem& item) { item.setEnabled(!weak.expired()); });
    dynamicTouchBar_.addButton(button("OpenPhotosWindowOpenTouchButton", "choose:", "accent"),
                               [weak](DynamicTouchBarItem& item) {
                                   // The state follows the selection: a change of it runs
                                   // reloadComponents(), which reloads the displayed items.
                                   const auto browser = weak.lock();
                                   item.setEnabled(browser && browser->outlets_.collectionView &&
                                                   !selectedRows(*browser->outlets_.collectionView).empty());
                               });
    dynamicTouchBar_.addItem(DynamicTouchBar::flexibleSpaceIdentifier);
}

void OpenPhotosWindowController::showCollection() {
    outlets_.containerView->show();
    // Must be set before the albums are loaded, because reloadCollectionData() gives the grid no
    // rows while it is false.
    enableCollection_ = true;
    reloadCollectionList();
    // The container has just been shown, so its width may differ from the one measured earlier.
    // The size is computed again and the items are laid out at once.
    applyItemSize(itemSize(ItemSizeMode::regular));
    outlets_.collectionView->doItemsLayout();
    reloadComponents();
}

// MARK: - State

bool OpenPhotosWindowController::validateUserInterfaceItem(ValidatedItem& item) const {
    if (item.action == "cancel:")
        return true;
    // The same condition the Choose button uses for its selection, so the action and the button
    // agree.
    if (item.action == "choose:")
        return outlets_.collectionView && !selectedRows(*outlets_.collectionView).empty();
    return false;
}

void OpenPhotosWindowController::reloadComponents() {
    // The widgets exist only once the window is loaded.
    if (!windowIfLoaded())
        return;
    dynamicTouchBar_.reloadDisplayedItems();
    // Counts the items still being resolved, so overlapping requests stay busy until the last one
    // is back.
    const bool busy = waitingImportCount_ >= 1;
    if (busy) {
        outlets_.progressIndicator->show();
        outlets_.progressIndicator->startAnimation();
    } else {
        outlets_.progressIndicator->stopAnimation();
        outlets_.progressIndicator->hide();
    }
    const bool hasSelection = !selectedRows(*outlets_.collectionView).empty();
    outlets_.cancelButton->setEnabled(!busy);
    outlets_.chooseButton->setEnabled(!busy && hasSelection);
    // The indicator takes the place of the two buttons while items are being resolved.
    outlets_.cancelButton->setHidden(busy);
    outlets_.chooseButton->setHidden(busy);
    outlets_.zoomSlider->setValue(collectionZoomFactor_);
    // Shown only when the grid is on and has nothing to show: with the grid off it is hidden, and
    // with no fetch or a count of 0 it appears.
    outlets_.emptyLibraryLabel->setHidden(!enableCollection_ || (fetchedPhotos_ && fetchedPhotos_->count() > 0));
    outlets_.albumsPlaceholderView->setHidden(!loadedCollections_.empty());
}

// MARK: - Albums and items

std::optional<std::size_t> OpenPhotosWindowController::selectedAlbumRow() const {
    const auto rows = selectedRows(*outlets_.albumsTableView);
    // The selection is checked against the loaded albums, so a row left over from a longer list
    // counts as no album.
    if (rows.empty() || *rows.begin() >= loadedCollections_.size())
        return std::nullopt;
    return *rows.begin();
}

void OpenPhotosWindowController::reloadCollectionList() {
    std::vector<platform::PhotoAssetCollection> collections;
    // The order here is the order of the rows: the three smart albums first, then the other
    // albums. A kind that yields nothing takes up no row.
    for (const auto& [type, subtype] :
         {std::pair(PhotoAssetCollectionType::smartAlbum, PhotoAssetCollectionSubtype::smartAlbumUserLibrary),
          std::pair(PhotoAssetCollectionType::smartAlbum, PhotoAssetCollectionSubtype::smartAlbumFavorites),
          std::pair(PhotoAssetCollectionType::smartAlbum, PhotoAssetCollectionSubtype::smartAlbumRAW),
          std::pair(PhotoAssetCollectionType::album, PhotoAssetCollectionSubtype::any)}) {
        auto found = library_->fetchAssetCollections(type, subtype);
        collections.insert(collections.end(), found.begin(), found.end());
    }
    // Moved into the same member, so the album model's reference stays valid.
    loadedCollections_ = std::move(collections);
    {
        // Clearing and selecting would each signal a change and fetch the assets again. With the
        // signals blocked, one fetch at the end does for both. The first album is selected
        // whatever was selected before.
        const QSignalBlocker quiet(outlets_.albumsTableView->selectionModel());
        albumModel_->reload(loadedCollections_.size());
        outlets_.albumsTableView->clearSelection();
        if (!loadedCollections_.empty())
            selectOnlyRows(*outlets_.albumsTableView, {0});
    }
    // The blocked signals would also have told the table to repaint its selection, so it is asked
    // to here.
    outlets_.albumsTableView->viewport()->update();
    reloadCollectionData();
}

void OpenPhotosWindowController::reloadCollectionData() {
    platform::PhotoFetchOptions options;
    options.mediaType = mediaType();
    options.includeHiddenAssets = false;
    options.sortsByCreationDateDescending = true;
    const auto row = selectedAlbumRow();
    // Without a selected album the fetch covers the whole library. The result is stored before the
    // model reloads, because the model reads its rows from it.
    fetchedPhotos_ = row ? library_->fetchAssets(loadedCollections_[*row], options) : library_->fetchAssets(options);
    // The fetch is kept even while the grid is off, so it can be filled later without fetching
    // again.
    gridModel_->reloadData(enableCollection_ ? fetchedPhotos_->count() : 0);
    updatePrefetching();
    reloadComponents();
}

std::shared_ptr<const platform::PhotoAsset> OpenPhotosWindowController::shownAsset(int row) const {
    // Only negative rows are stopped here, along with a grid that is off or not fetched yet. Other
    // rows go on to the fetch result, including those past the end that updatePrefetching() can
    // ask for.
    if (!enableCollection_ || !fetchedPhotos_ || row < 0)
        return nullptr;
    return fetchedPhotos_->object(static_cast<std::size_t>(row));
}

void OpenPhotosWindowController::updatePrefetching() {
    PhotoCollectionView& grid = *outlets_.collectionView;
    std::optional<int> first;
    std::optional<int> last;
    for (const auto& [index, area] : grid.visibleItems()) {
        // The first item sets both ends and the others widen them, so the order in which the
        // visible items come does not matter.
        first = std::min(first.value_or(index.row()), index.row());
        last = std::max(last.value_or(index.row()), index.row());
    }
    // The items of a screen above and below the shown ones.
    std::map<std::string, std::shared_ptr<const platform::PhotoAsset>> wanted;
    if (first && last) {
        // With rows 20 to 39 shown, a page is 20 rows, and the loop wants rows 0 to 19 and 40 to
        // 59. The shown rows are skipped, and rows without an asset, such as negative ones, drop
        // out.
        const int page = *last - *first + 1;
        for (int row = *first - page; row <= *last + page; ++row)
            if (row < *first || row > *last)
                if (auto asset = shownAsset(row))
                    wanted.emplace(asset->localIdentifier, std::move(asset));
    }
    Assets started;
    Assets stopped;
    // Comparing by identifier, not by row, keeps the caching of items that merely moved. The
    // comparison needs the old set, so prefetched_ is replaced only after both lists are made. An
    // item that has scrolled into view is no longer wanted and goes into the stopped list.
    for (const auto& [identifier, asset] : wanted)
        if (!prefetched_.contains(identifier))
            started.push_back(asset);
    for (const auto& [identifier, asset] : prefetched_)
        if (!wanted.contains(identifier))
            stopped.push_back(asset);
    prefetched_ = std::move(wanted);
    if (!stopped.empty())
        PhotoCollectionViewItem::stopCaching(stopped);
    if (!started.empty())
        PhotoCollectionViewItem::startCaching(started);
}

void OpenPhotosWindowController::photoLibraryDidChange(const platform::PhotoChange& change) {
    if (!windowIfLoaded())
        return;
    // The details concern only the fetch on show. Without them the albums themselves may still
    // have changed, so the whole list is loaded again, and the grid with it.
    const auto details = fetchedPhotos_ ? change.changeDetails(*fetchedPhotos_) : std::nullopt;
    if (!details) {
        reloadCollectionList();
        return;
    }
    // Stored before the grid is updated: the inserted and changed positions count in the new
    // result, and the model reads from it as soon as a row is announced.
    fetchedPhotos_ = details->fetchResultAfterChanges;
    // The grid's batch update knows removed, inserted and changed rows but no moves, so anything
    // else means a full reload.
    if (!details->hasIncrementalChanges || details->hasMoves) {
        reloadCollectionList();
        return;
    }
    // While the grid is off it has no rows to update; it gets the full count when it is turned on
    // again.
    if (enableCollection_)
        gridModel_->performBatchUpdates(details->removedIndexes, details->insertedIndexes, details->changedIndexes);
    updatePrefetching();
    reloadComponents();
}

platform::IndexSet OpenPhotosWindowController::shouldSelectItems(const platform::IndexSet& proposed, bool shift) const {
    const auto selected = outlets_.collectionView ? selectedRows(*outlets_.collectionView) : platform::IndexSet();
    // The rule needs both the proposed rows and those selected now, as well as whether Shift is
    // held.
    return ImageGridLayout::shouldSelectItems(proposed, selected, shift);
}

// MARK: - Choosing

void OpenPhotosWindowController::choose(QObject*) {
    QWidget* sheet = windowIfLoaded();
    if (!sheet || !fetchedPhotos_)
        return;
    const auto rows = selectedRows(*outlets_.collectionView);
    // If an edit in progress cannot be ended, the sheet stays open and nothing is imported.
    if (rows.empty() || !endEditing(sheet))
        return;
    Assets assets;
    for (const std::size_t row : rows)
        if (auto asset = fetchedPhotos_->object(row))
            assets.push_back(std::move(asset));
    // Code 1 reports a choice and cancel() closes with 0. The browser is held weakly, as it may be
    // gone before the files are resolved.
    importAssets(assets, [weak = std::weak_ptr<OpenPhotosWindowController>(self())] {
        if (const auto browser = weak.lock())
            browser->closeWithCode(1);
    });
}

void OpenPhotosWindowController::importAssets(const Assets& assets, std::function<void()> completion) {
    const int asked = static_cast<int>(assets.size());
    // Each request adds the number it asked for and later takes off that same number. Raising it
    // before reloadComponents() is what shows the indicator and freezes the selection.
    waitingImportCount_ += asked;
    // An earlier result must not mix with the new one.
    sources_.clear();
    reloadComponents();
    // The task gets its own hold on the library and the assets, so it reads nothing from the
    // browser off the main thread.
    resolvingQueue().addOperation([library = library_, assets, asked, completion = std::move(completion),
                                   weak = std::weak_ptr<OpenPhotosWindowController>(self())] {
        std::vector<TagStorageSource> resolved;
        const auto files = urls(*library, assets);
        // Going through the assets keeps the order of the selection, whatever the order of the
        // map. An asset without a file is skipped.
        for (const auto& asset : assets)
            if (const auto file = files.find(asset->localIdentifier); file != files.end())
                resolved.emplace_back(file->second, asset, std::nullopt);
        platform::MainQueue::async([weak, asked, resolved = std::move(resolved), completion] {
            const auto browser = weak.lock();
            // When the browser is gone the result is dropped and the completion is not called.
            if (!browser)
                return;
            // Takes off what was asked, not what was resolved: if 3 were asked and 2 have files,
            // the count still falls by 3 and the browser does not stay busy.
            browser->waitingImportCount_ -= asked;
            browser->sources_.insert(browser->sources_.end(), resolved.begin(), resolved.end());
            browser->reloadComponents();
            // Runs last, because it closes the sheet and the sources have to be in place by then.
            completion();
        });
    });
}

void OpenPhotosWindowController::cancel(QObject*) {
    QWidget* sheet = windowIfLoaded();
    if (sheet && endEditing(sheet))
        closeWithCode(0);
}

// MARK: - Zoom

QSizeF OpenPhotosWindowController::itemSize(ItemSizeMode mode) const {
    if (!outlets_.collectionView)
        return {0, 0};
    const double z = collectionZoomFactor_;
    // Items per row run from 10 at zoom 0 to 4 at zoom 1: zoom 0.5 gives 0.5 * 6 + 4 = 7. Values
    // outside the range count as its ends.
    double count = z < 1 ? (1 - std::max(z, 0.0)) * 6 + 4 : 4;
    // At rest a row holds a whole number of items. During a slide the fraction stays, so the size
    // follows the slider smoothly: zoom 0.9 gives 4.6 while sliding and 4 afterwards.
    if (mode == ItemSizeMode::regular)
        count = std::floor(count);
    const double available = outlets_.collectionView->layoutWidth() - OpenPhotosWindow::itemSpacing * (count - 1);
    // A width of 700 with 7 items leaves 700 - 2 * 6 = 688, so a side is about 98.2. The 0.1 taken
    // off keeps the row slightly narrower than the grid, so rounding does not push the last item
    // to the next line.
    const double side = available / count - 0.1;
    return {side, side};
}

void OpenPhotosWindowController::applyItemSize(const QSizeF& size) {
    // An unchanged size is skipped to spare a new layout. A grid without width yet gives a
    // negative side, which must not reach the view.
    if (!outlets_.collectionView || size == currentItemSize_ || size.width() <= 0)
        return;
    currentItemSize_ = size;
    outlets_.collectionView->setItemSize(size);
}

std::optional<int> OpenPhotosWindowController::topLeftVisibleItem() const {
    if (!outlets_.collectionView)
        return std::nullopt;
    return ImageGridLayout::topLeftVisibleItem(*outlets_.collectionView);
}

void OpenPhotosWindowController::rememberTopLeftItem() {
    // From the layout shown: a resize has not laid the items out again yet.
    saveTopLeftIndexPath_ = topLeftVisibleItem();
}

void OpenPhotosWindowController::scrollToSavedTopLeftItem() {
    if (outlets_.collectionView)
        ImageGridLayout::scrollToTop(*outlets_.collectionView, saveTopLeftIndexPath_);
}

void OpenPhotosWindowController::updateItemSize() {
    applyItemSize(itemSize(ItemSizeMode::regular));
}

void OpenPhotosWindowController::replaceCollectionLayout() {
    // Nothing to do when the size is already the one for rest, for example after a resize that
    // left the width as it was.
    if (!outlets_.collectionView || currentItemSize_ == itemSize(ItemSizeMode::regular))
        return;
    QScrollBar* scroll = outlets_.collectionView->verticalScrollBar();
    const int origin = scroll->value();
    applyItemSize(itemSize(ItemSizeMode::regular));
    // The items are laid out before the scroll position is put back, because the scroll bar clamps
    // a value to its range and the range belongs to the layout.
    outlets_.collectionView->doItemsLayout();
    scroll->setValue(origin);
}

bool OpenPhotosWindowController::isZoomSlider(QObject* sender) const {
    return sender && sender == outlets_.zoomSlider;
}

void OpenPhotosWindowController::setZoomFactorFromSlider() {
    // The slider is the source of the value here, so callers set it first. Writing it to the
    // defaults lets the next browser open at the same zoom.
    collectionZoomFactor_ = outlets_.zoomSlider->value();
    UserDefaultsKeys::photoCollectionZoom().write(collectionZoomFactor_);
}

void OpenPhotosWindowController::zoomIn(QObject*) {
    // Capped at 1, so 0.9 goes to 1 and not to 1.1. At 1 the value does not change and the method
    // returns early.
    const double zoomed = std::min(collectionZoomFactor_ + zoomStep, 1.0);
    if (zoomed == collectionZoomFactor_ || !outlets_.zoomSlider)
        return;
    outlets_.zoomSlider->setValue(zoomed);
    // Passes the slider, not the button, as the sender, since zoomClick() ignores anyone else.
    zoomClick(outlets_.zoomSlider);
}

void OpenPhotosWindowController::zoomOut(QObject*) {
    // Mirrors zoomIn() with 0 as the floor: 0.1 goes to 0, and at 0 nothing happens.
    const double zoomed = std::max(collectionZoomFactor_ - zoomStep, 0.0);
    if (zoomed == collectionZoomFactor_ || !outlets_.zoomSlider)
        return;
    outlets_.zoomSlider->setValue(zoomed);
    zoomClick(outlets_.zoomSlider);
}

void OpenPhotosWindowController::zoomClick(QObject* sender) {
    if (!isZoomSlider(sender))
        return;
    setZoomFactorFromSlider();
    // The top left item has to be read before the new size moves it. Afterwards the grid scrolls
    // back to it and the saved position is dropped.
    rememberTopLeftItem();
    applyItemSize(itemSize(ItemSizeMode::regular));
    scrollToSavedTopLeftItem();
    saveTopLeftIndexPath_.reset();
}

void OpenPhotosWindowController::zoomSlideStart(QObject* sender) {
    if (!isZoomSlider(sender))
        return;
    setZoomFactorFromSlider();
    // Saved once for the whole slide and kept until it stops, so that every step returns to the
    // same item.
    rememberTopLeftItem();
    applyItemSize(itemSize(ItemSizeMode::fractional));
    scrollToSavedTopLeftItem();
}

void OpenPhotosWindowController::zoomSlideContinue(QObject* sender) {
    if (!isZoomSlider(sender))
        return;
    setZoomFactorFromSlider();
    // The top left item is not read again here; taking it anew at each step could let the grid
    // drift away from where the slide began.
    applyItemSize(itemSize(ItemSizeMode::fractional));
    scrollToSavedTopLeftItem();
}

void OpenPhotosWindowController::zoomSlideStop(QObject* sender) {
    if (!isZoomSlider(sender))
        return;
    setZoomFactorFromSlider();
    // Goes from the fractional size of the slide to the one for a whole number of items, and only
    // then scrolls to the saved item, as the new layout moves it.
    replaceCollectionLayout();
    scrollToSavedTopLeftItem();
    saveTopLeftIndexPath_.reset();
}

// MARK: - Resizing and full screen

void OpenPhotosWindowController::windowWillStartLiveResize() {
    // Set first, so that further resize events only restart the timer and leave the saved item
    // alone.
    isLiveResizing_ = true;
    rememberTopLeftItem();
}

void OpenPhotosWindowController::windowDidEndLiveResize() {
    isLiveResizing_ = false;
    // The item size is left alone while the window is being resized and is fitted to the final
    // width here, followed by the scroll back to the saved item.
    replaceCollectionLayout();
    scrollToSavedTopLeftItem();
    saveTopLeftIndexPath_.reset();
}

void OpenPhotosWindowController::setFullScreenTransition(bool running) {
    outlets_.containerView->setHidden(running);
    // Set before the model reloads, since shownAsset() answers by it. During a transition the grid
    // is hidden and has no rows; afterwards it is filled from the fetch it already has.
    enableCollection_ = !running;
    gridModel_->reloadData(enableCollection_ && fetchedPhotos_ ? fetchedPhotos_->count() : 0);
}

void OpenPhotosWindowController::windowWillEnterFullScreen() {
    // Each transition empties the grid in its first half and fills it in its second, so the two
    // calls have to come as a pair or the grid stays hidden.
    setFullScreenTransition(true);
}

void OpenPhotosWindowController::windowDidEnterFullScreen() {
    setFullScreenTransition(false);
}

void OpenPhotosWindowController::windowWillExitFullScreen() {
    setFullScreenTransition(true);
}

void OpenPhotosWindowController::windowDidExitFullScreen() {
    setFullScreenTransition(false);
}

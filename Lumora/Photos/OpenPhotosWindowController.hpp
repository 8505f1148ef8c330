#pragma once

#include "Corvane/Kit/Sources/TagStorages/TagStorageSource.hpp"
#include "Lumora/Kestrel/Views/DynamicTouchBar.hpp"
#include "Lumora/Kestrel/Views/Responder.hpp"
#include "Lumora/Photos/OpenPhotosWindow.hpp"
#include "Lumora/Shared/OpenPhotosSheet.hpp"
#include "Platform/IndexSet.hpp"
#include "Platform/PhotoAssetCollection.hpp"
#include "Platform/PhotoFetchResult.hpp"
#include "Platform/PhotoLibrary.hpp"

#include <QSizeF>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OpenPhotosGridModel;
class QObject;
class RowsAlbumModel;

/// The photo library browser, a sheet of the editor window: the library's albums (Library, Favourites, RAW, then
/// the user's albums) beside a grid of the chosen album's still images, newest first, sized by a zoom factor the
/// slider and the two zoom buttons set (stored under "PhotoCollectionZoom"), the top-left item kept in view across a
/// zoom or a resize. Library changes come to the main thread and are applied as one batch of grid updates, or as a
/// full reload when they cannot be. Choosing resolves the chosen items to files off the main thread and ends the
/// sheet with 1 and `sources()`; Cancel ends it with 0. Made anew for every opening; main thread only.
class OpenPhotosWindowController : public OpenPhotosSheet {
public:
    enum class ItemSizeMode { fractional, regular };

    OpenPhotosWindowController();
    ~OpenPhotosWindowController() override;

    /// Makes this browser the one the editor window opens.
    static void registerAsOpenPhotosSheet();

    const OpenPhotosWindow& outlets() const { return outlets_; }
    const std::vector<TagStorageSource>& sources() const override { return sources_; }
    int waitingImportCount() const { return waitingImportCount_; }
    bool enableCollection() const { return enableCollection_; }
    double collectionZoomFactor() const { return collectionZoomFactor_; }
    const std::optional<int>& saveTopLeftIndexPath() const { return saveTopLeftIndexPath_; }
    /// From the first resize of the window until 250 ms after the last.
    bool isLiveResizing() const { return isLiveResizing_; }
    const std::optional<platform::PhotoFetchResult>& fetchedPhotos() const { return fetchedPhotos_; }
    const std::vector<platform::PhotoAssetCollection>& loadedCollections() const { return loadedCollections_; }
    const DynamicTouchBar& dynamicTouchBar() const { return dynamicTouchBar_; }
    const std::shared_ptr<Responder>& responder() const { return responder_; }
    /// The grid shows still images only.
    static platform::PhotoAssetMediaType mediaType() { return platform::PhotoAssetMediaType::image; }
    /// The size the grid's items take at the current zoom factor, in the grid's width; 0 by 0 without a grid.
    QSizeF itemSize(ItemSizeMode mode) const;
    /// The item size the grid is laid out with now.
    const QSizeF& currentItemSize() const { return currentItemSize_; }
    /// The grid's item nearest the top left among those shown whole or mostly.
    std::optional<int> topLeftVisibleItem() const;
    /// What the grid selects when a click proposes `proposed` (with Shift: a range to the selection as well).
    platform::IndexSet shouldSelectItems(const platform::IndexSet& proposed, bool shift) const;
    bool validateUserInterfaceItem(ValidatedItem& item) const;

    /// Shows the state: the touch bar, the indicator, the buttons, the slider, the two placeholders.
    void reloadComponents();

    // The actions (the zoom ones act only when the sender is the zoom slider).
    void cancel(QObject* sender);
    void choose(QObject* sender);
    void zoomIn(QObject* sender);
    void zoomOut(QObject* sender);
    void zoomClick(QObject* sender);
    void zoomSlideStart(QObject* sender);
    void zoomSlideContinue(QObject* sender);
    void zoomSlideStop(QObject* sender);

    // What the window tells.
    void windowWillStartLiveResize();
    void windowDidEndLiveResize();
    void windowWillEnterFullScreen();
    void windowDidEnterFullScreen();
    void windowWillExitFullScreen();
    void windowDidExitFullScreen();

protected:
    QWidget* makeWindow() override;
    void windowDidLoad() override;

private:
    class LibraryObserver;

    std::shared_ptr<OpenPhotosWindowController> self();
    void setupComponents();
    void setupTouchBar();
    void connectActions();
    void showCollection();
    /// Resolves the items to files off the main thread, then adds their sources and runs `completion`.
    void importAssets(const std::vector<std::shared_ptr<const platform::PhotoAsset>>& assets,
                      std::function<void()> completion);
    void rememberTopLeftItem();
    void scrollToSavedTopLeftItem();
    /// Lays the grid out with the size when it differs from the current one.
    void applyItemSize(const QSizeF& size);
    void updateItemSize();
    void replaceCollectionLayout();
    void reloadCollectionList();
    void reloadCollectionData();
    /// The asset the grid shows at the row; none outside the fetch or while the grid is not enabled.
    std::shared_ptr<const platform::PhotoAsset> shownAsset(int row) const;
    /// Warms the image cache for the items a screen above and below the shown ones, and lets go of the others.
    void updatePrefetching();
    void photoLibraryDidChange(const platform::PhotoChange& change);
    void setFullScreenTransition(bool running);
    void send(const Selector& selector, QObject* sender);
    void setZoomFactorFromSlider();
    bool isZoomSlider(QObject* sender) const;
    std::optional<std::size_t> selectedAlbumRow() const;

    OpenPhotosWindow outlets_;
    RowsAlbumModel* albumModel_ = nullptr;
    OpenPhotosGridModel* gridModel_ = nullptr;
    std::shared_ptr<platform::PhotoLibrary> library_;
    std::shared_ptr<LibraryObserver> observer_;
    /// Ends a live resize 250 ms after the last resize.
    QTimer liveResizeTimer_;
    bool isLiveResizing_ = false;
    QSizeF currentItemSize_;

    int waitingImportCount_ = 0;
    bool enableCollection_ = false;
    double collectionZoomFactor_ = 0.5;
    std::optional<int> saveTopLeftIndexPath_;
    std::optional<platform::PhotoFetchResult> fetchedPhotos_;
    std::vector<platform::PhotoAssetCollection> loadedCollections_;
    DynamicTouchBar dynamicTouchBar_;
    std::shared_ptr<Responder> responder_;
    std::vector<TagStorageSource> sources_;
    /// The assets whose images are being cached, by identifier.
    std::map<std::string, std::shared_ptr<const platform::PhotoAsset>> prefetched_;
};

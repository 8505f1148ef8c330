#pragma once

#include "Lumora/EditorWindow/EditorBarController.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Views/Responder.hpp"
#include "Lumora/MapSection/MapBarPins.hpp"

#include "Platform/Notification.hpp"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <vector>

class MapAnnotation;
class MapBarPinLoader;
class MapViewDelegate;
class QLabel;
class QMenu;
class QToolButton;
class SyncRegionMapView;
class TitledMapAnnotation;

/// The middle pane of the map section: the pooled map with a pin for each file of the window that has a GPS
/// coordinate (the selected ones in the accent colour, the others grey and only when other files are displayed),
/// the coordinate the selected files share, four zoom buttons and a menu of the map's settings. A double click on
/// the map places the selected files there, a click on a pin selects its file. The pins are made on a queue of the
/// bar's own and replaced on the main thread, which never reads a tag value for them nor waits for that queue.
class EditorMapBarController : public EditorBarController {
public:
    explicit EditorMapBarController(EditorViewController& section);
    ~EditorMapBarController() override;

    /// The map, taken from the pool with the bar under "EditorMapBarController" and given back with it.
    SyncRegionMapView* mapView() const;
    /// True from the start of a resize of the window or of the section's panes to its end: the map is out of the
    /// view hierarchy meanwhile.
    bool isLiveResizing() const { return isLiveResizing_; }

    QToolButton* zoomInAnnotationsButton() const { return zoomInAnnotationsButton_; }
    QToolButton* zoomToFitAnnotationsButton() const { return zoomToFitAnnotationsButton_; }
    QToolButton* zoomOutAnnotationsButton() const { return zoomOutAnnotationsButton_; }
    QToolButton* centerAnnotationsButton() const { return centerAnnotationsButton_; }
    QLabel* informationTextField() const { return informationTextField_; }
    QWidget* mapContainerView() const { return mapContainerView_; }
    /// The menu of the map's style, the other files, the file names and the automatic zoom.
    QMenu* settingsMenu() const { return settingsMenu_; }
    /// The bar's actions, answering for its view.
    const std::shared_ptr<Responder>& responder() const { return responder_; }
    /// The pins on the map of the selected files.
    std::vector<std::shared_ptr<MapAnnotation>> selectedAnnotations() const;
    /// A rebuild was asked for whose pins are not on the map yet.
    bool isReloadingAnnotations() const { return shownRebuild_ != requestedRebuild_; }

    /// The selection is not empty.
    bool canClickLocation() const;
    /// A pin of a selected file is on the map.
    bool canCenterSelection() const;
    bool canZoomToFit() const;
    bool canZoomIn() const { return true; }
    bool canZoomOut() const { return true; }
    void centerSelection();
    void zoomToFit();
    /// Both deltas of the map's span × 0.25 (zoom out: × 4) about the same centre, animated; the region is saved.
    void zoomIn();
    void zoomOut();
    void enableAutomaticZoomToFit();
    void enableAutomaticCenter();
    void disableAutomaticZoom();
    /// Stores the menu item's tag (0 to 5) as the map type; any other tag or sender stores the standard map.
    void changeMapStyle(QObject* sender);
    void changeShowOtherItems();
    void changeDisplaysFilename();
    /// Places the selected files at the map's last double click, unless it fell in the corner of the map's
    /// controls: the geocoder's place there gives the address, written with the clicked coordinate in one edition;
    /// without a place only the coordinate is written.
    void clickLocation();
    /// Makes the pin's file the selection, or adds it with Ctrl; nothing for a pin of no listed file, or when the
    /// selection would stay the same.
    void selectFile(const TitledMapAnnotation& annotation, Qt::KeyboardModifiers modifiers);
    /// Whether one of the bar's actions is enabled now (with the check mark of a setting's item).
    bool validateUserInterfaceItem(ValidatedItem& item) const;

    /// Drops the waiting rebuilds and queues one over the file list as it is now.
    void reloadAnnotations(bool animated);
    /// Shows a rebuild's result: the information text, the pins, the automatic zoom, the buttons.
    void applyAnnotations(const MapBarPins& pins, bool animated);

    void setupView() override;
    /// Refreshes the section, then the zoom buttons: zoom to fit and centre at alpha 0.5 and disabled without a
    /// selected pin on the map.
    void reloadInterfaceState() override;
    /// The map's region under its autosave name, kept when the bar goes and restored when it shows.
    void saveViewState() override;
    void restoreViewState() override;
    void focusContent() override;
    void windowWillStartLiveResize() override;
    void windowDidEndLiveResize() override;
    void splitViewWillStartResizing() override;
    void splitViewDidEndResizing() override;
    void startObservations() override;
    void stopObservations() override;

protected:
    QWidget* loadBarView() override;

private:
    class Delegate;

    void setupActions();
    /// The settings menu, validated for the chain from the bar's view.
    QMenu* makeSettingsMenu(QWidget* parent, QWidget* barView);
    void viewWillAppear();
    void viewWillDisappear();
    void detachMapView();
    void attachMapView();
    void applyAutomaticZoom(SyncRegionMapView& map, bool animated);
    void historyDidFlush(const platform::Notification& note);
    void filesDidChange();
    void userDefaultsDidSetKey(const platform::Notification& note);

    QPointer<SyncRegionMapView> mapView_;
    const std::shared_ptr<Delegate> delegate_;
    const std::shared_ptr<Responder> responder_;
    std::unique_ptr<MapBarPinLoader> annotationLoader_;
    /// The last rebuild asked for and the last one shown: an older result than the last asked for is dropped.
    std::uint64_t requestedRebuild_ = 0;
    std::uint64_t shownRebuild_ = 0;
    bool isLiveResizing_ = false;
    /// Shown since the region was last restored: only then is the map's region worth saving.
    bool hasAppeared_ = false;
    QToolButton* zoomInAnnotationsButton_ = nullptr;
    QToolButton* zoomToFitAnnotationsButton_ = nullptr;
    QToolButton* zoomOutAnnotationsButton_ = nullptr;
    QToolButton* centerAnnotationsButton_ = nullptr;
    QLabel* informationTextField_ = nullptr;
    QWidget* mapContainerView_ = nullptr;
    QMenu* settingsMenu_ = nullptr;
    NoteSubscriber userDefaultsDidSetKeySubscriber_;
    NoteSubscriber editionsManagerDidFlushHistorySubscriber_;
    NoteSubscriber fileListDidChangeFilesSubscriber_;
};

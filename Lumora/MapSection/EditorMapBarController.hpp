#pragma once

#include "Lumora/EditorWindow/EditorBarController.hpp"

#include <QPointer>

class SyncRegionMapView;

/// The middle pane of the map section: the pooled map with a pin for each file that has a GPS coordinate, four zoom
/// buttons and the coordinate of the selection. Main thread only.
class EditorMapBarController : public EditorBarController {
public:
    explicit EditorMapBarController(EditorViewController& section);
    ~EditorMapBarController() override;

    /// The map taken from the pool when the view loaded (null before).
    SyncRegionMapView* mapView() const;
    /// True between the start and the end of a live resize of the window or a drag of a divider.
    bool isLiveResizing() const { return isLiveResizing_; }

    bool canCenterSelection() const;
    bool canZoomToFit() const;
    bool canZoomIn() const;
    bool canZoomOut() const;
    void centerSelection();
    void zoomToFit();
    void zoomIn();
    void zoomOut();

    void focusContent() override;
    void windowWillStartLiveResize() override;
    void windowDidEndLiveResize() override;
    void splitViewWillStartResizing() override;
    void splitViewDidEndResizing() override;

protected:
    QWidget* loadBarView() override;

private:
    QPointer<SyncRegionMapView> mapView_;
    bool isLiveResizing_ = false;
};

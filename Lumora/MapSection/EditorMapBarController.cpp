#include "Lumora/MapSection/EditorMapBarController.hpp"

#include "Lumora/Map/SyncRegionMapView.hpp"

#include <QVBoxLayout>
#include <QWidget>

EditorMapBarController::EditorMapBarController(EditorViewController& section)
    : EditorBarController(section) {}

EditorMapBarController::~EditorMapBarController() {
    if (mapView_)
        SyncRegionMapView::pushView(mapView_);
}

SyncRegionMapView* EditorMapBarController::mapView() const {
    return mapView_;
}

bool EditorMapBarController::canCenterSelection() const {
    return mapView_ && !mapView_->selectedAnnotations().empty();
}

bool EditorMapBarController::canZoomToFit() const {
    return mapView_ && !mapView_->annotations().empty();
}

bool EditorMapBarController::canZoomIn() const {
    return mapView_ != nullptr;
}

bool EditorMapBarController::canZoomOut() const {
    return mapView_ != nullptr;
}

void EditorMapBarController::centerSelection() {
    if (canCenterSelection())
        mapView_->centerAnnotations(mapView_->selectedAnnotations(), true);
}

void EditorMapBarController::zoomToFit() {
    if (canZoomToFit())
        mapView_->zoomAnnotations(mapView_->annotations(), true);
}

void EditorMapBarController::zoomIn() {
    if (canZoomIn())
        mapView_->zoomMap(0.25);
}

void EditorMapBarController::zoomOut() {
    if (canZoomOut())
        mapView_->zoomMap(4);
}

void EditorMapBarController::focusContent() {
    if (mapView_)
        mapView_->setFocus();
}

void EditorMapBarController::windowWillStartLiveResize() {
    isLiveResizing_ = true;
}

void EditorMapBarController::windowDidEndLiveResize() {
    isLiveResizing_ = false;
}

void EditorMapBarController::splitViewWillStartResizing() {
    isLiveResizing_ = true;
}

void EditorMapBarController::splitViewDidEndResizing() {
    isLiveResizing_ = false;
}

QWidget* EditorMapBarController::loadBarView() {
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    mapView_ = SyncRegionMapView::popView("EditorMapBarController");
    layout->addWidget(mapView_);
    return view;
}

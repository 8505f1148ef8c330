/*
 * Default answers for owners that override neither call: no view, and clicks ignored.
 */
#include "Lumora/Map/MapViewDelegate.hpp"

std::optional<MapAnnotationView> MapViewDelegate::viewFor(MapView&, const MapAnnotation&) {
    return std::nullopt;
}

void MapViewDelegate::didSelect(MapView&, const std::shared_ptr<MapAnnotation>&, Qt::KeyboardModifiers) {}

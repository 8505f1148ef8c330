#pragma once

#include "Lumora/Map/MapAnnotationView.hpp"

#include <QFlags>
#include <Qt>

#include <memory>
#include <optional>

class MapAnnotation;
class MapView;

/// What a map view asks of its owner: the view of each annotation, and the clicks on annotations.
class MapViewDelegate {
public:
    virtual ~MapViewDelegate() = default;

    /// The view of an annotation, asked once when it is added; none: the map's default, a red marker.
    virtual std::optional<MapAnnotationView> viewFor(MapView& mapView, const MapAnnotation& annotation);
    /// A click selected a shown annotation, with the keys held (Ctrl stands for Command).
    virtual void didSelect(MapView& mapView, const std::shared_ptr<MapAnnotation>& annotation,
                           Qt::KeyboardModifiers modifiers);
};

#pragma once

#include "Lumora/Map/MapCamera.hpp"
#include "Lumora/Map/PlacedAnnotation.hpp"

#include <QFontMetricsF>

#include <vector>

/// Places a map's annotations for a camera, in drawing order (lowest priority first, selected ones last): markers
/// are hidden where they overlap a shown marker of higher priority, adaptive titles where they would overlap a
/// shown marker or another title.
class MapAnnotationLayout {
public:
    /// The balloon of a marker: its tip on the point.
    static QSizeF markerSize(bool selected);

    /// `placed` holds the annotations in the order added, with their views and selection; points and frames are
    /// filled in here.
    static std::vector<PlacedAnnotation> layout(std::vector<PlacedAnnotation> placed, const MapCamera& camera,
                                                const QFontMetricsF& titleMetrics);
    /// The topmost shown annotation drawn at the point.
    static const PlacedAnnotation* hit(const std::vector<PlacedAnnotation>& placed, const QPointF& point);
};

#pragma once

#include "Lumora/Map/MapAnnotation.hpp"
#include "Lumora/Map/MapAnnotationView.hpp"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

/// Where a map draws one annotation for its current region: its point, the rectangle its view covers, whether it is
/// shown (a marker may be hidden by one of higher priority) and the rectangle of its title, when drawn.
struct PlacedAnnotation {
    std::shared_ptr<MapAnnotation> annotation;
    MapAnnotationView view;
    QPointF point;
    QRectF frame;
    bool selected = false;
    bool shown = true;
    QString title;
    std::optional<QRectF> titleFrame;

    /// Whether a view point falls on what is drawn: a marker's balloon, an image's non-transparent pixels.
    bool covers(const QPointF& at) const;
};

#pragma once

#include "Lumora/Map/MapRegion.hpp"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

/// What a map view shows: the point of the Mercator square at the view's centre and the square's side in pixels,
/// for a view size. The square repeats from west to east; north and south it always fills the view. A region asked
/// of an empty view waits until the view has a size.
class MapCamera {
public:
    /// The square's side at the widest view (zoom level 0) and at the closest (level 20).
    static double minimumWorldSize();
    static double maximumWorldSize();

    MapCamera();

    QSizeF viewSize() const { return viewSize_; }
    /// Keeps the centre and the zoom; a waiting region is shown once the size is not empty.
    void setViewSize(const QSizeF& size);

    /// The visible region: its centre, the latitudes of the top and bottom edges, and the longitudes across (at
    /// most 360 degrees).
    MapRegion region() const;
    /// Shows all of the region, centred on its centre, as close as the view's aspect allows; spans and centre are
    /// clamped to what the map can show and the longitude wrapped.
    void setRegion(const MapRegion& region);

    platform::LocationCoordinate2D centerCoordinate() const;
    void setCenterCoordinate(const platform::LocationCoordinate2D& coordinate);

    /// Centre in the Mercator square, and the square's side in pixels.
    QPointF center() const { return center_; }
    double worldSize() const { return worldSize_; }
    void setCenterAndWorldSize(const QPointF& center, double worldSize);

    /// The view point of a coordinate: of its copies of the square, the one nearest the view's centre.
    QPointF point(const platform::LocationCoordinate2D& coordinate) const;
    platform::LocationCoordinate2D coordinate(const QPointF& point) const;
    /// The Mercator point (not wrapped) under a view point, and back.
    QPointF worldPoint(const QPointF& point) const;
    QPointF viewPoint(const QPointF& worldPoint) const;
    /// The part of the plane of repeated squares under the view.
    QRectF visibleWorldRect() const;

    /// Zooms in by `factor` (below 1 zooms out) keeping the world point under `anchor` in place.
    void zoom(double factor, const QPointF& anchor);
    /// Moves the map's contents by the view distance.
    void pan(const QPointF& delta);

    /// Ground metres per pixel at the view's centre.
    double metersPerPixel() const;

private:
    void clamp();
    void apply(const MapRegion& region);

    QSizeF viewSize_;
    QPointF center_{0.5, 0.5};
    double worldSize_;
    std::optional<MapRegion> waiting_;
};

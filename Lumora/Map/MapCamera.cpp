/*
 * Holds a map view's position as a centre in the unit Mercator square, where y grows southward,
 * and a world size, the width of the whole world in view units. Regions, points and gestures are
 * converted to and from these two values, and each change ends in clamp(), which restores their
 * limits. A region set before the view has a size waits, and is applied by setViewSize().
 */
#include "Lumora/Map/MapCamera.hpp"

#include "Lumora/Map/WebMercator.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double tileSize = 256;
constexpr double earthCircumference = 40075016.686;

double wrapped(double x) {
    // A tiny negative x such as -1e-20 gives a difference that rounds to exactly 1, which the next
    // line turns into 0 to keep the range half open.
    const double fraction = x - std::floor(x);
    return fraction >= 1 ? 0 : fraction;
}

} // namespace

double MapCamera::minimumWorldSize() {
    return tileSize;
}

double MapCamera::maximumWorldSize() {
    return tileSize * std::ldexp(1.0, 20);
}

MapCamera::MapCamera()
    : worldSize_(minimumWorldSize()) {}

void MapCamera::setViewSize(const QSizeF& size) {
    viewSize_ = size;
    if (viewSize_.isEmpty())
        return;
    // Without a waiting region a resize keeps the centre and world size, except where the new
    // height forces clamp() to change them.
    if (waiting_) {
        const MapRegion region = *waiting_;
        waiting_.reset();
        apply(region);
    } else {
        clamp();
    }
}

MapRegion MapCamera::region() const {
    // Until the view has a size, the region asked for is reported back unchanged.
    if (waiting_)
        return *waiting_;
    const QRectF world = visibleWorldRect();
    MapRegion region;
    region.center = centerCoordinate();
    region.span.latitudeDelta = WebMercator::latitude(world.top()) - WebMercator::latitude(world.bottom());
    region.span.longitudeDelta = std::min(world.width() * 360, 360.0);
    return region;
}

void MapCamera::setRegion(const MapRegion& region) {
    if (viewSize_.isEmpty()) {
        waiting_ = region;
        return;
    }
    apply(region);
}

void MapCamera::apply(const MapRegion& region) {
    const double limit = WebMercator::maximumLatitude();
    const double latitude =
        std::isfinite(region.center.latitude) ? std::clamp(region.center.latitude, -limit, limit) : 0;
    const double longitude = WebMercator::wrappedLongitude(region.center.longitude);
    // A span that is not finite counts as the whole range, a negative one as zero.
    const auto span = [](double delta, double maximum) {
        return std::isfinite(delta) ? std::clamp(delta, 0.0, maximum) : maximum;
    };
    const double latitudeDelta = span(region.span.latitudeDelta, 180);
    const double longitudeDelta = span(region.span.longitudeDelta, 360);

    const double centerY = WebMercator::y(latitude);
    const double north = WebMercator::y(latitude + latitudeDelta / 2);
    const double south = WebMercator::y(latitude - latitudeDelta / 2);
    // Mercator stretches towards the poles, so the two halves of a latitude span differ in height.
    // Taking the larger keeps both edges in view around the centre.
    const double halfHeight = std::max(centerY - north, south - centerY);
    const double width = longitudeDelta / 360;
    // A hair wider than tight, so that the region read back contains the one asked despite rounding.
    constexpr double loose = 1 - 1e-9;
    double size = maximumWorldSize();
    // The tighter axis wins. A view 512 wide showing 90 degrees, a quarter of the world, allows a
    // size of about 2048. A zero span sets no limit, so two zero spans give the maximum zoom.
    if (width > 0)
        size = std::min(size, viewSize_.width() / width * loose);
    if (halfHeight > 0)
        size = std::min(size, viewSize_.height() / 2 / halfHeight * loose);
    center_ = {WebMercator::x(longitude), centerY};
    worldSize_ = size;
    clamp();
}

platform::LocationCoordinate2D MapCamera::centerCoordinate() const {
    if (waiting_)
        return waiting_->center;
    return WebMercator::coordinate(center_);
}

void MapCamera::setCenterCoordinate(const platform::LocationCoordinate2D& coordinate) {
    if (waiting_) {
        // Only the centre is replaced; the waiting span still decides the zoom later.
        waiting_->center = coordinate;
        return;
    }
    const double limit = WebMercator::maximumLatitude();
    const double latitude = std::isfinite(coordinate.latitude) ? std::clamp(coordinate.latitude, -limit, limit) : 0;
    center_ = {WebMercator::x(WebMercator::wrappedLongitude(coordinate.longitude)), WebMercator::y(latitude)};
    clamp();
}

void MapCamera::setCenterAndWorldSize(const QPointF& center, double worldSize) {
    // An explicit camera replaces a waiting region, which would otherwise override it at the next
    // resize.
    waiting_.reset();
    center_ = center;
    worldSize_ = worldSize;
    clamp();
}

QPointF MapCamera::point(const platform::LocationCoordinate2D& coordinate) const {
    QPointF world = WebMercator::project(coordinate);
    // Picks the copy of the world nearest the centre: with the centre at x 0.99, a point at 0.01
    // becomes 1.01 and appears just to the right instead of a world away.
    world.rx() += std::round(center_.x() - world.x());
    return viewPoint(world);
}

platform::LocationCoordinate2D MapCamera::coordinate(const QPointF& point) const {
    return WebMercator::coordinate(worldPoint(point));
}

QPointF MapCamera::worldPoint(const QPointF& point) const {
    return center_ + (point - QPointF(viewSize_.width() / 2, viewSize_.height() / 2)) / worldSize_;
}

QPointF MapCamera::viewPoint(const QPointF& worldPoint) const {
    return (worldPoint - center_) * worldSize_ + QPointF(viewSize_.width() / 2, viewSize_.height() / 2);
}

QRectF MapCamera::visibleWorldRect() const {
    const QSizeF size = viewSize_ / worldSize_;
    return {center_ - QPointF(size.width() / 2, size.height() / 2), size};
}

void MapCamera::zoom(double factor, const QPointF& anchor) {
    if (!std::isfinite(factor) || factor <= 0)
        return;
    const QPointF before = worldPoint(anchor);
    worldSize_ = std::clamp(worldSize_ * factor, minimumWorldSize(), maximumWorldSize());
    // Moves the centre so that the world point under the anchor stays there. It is measured after
    // the size is limited, so a zoom already at its limit does not shift the map.
    center_ += before - worldPoint(anchor);
    clamp();
}

void MapCamera::pan(const QPointF& delta) {
    // The content follows the drag: a positive x moves the centre west.
    center_ -= delta / worldSize_;
    clamp();
}

double MapCamera::metersPerPixel() const {
    const double latitude = WebMercator::latitude(center_.y()) * std::numbers::pi / 180;
    // The scale shrinks with the cosine of the latitude: at world size 256 a pixel spans about
    // 156543 metres on the equator and half that at 60 degrees.
    return earthCircumference * std::cos(latitude) / worldSize_;
}

// The square fills the view from north to south; the centre's x stays in [0, 1).
void MapCamera::clamp() {
    // This must come first, since std::clamp would let a NaN through.
    if (!std::isfinite(worldSize_))
        worldSize_ = minimumWorldSize();
    double minimum = minimumWorldSize();
    if (!viewSize_.isEmpty())
        minimum = std::max(minimum, viewSize_.height());
    // The upper bound is raised to the minimum if needed, because std::clamp requires ordered
    // bounds.
    worldSize_ = std::clamp(worldSize_, minimum, std::max(minimum, maximumWorldSize()));
    const double halfHeight = viewSize_.height() / 2 / worldSize_;
    const double x = std::isfinite(center_.x()) ? wrapped(center_.x()) : 0.5;
    // With a view 600 high and a world size of 1200, y stays within 0.25 to 0.75. The minimum size
    // above keeps the half height at 0.5 or less, so these bounds stay ordered too.
    const double y = std::isfinite(center_.y()) ? std::clamp(center_.y(), halfHeight, 1 - halfHeight) : 0.5;
    center_ = {x, y};
}

/*
 * Turns a location into an annotation and passes its direction on to the pin's renderer.
 */
#include "Lumora/Map/DirectionMapAnnotation.hpp"

#include "Platform/Date.hpp"

DirectionMapAnnotation::DirectionMapAnnotation(const Location& location) {
    platform::GeoLocation made;
    made.coordinate = {location.latitude, location.longitude};
    made.timestamp = platform::Date::now();
    // The timestamp is the moment of construction. Later calls of setCoordinate move coordinate_
    // only; location_ keeps the first place.
    location_ = made;
    coordinate_ = made.coordinate;
    direction_ = location.direction;
}

DirectionPinRenderer DirectionMapAnnotation::pinRenderer() const {
    DirectionPinRenderer renderer;
    renderer.edge = 320;
    renderer.color = DirectionPinRenderer::red();
    renderer.direction = direction_;
    return renderer;
}

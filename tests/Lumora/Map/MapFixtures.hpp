/*
 * Gives map tests an annotation they can place and move, and a delegate they steer and read
 * through two public members: a function that decides the views and a list that grows with each
 * selection.
 */
#pragma once

#include "Lumora/Map/MapAnnotation.hpp"
#include "Lumora/Map/MapViewDelegate.hpp"

#include <QFlags>

#include <functional>
#include <memory>
#include <vector>

// Declared outside testsupport, because inside it the name would mean a different class.
// References to it need no full definition.
class MapView;

namespace testsupport {

/// A plain annotation at a coordinate, optionally titled.
class TestAnnotation : public MapAnnotation {
public:
    static std::shared_ptr<TestAnnotation> at(double latitude, double longitude,
                                              std::optional<std::string> title = std::nullopt);

    platform::LocationCoordinate2D coordinate() const override { return coordinate_; }
    // Changes the stored value and tells no one, so a map is not informed from here.
    void setCoordinate(const platform::LocationCoordinate2D& coordinate) override { coordinate_ = coordinate; }
    std::optional<std::string> title() const override { return title_; }

private:
    platform::LocationCoordinate2D coordinate_;
    std::optional<std::string> title_;
};

/// A delegate that gives views by a function and records the selections.
class RecordingDelegate : public MapViewDelegate {
public:
    struct Selection {
        // Shares ownership, so a recorded annotation can be examined even after the map has let go
        // of it.
        std::shared_ptr<MapAnnotation> annotation;
        Qt::KeyboardModifiers modifiers;
    };

    std::function<std::optional<MapAnnotationView>(const MapAnnotation&)> views;
    std::vector<Selection> selections;

    std::optional<MapAnnotationView> viewFor(MapView& mapView, const MapAnnotation& annotation) override;
    void didSelect(MapView& mapView, const std::shared_ptr<MapAnnotation>& annotation,
                   Qt::KeyboardModifiers modifiers) override;
};

} // namespace testsupport

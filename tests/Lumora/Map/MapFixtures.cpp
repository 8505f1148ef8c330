/*
 * Map tests build annotations at fixed coordinates here and script a delegate through a function,
 * while the delegate logs selections in the order they arrive.
 */
#include "MapFixtures.hpp"


namespace testsupport {

std::shared_ptr<TestAnnotation> TestAnnotation::at(double latitude, double longitude,
                                                   std::optional<std::string> title) {
    auto annotation = std::make_shared<TestAnnotation>();
    annotation->coordinate_ = {latitude, longitude};
    annotation->title_ = std::move(title);
    return annotation;
}

std::optional<MapAnnotationView> RecordingDelegate::viewFor(MapView&, const MapAnnotation& annotation) {
    // Without a function the answer is no view; calling an empty std::function would throw.
    return views ? views(annotation) : std::nullopt;
}

void RecordingDelegate::didSelect(MapView&, const std::shared_ptr<MapAnnotation>& annotation,
                                  Qt::KeyboardModifiers modifiers) {
    selections.push_back({annotation, modifiers});
}

} // namespace testsupport

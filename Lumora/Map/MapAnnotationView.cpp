/*
 * Two factories that start from a default view and set only what their kind needs.
 */
#include "Lumora/Map/MapAnnotationView.hpp"

MapAnnotationView MapAnnotationView::marker(std::string reuseIdentifier, QColor tint, float displayPriority,
                                            TitleVisibility titleVisibility) {
    MapAnnotationView view;
    view.reuseIdentifier = std::move(reuseIdentifier);
    view.markerTintColor = tint;
    view.displayPriority = displayPriority;
    view.titleVisibility = titleVisibility;
    return view;
}

MapAnnotationView MapAnnotationView::picture(std::string reuseIdentifier, QImage image) {
    MapAnnotationView view;
    // The priority stays at priorityRequired, so images sort with the highest of the named marker
    // priorities when drawn.
    view.kind = Kind::image;
    view.reuseIdentifier = std::move(reuseIdentifier);
    view.image = std::move(image);
    return view;
}

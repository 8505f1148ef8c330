/*
 * Hit-tests a drawn annotation, first by frame, then by image transparency.
 */
#include "Lumora/Map/PlacedAnnotation.hpp"

#include <cmath>

bool PlacedAnnotation::covers(const QPointF& at) const {
    if (!shown || !frame.contains(at))
        return false;
    if (view.kind == MapAnnotationView::Kind::marker)
        return true;
    // An 80-pixel-wide image in a 40-wide frame maps 10 to column 20; the right edge maps to 80,
    // which valid() rejects.
    const QPointF inImage = (at - frame.topLeft());
    const int x = int(std::floor(inImage.x() * view.image.width() / frame.width()));
    const int y = int(std::floor(inImage.y() * view.image.height() / frame.height()));
    return view.image.valid(x, y) && qAlpha(view.image.pixel(x, y)) > 0;
}

/*
 * Tests sizes before drawing or allocation; both limits are inclusive.
 */
#include "Glimmer/QuickLook/DrawingLimits.hpp"

#include <cmath>

bool DrawingLimits::acceptsContext(QSizeF size) {
    return std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() > 0 && size.height() > 0 &&
           size.width() * size.height() <= maxContextPixels;
}

bool DrawingLimits::acceptsPicture(QSize size) {
    // Widened before multiplying, since 65536×65536 overflows a 32-bit int. 8192×8192 is exactly
    // the limit and passes.
    return size.width() > 0 && size.height() > 0 && std::int64_t{size.width()} * size.height() <= maxPicturePixels;
}

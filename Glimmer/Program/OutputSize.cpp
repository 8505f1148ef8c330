#include "Glimmer/Program/OutputSize.hpp"

#include <algorithm>
#include <cmath>

namespace {

// The floor of one keeps thin pictures drawable: 1000×1 fitted within 256 scales to 256×0.256,
// which would round to a height of 0.
QSize rounded(QSizeF size) {
    return {std::max(1, static_cast<int>(std::lround(size.width()))),
            std::max(1, static_cast<int>(std::lround(size.height())))};
}

} // namespace

QSize thumbnailPixelSize(QSizeF context, int size) {
    // For 4000×3000 within 256 the scale is 0.064, giving 256×192.
    const double scale = std::min({1.0, size / context.width(), size / context.height()});
    return rounded(context * scale);
}

QSize previewPixelSize(QSizeF context) {
    return rounded(context);
}

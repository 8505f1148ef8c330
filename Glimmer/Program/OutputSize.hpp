#pragma once

#include <QSize>
#include <QSizeF>

/// The pixel size a thumbnail of this context is drawn at: the context fitted within `size`×`size`, aspect kept,
/// never enlarged, fractions rounded, at least one pixel a side.
QSize thumbnailPixelSize(QSizeF context, int size);
/// The pixel size a preview of this context is drawn at: the context's own size, fractions rounded.
QSize previewPixelSize(QSizeF context);

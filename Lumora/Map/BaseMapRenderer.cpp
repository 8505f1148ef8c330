/*
 * Turns the layers' world coordinates into view pixels and paints them in the colours of the map
 * type. Projector repeats a shape for each copy of the world in view, thins its points and clips
 * it; areas remain rings gathered in one path, while lines may fall into several pieces. The
 * background is meant to be drawn before the overlay, and both choose their palette through
 * paletteFor, so they agree when the satellite picture is missing. That picture takes a path of
 * its own, resampled pixel by pixel.
 */
#include "Lumora/Map/BaseMapRenderer.hpp"

#include "Lumora/Map/MapPalette.hpp"
#include "Lumora/Map/WebMercator.hpp"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Points closer than this (in pixels) to the last one kept are dropped.
constexpr double decimation = 1.5;
// Shapes are clipped to the view grown by this margin, so that strokes do not show their cut ends.
constexpr double clipMargin = 8;

// Keeps a reference to the camera, so it must not outlive it. world_ is the visible part in world
// units and clip_ the same part in pixels, both grown by the same margin.
class Projector {
public:
    explicit Projector(const MapCamera& camera)
        : camera_(camera)
        , world_(camera.visibleWorldRect())
        , clip_(QRectF(QPointF(0, 0), camera.viewSize()).adjusted(-clipMargin, -clipMargin, clipMargin, clipMargin)) {
        // Pixels become world units here: with a world 1024 pixels wide, 8 pixels are 8 / 1024,
        // about 0.0078.
        const double margin = clipMargin / camera.worldSize();
        world_.adjust(-margin, -margin, margin, margin);
    }

    // The copies of the square that the view shows, by their x offset.
    std::vector<double> offsets(const QRectF& bounds) const {
        std::vector<double> found;
        // The world repeats only sideways, so the vertical test is the same for each copy.
        if (bounds.top() > world_.bottom() || bounds.bottom() < world_.top())
            return found;
        // Starts at or just below the first copy that can reach the view. For a view from 0.9 to
        // 1.2 and bounds from 0.05 to 0.1, k starts at 0, which ends too far left, then 1 fits
        // (1.05 to 1.1), and 2 is past the right edge.
        for (double k = std::floor(world_.left() - bounds.right()); k + bounds.left() <= world_.right(); ++k)
            if (k + bounds.right() >= world_.left())
                found.push_back(k);
        return found;
    }

    void addArea(QPainterPath& path, const MapShape& shape) const {
        for (const double k : offsets(shape.bounds)) {
            QPolygonF ring = decimated(shape, k);
            // Clipping is skipped when the bounds lie wholly inside, which spares small shapes the
            // four passes.
            if (!clip_.contains(viewRect(shape.bounds, k)))
                ring = clipped(ring);
            if (ring.size() >= 3)
                path.addPolygon(ring);
        }
    }

    void addLine(std::vector<QPolygonF>& lines, const MapShape& shape) const {
        for (const double k : offsets(shape.bounds)) {
            QPolygonF line = decimated(shape, k);
            if (clip_.contains(viewRect(shape.bounds, k))) {
                lines.push_back(std::move(line));
                continue;
            }
            // Collects consecutive visible segments. A segment wholly outside ends the piece, and
            // so does one whose start was moved by clipping, because the line came back in at
            // another place and must not be joined to where it left.
            QPolygonF piece;
            for (qsizetype i = 1; i < line.size(); ++i) {
                QPointF a = line[i - 1], b = line[i];
                if (!clipSegment(a, b)) {
                    flush(lines, piece);
                    continue;
                }
                if (piece.isEmpty() || piece.back() != a) {
                    flush(lines, piece);
                    piece.append(a);
                }
                piece.append(b);
            }
            flush(lines, piece);
        }
    }

private:
    QRectF viewRect(const QRectF& bounds, double k) const {
        return QRectF(camera_.viewPoint(bounds.topLeft() + QPointF(k, 0)),
                      camera_.viewPoint(bounds.bottomRight() + QPointF(k, 0)));
    }

    // The distance is the sum of the x and y differences, measured from the last point kept rather
    // than the previous one, so tiny steps add up: of x = 0, 1, 2 at one height, 1 is dropped and
    // 2 kept.
    QPolygonF decimated(const MapShape& shape, double k) const {
        QPolygonF points;
        points.reserve(shape.points.size());
        for (const QPointF& world : shape.points) {
            const QPointF point = camera_.viewPoint(world + QPointF(k, 0));
            if (!points.isEmpty() &&
                std::abs(point.x() - points.back().x()) + std::abs(point.y() - points.back().y()) < decimation)
                continue;
            points.append(point);
        }
        // The true end is put back so that lines meeting there still join. A tiny ring can end
        // with fewer than three points, and addArea then leaves it out.
        if (!shape.points.isEmpty()) {
            const QPointF last = camera_.viewPoint(shape.points.back() + QPointF(k, 0));
            if (points.back() != last)
                points.append(last);
        }
        return points;
    }

    // Sutherland–Hodgman against the four edges of the clip rectangle.
    QPolygonF clipped(const QPolygonF& ring) const {
        QPolygonF current = ring;
        // Each call cuts the ring left by the call before: inside points are kept, and a crossing
        // is added wherever a side changes between inside and outside. The modulo closes the ring;
        // an empty ring never reaches it.
        const auto edge = [&](auto inside, auto cross) {
            QPolygonF out;
            for (qsizetype i = 0; i < current.size(); ++i) {
                const QPointF a = current[i];
                const QPointF b = current[(i + 1) % current.size()];
                const bool aIn = inside(a), bIn = inside(b);
                if (aIn)
                    out.append(a);
                if (aIn != bIn)
                    out.append(cross(a, b));
            }
            current = std::move(out);
        };
        // Called only for two points on opposite sides of the edge, so the divisor is not zero.
        // From (-10, 0) to (30, 40) with the edge at x = -8, t is 0.05 and the crossing (-8, 2).
        const auto atX = [](double x) {
            return [x](const QPointF& a, const QPointF& b) {
                const double t = (x - a.x()) / (b.x() - a.x());
                return QPointF(x, a.y() + t * (b.y() - a.y()));
            };
        };
        const auto atY = [](double y) {
            return [y](const QPointF& a, const QPointF& b) {
                const double t = (y - a.y()) / (b.y() - a.y());
                return QPointF(a.x() + t * (b.x() - a.x()), y);
            };
        };
        edge([&](const QPointF& p) { return p.x() >= clip_.left(); }, atX(clip_.left()));
        edge([&](const QPointF& p) { return p.x() <= clip_.right(); }, atX(clip_.right()));
        edge([&](const QPointF& p) { return p.y() >= clip_.top(); }, atY(clip_.top()));
        edge([&](const QPointF& p) { return p.y() <= clip_.bottom(); }, atY(clip_.bottom()));
        return current;
    }

    // Liang–Barsky: shortens the segment to the clip rectangle; false when nothing of it is inside.
    bool clipSegment(QPointF& a, QPointF& b) const {
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        double t0 = 0, t1 = 1;
        // One entry each for the left, right, top and bottom edge. A negative p means the segment
        // runs inwards over that edge and may raise t0; a positive one means it runs outwards and
        // may lower t1. With edges at x = 0 and 100, a segment from x = -50 to 150 gets t0 = 50 /
        // 200 = 0.25 and t1 = 150 / 200 = 0.75, and so is cut to 0 and 100.
        const double p[] = {-dx, dx, -dy, dy};
        const double q[] = {a.x() - clip_.left(), clip_.right() - a.x(), a.y() - clip_.top(), clip_.bottom() - a.y()};
        for (int i = 0; i < 4; ++i) {
            // Parallel to this edge: it is either wholly outside or not limited by it, and
            // dividing would fail.
            if (p[i] == 0) {
                if (q[i] < 0)
                    return false;
                continue;
            }
            const double t = q[i] / p[i];
            if (p[i] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
            if (t0 > t1)
                return false;
        }
        // Both ends are computed from the old start, which the next line overwrites.
        const QPointF start = a;
        a = start + QPointF(dx, dy) * t0;
        b = start + QPointF(dx, dy) * t1;
        return true;
    }

    // Drops a piece of fewer than two points, and leaves the piece empty and ready for the next
    // run.
    static void flush(std::vector<QPolygonF>& lines, QPolygonF& piece) {
        if (piece.size() >= 2)
            lines.push_back(std::move(piece));
        piece = QPolygonF();
    }

    const MapCamera& camera_;
    QRectF world_;
    QRectF clip_;
};

// Areas are filled without antialiasing (their outlines are stroked over them where it shows): much faster.
void fillAreas(QPainter& painter, const Projector& projector, const BaseMapLayer& layer, const QColor& color) {
    // The whole layer goes into one path because the even-odd rule has to see a hole together with
    // its outline; filled one by one, holes would be painted over.
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const auto& shape : layer.shapes)
        projector.addArea(path, shape);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(path, color);
}

// Lines are cosmetic polylines, which the raster engine draws without building a stroke outline; antialiased
// unless quick (three times faster).
void strokeLines(QPainter& painter, const Projector& projector, const BaseMapLayer& layer, const QColor& color,
                 double width, bool quick) {
    std::vector<QPolygonF> lines;
    for (const auto& shape : layer.shapes)
        projector.addLine(lines, shape);
    QPen pen(color, width);
    pen.setCosmetic(true);
    painter.setRenderHint(QPainter::Antialiasing, !quick);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const auto& line : lines)
        painter.drawPolyline(line);
}

MapPalette paletteFor(MapType type, const BaseMap* map) {
    MapPalette palette = MapPalette::forType(type);
    // Without a picture the standard palette is used. drawBackground relies on this when it reads
    // map->satellite without a check of its own.
    if (palette.satellite && (!map || map->satellite.isNull()))
        return MapPalette::forType(MapType::standard);
    return palette;
}

} // namespace

void BaseMapRenderer::drawBackground(QPainter& painter, const MapCamera& camera, MapType type, const BaseMap* map) {
    const MapPalette palette = paletteFor(type, map);
    const QRectF view(QPointF(0, 0), camera.viewSize());
    if (palette.satellite) {
        painter.drawImage(QPointF(0, 0), reprojected(map->satellite, camera));
        return;
    }
    painter.fillRect(view, palette.water);
    if (!map)
        return;
    const Projector projector(camera);
    fillAreas(painter, projector, map->land, palette.land);
}

void BaseMapRenderer::drawOverlay(QPainter& painter, const MapCamera& camera, MapType type, const BaseMap* map,
                                  bool overTiles, bool quick) {
    const MapPalette palette = paletteFor(type, map);
    if (!map || !palette.lines || (overTiles && !palette.satellite))
        return;
    const Projector projector(camera);
    if (!palette.satellite) {
        // Lakes come after glaciers, so water stays visible where they overlap.
        fillAreas(painter, projector, map->glaciers, palette.glacier);
        fillAreas(painter, projector, map->lakes, palette.water);
    }
    // Finer lines as the map zooms in: rivers and states only once a country fills the view.
    const double zoom = std::log2(camera.worldSize() / MapCamera::minimumWorldSize());
    // Each doubling of the world's size adds 1 to zoom: 3 is eight times the minimum size, and 4,
    // where coastlines and borders grow thicker, sixteen times.
    if (zoom >= 3) {
        strokeLines(painter, projector, map->rivers, palette.river, 1, quick);
        strokeLines(painter, projector, map->states, palette.state, 1, quick);
    }
    strokeLines(painter, projector, map->coastlines, palette.coastline, zoom >= 4 ? 1.2 : 0.8, quick);
    strokeLines(painter, projector, map->borders, palette.border, zoom >= 4 ? 1.5 : 1, quick);
}

QImage BaseMapRenderer::reprojected(const QImage& picture, const MapCamera& camera) {
    const QSize size = camera.viewSize().toSize();
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull() || picture.isNull())
        return image;
    const int width = picture.width(), height = picture.height();
    const QRectF world = camera.visibleWorldRect();
    const double step = 1 / camera.worldSize();

    // Source column of each view column and source row of each view row, with their weights.
    std::vector<int> column0(size.width()), column1(size.width());
    std::vector<std::uint32_t> columnWeight(size.width());
    for (int x = 0; x < size.width(); ++x) {
        // Maps the centre of a view pixel to the picture, with whole numbers at the centres of its
        // columns. For a picture 3600 wide and a world 1800 pixels wide starting at 0, the first u
        // is 0.5, an even mix of columns 0 and 1.
        double u = (world.left() + (x + 0.5) * step) * width - 0.5;
        // Wraps u into the picture, so views beyond the world's edge repeat it. With u = -0.25 the
        // last column mixes with column 0, which hides the seam.
        u -= std::floor(u / width) * width;
        const int c = std::min(int(u), width - 1);
        column0[x] = c;
        column1[x] = (c + 1) % width;
        columnWeight[x] = std::uint32_t((u - c) * 256);
    }
    for (int y = 0; y < size.height(); ++y) {
        const double latitude = WebMercator::latitude(world.top() + (y + 0.5) * step);
        // Rows are linear in latitude and do not wrap, so they are clamped at the poles. At a
        // height of 1800, latitude 45 gives 449.5: rows 449 and 450 in equal parts.
        const double v = std::clamp((90 - latitude) / 180 * height - 0.5, 0.0, height - 1.0);
        const int r = std::min(int(v), height - 1);
        const int r1 = std::min(r + 1, height - 1);
        const std::uint32_t rowWeight = std::uint32_t((v - r) * 256);
        // The cast needs a picture with 32 bits per pixel.
        const auto* top = reinterpret_cast<const QRgb*>(picture.constScanLine(r));
        const auto* bottom = reinterpret_cast<const QRgb*>(picture.constScanLine(r1));
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const std::uint32_t wx = columnWeight[x];
            // Weights run from 0 to 256. Red and blue share one multiplication because the free
            // byte above each takes the product; green goes alone. Values 100 and 200 with weight
            // 64 give (100 × 192 + 200 × 64) / 256 = 125. Alpha is lost and is set again when the
            // pixel is written.
            const auto mix = [](QRgb a, QRgb b, std::uint32_t w) {
                const std::uint32_t rb = ((a & 0xff00ff) * (256 - w) + (b & 0xff00ff) * w) >> 8 & 0xff00ff;
                const std::uint32_t g = ((a & 0x00ff00) * (256 - w) + (b & 0x00ff00) * w) >> 8 & 0x00ff00;
                return rb | g;
            };
            const QRgb upper = mix(top[column0[x]], top[column1[x]], wx);
            const QRgb lower = mix(bottom[column0[x]], bottom[column1[x]], wx);
            out[x] = 0xff000000 | mix(upper, lower, rowWeight);
        }
    }
    return image;
}

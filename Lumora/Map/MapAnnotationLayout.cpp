/*
 * Computes where each annotation is drawn and which markers and titles give way. The passes depend
 * on each other: frames come first, then the drawing order, then marker visibility, then titles,
 * which avoid only the markers that stayed visible. The result is returned in drawing order, and
 * hit() relies on that order to find the topmost item.
 */
#include "Lumora/Map/MapAnnotationLayout.hpp"

#include <algorithm>
#include <numeric>

QSizeF MapAnnotationLayout::markerSize(bool selected) {
    return selected ? QSizeF(36, 48) : QSizeF(28, 38);
}

std::vector<PlacedAnnotation> MapAnnotationLayout::layout(std::vector<PlacedAnnotation> placed, const MapCamera& camera,
                                                          const QFontMetricsF& titleMetrics) {
    for (auto& item : placed) {
        item.point = camera.point(item.annotation->coordinate());
        if (item.view.kind == MapAnnotationView::Kind::marker) {
            // The tip is at the bottom centre: an unselected marker at (100, 100) gets a frame
            // from (86, 62) to (114, 100).
            const QSizeF size = markerSize(item.selected);
            item.frame =
                QRectF(item.point.x() - size.width() / 2, item.point.y() - size.height(), size.width(), size.height());
        } else {
            // The size is divided by the image's pixel ratio, so 64 pixels at ratio 2 take up 32
            // units.
            const QSizeF size = item.view.image.deviceIndependentSize();
            item.frame = QRectF(item.point - QPointF(size.width() / 2, size.height() / 2), size);
        }
    }
    // Drawing order: priority, then selection, then the order added.
    std::vector<std::size_t> order(placed.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (placed[a].view.displayPriority != placed[b].view.displayPriority)
            return placed[a].view.displayPriority < placed[b].view.displayPriority;
        // Selection only breaks ties: a selected marker of priority 250 is still drawn below an
        // unselected one of 750.
        return !placed[a].selected && placed[b].selected;
    });
    // Markers decide from the top of the order down.
    std::vector<QRectF> shownMarkers;
    std::vector<float> shownPriorities;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto& item = placed[*it];
        if (item.view.kind != MapAnnotationView::Kind::marker)
            continue;
        // Only a strictly higher priority hides, so overlapping markers of equal priority all
        // stay. A hidden marker is not recorded and hides no other. Nothing here sets shown back
        // to true.
        for (std::size_t s = 0; s < shownMarkers.size() && item.shown; ++s)
            if (shownPriorities[s] > item.view.displayPriority && shownMarkers[s].intersects(item.frame))
                item.shown = false;
        if (item.shown) {
            shownMarkers.push_back(item.frame);
            shownPriorities.push_back(item.view.displayPriority);
        }
    }
    std::vector<QRectF> titles;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto& item = placed[*it];
        const auto title = item.annotation->title();
        if (!item.shown || item.view.kind != MapAnnotationView::Kind::marker || !title || title->empty() ||
            item.view.titleVisibility == MapAnnotationView::TitleVisibility::hidden)
            continue;
        item.title = QString::fromStdString(*title);
        // Three units of margin on each side, with the whole frame capped at 160.
        const double width = std::min(titleMetrics.horizontalAdvance(item.title) + 6, 160.0);
        const QRectF frame(item.point.x() - width / 2, item.point.y() + 2, width, titleMetrics.height() + 2);
        const auto overlaps = [&](const QRectF& other) { return other.intersects(frame); };
        // The marker's own frame is in the list too, but it ends at the tip and the title starts 2
        // below, so they do not meet.
        if (std::any_of(shownMarkers.begin(), shownMarkers.end(), overlaps) ||
            std::any_of(titles.begin(), titles.end(), overlaps))
            continue;
        item.titleFrame = frame;
        titles.push_back(frame);
    }
    std::vector<PlacedAnnotation> ordered;
    ordered.reserve(placed.size());
    // Each index occurs once in the order, so no item is moved twice; placed must not be read
    // after this loop.
    for (const auto index : order)
        ordered.push_back(std::move(placed[index]));
    return ordered;
}

// The pointer refers into the given vector and is valid only while that vector is unchanged.
const PlacedAnnotation* MapAnnotationLayout::hit(const std::vector<PlacedAnnotation>& placed, const QPointF& point) {
    for (auto it = placed.rbegin(); it != placed.rend(); ++it)
        if (it->covers(point))
            return &*it;
    return nullptr;
}

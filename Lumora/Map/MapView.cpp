/*
 * Shows a map that the user can pan, zoom and pick annotations on. `camera_` is where the view is
 * heading and `shown_` is what is drawn; they differ while an animation carries the second towards
 * the first. Moves go through moveCamera(), and changes to the map picture end in changed(), which
 * drops the cached background and asks for a repaint. paintEvent() lays annotations, scale and
 * credit over that background. Each entry of `annotations_` must have one in `views_`.
 */
#include "Lumora/Map/MapView.hpp"

#include "Lumora/Map/BaseMapLoader.hpp"
#include "Lumora/Map/BaseMapRenderer.hpp"
#include "Lumora/Map/MapAnnotationLayout.hpp"
#include "Lumora/Map/MapAnnotationPainter.hpp"
#include "Lumora/Map/MapScaleBar.hpp"
#include "Lumora/Map/MapTileCache.hpp"
#include "Lumora/Map/MapTileLayer.hpp"
#include "Lumora/Shared/TL.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The corner has room for both buttons, which reach 68 pixels in from the right (8 + 28 + 4 + 28)
// and 36 down (8 + 28).
constexpr double cornerWidth = 90;
constexpr double cornerHeight = 45;
constexpr int dragThreshold = 3;
constexpr double buttonZoom = 2;
constexpr int buttonSide = 28;
constexpr int settleMilliseconds = 200;

std::chrono::milliseconds& sharedAnimationDuration() {
    // One value for all map views, made on first use.
    static std::chrono::milliseconds duration(250);
    return duration;
}

// The camera between two others: the centre the short way around the globe, the zoom evenly in steps of two.
MapCamera between(const MapCamera& from, const MapCamera& to, double t) {
    QPointF start = from.center();
    const QPointF end = to.center();
    // Whole numbers are full turns of the globe. From 0.9 to 0.1 the difference of -0.8 rounds to
    // -1, so the start becomes -0.1 and the way is 0.2 instead of 0.8.
    start.rx() += std::round(end.x() - start.x());
    // Blending logarithms makes equal times zoom by equal ratios: halfway from 256 to 1024 is 512,
    // not 640.
    const double size = std::exp(std::log(from.worldSize()) * (1 - t) + std::log(to.worldSize()) * t);
    // Copied for the view size of the target; centre and side are replaced next.
    MapCamera camera = to;
    camera.setCenterAndWorldSize(start + (end - start) * t, size);
    return camera;
}

QToolButton* makeZoomButton(QWidget* parent, const char* text, const char* help) {
    auto* button = new QToolButton(parent);
    button->setText(QString::fromUtf8(text));
    button->setToolTip(QString::fromStdString(TL(help)));
    button->setAccessibleName(QString::fromStdString(TL(help)));
    button->setFixedSize(buttonSide, buttonSide);
    // A click must not take the keyboard focus from the map, or its arrow and zoom keys would stop
    // working.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(false);
    return button;
}

} // namespace

MapView::MapView(QWidget* parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    // The background image covers the whole widget, so Qt need not clear it before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    zoomInButton_ = makeZoomButton(this, "+", "MapZoomInButton");
    zoomOutButton_ = makeZoomButton(this, "\u2212", "MapZoomOutButton");
    connect(zoomInButton_, &QToolButton::clicked, this, [this] { zoomBy(buttonZoom, rect().center(), true); });
    connect(zoomOutButton_, &QToolButton::clicked, this, [this] { zoomBy(1 / buttonZoom, rect().center(), true); });
    // Needs both buttons to exist already.
    layoutControls();
    settle_ = new QTimer(this);
    settle_->setSingleShot(true);
    settle_->setInterval(settleMilliseconds);
    // Runs once no movement has come for 200 ms, and draws the view again without the quick mode.
    connect(settle_, &QTimer::timeout, this, [this] {
        quick_ = false;
        changed();
    });

    if (!BaseMapLoader::shared().baseMap()) {
        // This callback is not taken back in the destructor, so the guarded pointer is what keeps
        // a late load from reaching a deleted view.
        QPointer<MapView> self(this);
        BaseMapLoader::shared().whenLoaded([self] {
            if (self)
                self->changed();
        });
    }
    QPointer<MapView> self(this);
    // The cache calls a copy of its listeners, so this one may still run once after the destructor
    // has removed it; the pointer is null by then.
    tileListener_ = MapTileCache::shared().addListener([self] {
        if (self)
            self->changed();
    });
}

MapView::~MapView() {
    MapTileCache::shared().removeListener(tileListener_);
}

std::chrono::milliseconds MapView::animationDuration() {
    return sharedAnimationDuration();
}

void MapView::setAnimationDuration(std::chrono::milliseconds duration) {
    sharedAnimationDuration() = duration;
}

bool MapView::isInControlsCorner(const QSizeF& size, const QPointF& point) {
    // Only the inner limits are tested, so a point beyond the top or right edge counts as well.
    return size.width() - point.x() <= cornerWidth && point.y() <= cornerHeight;
}

bool MapView::isInControlsCorner(const QPointF& point) const {
    return isInControlsCorner(QSizeF(size()), point);
}

void MapView::setMapType(MapType type) {
    if (type == mapType_)
        return;
    mapType_ = type;
    changed();
}

void MapView::setRegion(const MapRegion& region, bool animated) {
    // Works on a copy, so that `camera_` stays as it is until moveCamera() has stopped a running
    // animation that reads it.
    MapCamera target = camera_;
    target.setRegion(region);
    moveCamera(target, animated);
}

void MapView::setCenterCoordinate(const platform::LocationCoordinate2D& coordinate, bool animated) {
    MapCamera target = camera_;
    target.setCenterCoordinate(coordinate);
    moveCamera(target, animated);
}

void MapView::setDelegate(std::weak_ptr<MapViewDelegate> delegate) {
    delegate_ = std::move(delegate);
    views_.clear();
    for (const auto& annotation : annotations_)
        views_[annotation.get()] = viewFor(*annotation).value_or(MapAnnotationView());
    changed();
}

void MapView::addAnnotation(const std::shared_ptr<MapAnnotation>& annotation) {
    addAnnotations({annotation});
}

void MapView::addAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations) {
    for (const auto& annotation : annotations) {
        // Null and annotations already present are passed over, so adding one twice keeps a single
        // entry and its first view.
        if (!annotation || views_.count(annotation.get()))
            continue;
        std::optional<MapAnnotationView> view;
        // The delegate is held weakly: when it is gone, or gives no view, the default view is
        // used.
        if (const auto delegate = delegate_.lock())
            view = delegate->viewFor(*this, *annotation);
        views_[annotation.get()] = view.value_or(MapAnnotationView());
        annotations_.push_back(annotation);
    }
    changed();
}

void MapView::removeAnnotation(const std::shared_ptr<MapAnnotation>& annotation) {
    removeAnnotations({annotation});
}

void MapView::removeAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations) {
    for (const auto& annotation : annotations) {
        views_.erase(annotation.get());
        std::erase(annotations_, annotation);
        // Keeps the selection a subset of the annotations on the map.
        std::erase(selected_, annotation);
    }
    changed();
}

void MapView::setSelectedAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations) {
    selected_.clear();
    // Null, repeated and unknown annotations are dropped; the rest keep their order.
    for (const auto& annotation : annotations)
        if (annotation && views_.count(annotation.get()) &&
            std::find(selected_.begin(), selected_.end(), annotation) == selected_.end())
            selected_.push_back(annotation);
    changed();
}

std::optional<MapAnnotationView> MapView::viewFor(const MapAnnotation& annotation) const {
    const auto found = views_.find(&annotation);
    if (found == views_.end())
        return std::nullopt;
    return found->second;
}

platform::LocationCoordinate2D MapView::coordinate(const QPointF& point) const {
    // Uses the camera on screen, so that during an animation the answer matches what the user
    // sees.
    return shown_.coordinate(point);
}

QPointF MapView::point(const platform::LocationCoordinate2D& coordinate) const {
    return shown_.point(coordinate);
}

std::shared_ptr<MapAnnotation> MapView::annotationAt(const QPointF& point) const {
    // The same layout that paintEvent() draws, so a hit agrees with the picture. The list has to
    // live until the annotation is read from the hit.
    const auto all = placedAnnotations();
    const auto* hit = MapAnnotationLayout::hit(all, point);
    return hit ? hit->annotation : nullptr;
}

void MapView::setShowsZoomControls(bool shows) {
    showsZoomControls_ = shows;
    layoutControls();
}

void MapView::setShowsScale(bool shows) {
    showsScale_ = shows;
    update();
}

void MapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), background());
    MapAnnotationPainter::draw(painter, placedAnnotations());
    if (showsScale_)
        MapScaleBar::draw(painter, QRectF(rect()), shown_.metersPerPixel());
    // Read at each paint, so a changed setting shows with the next repaint.
    if (const auto server = MapTileServer::fromSettings(); server && !server->attribution.isEmpty()) {
        QFont font = painter.font();
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * 0.8);
        painter.setFont(font);
        // Measures the text in its corner first, so that the pale backing fits it.
        const QRectF text = painter.boundingRect(QRectF(rect()).adjusted(4, 4, -4, -2),
                                                 Qt::AlignRight | Qt::AlignBottom, server->attribution);
        painter.fillRect(text.adjusted(-4, -1, 4, 1), QColor(255, 255, 255, 190));
        painter.setPen(QColor(40, 40, 40));
        painter.drawText(text, Qt::AlignRight | Qt::AlignBottom, server->attribution);
    }
}

void MapView::resizeEvent(QResizeEvent*) {
    // Both cameras need the size: drawing uses one, the next animated move starts from the other,
    // and a running animation takes its size from `camera_`.
    camera_.setViewSize(QSizeF(size()));
    shown_.setViewSize(QSizeF(size()));
    layoutControls();
    changed();
}

void MapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // A value here means that the left button went down on the map; moves and releases without it
    // go to the base class.
    pressedAt_ = event->position();
    lastDragPoint_ = event->position();
    dragging_ = false;
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    if (!pressedAt_)
        return QWidget::mouseMoveEvent(event);
    // A move of (1, 1) has length 2 and is still a click, (2, 1) has 3 and starts a drag. Once
    // started, a drag stays one even if the pointer returns.
    if (!dragging_ && (event->position() - *pressedAt_).manhattanLength() < dragThreshold)
        return;
    dragging_ = true;
    setCursor(Qt::ClosedHandCursor);
    // Starting from the camera on screen lets the user catch the map in mid-animation without a
    // jump to its target.
    MapCamera moved = shown_;
    // The first drag event still measures from the press, so the distance spent below the
    // threshold is not lost.
    moved.pan(event->position() - lastDragPoint_);
    lastDragPoint_ = event->position();
    moving();
    moveCamera(moved, false);
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressedAt_)
        return QWidget::mouseReleaseEvent(event);
    const bool clicked = !dragging_;
    pressedAt_.reset();
    dragging_ = false;
    unsetCursor();
    if (!clicked)
        return;
    const auto annotation = annotationAt(event->position());
    if (!annotation) {
        // A click on empty map clears the selection without telling the delegate.
        if (!selected_.empty())
            setSelectedAnnotations({});
        return;
    }
    // Selected before the delegate is called, so that it finds the new selection in place.
    setSelectedAnnotations({annotation});
    if (const auto delegate = delegate_.lock())
        delegate->didSelect(*this, annotation, event->modifiers());
}

void MapView::wheelEvent(QWheelEvent* event) {
    // A usual wheel notch is 120 units, so one notch zooms by the root of 2, about 1.41, and two
    // double the size. Finer devices give fractions.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0) {
        moving();
        zoomBy(std::pow(2, steps / 2), event->position(), false);
    }
    event->accept();
}

void MapView::keyPressEvent(QKeyEvent* event) {
    const QPointF center = QRectF(rect()).center();
    const double step = std::min(width(), height()) / 4.0;
    // Starts from the target, so that key presses during an animation add up.
    MapCamera moved = camera_;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return zoomBy(buttonZoom, center, true);
    case Qt::Key_Minus:
        return zoomBy(1 / buttonZoom, center, true);
    case Qt::Key_Left:
        // pan() moves the contents: shifting them right shows what lies to the west.
        moved.pan({step, 0});
        return moveCamera(moved, true);
    case Qt::Key_Right:
        moved.pan({-step, 0});
        return moveCamera(moved, true);
    case Qt::Key_Up:
        moved.pan({0, step});
        return moveCamera(moved, true);
    case Qt::Key_Down:
        moved.pan({0, -step});
        return moveCamera(moved, true);
    default:
        QWidget::keyPressEvent(event);
    }
}

void MapView::moveCamera(const MapCamera& target, bool animated) {
    // An animation stopped midway does not emit finished, so `shown_` stays where it had got to
    // and the next move begins there. It is deleted later, as this may run inside one of its own
    // signals.
    if (animation_) {
        animation_->stop();
        animation_->deleteLater();
        animation_ = nullptr;
    }
    camera_ = target;
    // A hidden view jumps to the target at once.
    if (!animated || animationDuration().count() <= 0 || !isVisible()) {
        shown_ = target;
        changed();
        return;
    }
    const MapCamera from = shown_;
    animation_ = new QVariantAnimation(this);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setDuration(int(animationDuration().count()));
    animation_->setEasingCurve(QEasingCurve::InOutQuad);
    // Reads `camera_` at each step instead of a captured target, so a resize during the run is
    // taken in. Calling moving() each time holds off the settle timer until the steps end.
    connect(animation_, &QVariantAnimation::valueChanged, this, [this, from](const QVariant& value) {
        shown_ = between(from, camera_, value.toDouble());
        moving();
        changed();
    });
    connect(animation_, &QVariantAnimation::finished, this, [this] {
        // Sets the exact target, free of the rounding of the logarithms in between().
        shown_ = camera_;
        animation_->deleteLater();
        animation_ = nullptr;
        changed();
    });
    animation_->start();
}

void MapView::zoomBy(double factor, const QPointF& anchor, bool animated) {
    // Animated zooms build on the target, so two quick clicks on a button give a factor of 4.
    // Wheel zooms build on the view on screen, where the anchor was read.
    MapCamera target = animated ? camera_ : shown_;
    target.zoom(factor, anchor);
    moveCamera(target, animated);
}

void MapView::moving() {
    quick_ = true;
    // Starting a running timer begins its interval again.
    settle_->start();
}

void MapView::changed() {
    backgroundValid_ = false;
    // Qt merges several updates into one paint, so calling this repeatedly costs little.
    update();
}

std::vector<PlacedAnnotation> MapView::placedAnnotations() const {
    std::vector<PlacedAnnotation> items;
    items.reserve(annotations_.size());
    for (const auto& annotation : annotations_) {
        PlacedAnnotation item;
        item.annotation = annotation;
        // Throws if an annotation has no view, so the two containers must be kept in step.
        item.view = views_.at(annotation.get());
        item.selected = std::find(selected_.begin(), selected_.end(), annotation) != selected_.end();
        items.push_back(std::move(item));
    }
    return MapAnnotationLayout::layout(std::move(items), shown_, QFontMetricsF(font()));
}

void MapView::layoutControls() {
    zoomInButton_->setVisible(showsZoomControls_);
    zoomOutButton_->setVisible(showsZoomControls_);
    const int right = width() - 8;
    // In a view 400 wide, zooming out sits at x 364 and zooming in at 332, with 4 pixels between
    // them.
    zoomOutButton_->move(right - buttonSide, 8);
    zoomInButton_->move(right - 2 * buttonSide - 4, 8);
}

const QImage& MapView::background() {
    const QSize viewSize = size();
    if (backgroundValid_ && background_.size() == viewSize)
        return background_;
    background_ = QImage(viewSize, QImage::Format_RGB32);
    // The image is null for an empty view or when its memory cannot be had, and cannot be painted
    // on.
    if (!background_.isNull()) {
        QPainter painter(&background_);
        // Null until the base map has loaded, and passed on as such; the local pointer is kept for
        // both drawing calls.
        const auto map = BaseMapLoader::shared().baseMap();
        BaseMapRenderer::drawBackground(painter, shown_, mapType_, map.get());
        const auto server = MapTileServer::fromSettings();
        if (server)
            MapTileLayer::draw(painter, shown_, *server);
        // Drawn after the tiles so that it lies over them. The flag says that a server is set,
        // even if none of its tiles has arrived.
        BaseMapRenderer::drawOverlay(painter, shown_, mapType_, map.get(), server.has_value(), quick_);
    }
    backgroundValid_ = true;
    return background_;
}

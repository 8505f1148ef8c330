#pragma once

#include "Lumora/Kestrel/Core/MapType.hpp"
#include "Lumora/Map/MapAnnotation.hpp"
#include "Lumora/Map/MapCamera.hpp"
#include "Lumora/Map/MapViewDelegate.hpp"
#include "Lumora/Map/PlacedAnnotation.hpp"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QTimer;
class QToolButton;
class QVariantAnimation;

/// A map on the offline base map (and on tiles, when the user named a tile server): it shows a region fitted to its
/// aspect, pans with a drag, zooms with the wheel, the keys and its buttons, and draws a scale bar and annotations
/// through views its delegate chooses. A click on a shown annotation selects it and tells the delegate. Its own
/// controls sit in the top-right corner of 90 by 45 pixels, where owners ignore double clicks. No rotation.
class MapView : public QWidget {
public:
    explicit MapView(QWidget* parent = nullptr);
    ~MapView() override;

    /// How long animated region changes take, for every map (tests set 0).
    static std::chrono::milliseconds animationDuration();
    static void setAnimationDuration(std::chrono::milliseconds duration);

    /// The corner of the map's own controls: width − x ≤ 90 and y ≤ 45.
    static bool isInControlsCorner(const QSizeF& size, const QPointF& point);
    bool isInControlsCorner(const QPointF& point) const;

    MapType mapType() const { return mapType_; }
    void setMapType(MapType type);

    /// The visible region (once an animation ends: its target).
    MapRegion region() const { return camera_.region(); }
    void setRegion(const MapRegion& region, bool animated = false);
    platform::LocationCoordinate2D centerCoordinate() const { return camera_.centerCoordinate(); }
    void setCenterCoordinate(const platform::LocationCoordinate2D& coordinate, bool animated = false);

    std::weak_ptr<MapViewDelegate> delegate() const { return delegate_; }
    /// Held weakly; the views of annotations already added are asked again.
    void setDelegate(std::weak_ptr<MapViewDelegate> delegate);

    const std::vector<std::shared_ptr<MapAnnotation>>& annotations() const { return annotations_; }
    void addAnnotation(const std::shared_ptr<MapAnnotation>& annotation);
    void addAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations);
    void removeAnnotation(const std::shared_ptr<MapAnnotation>& annotation);
    void removeAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations);
    const std::vector<std::shared_ptr<MapAnnotation>>& selectedAnnotations() const { return selected_; }
    /// Annotations not on the map are left out.
    void setSelectedAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations);
    /// The view the map draws for an annotation on it.
    std::optional<MapAnnotationView> viewFor(const MapAnnotation& annotation) const;

    /// The coordinate under a point of the view, and the point of a coordinate (its copy nearest the centre).
    platform::LocationCoordinate2D coordinate(const QPointF& point) const;
    QPointF point(const platform::LocationCoordinate2D& coordinate) const;
    /// The topmost annotation drawn at the point; none where none is (hidden markers included).
    std::shared_ptr<MapAnnotation> annotationAt(const QPointF& point) const;
    /// Where each annotation is drawn now, in drawing order: its view, frame, title and whether it is shown.
    std::vector<PlacedAnnotation> placedAnnotations() const;

    bool showsZoomControls() const { return showsZoomControls_; }
    void setShowsZoomControls(bool shows);
    bool showsScale() const { return showsScale_; }
    void setShowsScale(bool shows);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void moveCamera(const MapCamera& target, bool animated);
    void zoomBy(double factor, const QPointF& anchor, bool animated);
    void changed();
    /// Draws quickly while the map moves, and finely once it has stood still for a moment.
    void moving();
    void layoutControls();
    const QImage& background();

    MapCamera camera_;
    MapCamera shown_;
    QVariantAnimation* animation_ = nullptr;
    MapType mapType_ = MapType::standard;
    std::weak_ptr<MapViewDelegate> delegate_;
    std::vector<std::shared_ptr<MapAnnotation>> annotations_;
    std::map<const MapAnnotation*, MapAnnotationView> views_;
    std::vector<std::shared_ptr<MapAnnotation>> selected_;
    bool showsZoomControls_ = true;
    bool showsScale_ = true;
    QToolButton* zoomInButton_ = nullptr;
    QToolButton* zoomOutButton_ = nullptr;
    int tileListener_ = -1;

    QImage background_;
    bool backgroundValid_ = false;
    bool quick_ = false;
    QTimer* settle_ = nullptr;

    std::optional<QPointF> pressedAt_;
    QPointF lastDragPoint_;
    bool dragging_ = false;
};

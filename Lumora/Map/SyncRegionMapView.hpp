#pragma once

#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Views/Responder.hpp"
#include "Lumora/Map/DoubleClickRecognizer.hpp"
#include "Lumora/Map/MapView.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The map view of every map window: taken from a pool shared by the process and given back when its owner goes,
/// it keeps its region in the standard settings under its owner's autosave name (followed by
/// "MapCenterLatitudeValue", "MapCenterLongitudeValue", "MapCenterLatitudeDelta", "MapCenterLongitudeDelta"),
/// shows the map type of the "MapViewTypeValue" setting and follows each change of it, and sends its double-click
/// action to its target. Main thread only.
class SyncRegionMapView : public MapView {
public:
    /// A view of the pool (a new one when it is empty) with the autosave name; none: the region is neither saved
    /// nor restored.
    static SyncRegionMapView* popView(std::optional<std::string> autosave);
    /// Takes a view back: no delegate, out of its parent, no annotations, 50 by 50. A view destroyed meanwhile is
    /// ignored.
    static void pushView(SyncRegionMapView* view);
    /// Views waiting in the pool.
    static std::size_t poolSize();

    explicit SyncRegionMapView(QWidget* parent = nullptr);
    ~SyncRegionMapView() override;

    std::weak_ptr<const Responder> target() const { return target_; }
    void setTarget(std::weak_ptr<const Responder> target) { target_ = std::move(target); }
    const std::optional<Selector>& doubleAction() const { return doubleAction_; }
    void setDoubleAction(std::optional<Selector> action) { doubleAction_ = std::move(action); }
    const std::optional<std::string>& autosaveName() const { return autosaveName_; }
    void setAutosaveName(std::optional<std::string> name) { autosaveName_ = std::move(name); }
    /// Where the last double click fell.
    const DoubleClickRecognizer* clickRecognizer() const { return clickRecognizer_; }

    /// Multiplies both deltas of the span, keeps the centre (animated), then saves the region.
    void zoomMap(double factor);
    void selectAllAnnotations();
    void removeAllAnnotations();
    void showOnlyAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations);
    /// One annotation or none: centres on it; more: zooms to them unless the map already shows them all.
    void fitAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations, bool animated);
    /// The region around the annotations with a margin; nothing for none.
    void zoomAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations, bool animated);
    /// Centres on the mean of the annotations' coordinates, keeping the span; nothing for none.
    void centerAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations, bool animated);
    /// The saved region, when one was saved and the map can show it (finite, spans above 0 and within the globe).
    void restoreLastRegion(bool animated);
    void saveLastRegion();
    /// Sends the double action to the target, with this view as sender, when both are there.
    void performClick();

private:
    void setupView();
    void mapTypeSettingDidChange(const platform::Notification& notification);
    std::vector<std::string> regionKeys() const;

    std::weak_ptr<const Responder> target_;
    std::optional<Selector> doubleAction_;
    std::optional<std::string> autosaveName_;
    DoubleClickRecognizer* clickRecognizer_ = nullptr;
    NoteSubscriber userDefaultsDidSetKeySubscriber_;
};

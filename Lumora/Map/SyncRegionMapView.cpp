/*
 * Recycles map views through a process-wide pool and links each one to the standard settings. A
 * view is popped with its owner's autosave name, used, then pushed back stripped of delegate,
 * parent and pins. The name prefixes the four settings that hold the region, and without it saving
 * and restoring do nothing. The map type is read once at setup and then follows the settings'
 * change notifications, in pooled views too.
 */
#include "Lumora/Map/SyncRegionMapView.hpp"

#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Platform/UserDefaults.hpp"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace {

// Entries are QPointers, which turn null when a view is destroyed elsewhere; popView and poolSize
// must therefore skip null ones.
std::vector<QPointer<SyncRegionMapView>>& pool() {
    static std::vector<QPointer<SyncRegionMapView>> views;
    return views;
}

// Pooled views have no parent: they go with the application object.
void deletePool() {
    for (auto& view : pool())
        delete view.data();
    pool().clear();
}

std::vector<platform::LocationCoordinate2D> coordinates(const std::vector<std::shared_ptr<MapAnnotation>>& list) {
    std::vector<platform::LocationCoordinate2D> found;
    found.reserve(list.size());
    for (const auto& annotation : list)
        found.push_back(annotation->coordinate());
    return found;
}

} // namespace

SyncRegionMapView* SyncRegionMapView::popView(std::optional<std::string> autosave) {
    // The static's initializer runs once, so the cleanup routine is registered a single time
    // however many views are popped.
    static const bool cleanup = [] {
        qAddPostRoutine(deletePool);
        return true;
    }();
    (void)cleanup;
    auto& views = pool();
    SyncRegionMapView* view = nullptr;
    // Takes the view pushed last and discards null entries on the way: with [A, null] the null is
    // dropped and A is returned.
    while (!view && !views.empty()) {
        view = views.back().data();
        views.pop_back();
    }
    if (!view)
        view = new SyncRegionMapView;
    // A reused view still carries its former owner's name until this line.
    view->setAutosaveName(std::move(autosave));
    return view;
}

void SyncRegionMapView::pushView(SyncRegionMapView* view) {
    if (!view)
        return;
    // The delegate goes first, so that the steps below no longer reach the former owner through
    // it.
    view->setDelegate({});
    view->hide();
    // Without a parent the view is no longer deleted along with its old container and can wait in
    // the pool.
    view->setParent(nullptr);
    view->removeAllAnnotations();
    view->setGeometry(0, 0, 50, 50);
    pool().emplace_back(view);
}

std::size_t SyncRegionMapView::poolSize() {
    return std::count_if(pool().begin(), pool().end(), [](const auto& view) { return !view.isNull(); });
}

SyncRegionMapView::SyncRegionMapView(QWidget* parent)
    : MapView(parent) {
    setupView();
}

SyncRegionMapView::~SyncRegionMapView() {
    userDefaultsDidSetKeySubscriber_.unsubscribe();
}

void SyncRegionMapView::setupView() {
    // Notifications tell only of later changes, so the starting type has to be read here.
    setMapType(UserDefaultsKeys::mapViewTypeValue().read());
    userDefaultsDidSetKeySubscriber_.subscribe(
        platform::UserDefaults::didSetKeyNotification(), nullptr, NoteDelivery::mainThread,
        [this](const platform::Notification& notification) { mapTypeSettingDidChange(notification); });
    clickRecognizer_ = new DoubleClickRecognizer(*this, [this](DoubleClickRecognizer&) { performClick(); });
}

void SyncRegionMapView::mapTypeSettingDidChange(const platform::Notification& notification) {
    // The subscription names no sender, so changes of other settings objects are turned away here.
    if (notification.sender != platform::UserDefaults::standard().get())
        return;
    const auto key = platform::UserDefaults::editedKeyName(notification);
    if (!key || *key != UserDefaultsKeys::mapViewTypeValue().name())
        return;
    setMapType(UserDefaultsKeys::mapViewTypeValue().read());
}

void SyncRegionMapView::zoomMap(double factor) {
    // A factor below 1 zooms in: 0.25 turns a span of 8 degrees into 2.
    MapRegion zoomed = region();
    zoomed.span.latitudeDelta *= factor;
    zoomed.span.longitudeDelta *= factor;
    setRegion(zoomed, true);
    saveLastRegion();
}

void SyncRegionMapView::selectAllAnnotations() {
    setSelectedAnnotations(annotations());
}

void SyncRegionMapView::removeAllAnnotations() {
    // Passes a copy, so that the argument stays whole while the view's own list shrinks.
    removeAnnotations(std::vector<std::shared_ptr<MapAnnotation>>(annotations()));
}

void SyncRegionMapView::showOnlyAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& list) {
    removeAllAnnotations();
    if (!list.empty())
        addAnnotations(list);
}

void SyncRegionMapView::fitAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& list, bool animated) {
    const MapRegion enclosing = MapRegion::enclosing(coordinates(list), true);
    if (list.size() < 2) {
        centerAnnotations(list, animated);
        return;
    }
    if (!region().contains(enclosing))
        zoomAnnotations(list, animated);
}

void SyncRegionMapView::zoomAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& list, bool animated) {
    if (list.empty())
        return;
    setRegion(MapRegion::enclosing(coordinates(list), true), animated);
}

void SyncRegionMapView::centerAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& list, bool animated) {
    if (list.empty())
        return;
    platform::LocationCoordinate2D mean;
    for (const auto& coordinate : coordinates(list)) {
        mean.latitude += coordinate.latitude;
        mean.longitude += coordinate.longitude;
    }
    // The empty list has already returned, so the divisor is at least 1. Pins at (48, 2) and (50,
    // 4) give the centre (49, 3).
    mean.latitude /= double(list.size());
    mean.longitude /= double(list.size());
    setCenterCoordinate(mean, animated);
}

void SyncRegionMapView::restoreLastRegion(bool animated) {
    if (!autosaveName_)
        return;
    const auto& defaults = *platform::UserDefaults::standard();
    const auto keys = regionKeys();
    // A key that was never written reads as 0, so a region that was never saved has zero spans and
    // is turned down below.
    const auto number = [&](const std::string& key) { return defaults.doubleForKey(key).value_or(0); };
    const MapRegion saved{{number(keys[0]), number(keys[1])}, {number(keys[2]), number(keys[3])}};
    if (saved.isEmpty() || !saved.isShowable())
        return;
    setRegion(saved, animated);
}

void SyncRegionMapView::saveLastRegion() {
    if (!autosaveName_)
        return;
    auto& defaults = *platform::UserDefaults::standard();
    const auto keys = regionKeys();
    const MapRegion current = region();
    defaults.setDouble(keys[0], current.center.latitude);
    defaults.setDouble(keys[1], current.center.longitude);
    defaults.setDouble(keys[2], current.span.latitudeDelta);
    defaults.setDouble(keys[3], current.span.longitudeDelta);
}

void SyncRegionMapView::performClick() {
    // The locked pointer keeps the target alive while its action runs.
    const auto target = target_.lock();
    if (target && doubleAction_)
        ActionRegistry::shared().send(*doubleAction_, target, this);
}

// The order is centre latitude, centre longitude, latitude delta, longitude delta. Saving and
// restoring both index by position, so a change of order here must be made in both.
std::vector<std::string> SyncRegionMapView::regionKeys() const {
    const std::string& name = autosaveName_.value_or("");
    return {name + "MapCenterLatitudeValue", name + "MapCenterLongitudeValue", name + "MapCenterLatitudeDelta",
            name + "MapCenterLongitudeDelta"};
}

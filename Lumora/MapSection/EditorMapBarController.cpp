/*
 * Shows the files' locations as pins on a pooled map under a strip of buttons, and gives the
 * selected files a new location on a double click. Buttons, menu items and the double click send
 * selectors through the action registry to one responder, which runs and validates them. Pins are
 * rebuilt by a loader whose answer is applied only if no newer rebuild was requested. Most setting
 * commands just write the setting, and the observers bring the change to the map. The controller
 * must be owned by a shared pointer before its view is set up.
 */
#include "Lumora/MapSection/EditorMapBarController.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionManager.hpp"
#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList+Location.hpp"
#include "Lumora/EditorWindow/EditorBarButton.hpp"
#include "Lumora/FileBrowser/MetadataFile.hpp"
#include "Lumora/FileBrowser/MetadataFileList.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/EventWatcher.hpp"
#include "Lumora/Kestrel/Views/FilledSubview.hpp"
#include "Lumora/Kestrel/Views/SystemColors.hpp"
#include "Lumora/Kestrel/Views/SystemFont.hpp"
#include "Lumora/Map/Geocoder.hpp"
#include "Lumora/Map/LookupLocation.hpp"
#include "Lumora/Map/MapViewDelegate.hpp"
#include "Lumora/Map/SyncRegionMapView.hpp"
#include "Lumora/Map/TitledMapAnnotation.hpp"
#include "Lumora/Map/WebMercator.hpp"
#include "Lumora/MapSection/MapBarPinLoader.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/Shared/UserChoices.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Platform/UserDefaults.hpp"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Prefixes the settings keys of the saved region, so the bars share one region, and another name
// here would no longer find the region already saved.
constexpr const char* autosaveName = "EditorMapBarController";

// A strip button whose alpha can be lowered.
QToolButton* makeButton(const char* symbol, const char* tooltipKey) {
    QToolButton* button = makeEditorBarButton(symbol, tooltipKey);
    // Each button gets an effect of its own, because a QGraphicsEffect can serve a single widget;
    // the button takes ownership of it.
    button->setGraphicsEffect(new QGraphicsOpacityEffect(button));
    return button;
}

void setEnabledWithAlpha(QToolButton& button, bool enabled) {
    button.setEnabled(enabled);
    // The cast yields null for a button without this effect, which is then enabled or disabled
    // without a change of alpha.
    if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(button.graphicsEffect()))
        effect->setOpacity(enabled ? 1.0 : 0.5);
}

// A stored value other than `display` counts as hidden and turns into `display`.
template <class Choice> void flip(const auto& key, Choice display, Choice hide) {
    key.write(key.read() == display ? hide : display);
}

// The pane the map fills. It lets the map go before it is deleted: a window deletes a section's view before it
// releases the section, and the bar gives its map back to the pool only then.
class MapContainerView : public QWidget {
public:
    ~MapContainerView() override {
        for (QObject* child : children())
            if (auto* map = dynamic_cast<SyncRegionMapView*>(child))
                map->setParent(nullptr);
    }
};

} // namespace

/// The pins' markers, and the clicks on them.
class EditorMapBarController::Delegate : public MapViewDelegate {
public:
    // Weak because the bar owns the delegate; a strong pointer would keep both alive for good. It
    // is empty until setupView fills it, and clicks are ignored until then.
    std::weak_ptr<EditorMapBarController> bar;

    std::optional<MapAnnotationView> viewFor(MapView& mapView, const MapAnnotation& annotation) override {
        const auto* pin = dynamic_cast<const TitledMapAnnotation*>(&annotation);
        // An annotation of another type gets no marker from here.
        if (!pin)
            return std::nullopt;
        // Read anew for each marker, so a change of the setting shows once the pins are added
        // again, which userDefaultsDidSetKey brings about.
        const bool showsName = UserDefaultsKeys::mapDisplayFilename().read() == MapDisplayFilenameUserChoice::display;
        return MapAnnotationView::marker(
            TitledMapAnnotation::defaultIdentifier,
            pin->isSelected() ? SystemColors::controlAccent(mapView.palette()) : QColor(142, 142, 147),
            pin->isSelected() ? MapAnnotationView::priorityHigh : MapAnnotationView::priorityLow,
            showsName ? MapAnnotationView::TitleVisibility::adaptive : MapAnnotationView::TitleVisibility::hidden);
    }

    void didSelect(MapView&, const std::shared_ptr<MapAnnotation>& annotation,
                   Qt::KeyboardModifiers modifiers) override {
        const auto owner = bar.lock();
        // A pointer cast gives null for a foreign annotation, so a click on one selects nothing.
        const auto* pin = dynamic_cast<const TitledMapAnnotation*>(annotation.get());
        if (owner && pin)
            owner->selectFile(*pin, modifiers);
    }
};

EditorMapBarController::EditorMapBarController(EditorViewController& section)
    : EditorBarController(section)
    , mapView_(SyncRegionMapView::popView(autosaveName))
    , delegate_(std::make_shared<Delegate>())
    , responder_(std::make_shared<Responder>()) {
    // Can run this early because it needs just the responder made above. Anything that needs
    // shared_from_this() waits for setupView, since no shared pointer owns the bar during
    // construction.
    setupActions();
}

EditorMapBarController::~EditorMapBarController() {
    // The loader is let go before the map returns to the pool, rather than with the other members
    // after this body.
    annotationLoader_.reset();
    // A map that was destroyed in the meantime arrives as null, which pushView ignores.
    SyncRegionMapView::pushView(mapView_.data());
}

SyncRegionMapView* EditorMapBarController::mapView() const {
    return mapView_.data();
}

// The view.

QWidget* EditorMapBarController::loadBarView() {
    auto* view = new QWidget;
    view->setObjectName("EditorMapBar");
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* strip = new QHBoxLayout;
    strip->setContentsMargins(8, 4, 8, 4);
    informationTextField_ = new QLabel;
    informationTextField_->setObjectName("EditorMapBarInformation");
    informationTextField_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    informationTextField_->setFont(systemFont(ControlSize::small));
    // The stretch of 1 gives the label the spare width and keeps the buttons together at the
    // trailing end.
    strip->addWidget(informationTextField_, 1);
    zoomOutAnnotationsButton_ = makeButton("minus.magnifyingglass", "EditorMapBarZoomOut");
    zoomInAnnotationsButton_ = makeButton("plus.magnifyingglass", "EditorMapBarZoomIn");
    zoomToFitAnnotationsButton_ = makeButton("doc.viewfinder", "EditorMapBarZoomToFit");
    centerAnnotationsButton_ = makeButton("location.viewfinder", "EditorMapBarCenter");
    // The widgets hold the responder weakly, so a strip that is still around does not keep the
    // bar's actions alive.
    const std::weak_ptr<const Responder> target = responder_;
    // These selectors must match the ones registered in setupActions letter for letter, since the
    // text is all that links a button to its command.
    const std::pair<QToolButton*, const char*> buttons[] = {{zoomOutAnnotationsButton_, "mapZoomOut:"},
                                                            {zoomInAnnotationsButton_, "mapZoomIn:"},
                                                            {zoomToFitAnnotationsButton_, "mapZoomToFit:"},
                                                            {centerAnnotationsButton_, "mapCenterSelection:"}};
    for (const auto& [button, selector] : buttons) {
        // The button is also the context object, so the connection ends with it. The selector is
        // copied into the lambda, which outlives this loop.
        QObject::connect(button, &QToolButton::clicked, button, [target, button, selector = Selector(selector)] {
            ActionRegistry::shared().send(selector, target.lock(), button);
        });
        strip->addWidget(button);
    }
    auto* settingsButton = makeButton("ellipsis.circle", "EditorMapBarSettings");
    settingsButton->setObjectName("EditorMapBarSettingsButton");
    settingsButton->setPopupMode(QToolButton::InstantPopup);
    // The button owns the menu, while the bar's view is the place from which its items are
    // validated.
    settingsMenu_ = makeSettingsMenu(settingsButton, view);
    settingsButton->setMenu(settingsMenu_);
    strip->addWidget(settingsButton);
    layout->addLayout(strip);

    mapContainerView_ = new MapContainerView;
    mapContainerView_->setObjectName("EditorMapBarMapContainer");
    mapContainerView_->setMinimumSize(200, 150);
    layout->addWidget(mapContainerView_, 1);
    // Attached to the same view that the settings menu hands to validateMenu, so the items are
    // checked from where the bar's responder sits.
    ActionRegistry::shared().attach(view, responder_);
    return view;
}

// Builds the menu from items that hold a selector and a tag. Choosing one sends its selector to
// the bar's responder with the item as sender, and opening a menu validates its items first.
QMenu* EditorMapBarController::makeSettingsMenu(QWidget* parent, QWidget* barView) {
    const std::weak_ptr<const Responder> target = responder_;
    // The items go to the bar and are checked by it, wherever the focus is.
    const auto addItem = [target](QMenu& menu, const char* titleKey, const Selector& selector, int tag = 0) {
        auto* item = new QAction(localizedText(titleKey), &menu);
        // The selector is kept on the item as a property as well, under the registry's own key,
        // because validation sees the item and not the lambda below.
        item->setProperty(ActionRegistry::selectorProperty, QString::fromStdString(selector));
        // Commands without variants keep the tag 0; the map styles store their type here, and
        // changeMapStyle reads it back from the sender.
        item->setData(tag);
        QObject::connect(item, &QAction::triggered, item,
                         [target, selector, item] { ActionRegistry::shared().send(selector, target.lock(), item); });
        menu.addAction(item);
    };
    // Guarded, because the view can be deleted before a menu opens; validation is then skipped.
    const QPointer<QWidget> from = barView;
    const auto validated = [from](QMenu& menu) {
        // Validated at each opening, since the check marks and enabled states depend on the
        // settings and the selection of that moment.
        QObject::connect(&menu, &QMenu::aboutToShow, &menu, [from, menu = &menu] {
            if (from)
                ActionRegistry::shared().validateMenu(*menu, from);
        });
    };
    auto* menu = new QMenu(parent);
    auto* styles = menu->addMenu(localizedText("EditorMapBarMapStyle"));
    for (const auto& [key, type] : {std::pair{"EditorMapBarMapStandard", MapType::standard},
                                    std::pair{"EditorMapBarMapMuted", MapType::mutedStandard},
                                    std::pair{"EditorMapBarMapSatellite", MapType::satellite},
                                    std::pair{"EditorMapBarMapHybrid", MapType::hybrid}})
        addItem(*styles, key, "changeMapStyle:", toInt(type));
    // The submenu needs its own call: aboutToShow is emitted by the menu that opens, not by its
    // parent for it.
    validated(*styles);
    menu->addSeparator();
    addItem(*menu, "EditorMapBarShowOtherItems", "changeShowOtherItems:");
    addItem(*menu, "EditorMapBarShowFilenames", "changeDisplaysFilename:");
    menu->addSeparator();
    menu->addSection(localizedText("EditorMapBarAutomaticZoom"));
    addItem(*menu, "EditorMapBarAutomaticZoomToFit", "enableAutomaticZoomToFit:");
    addItem(*menu, "EditorMapBarAutomaticCenter", "enableAutomaticCenter:");
    addItem(*menu, "EditorMapBarNoAutomaticZoom", "disableAutomaticZoom:");
    validated(*menu);
    return menu;
}

// Connects the pooled map to this bar and puts it into the container, so it needs the widgets of
// loadBarView and a shared pointer that already owns the bar.
void EditorMapBarController::setupView() {
    const auto self = std::static_pointer_cast<EditorMapBarController>(shared_from_this());
    delegate_->bar = self;
    if (SyncRegionMapView* map = mapView()) {
        map->setShowsScale(true);
        // The strip above the map has zoom buttons of its own.
        map->setShowsZoomControls(false);
        map->setDelegate(delegate_);
        map->setTarget(responder_);
        map->setDoubleAction("clickLocation:");
        // The pool hands views back hidden and without a parent, so the map is placed in the
        // container first and then shown explicitly.
        setFilledSubview(*mapContainerView_, map);
        map->show();
    }
    // The watchers hold the bar weakly, so a show or hide event that comes after its end does
    // nothing.
    const std::weak_ptr<EditorMapBarController> weak = self;
    new EventWatcher(view(), QEvent::Show, [weak] {
        if (const auto bar = weak.lock())
            bar->viewWillAppear();
    });
    new EventWatcher(view(), QEvent::Hide, [weak] {
        if (const auto bar = weak.lock())
            bar->viewWillDisappear();
    });
}

void EditorMapBarController::viewWillAppear() {
    // Neither step is animated, so the map opens in place instead of travelling there.
    reloadAnnotations(false);
    restoreViewState();
}

void EditorMapBarController::viewWillDisappear() {
    saveViewState();
}

void EditorMapBarController::reloadInterfaceState() {
    EditorBarController::reloadInterfaceState();
    // The buttons are created by loadBarView, so before that there is nothing to update and their
    // pointers must not be followed.
    if (!viewIfLoaded())
        return;
    setEnabledWithAlpha(*zoomInAnnotationsButton_, canZoomIn());
    setEnabledWithAlpha(*zoomOutAnnotationsButton_, canZoomOut());
    setEnabledWithAlpha(*zoomToFitAnnotationsButton_, canZoomToFit());
    setEnabledWithAlpha(*centerAnnotationsButton_, canCenterSelection());
}

void EditorMapBarController::saveViewState() {
    // Until restoreViewState has run, the map shows a default region or the one of its last user;
    // saving that would overwrite the region the user left.
    if (SyncRegionMapView* map = mapView(); map && hasAppeared_)
        map->saveLastRegion();
}

void EditorMapBarController::restoreViewState() {
    SyncRegionMapView* map = mapView();
    if (!map)
        return;
    map->restoreLastRegion(false);
    // Set even when no saved region was found, so that the first region the user chooses can be
    // saved.
    hasAppeared_ = true;
}

void EditorMapBarController::focusContent() {
    if (SyncRegionMapView* map = mapView())
        map->setFocus(Qt::OtherFocusReason);
}

// Resizes: the map leaves the hierarchy, so that it does not redraw at every step.

void EditorMapBarController::windowWillStartLiveResize() {
    detachMapView();
}

void EditorMapBarController::windowDidEndLiveResize() {
    attachMapView();
}

void EditorMapBarController::splitViewWillStartResizing() {
    detachMapView();
}

void EditorMapBarController::splitViewDidEndResizing() {
    attachMapView();
}

// Takes the map out for the length of a resize. The flag is shared by window and split view: when
// both start, the second start does nothing, and the first end puts the map back.
void EditorMapBarController::detachMapView() {
    if (isLiveResizing_)
        return;
    isLiveResizing_ = true;
    if (SyncRegionMapView* map = mapView()) {
        // Hidden before it loses its parent, since a visible widget without a parent is a window
        // of its own.
        map->hide();
        map->setParent(nullptr);
    }
}

void EditorMapBarController::attachMapView() {
    if (!isLiveResizing_)
        return;
    // Cleared even if the map or the container is gone, so that a later resize can start afresh.
    isLiveResizing_ = false;
    if (SyncRegionMapView* map = mapView(); map && mapContainerView_) {
        setFilledSubview(*mapContainerView_, map);
        map->show();
    }
}

// Pins.

std::vector<std::shared_ptr<MapAnnotation>> EditorMapBarController::selectedAnnotations() const {
    std::vector<std::shared_ptr<MapAnnotation>> selected;
    const SyncRegionMapView* map = mapView();
    if (!map)
        return selected;
    // The selection is read from the pins and not from the file list, so it is the one of the last
    // rebuild that was applied. Without a map the result is empty, which also turns off centring
    // and zooming to fit.
    for (const auto& annotation : map->annotations())
        if (const auto* pin = dynamic_cast<const TitledMapAnnotation*>(annotation.get()); pin && pin->isSelected())
            selected.push_back(annotation);
    return selected;
}

// Collects each file's editor and selection state, hands them to the loader and applies the pins
// when it answers. Without a file list the present pins stay as they are.
void EditorMapBarController::reloadAnnotations(bool animated) {
    const auto list = metadataFileList();
    if (!list)
        return;
    std::vector<MapBarPins::File> files;
    files.reserve(list->fileEntries().size());
    for (const auto& entry : list->fileEntries())
        files.push_back({entry.file->editor(), entry.isSelected});
    const bool displaysOtherItems =
        UserDefaultsKeys::mapDisplayOtherItems().read() == MapDisplayOtherItemsUserChoice::display;
    if (!annotationLoader_)
        annotationLoader_ = std::make_unique<MapBarPinLoader>();
    // Numbers the request so that overlapping loads can be told apart. If two calls take 1 and 2,
    // answer 1 finds requestedRebuild_ at 2 and is dropped, and answer 2 is shown, whichever comes
    // first.
    const auto rebuild = ++requestedRebuild_;
    // The completion holds the bar weakly, so a pending load neither prolongs its life nor touches
    // it afterwards.
    const std::weak_ptr<EditorMapBarController> weak =
        std::static_pointer_cast<EditorMapBarController>(shared_from_this());
    annotationLoader_->load(std::move(files), displaysOtherItems, [weak, rebuild, animated](MapBarPins pins) {
        const auto bar = weak.lock();
        // A later rebuild is on its way: it shows the list as it is now.
        if (!bar || rebuild != bar->requestedRebuild_)
            return;
        // Equal to requestedRebuild_ once the newest request is on the map, and behind it while
        // one is pending.
        bar->shownRebuild_ = rebuild;
        bar->applyAnnotations(pins, animated);
    });
}

void EditorMapBarController::applyAnnotations(const MapBarPins& pins, bool animated) {
    // The strip goes with the bar's view, which its section may delete first.
    if (viewIfLoaded())
        informationTextField_->setText(QString::fromStdString(
            format(UserDefaultsKeys::generalUserChoiceGPSFormat().read(), pins.selectionCoordinate)));
    if (SyncRegionMapView* map = mapView()) {
        // The pins are replaced before the automatic zoom, which looks up the selected ones on the
        // map; the other way round it would follow the old selection.
        map->showOnlyAnnotations({pins.annotations.begin(), pins.annotations.end()});
        applyAutomaticZoom(*map, animated);
    }
    // Comes last because whether the buttons are enabled depends on the pins just placed.
    reloadInterfaceState();
}

// Moves the map after each rebuild as the setting asks. With no selected pin both moves return at
// once, so the region stays.
void EditorMapBarController::applyAutomaticZoom(SyncRegionMapView& map, bool animated) {
    switch (UserDefaultsKeys::mapAutomaticZoom().read()) {
    case MapAutomaticZoomUserChoice::none:
        break;
    case MapAutomaticZoomUserChoice::zoom:
        // Onto the pins, in or out, as the button does.
        map.zoomAnnotations(selectedAnnotations(), animated);
        break;
    case MapAutomaticZoomUserChoice::center:
        map.centerAnnotations(selectedAnnotations(), animated);
        break;
    }
}

// Turns a click on a pin into a selection in the file list; the pins' colours follow only with a
// later rebuild.
void EditorMapBarController::selectFile(const TitledMapAnnotation& annotation, Qt::KeyboardModifiers modifiers) {
    const auto list = metadataFileList();
    if (!list)
        return;
    const auto& files = list->files();
    // The pin is matched by the identity of its editor. A file that has left the list since the
    // pins were built is not found, and the click is dropped.
    const auto found = std::find_if(files.begin(), files.end(),
                                    [&](const auto& file) { return file->editor() == annotation.editor(); });
    if (found == files.end())
        return;
    const auto index = static_cast<std::size_t>(found - files.begin());
    platform::IndexSet selection;
    // With Control the click adds to the selection, otherwise it replaces it. If files 1 and 4 are
    // selected, a click on 2 gives {2}, and with Control {1, 2, 4}. Control on 4 changes nothing,
    // since insert never takes an index out.
    if (modifiers.testFlag(Qt::ControlModifier))
        selection = list->selection();
    selection.insert(index);
    // An unchanged selection is not set again, which spares the list a needless change.
    if (selection != list->selection())
        list->setSelection(selection);
}

// Click to locate.

bool EditorMapBarController::canClickLocation() const {
    const auto list = metadataFileList();
    return list && !list->isFileSelectionEmpty();
}

// Geocodes the double-clicked point and queues an edition that gives the selected files their new
// location.
void EditorMapBarController::clickLocation() {
    const SyncRegionMapView* map = mapView();
    // canClickLocation also establishes that there is a file list, which the dereference below
    // relies on.
    if (!canClickLocation() || !map || !map->clickRecognizer())
        return;
    // The action arrives without a position, so the recognizer's record of the last double click
    // supplies it.
    const QPointF point = map->clickRecognizer()->location();
    // A double click among the map's own controls is meant for them and must not move any file.
    if (map->isInControlsCorner(point))
        return;
    auto clicked = map->coordinate(point);
    // A map scrolled past the date line can yield a longitude outside the usual range; 190 becomes
    // -170 before it is looked up and stored.
    clicked.longitude = WebMercator::wrappedLongitude(clicked.longitude);
    // Taken now, because the user may select other files before the geocoder answers; the location
    // belongs to those selected at the click. The lambdas hold these editors and not the bar, so
    // the edition is still queued if the bar is gone by then.
    auto editors = metadataFileList()->selectedEditors();
    Geocoder::shared()->reverseGeocode(clicked, [editors = std::move(editors), clicked](const GeocodeResult& result) {
        // The place gives the address; the files go where the user clicked, not to the place's centre.
        // No town near the point: a place without address, since the old one would contradict the new position.
        auto location = result.placemarks.empty() ? std::nullopt : lookupLocation(result.placemarks.front(), clicked);
        // The fallback is a location made of the bare coordinate, so the position is written even
        // when the lookup brings no address.
        EditionTask::queue([editors, location = location.value_or(Location(Coordinate(clicked)))] {
            setLocation(editors, TypedTagValue<Location>::value(location));
        });
    });
}

// Zooms and settings.

bool EditorMapBarController::canCenterSelection() const {
    // Counts pins, not files: a selected file without a pin on the map does not enable the
    // command.
    return !selectedAnnotations().empty();
}

bool EditorMapBarController::canZoomToFit() const {
    return canCenterSelection();
}

void EditorMapBarController::centerSelection() {
    if (SyncRegionMapView* map = mapView(); map && canCenterSelection())
        map->centerAnnotations(selectedAnnotations(), true);
}

void EditorMapBarController::zoomToFit() {
    if (SyncRegionMapView* map = mapView(); map && canZoomToFit())
        map->zoomAnnotations(selectedAnnotations(), true);
}

void EditorMapBarController::zoomIn() {
    // A quarter of both spans, which zoomOut's factor of 4 undoes: 8 degrees become 2 and then 8
    // again. zoomMap also saves the new region.
    if (SyncRegionMapView* map = mapView())
        map->zoomMap(0.25);
}

void EditorMapBarController::zoomOut() {
    if (SyncRegionMapView* map = mapView())
        map->zoomMap(4);
}

void EditorMapBarController::enableAutomaticZoomToFit() {
    // Writes the choice without moving the map; applyAutomaticZoom reads it at the next rebuild.
    // The two commands below work the same way.
    UserDefaultsKeys::mapAutomaticZoom().write(MapAutomaticZoomUserChoice::zoom);
}

void EditorMapBarController::enableAutomaticCenter() {
    UserDefaultsKeys::mapAutomaticZoom().write(MapAutomaticZoomUserChoice::center);
}

void EditorMapBarController::disableAutomaticZoom() {
    UserDefaultsKeys::mapAutomaticZoom().write(MapAutomaticZoomUserChoice::none);
}

void EditorMapBarController::changeMapStyle(QObject* sender) {
    const auto* item = qobject_cast<const QAction*>(sender);
    // A sender that is no action or has no data counts as tag 0, and a tag that names no map type
    // falls back to the standard map.
    const int tag = item && item->data().isValid() ? item->data().toInt() : 0;
    // The map is not touched here: each SyncRegionMapView watches this setting, so the maps of
    // other windows change too.
    UserDefaultsKeys::mapViewTypeValue().write(mapTypeFromInt(tag).value_or(MapType::standard));
}

void EditorMapBarController::changeShowOtherItems() {
    // The write is enough, as userDefaultsDidSetKey rebuilds the pins for this key and for the one
    // of changeDisplaysFilename.
    flip(UserDefaultsKeys::mapDisplayOtherItems(), MapDisplayOtherItemsUserChoice::display,
         MapDisplayOtherItemsUserChoice::hide);
}

void EditorMapBarController::changeDisplaysFilename() {
    flip(UserDefaultsKeys::mapDisplayFilename(), MapDisplayFilenameUserChoice::display,
         MapDisplayFilenameUserChoice::hide);
}

// Registers each command under its selector with one common validator. The buttons, the menu items
// and the map's double action reach the bar through these names, so a renamed selector must be
// changed in all of those places and in the validator.
void EditorMapBarController::setupActions() {
    // The responder goes with the bar: its actions never outlive it.
    const auto validator = [this](ValidatedItem& item) { return validateUserInterfaceItem(item); };
    const std::pair<Selector, void (EditorMapBarController::*)()> commands[] = {
        {"clickLocation:", &EditorMapBarController::clickLocation},
        {"mapCenterSelection:", &EditorMapBarController::centerSelection},
        {"mapZoomIn:", &EditorMapBarController::zoomIn},
        {"mapZoomToFit:", &EditorMapBarController::zoomToFit},
        {"mapZoomOut:", &EditorMapBarController::zoomOut},
        {"changeShowOtherItems:", &EditorMapBarController::changeShowOtherItems},
        {"changeDisplaysFilename:", &EditorMapBarController::changeDisplaysFilename},
        {"enableAutomaticZoomToFit:", &EditorMapBarController::enableAutomaticZoomToFit},
        {"enableAutomaticCenter:", &EditorMapBarController::enableAutomaticCenter},
        {"disableAutomaticZoom:", &EditorMapBarController::disableAutomaticZoom}};
    // The init-capture copies the member pointer, so the action does not refer to this local table
    // after the function returns.
    for (const auto& [selector, command] : commands)
        responder_->addAction(
            selector, [this, command = command](QObject*) { (this->*command)(); }, validator);
    // Registered apart from the table because it needs the sender, whose tag names the map style.
    responder_->addAction(
        "changeMapStyle:", [this](QObject* sender) { changeMapStyle(sender); }, validator);
}

// The result tells whether the item is enabled, and `checked` whether it bears a mark. Commands
// without a state leave `checked` alone.
bool EditorMapBarController::validateUserInterfaceItem(ValidatedItem& item) const {
    const auto& action = item.action;
    if (action == "clickLocation:")
        return canClickLocation();
    if (action == "mapCenterSelection:")
        return canCenterSelection();
    if (action == "mapZoomToFit:")
        return canZoomToFit();
    if (action == "mapZoomIn:")
        return canZoomIn();
    if (action == "mapZoomOut:")
        return canZoomOut();
    if (action == "changeMapStyle:") {
        // Uses the same fallback as changeMapStyle, so the mark sits on the item whose choice
        // would write the present value.
        item.checked =
            mapTypeFromInt(item.tag).value_or(MapType::standard) == UserDefaultsKeys::mapViewTypeValue().read();
        return true;
    }
    if (action == "changeShowOtherItems:") {
        item.checked = UserDefaultsKeys::mapDisplayOtherItems().read() == MapDisplayOtherItemsUserChoice::display;
        return true;
    }
    if (action == "changeDisplaysFilename:") {
        item.checked = UserDefaultsKeys::mapDisplayFilename().read() == MapDisplayFilenameUserChoice::display;
        return true;
    }
    const std::pair<const char*, MapAutomaticZoomUserChoice> automaticZooms[] = {
        {"enableAutomaticZoomToFit:", MapAutomaticZoomUserChoice::zoom},
        {"enableAutomaticCenter:", MapAutomaticZoomUserChoice::center},
        {"disableAutomaticZoom:", MapAutomaticZoomUserChoice::none}};
    for (const auto& [selector, choice] : automaticZooms)
        if (action == selector) {
            // The three items share one setting, so at most one of them is marked.
            item.checked = UserDefaultsKeys::mapAutomaticZoom().read() == choice;
            return true;
        }
    // A selector that is not handled above stays disabled, so a new command needs a branch here as
    // well as its registration.
    return false;
}

// Observations.

void EditorMapBarController::startObservations() {
    const auto self = std::static_pointer_cast<EditorMapBarController>(shared_from_this());
    using Handler = std::function<void(EditorMapBarController&, const platform::Notification&)>;
    // Names the standard settings as sender, so the handler needs no check of its own, unlike the
    // one in the map view.
    userDefaultsDidSetKeySubscriber_.subscribe(
        platform::UserDefaults::didSetKeyNotification(), platform::UserDefaults::standard().get(),
        NoteDelivery::mainThread, self, Handler([](EditorMapBarController& bar, const platform::Notification& note) {
            bar.userDefaultsDidSetKey(note);
        }));
    editionsManagerDidFlushHistorySubscriber_.subscribe(
        EditionManager::didFlushHistoryNotification, nullptr, NoteDelivery::mainQueue, self,
        Handler([](EditorMapBarController& bar, const platform::Notification& note) { bar.historyDidFlush(note); }));
    // Bound to the list that exists at this moment, so changes of other lists do not rebuild these
    // pins.
    if (const auto list = metadataFileList())
        fileListDidChangeFilesSubscriber_.subscribe(
            MetadataFileList::didChangeFilesNotification(), list.get(), NoteDelivery::mainThread, self,
            Handler([](EditorMapBarController& bar, const platform::Notification&) { bar.filesDidChange(); }));
}

void EditorMapBarController::stopObservations() {
    userDefaultsDidSetKeySubscriber_.unsubscribe();
    editionsManagerDidFlushHistorySubscriber_.unsubscribe();
    fileListDidChangeFilesSubscriber_.unsubscribe();
}

void EditorMapBarController::historyDidFlush(const platform::Notification& note) {
    const auto history = EditionManager::history(note);
    const auto list = metadataFileList();
    if (!history || !list)
        return;
    // Pins are rebuilt only when the flushed history changed locations of the selected files;
    // after other editions it is enough to refresh the buttons.
    if (history->hasLocationEditions(list->selectedEditors()))
        reloadAnnotations(true);
    reloadInterfaceState();
}

void EditorMapBarController::filesDidChange() {
    // Covers the time until the loader answers: the buttons are refreshed at once below, and again
    // by applyAnnotations when the new pins are in place.
    reloadAnnotations(true);
    reloadInterfaceState();
}

void EditorMapBarController::userDefaultsDidSetKey(const platform::Notification& note) {
    const auto key = platform::UserDefaults::editedKeyName(note);
    // A rebuild serves all three keys: it adds the pins again, so their markers are asked for
    // anew, and rewrites the coordinate in the strip. The map type is missing here because the map
    // view follows that setting itself.
    if (key && (*key == UserDefaultsKeys::mapDisplayFilename().name() ||
                *key == UserDefaultsKeys::mapDisplayOtherItems().name() ||
                *key == UserDefaultsKeys::generalUserChoiceGPSFormat().name()))
        reloadAnnotations(true);
}

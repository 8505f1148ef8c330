/*
 * Edits a remote profile's location through three inputs that meet in one point: typed text, a
 * double-click on the map and a place search can each set currentCoordinate_, after which
 * reloadCoordinateComponents() redraws the pin and rewrites the field. Saving reads the switch and
 * the field, not the stored point, so the text decides the value. The map is borrowed from a pool
 * in the constructor and handed back in the destructor; its last region is restored when the
 * window loads and saved when the window hides.
 */
#include "Lumora/Photos/RCEditImageLocationWindowController.hpp"

#include "Corvane/Kit/Sources/ValueModels/CoordinateParser.hpp"
#include "Corvane/Kit/Sources/ValueModels/CoordinateWriter.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/FilledSubview.hpp"
#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Map/PointMapAnnotation.hpp"
#include "Lumora/Photos/RCViewParts.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

namespace {

using LocationValue = PhotosRemoteProfile::LocationValue;

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

/// The field's text as a location the profile takes; none for no coordinate or one out of range.
std::optional<LocationValue> locationValue(const QLineEdit& field) {
    // The check before Save, the saving itself and changeCoordinate() all read the field through
    // here, so they agree on what counts as a location.
    const auto parsed = CoordinateParser::coordinate(field.text().toStdString());
    if (!parsed)
        return std::nullopt;
    auto value = LocationValue::coordinates(parsed->latitude.value, parsed->longitude.value);
    return value.isValid() ? std::optional(value) : std::nullopt;
}

} // namespace

// Passing false keeps Save from being the default button: Return in the coordinate field has to
// commit the text and show its pin, not close the sheet.
RCEditImageLocationWindowController::RCEditImageLocationWindowController()
    : RCEditPropertyWindowController("RemoteProfileFileLocation", false)
    , mapView_(SyncRegionMapView::popView(autosaveName)) {
    addAction("changeCoordinate:", [this](QObject*) { changeCoordinate(); });
    addAction("clickLocation:", [this](QObject*) { clickLocation(); });
    // The switch needs no work when it is flipped, because its state is read when Save runs.
    addAction("changeLocationSwitch:", [](QObject*) {});
    // One validator serves the four menu-style actions and tells them apart by the action's name.
    const auto validated = [this](ValidatedItem& item) { return validateUserInterfaceItem(item); };
    addAction(
        "changeMapStyle:", [this](QObject* sender) { changeMapStyle(sender); }, validated);
    addAction(
        "mapZoomIn:", [this](QObject*) { mapZoomIn(); }, validated);
    addAction(
        "mapZoomOut:", [this](QObject*) { mapZoomOut(); }, validated);
    addAction(
        "mapZoomToFit:", [this](QObject*) { mapZoomToFit(); }, validated);
}

// This body runs before the base class is torn down, so the map goes back while the controller's
// base part is still whole.
RCEditImageLocationWindowController::~RCEditImageLocationWindowController() {
    SyncRegionMapView::pushView(mapView_.data());
}

QWidget* RCEditImageLocationWindowController::makeContentView() {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    // The row builder hands the switch back through a raw pointer, which a QPointer member cannot
    // be bound to directly, hence the local.
    SwitchButton* made = nullptr;
    layout->addWidget(makeSwitchRow("RemoteEditImageLocationSwitch", "useCoordinateSwitch", made));
    useCoordinateSwitch_ = made;

    coordinateTextField_ = new QLineEdit;
    coordinateTextField_->setObjectName("coordinateTextField");
    coordinateTextField_->setPlaceholderText(text(TL("RemoteEditImageLocationCoordinatePlaceholder")));
    layout->addWidget(coordinateTextField_);

    auto* searchContentView = new QWidget;
    searchContentView->setObjectName("searchContentView");
    auto* searchRow = new QHBoxLayout(searchContentView);
    searchRow->setContentsMargins(0, 0, 0, 0);
    searchField_ = new SearchLocationField;
    searchField_->setObjectName("searchField");
    searchField_->setPlaceholderText(text(TL("RemoteEditImageLocationSearchPlaceholder")));
    progressIndicator_ = new SpinningIndicator;
    mapStylePopUpButton_ = new QToolButton;
    mapStylePopUpButton_->setObjectName("mapStylePopUpButton");
    mapStylePopUpButton_->setText(text(TL("RemoteEditImageLocationMapStyle")));
    mapStylePopUpButton_->setPopupMode(QToolButton::InstantPopup);
    mapStylePopUpButton_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* styles = new QMenu(mapStylePopUpButton_);
    for (const auto& [key, type] : {std::pair{"RemoteEditImageLocationMapStandard", MapType::standard},
                                    std::pair{"RemoteEditImageLocationMapMuted", MapType::mutedStandard},
                                    std::pair{"RemoteEditImageLocationMapSatellite", MapType::satellite},
                                    std::pair{"RemoteEditImageLocationMapHybrid", MapType::hybrid}}) {
        QAction* style = ActionRegistry::shared().makeAction(text(TL(key)), "changeMapStyle:", styles);
        // The type's number travels in the action's data, where changeMapStyle() reads it back.
        // The action must be checkable, or Qt would ignore the check mark that validation asks
        // for.
        style->setData(toInt(type));
        style->setCheckable(true);
        styles->addAction(style);
    }
    ActionRegistry::shared().installMenuValidation(*styles);
    mapStylePopUpButton_->setMenu(styles);
    searchRow->addWidget(searchField_, 1);
    searchRow->addWidget(progressIndicator_);
    searchRow->addWidget(mapStylePopUpButton_);
    layout->addWidget(searchContentView);

    // The frame stays empty here; setupComponents() fills it with the pooled map. Its stretch of 1
    // gives it the spare height when the sheet grows.
    auto* frame = new QFrame;
    frame->setObjectName("mapContainerView");
    frame->setFrameShape(QFrame::Box);
    frame->setForegroundRole(QPalette::Mid);
    frame->setMinimumSize(480, 300);
    mapContainerView_ = frame;
    layout->addWidget(mapContainerView_, 1);

    zoomSegmentControl_ =
        new SegmentedControl({TL("RemoteEditImageLocationZoomOut"), TL("RemoteEditImageLocationZoomToFit"),
                              TL("RemoteEditImageLocationZoomIn")});
    zoomSegmentControl_->setObjectName("zoomSegmentControl");
    // The order is a contract: segment 0 zooms out, 1 fits and 2 zooms in, both in
    // mapZoomActions() and where reloadEditionComponents() enables the segments.
    const char* segmentImages[] = {"minus.magnifyingglass", "doc.viewfinder", "plus.magnifyingglass"};
    for (int segment = 0; segment < 3; ++segment)
        zoomSegmentControl_->setSegmentImage(segment, systemOrNamed(segmentImages[segment]));
    auto* zoomRow = new QHBoxLayout;
    zoomRow->addStretch(1);
    zoomRow->addWidget(zoomSegmentControl_);
    layout->addLayout(zoomRow);
    return content;
}

void RCEditImageLocationWindowController::setupComponents() {
    // The view callbacks hold the controller weakly, so a view cannot keep its own sheet alive.
    // shared_from_this() needs an owning shared_ptr, so this cannot run from the constructor.
    const auto weak = std::weak_ptr(std::static_pointer_cast<RCEditImageLocationWindowController>(shared_from_this()));
    if (mapView_) {
        mapView_->setShowsScale(true);
        mapView_->setTarget(responder());
        mapView_->setDoubleAction("clickLocation:");
        setFilledSubview(*mapContainerView_, mapView_);
        mapView_->show();
        // The region is restored before windowDidLoad() reloads the profile: a profile with
        // coordinates then moves the map to its pin, while one without leaves the last region in
        // view.
        mapView_->restoreLastRegion(false);
    }
    progressIndicator_->hide();
    // Typing a coordinate is the first thing the sheet offers.
    coordinateTextField_->setFocus();
    searchField_->onStateChange = [weak](SearchLocationField&) {
        if (const auto sheet = weak.lock())
            sheet->reloadEditionComponents();
    };
    searchField_->onSelectionChange = [weak](SearchLocationField&) {
        if (const auto sheet = weak.lock())
            sheet->searchSelectionDidChange();
    };
    QObject::connect(coordinateTextField_, &QLineEdit::returnPressed, coordinateTextField_,
                     [this] { changeCoordinate(); });
    // Leaving the field after typing in it commits the text too, as Save does.
    QObject::connect(coordinateTextField_, &QLineEdit::editingFinished, coordinateTextField_, [this] {
        // Return emits editingFinished as well as returnPressed. changeCoordinate() clears the
        // modified flag, so the same entry is not committed twice, and merely passing through the
        // field changes nothing.
        if (coordinateTextField_->isModified())
            changeCoordinate();
    });
    zoomSegmentControl_->onSelect = [weak](int segment) {
        if (const auto sheet = weak.lock()) {
            // The selection is dropped at once so that the segments act as push buttons and none
            // stays chosen.
            sheet->zoomSegmentControl_->setSelectedSegment(-1);
            sheet->mapZoomActions(segment);
        }
    };
}

// Runs after each change of the pin and whenever the search changes state. The guard is needed
// because the base class can call this before the views exist. The middle zoom segment is enabled
// only while the map has a pin to fit.
void RCEditImageLocationWindowController::reloadEditionComponents() {
    RCEditPropertyWindowController::reloadEditionComponents();
    if (!isWindowLoaded() || !progressIndicator_)
        return;
    const bool searching = searchField_->isProcessing();
    if (searching)
        progressIndicator_->startAnimation();
    else
        progressIndicator_->stopAnimation();
    progressIndicator_->setVisible(searching);
    zoomSegmentControl_->setSegmentEnabled(0, true);
    zoomSegmentControl_->setSegmentEnabled(1, mapView_ && !mapView_->annotations().empty());
    zoomSegmentControl_->setSegmentEnabled(2, true);
}

// Brings the pin and the field in line with currentCoordinate_. Without a point only the pin goes:
// the text and any refusal mark stay, so the user can correct what was typed.
void RCEditImageLocationWindowController::reloadCoordinateComponents() {
    if (mapView_)
        mapView_->removeAllAnnotations();
    if (currentCoordinate_) {
        // The field gets the point in one uniform notation, and since Save parses this text, the
        // stored value has the precision written here. setText() emits neither returnPressed nor
        // editingFinished, so this does not lead back into changeCoordinate().
        coordinateTextField_->setText(text(CoordinateWriter{}.DDddddd(*currentCoordinate_)));
        coordinateTextField_->setModified(false);
        markCoordinateField(false);
        if (mapView_) {
            platform::GeoLocation location;
            location.coordinate = currentCoordinate_->locationCoordinate2D();
            const auto pin = std::make_shared<PointMapAnnotation>(location);
            mapView_->addAnnotation(pin);
            mapView_->fitAnnotations({pin}, true);
        }
    }
    reloadEditionComponents();
}

// Also runs when the profile reports a change while the sheet is open, in which case the profile's
// value replaces text that was not saved yet.
void RCEditImageLocationWindowController::reloadPropertyComponents() {
    if (!useCoordinateSwitch_)
        return;
    // The pointer is null without a profile and for a location value of another kind than
    // coordinates; both turn the switch off.
    const auto* set = profile() ? std::get_if<LocationValue::Coordinates>(&profile()->locationValue().value) : nullptr;
    useCoordinateSwitch_->setChecked(set != nullptr);
    markCoordinateField(false);
    if (set) {
        currentCoordinate_ = Coordinate(set->latitude, set->longitude);
        reloadCoordinateComponents();
    } else {
        coordinateTextField_->clear();
    }
}

// With the switch off the text does not matter, so unreadable text cannot block Save. With it on,
// a latitude of 95 gives no location and Save is refused.
bool RCEditImageLocationWindowController::canValidateEdition() const {
    return !useCoordinateSwitch_ || !useCoordinateSwitch_->isChecked() || locationValue(*coordinateTextField_);
}

void RCEditImageLocationWindowController::applyPropertyEdition() {
    if (!profile() || !useCoordinateSwitch_)
        return;
    if (!useCoordinateSwitch_->isChecked()) {
        profile()->setLocationValue(LocationValue::none());
        return;
    }
    // validateEdition() has already checked the field by now; if this is called without that check
    // and the text is no location, the profile keeps its value.
    if (const auto value = locationValue(*coordinateTextField_))
        profile()->setLocationValue(*value);
}

// Selecting the whole text lets the next keystroke replace it. The mark stays until a valid point
// is shown or the profile is reloaded.
void RCEditImageLocationWindowController::editionWasRefused() {
    markCoordinateField(true);
    coordinateTextField_->setFocus();
    coordinateTextField_->selectAll();
}

void RCEditImageLocationWindowController::markCoordinateField(bool refused) {
    if (!coordinateTextField_)
        return;
    coordinateTextField_->setStyleSheet(refused ? "QLineEdit { border: 2px solid #d70015; border-radius: 3px; }"
                                                : QString());
    coordinateTextField_->setToolTip(refused ? text(TL("RemoteEditImageLocationInvalidCoordinate")) : QString());
}

// Called from the dialog's hide event, while the map still shows the region the user left.
void RCEditImageLocationWindowController::windowWillClose() {
    if (mapView_)
        mapView_->saveLastRegion();
}

void RCEditImageLocationWindowController::changeCoordinate() {
    if (!coordinateTextField_)
        return;
    coordinateTextField_->setModified(false);
    // A coordinate out of range is no point either: the profile would refuse it.
    const auto value = locationValue(*coordinateTextField_);
    const auto* point = value ? std::get_if<LocationValue::Coordinates>(&value->value) : nullptr;
    currentCoordinate_ = point ? std::optional(Coordinate(point->latitude, point->longitude)) : std::nullopt;
    // The switch goes on even when the text gave no point, so Save is then refused until the text
    // is corrected or the switch is turned off.
    useCoordinateSwitch_->setChecked(true);
    reloadCoordinateComponents();
}

void RCEditImageLocationWindowController::clickLocation() {
    if (!mapView_ || !mapView_->clickRecognizer())
        return;
    const QPointF point = mapView_->clickRecognizer()->location();
    // Double-clicks in the corner of the map's own controls are ignored, otherwise using them
    // quickly would move the pin.
    if (mapView_->isInControlsCorner(point))
        return;
    currentCoordinate_ = Coordinate(mapView_->coordinate(point));
    reloadCoordinateComponents();
    useCoordinateSwitch_->setChecked(true);
}

void RCEditImageLocationWindowController::searchSelectionDidChange() {
    useCoordinateSwitch_->setChecked(true);
    // A result without a location leaves the present point and its pin alone, although the switch
    // is already on.
    const auto& item = searchField_->selectedMapItem();
    if (item && item->location) {
        currentCoordinate_ = Coordinate(item->location->coordinate);
        reloadCoordinateComponents();
    }
    // Needed for a result without a location, where reloadCoordinateComponents() has not refreshed
    // the controls.
    reloadEditionComponents();
}

void RCEditImageLocationWindowController::changeMapStyle(QObject* sender) {
    const auto* item = qobject_cast<const QAction*>(sender);
    const int tag = item && item->data().isValid() ? item->data().toInt() : 0;
    // Only the stored preference is written; mapView_ is not touched here. A sender that is no
    // menu action counts as tag 0, and a number without a map type falls back to the standard map.
    UserDefaultsKeys::mapViewTypeValue().write(mapTypeFromInt(tag).value_or(MapType::standard));
}

void RCEditImageLocationWindowController::mapZoomIn() {
    // The factor multiplies the visible span: a span of 10 degrees becomes 5, and mapZoomOut()
    // with its factor of 2 brings it back to 10.
    if (mapView_)
        mapView_->zoomMap(0.5);
}

void RCEditImageLocationWindowController::mapZoomOut() {
    if (mapView_)
        mapView_->zoomMap(2);
}

void RCEditImageLocationWindowController::mapZoomToFit() {
    if (mapView_ && !mapView_->annotations().empty())
        mapView_->zoomAnnotations(mapView_->annotations(), true);
}

void RCEditImageLocationWindowController::mapZoomActions(int segment) {
    switch (segment) {
    case 0:
        mapZoomOut();
        break;
    case 1:
        mapZoomToFit();
        break;
    case 2:
        mapZoomIn();
        break;
    default:
        break;
    }
}

// Returns whether the item is enabled, and sets the check mark for map styles. An action not named
// here is disabled.
bool RCEditImageLocationWindowController::validateUserInterfaceItem(ValidatedItem& item) const {
    if (item.action == "mapZoomIn:" || item.action == "mapZoomOut:")
        return true;
    if (item.action == "mapZoomToFit:")
        return mapView_ && !mapView_->annotations().empty();
    if (item.action == "changeMapStyle:") {
        // A tag without a map type counts as standard, the same fallback as in changeMapStyle(),
        // so the mark matches what choosing the item would store. Without a map the styles stay
        // enabled but unchecked.
        item.checked =
            mapView_ && toInt(mapTypeFromInt(item.tag).value_or(MapType::standard)) == toInt(mapView_->mapType());
        return true;
    }
    return false;
}

#pragma once

#include "Corvane/Kit/Sources/ValueModels/Coordinate.hpp"
#include "Lumora/Kestrel/Views/SegmentedControl.hpp"
#include "Lumora/Kestrel/Views/SpinningIndicator.hpp"
#include "Lumora/Kestrel/Views/SwitchButton.hpp"
#include "Lumora/Map/SearchLocationField.hpp"
#include "Lumora/Map/SyncRegionMapView.hpp"
#include "Lumora/Photos/RCEditPropertyWindowController.hpp"

#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

#include <optional>

/// The sheet of the location a remote profile gives the Photos items: a switch (off: no location is set), the
/// coordinate as text, and the pooled map (its region kept under "RCEditImageLocationWindowController") with one pin
/// on the chosen point, a place search, the map styles and the zoom control. Typing a coordinate, double-clicking
/// the map outside its controls' corner or finding a place moves the pin, rewrites the field and turns the switch
/// on. With the switch on, Save takes only a field that reads as a coordinate within range; otherwise it marks the
/// field and the sheet stays open.
class RCEditImageLocationWindowController : public RCEditPropertyWindowController {
public:
    static constexpr const char* autosaveName = "RCEditImageLocationWindowController";

    RCEditImageLocationWindowController();
    /// Gives the map back to the pool.
    ~RCEditImageLocationWindowController() override;

    const char* defaultNibName() const override { return "RCEditImageLocationWindow"; }
    SwitchButton* useCoordinateSwitch() const { return useCoordinateSwitch_; }
    QLineEdit* coordinateTextField() const { return coordinateTextField_; }
    QWidget* mapContainerView() const { return mapContainerView_; }
    QToolButton* mapStylePopUpButton() const { return mapStylePopUpButton_; }
    SearchLocationField* searchField() const { return searchField_; }
    SpinningIndicator* progressIndicator() const { return progressIndicator_; }
    SegmentedControl* zoomSegmentControl() const { return zoomSegmentControl_; }
    SyncRegionMapView* mapView() const { return mapView_.data(); }
    /// The point the pin shows; none at first.
    const std::optional<Coordinate>& currentCoordinate() const { return currentCoordinate_; }

    void reloadEditionComponents() override;
    void reloadPropertyComponents() override;
    void applyPropertyEdition() override;
    /// False while the switch is on and the field holds no coordinate within range.
    bool canValidateEdition() const override;

    /// "changeCoordinate:": the field's text as the point (none when it reads as no coordinate), the switch on.
    void changeCoordinate();
    /// "clickLocation:", the map's double action: the point under the click, outside the controls' corner.
    void clickLocation();
    /// "changeMapStyle:": the sender's tag (a menu item's, 0 to 5; anything else: the standard map) for every map.
    void changeMapStyle(QObject* sender);
    /// "mapZoomIn:": half the span, saved.
    void mapZoomIn();
    /// "mapZoomOut:": twice the span, saved.
    void mapZoomOut();
    /// "mapZoomToFit:": onto the pin, when there is one.
    void mapZoomToFit();
    /// The zoom control's segment: 0 out, 1 to fit, 2 in; any other, nothing.
    void mapZoomActions(int segment);
    /// Menu items by their action: the zooms, the map styles (checked for the map's type).
    bool validateUserInterfaceItem(ValidatedItem& item) const;

protected:
    QWidget* makeContentView() override;
    void setupComponents() override;
    void editionWasRefused() override;
    void windowWillClose() override;

private:
    void reloadCoordinateComponents();
    void searchSelectionDidChange();
    void markCoordinateField(bool refused);

    QPointer<SwitchButton> useCoordinateSwitch_;
    QPointer<QLineEdit> coordinateTextField_;
    QPointer<QWidget> mapContainerView_;
    QPointer<QToolButton> mapStylePopUpButton_;
    QPointer<SearchLocationField> searchField_;
    QPointer<SpinningIndicator> progressIndicator_;
    QPointer<SegmentedControl> zoomSegmentControl_;
    QPointer<SyncRegionMapView> mapView_;
    std::optional<Coordinate> currentCoordinate_;
};

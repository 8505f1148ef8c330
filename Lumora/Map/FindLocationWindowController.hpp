#pragma once

#include "Corvane/Kit/Sources/ValueModels/Location.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Views/DynamicTouchBar.hpp"
#include "Lumora/Kestrel/Views/SegmentedControl.hpp"
#include "Lumora/Kestrel/Views/SpinningIndicator.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"
#include "Lumora/Map/LocationSearchEngine.hpp"
#include "Lumora/Map/SyncRegionMapView.hpp"
#include "Lumora/TagInspector/TextRowsTableModel.hpp"
#include "Platform/IndexSet.hpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTableView>

#include <memory>
#include <optional>

class FavoriteLocationsTableModel;
class QMimeData;

/// The sheet in which the user chooses one location, with an optional compass direction: by a searched name or
/// coordinate, a double click on the map, or one of the saved favourite locations, which the sheet also adds,
/// renames, deletes and reorders. The chosen location shows as a pin, as coordinates with a short address, and its
/// direction on a slider. It ends with 1 (Apply, only with a location) or 0 (Cancel); the caller then reads
/// `location()`. The map is a pooled view keeping its region under "FindLocationWindowController".
class FindLocationWindowController : public WindowController {
public:
    /// The drag type of the favourites' rows, made once per run.
    static const QString& locationsTableViewRowPBType();

    FindLocationWindowController();
    /// Gives the map back to the pool.
    ~FindLocationWindowController() override;

    /// The chosen location, the sheet's result; the caller may preset it before showing the sheet.
    const std::optional<Location>& location() const { return location_; }
    void setLocation(std::optional<Location> location) { location_ = std::move(location); }
    /// Sets the location and, once the window is loaded, shows it without moving the map.
    void initializeLocation(std::optional<Location> location);

    QLineEdit* searchField() const { return searchField_; }
    /// The towns bearing the name searched, shown when there are several to choose among.
    QComboBox* townChoice() const { return townChoice_; }
    SpinningIndicator* progressIndicator() const { return progressIndicator_; }
    QLineEdit* coordinatesTextField() const { return coordinatesTextField_; }
    QWidget* mapContainerView() const { return mapContainerView_; }
    SyncRegionMapView* mapView() const { return mapView_.data(); }
    /// 0 to 1 for 0 to 360 degrees, in steps of a tenth of a degree.
    QSlider* directionSlider() const { return directionSlider_; }
    /// Its value as the fraction of a turn.
    double directionSliderValue() const;
    SegmentedControl* zoomSegmentControl() const { return zoomSegmentControl_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* applyButton() const { return applyButton_; }
    QTableView* favoritesTableView() const { return favoritesTableView_; }
    QLabel* favoritesTitleLabel() const { return favoritesTitleLabel_; }
    QWidget* favoritesPlaceholderView() const { return favoritesPlaceholderView_; }
    QPushButton* addToFavoriteButton() const { return addToFavoriteButton_; }
    const DynamicTouchBar& dynamicTouchBar() const { return dynamicTouchBar_; }
    const LocationSearchEngine& searchEngine() const { return searchEngine_; }

    /// Shows the location's pin (none without a location), recentred on it when fitting, and its direction.
    void reloadMapAnnotation(bool fitting);
    /// Enables, shows and fills the controls from the state; nothing while the window is not loaded.
    void reloadComponents();

    bool canCancelSheet() const { return true; }
    bool canApplySheet() const { return location_.has_value(); }
    bool canClickLocation() const { return true; }
    bool canSearchString() const { return !searchEngine_.isSearching(); }
    bool canMapCenterSelection() const;
    bool canMapZoomIn() const { return true; }
    bool canMapZoomToFit() const;
    bool canMapZoomOut() const { return true; }
    bool canChangeMapStyle() const { return true; }
    bool canChangeDirection() const { return location_.has_value(); }
    bool canAddToFavorite() const { return location_.has_value(); }
    /// A selected favourite that the list holds.
    bool canRenameFavorite() const;
    bool canDeleteFavorite() const { return canRenameFavorite(); }
    /// Menu and toolbar items by their action ("applySheet:" …).
    bool validateUserInterfaceItem(ValidatedItem& item) const;

    void cancelSheet();
    /// Nothing without a location.
    void applySheet();
    /// Searches the search field's text.
    void searchString();
    /// The map's double click: searches the coordinate under it, outside the corner of the map's controls.
    void clickLocation();
    void mapCenterSelection();
    /// A quarter of the span, saved.
    void mapZoomIn();
    void mapZoomToFit();
    /// Four times the span, saved.
    void mapZoomOut();
    /// The zoom control's segment: in, out, to fit, centre.
    void mapZoomActions(int segment);
    /// The map type of the sender's tag (a menu item's, 0 to 5; anything else: standard), for every map.
    void changeMapStyle(QObject* sender);
    /// The slider's direction for the location; the pin is redrawn for a change over one degree.
    void changeDirection();
    /// Saves the location as a new favourite, named after its place.
    void addToFavorites();
    /// Edits the selected favourite's name in place.
    void renameFavorite();
    void deleteFavorite();

    /// The favourites' rows: the manager's selection becomes the table's.
    void tableViewSelectionDidChange();
    /// The drag data of favourites' rows.
    std::unique_ptr<QMimeData> writeRows(const platform::IndexSet& rows) const;
    /// Only the table's own rows, between rows.
    bool validateDrop(const QMimeData& data, std::size_t row, TableDropOperation operation) const;
    /// Moves the dragged favourites to the row; false, changing nothing, for data that does not read or names rows
    /// the list lacks.
    bool acceptDrop(const QMimeData& data, std::size_t row, TableDropOperation operation);

protected:
    QWidget* makeWindow() override;
    void windowDidLoad() override;

private:
    class Delegate;

    void setupComponents();
    void setupTouchBar();
    void setupFavoritesTable();
    void placemarkDidChange();
    /// Fills the town choice with the search's namesakes, hidden when there is nothing to choose among.
    void reloadTownChoice();
    void managerDidChangeItems(const platform::Notification& note);
    platform::IndexSet selectedFavoriteRows() const;

    QPointer<QLineEdit> searchField_;
    QPointer<QComboBox> townChoice_;
    QPointer<SpinningIndicator> progressIndicator_;
    QPointer<QLineEdit> coordinatesTextField_;
    QPointer<QWidget> mapContainerView_;
    QPointer<QSlider> directionSlider_;
    QPointer<SegmentedControl> zoomSegmentControl_;
    QPointer<QPushButton> cancelButton_;
    QPointer<QPushButton> applyButton_;
    QPointer<QTableView> favoritesTableView_;
    QPointer<QLabel> favoritesTitleLabel_;
    QPointer<QWidget> favoritesPlaceholderView_;
    QPointer<QPushButton> addToFavoriteButton_;
    QPointer<SyncRegionMapView> mapView_;
    FavoriteLocationsTableModel* favoritesModel_ = nullptr;
    DynamicTouchBar dynamicTouchBar_;
    LocationSearchEngine searchEngine_;
    std::optional<Location> location_;
    NoteSubscriber managerDidChangeProfilesSubscriber_;
    /// Answers the sheet's actions and the map's double click; the registry, the map and the touch bar hold it
    /// weakly.
    std::shared_ptr<Responder> responder_;
    std::shared_ptr<Delegate> delegate_;
    /// Set while the table follows a change of the manager, whose selection it then only shows.
    bool followingManager_ = false;
};

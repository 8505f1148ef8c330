/*
 * Runs a sheet in which the user picks a location by search, by a click on the map or from the
 * favourites, and may give it a direction. The choice lives in location_; after it is replaced,
 * reloadMapAnnotation redraws the pin and the slider, then reloadComponents updates the controls,
 * which partly depend on the pins on the map. Searches and map clicks both go through
 * searchEngine_, whose callbacks bring the result back. Changes to the favourites go to the shared
 * LocationManager, and its notification updates the table. makeWindow must run before
 * windowDidLoad, which uses the widgets and the responder built there.
 */
#include "Lumora/Map/FindLocationWindowController.hpp"

#include "Corvane/Kit/Sources/LocationSupport/LocationManager.hpp"
#include "Corvane/Kit/Sources/ValueModels/CoordinateWriter.hpp"
#include "Lumora/Kestrel/Core/Collections.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/Editing.hpp"
#include "Lumora/Kestrel/Views/EventWatcher.hpp"
#include "Lumora/Kestrel/Views/FilledSubview.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/ModalSession.hpp"
#include "Lumora/Kestrel/Views/RowDragArchive.hpp"
#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Map/DirectionMapAnnotation.hpp"
#include "Lumora/Map/FavoriteLocationsTableModel.hpp"
#include "Lumora/Map/LocationItemNameTableCellView.hpp"
#include "Lumora/Map/PointMapAnnotation.hpp"
#include "Lumora/Map/SaveFavoriteLocations.hpp"
#include "Lumora/Map/SearchFieldHistory.hpp"
#include "Lumora/Map/SyncRegionMapView.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"
#include "Lumora/TagInspector/PrivateDragType.hpp"
#include "Platform/Date.hpp"

#include <QDialog>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The slider counts whole steps, 3600 to a full circle, so one step is a tenth of a degree: step
// 900 is 900 / 3600 = 0.25 of the circle, or 90 degrees.
constexpr int directionSteps = 3600;
constexpr const char* autosaveName = "FindLocationWindowController";

/// A longitude of the world's copies brought back between −180 and 180.
double wrappedLongitude(double longitude) {
    // fmod keeps the sign of its dividend, hence the correction for negative results. 190 becomes
    // 370, then 10, then -170; -200 becomes -20, is lifted to 340 and ends as 160. The upper bound
    // is left out: 180 itself comes back as -180.
    const double wrapped = std::fmod(longitude + 180.0, 360.0);
    return (wrapped < 0 ? wrapped + 360.0 : wrapped) - 180.0;
}

QLabel* secondaryLabel(const std::string& title) {
    auto* label = new QLabel(QString::fromStdString(title));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

/// The pins of the sheet's map: a marker for a place, the direction pin's image for a place with a direction.
class FindLocationWindowController::Delegate : public MapViewDelegate {
public:
    std::optional<MapAnnotationView> viewFor(MapView&, const MapAnnotation& annotation) override {
        if (dynamic_cast<const PointMapAnnotation*>(&annotation))
            return MapAnnotationView::marker(PointMapAnnotation::defaultIdentifier, DirectionPinRenderer::red(),
                                             MapAnnotationView::priorityRequired,
                                             MapAnnotationView::TitleVisibility::hidden);
        // A direction pin whose renderer gives no image falls through to the empty result below,
        // as does an annotation of neither kind.
        if (const auto* pin = dynamic_cast<const DirectionMapAnnotation*>(&annotation))
            if (const auto image = pin->pinRenderer().nsImage())
                return MapAnnotationView::picture(DirectionMapAnnotation::defaultIdentifier, *image);
        return std::nullopt;
    }
};

const QString& FindLocationWindowController::locationsTableViewRowPBType() {
    // Made once, on first use, so that the table's model, writeRows, validateDrop and acceptDrop
    // all work with the same string.
    static const QString type = makePrivateDragType("locationsTableViewRow");
    return type;
}

// The map view is not built here but taken from SyncRegionMapView under the autosave name, and the
// destructor hands it back. The methods that use it test it for null first.
FindLocationWindowController::FindLocationWindowController()
    : mapView_(SyncRegionMapView::popView(autosaveName))
    , delegate_(std::make_shared<Delegate>()) {}

FindLocationWindowController::~FindLocationWindowController() {
    // Unsubscribing comes first, so that no change of the favourites is handled while the
    // controller is being taken apart.
    managerDidChangeProfilesSubscriber_.unsubscribe();
    SyncRegionMapView::pushView(mapView_.data());
}

// The slider's position as a fraction of the full circle, from 0 to 1, and 0 while there is no
// slider yet. changeDirection multiplies it by 360.
double FindLocationWindowController::directionSliderValue() const {
    return directionSlider_ ? static_cast<double>(directionSlider_->value()) / directionSteps : 0;
}

// May be called before the window is loaded: the location is then just stored, and windowDidLoad
// draws it. An empty location clears the choice. The map is not moved to fit the new pin.
void FindLocationWindowController::initializeLocation(std::optional<Location> location) {
    location_ = std::move(location);
    if (!isWindowLoaded() || !windowIfLoaded())
        return;
    reloadMapAnnotation(false);
    reloadComponents();
}

QWidget* FindLocationWindowController::makeWindow() {
    // The controller must already be owned by a shared pointer, or shared_from_this throws. The
    // lambdas below capture only the weak pointer and lock it for each call, so the widgets
    // holding them do not keep the controller alive and a late signal does nothing.
    const auto self = std::static_pointer_cast<FindLocationWindowController>(shared_from_this());
    const auto weak = std::weak_ptr(self);
    QDialog* window = makeSheetWindow("FindLocationWindow", "FindLocationWindowTitle", QSize(920, 600));
    auto [content, layout] = makeContainerView(*window);
    (void)content;

    auto* searchRow = new QHBoxLayout;
    searchField_ = new QLineEdit;
    searchField_->setObjectName("FindLocationSearchField");
    searchField_->setPlaceholderText(localizedText("FindLocationSearchFieldPlaceholder"));
    searchField_->setClearButtonEnabled(true);
    QObject::connect(searchField_, &QLineEdit::returnPressed, searchField_,
                     weakAction(self, &FindLocationWindowController::searchString));
    progressIndicator_ = new SpinningIndicator;
    searchRow->addWidget(searchField_, 1);
    searchRow->addWidget(progressIndicator_);
    layout->addLayout(searchRow);
    townChoice_ = new QComboBox;
    townChoice_->setObjectName("FindLocationTownChoice");
    townChoice_->setToolTip(localizedText("FindLocationTownChoiceToolTip"));
    townChoice_->hide();
    // Qt sends activated only for a choice made by the user, so refilling the box in
    // reloadTownChoice does not choose a town. The index is tested before the cast because -1
    // would turn into a huge unsigned number.
    QObject::connect(townChoice_, &QComboBox::activated, townChoice_, [weak](int index) {
        if (const auto sheet = weak.lock(); sheet && index >= 0)
            sheet->searchEngine_.chooseNamesake(static_cast<std::size_t>(index));
    });
    layout->addWidget(townChoice_);

    auto* body = new QHBoxLayout;
    body->setSpacing(14);
    auto* mapColumn = new QVBoxLayout;
    mapContainerView_ = new QWidget;
    mapContainerView_->setObjectName("FindLocationMapContainer");
    mapContainerView_->setMinimumSize(420, 300);
    mapColumn->addWidget(mapContainerView_, 1);
    coordinatesTextField_ = new QLineEdit;
    coordinatesTextField_->setObjectName("FindLocationCoordinatesField");
    coordinatesTextField_->setReadOnly(true);
    mapColumn->addWidget(coordinatesTextField_);

    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel(localizedText("FindLocationDirectionLabel")));
    directionSlider_ = new QSlider(Qt::Horizontal);
    directionSlider_->setObjectName("FindLocationDirectionSlider");
    directionSlider_->setRange(0, directionSteps);
    // The effect belongs to the slider; reloadComponents looks it up there to dim the slider while
    // no location is chosen.
    directionSlider_->setGraphicsEffect(new QGraphicsOpacityEffect(directionSlider_));
    // valueChanged also fires when code sets the value, so any setValue that merely shows a
    // direction has to block the slider's signals, as reloadMapAnnotation does.
    QObject::connect(directionSlider_, &QSlider::valueChanged, directionSlider_,
                     weakAction(self, &FindLocationWindowController::changeDirection));
    controls->addWidget(directionSlider_, 1);
    controls->addSpacing(12);
    // The order of the segments is a contract: the images below, the cases in mapZoomActions and
    // the enabling in reloadComponents all go by the same positions 0 to 3.
    zoomSegmentControl_ = new SegmentedControl({TL("FindLocationZoomInSegment"), TL("FindLocationZoomOutSegment"),
                                                TL("FindLocationZoomToFitSegment"), TL("FindLocationCenterSegment")});
    const char* segmentImages[] = {"plus.magnifyingglass", "minus.magnifyingglass", "doc.viewfinder",
                                   "location.viewfinder"};
    for (int segment = 0; segment < 4; ++segment)
        zoomSegmentControl_->setSegmentImage(segment, systemOrNamed(segmentImages[segment]));
    zoomSegmentControl_->setFixedWidth(150);
    zoomSegmentControl_->onSelect = [weak](int segment) {
        if (const auto controller = weak.lock()) {
            // Clearing the selection makes the segments act as push buttons, with none left
            // looking chosen after its action.
            controller->zoomSegmentControl_->setSelectedSegment(-1);
            controller->mapZoomActions(segment);
        }
    };
    controls->addWidget(zoomSegmentControl_);
    mapColumn->addLayout(controls);
    body->addLayout(mapColumn, 1);

    auto* favorites = new QVBoxLayout;
    favoritesTitleLabel_ = new QLabel(localizedText("FindLocationFavoritesTitle"));
    QFont bold = favoritesTitleLabel_->font();
    bold.setBold(true);
    favoritesTitleLabel_->setFont(bold);
    favorites->addWidget(favoritesTitleLabel_);
    // The one cell type makes the one column. The same list serves the model's columns and the
    // table's installation below, so that both agree on the number and order of columns.
    auto* cellType = new LocationItemNameTableCellView;
    const std::vector<FileItemTableCellView*> types{cellType};
    favoritesTableView_ = new QTableView;
    favoritesTableView_->setObjectName("FindLocationFavoritesTable");
    // The callbacks go in the order write, type, validate, accept. Once the controller is gone, no
    // drag data is produced and each drop is refused. The table is the model's parent and so
    // deletes it.
    favoritesModel_ =
        new FavoriteLocationsTableModel(FileTableRowView::columns(types),
                                        {[weak](const platform::IndexSet& rows) {
                                             const auto controller = weak.lock();
                                             return controller ? controller->writeRows(rows) : nullptr;
                                         },
                                         locationsTableViewRowPBType(),
                                         [weak](const QMimeData& data, std::size_t row, TableDropOperation operation) {
                                             const auto controller = weak.lock();
                                             return controller && controller->validateDrop(data, row, operation);
                                         },
                                         [weak](const QMimeData& data, std::size_t row, TableDropOperation operation) {
                                             const auto controller = weak.lock();
                                             return controller && controller->acceptDrop(data, row, operation);
                                         }},
                                        favoritesTableView_);
    favoritesTableView_->setModel(favoritesModel_);
    FileTableRowView::install(*favoritesTableView_, types);
    favoritesTableView_->setFixedWidth(240);
    favorites->addWidget(favoritesTableView_, 1);
    favoritesPlaceholderView_ = new QWidget;
    favoritesPlaceholderView_->setObjectName("FindLocationFavoritesPlaceholder");
    // The same fixed width as the table's, so that the map keeps its size when reloadComponents
    // swaps the two.
    favoritesPlaceholderView_->setFixedWidth(240);
    auto* placeholder = new QVBoxLayout(favoritesPlaceholderView_);
    placeholder->addStretch(1);
    placeholder->addWidget(secondaryLabel(TL("FindLocationNoFavoritesTitle")));
    placeholder->addWidget(secondaryLabel(TL("FindLocationNoFavoritesMessage")));
    placeholder->addStretch(1);
    favorites->addWidget(favoritesPlaceholderView_, 1);
    addToFavoriteButton_ = new QPushButton(systemOrNamed("star"), localizedText("FindLocationAddToFavoritesButton"));
    addToFavoriteButton_->setAutoDefault(false);
    QObject::connect(addToFavoriteButton_, &QPushButton::clicked, addToFavoriteButton_,
                     weakAction(self, &FindLocationWindowController::addToFavorites));
    favorites->addWidget(addToFavoriteButton_);
    body->addLayout(favorites);
    layout->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    cancelButton_ =
        makeSheetButton("EditorPanelCancelButton", weakAction(self, &FindLocationWindowController::cancelSheet));
    applyButton_ =
        makeSheetButton("FindLocationApplyButton", weakAction(self, &FindLocationWindowController::applySheet));
    // Return searches in the search field; the buttons take it only when pressed.
    cancelButton_->setAutoDefault(false);
    applyButton_->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(applyButton_);
    layout->addLayout(buttons);

    // The responder is the target of the map's double click and of the touch bar, both set up in
    // windowDidLoad, so it has to exist by then. Each action name registered here also needs its
    // branch in validateUserInterfaceItem, which refuses names it does not know.
    responder_ = makeSheetResponder(self, *window);
    auto& responder = *responder_;
    addSheetAction(responder, self, "cancelSheet:", &FindLocationWindowController::cancelSheet);
    addSheetAction(responder, self, "applySheet:", &FindLocationWindowController::applySheet);
    addSheetAction(responder, self, "searchString:", &FindLocationWindowController::searchString);
    addSheetAction(responder, self, "clickLocation:", &FindLocationWindowController::clickLocation);
    addSheetAction(responder, self, "mapCenterSelection:", &FindLocationWindowController::mapCenterSelection);
    addSheetAction(responder, self, "mapZoomIn:", &FindLocationWindowController::mapZoomIn);
    addSheetAction(responder, self, "mapZoomToFit:", &FindLocationWindowController::mapZoomToFit);
    addSheetAction(responder, self, "mapZoomOut:", &FindLocationWindowController::mapZoomOut);
    addSheetAction(responder, self, "renameFavorite:", &FindLocationWindowController::renameFavorite);
    addSheetAction(responder, self, "deleteFavorite:", &FindLocationWindowController::deleteFavorite);
    // Registered apart from the others because its method needs the sender, whose data names the
    // map style.
    responder_->addAction("changeMapStyle:", [weak](QObject* sender) {
        if (const auto controller = weak.lock())
            controller->changeMapStyle(sender);
    });

    // The favourites' menu: the clicked row is selected first.
    favoritesTableView_->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* menu = new QMenu(favoritesTableView_);
    menu->addAction(ActionRegistry::shared().makeAction(localizedText("FindLocationRenameFavoriteMenuItem"),
                                                        "renameFavorite:", menu));
    menu->addAction(ActionRegistry::shared().makeAction(localizedText("FindLocationDeleteFavoriteMenuItem"),
                                                        "deleteFavorite:", menu));
    QObject::connect(favoritesTableView_, &QWidget::customContextMenuRequested, menu,
                     [table = favoritesTableView_, menu](const QPoint& point) {
                         const QModelIndex clicked = table->indexAt(point);
                         // A click below the last row hits no index, and no menu opens.
                         if (!clicked.isValid())
                             return;
                         // A row already selected is left as it is, which avoids a needless
                         // selection change and the reloading that comes with it.
                         if (!table->selectionModel()->isRowSelected(clicked.row(), {}))
                             selectOnlyRows(*table, {static_cast<std::size_t>(clicked.row())});
                         // Validation must follow the selection: selecting the row sets the
                         // manager's selected item through tableViewSelectionDidChange, and
                         // canRenameFavorite asks for that item.
                         ActionRegistry::shared().validateMenu(*menu);
                         menu->popup(table->viewport()->mapToGlobal(point));
                     });
    // The table gets its selection model from setModel, so this connection can be made only after
    // that call. Setting another model later would leave it attached to the old selection.
    QObject::connect(favoritesTableView_->selectionModel(), &QItemSelectionModel::selectionChanged, favoritesTableView_,
                     weakAction(self, &FindLocationWindowController::tableViewSelectionDidChange));
    // The region is kept when the sheet closes.
    new EventWatcher(window, QEvent::Hide, [weak] {
        if (const auto controller = weak.lock(); controller && controller->mapView_)
            controller->mapView_->saveLastRegion();
    });
    return window;
}

// The favourites are filled before the first drawing, and the last two calls show whatever
// initializeLocation stored earlier. reloadComponents comes last because it asks the map whether
// it has annotations.
void FindLocationWindowController::windowDidLoad() {
    setupComponents();
    setupTouchBar();
    // The handler runs on the thread that posts the notification and touches widgets, so the
    // manager's items must be changed on the main thread while the sheet is loaded.
    managerDidChangeProfilesSubscriber_.subscribe(
        LocationManager::didChangeItemsNotification(), &LocationManager::shared(), NoteDelivery::postingThread,
        std::static_pointer_cast<FindLocationWindowController>(shared_from_this()),
        std::function<void(FindLocationWindowController&, const platform::Notification&)>(
            &FindLocationWindowController::managerDidChangeItems));
    setupFavoritesTable();
    reloadMapAnnotation(false);
    reloadComponents();
}

void FindLocationWindowController::setupComponents() {
    // The callbacks are stored in searchEngine_, a member of this controller. A strong pointer in
    // them would form a cycle and keep the controller alive for good.
    const auto weak = std::weak_ptr(std::static_pointer_cast<FindLocationWindowController>(shared_from_this()));
    if (mapView_) {
        mapView_->setDelegate(delegate_);
        mapView_->setShowsScale(true);
        mapView_->setShowsZoomControls(false);
        mapView_->setTarget(responder_);
        mapView_->setDoubleAction("clickLocation:");
        setFilledSubview(*mapContainerView_, mapView_);
        mapView_->show();
        // The counterpart of saveLastRegion, which runs when the window is hidden: the sheet opens
        // on the region it was last closed with.
        mapView_->restoreLastRegion(false);
    }
    setupSearchHistory(*searchField_, "SearchLocationHistory", {});
    // Two callbacks with different duties: a change of state, such as a search starting or ending,
    // only refreshes the controls, while a change of placemark also replaces location_ and redraws
    // the map.
    searchEngine_.registerOnStateChange([weak] {
        if (const auto controller = weak.lock())
            controller->reloadComponents();
    });
    searchEngine_.registerOnPlacemarkChange([weak] {
        if (const auto controller = weak.lock())
            controller->placemarkDidChange();
    });
}

void FindLocationWindowController::setupTouchBar() {
    // The touch buttons send the same action names as the sheet's own buttons, so they run the
    // same methods and share their validation.
    setupSheetTouchBar(dynamicTouchBar_, responder_,
                       {{160, TL("EditorPanelCancelTouchButton"), {}, {}, "cancelSheet:", {}},
                        {160, TL("EditorPanelSaveTouchButton"), {}, {}, "applySheet:", {}}});
}

void FindLocationWindowController::setupFavoritesTable() {
    QTableView& table = *favoritesTableView_;
    table.horizontalHeader()->hide();
    table.horizontalHeader()->setSectionsMovable(false);
    table.horizontalHeader()->setStretchLastSection(true);
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                          QAbstractItemView::EditKeyPressed);
    table.setDragDropMode(QAbstractItemView::DragDrop);
    // Without overwriting, Qt offers the places between rows as drop targets, which is the only
    // kind of drop validateDrop accepts.
    table.setDragDropOverwriteMode(false);
    table.setDefaultDropAction(Qt::MoveAction);
    table.setDropIndicatorShown(true);
    table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Filling the table selects the row of the manager's selected item. Without the flag,
    // tableViewSelectionDidChange would take that for a click and overwrite the location given to
    // initializeLocation.
    followingManager_ = true;
    favoritesModel_->follow(LocationManager::ItemEdition::reloadItems(), *table.selectionModel());
    followingManager_ = false;
}

// Takes over the search engine's result, whether it came from typed text, a map click or a town
// picked among namesakes. When the engine has no location, location_ becomes empty, its direction
// goes with it, and the sheet can no longer be applied.
void FindLocationWindowController::placemarkDidChange() {
    // The place shown now comes from the search, so no favourite may stay the selected one.
    LocationManager::shared().setSelectedItem(nullptr);
    // A found place has no direction of its own: the one shown stays, as the files keep it unless it is turned.
    const auto shownDirection = location_ ? location_->direction : std::nullopt;
    location_ = searchEngine_.foundLocation();
    if (location_ && !location_->direction)
        location_->direction = shownDirection;
    reloadTownChoice();
    reloadMapAnnotation(true);
    reloadComponents();
}

void FindLocationWindowController::reloadTownChoice() {
    if (!townChoice_)
        return;
    // Clearing and refilling change the box's current index, and the blocker keeps those changes
    // from being signalled.
    const QSignalBlocker quiet(townChoice_);
    townChoice_->clear();
    const auto& towns = searchEngine_.namesakes();
    // Entries are added in the engine's order and none is skipped, since the callback on the box
    // passes its index straight to chooseNamesake.
    for (const auto& town : towns) {
        QStringList parts;
        for (const auto& part : {town.locality, town.administrativeArea, town.country})
            if (part && !part->empty())
                parts << QString::fromStdString(*part);
        townChoice_->addItem(parts.join(", "));
    }
    townChoice_->setCurrentIndex(static_cast<int>(searchEngine_.chosenNamesake()));
    // With one town or none there is nothing to choose, and the box stays hidden.
    townChoice_->setVisible(towns.size() > 1);
}

// Rebuilds the map's pins from location_ and sets the slider to match; without a location the map
// is left bare and the slider at 0. Callers pass true for a newly found or picked place, so that
// the map moves to it, and false where the user's view of the map should stay.
void FindLocationWindowController::reloadMapAnnotation(bool fitting) {
    std::vector<std::shared_ptr<MapAnnotation>> annotations;
    if (location_) {
        // A direction of 0 still counts as one and gives the direction pin; only a missing
        // direction gives the plain marker.
        if (location_->direction) {
            annotations.push_back(std::make_shared<DirectionMapAnnotation>(*location_));
        } else {
            platform::GeoLocation place;
            place.coordinate = {location_->latitude, location_->longitude};
            place.timestamp = platform::Date::now();
            annotations.push_back(std::make_shared<PointMapAnnotation>(place));
        }
    }
    if (mapView_) {
        mapView_->removeAllAnnotations();
        if (!annotations.empty())
            mapView_->addAnnotations(annotations);
        if (fitting)
            mapView_->fitAnnotations(annotations, true);
    }
    if (directionSlider_) {
        // Without the blocker, setValue would call changeDirection, which would write the slider's
        // rounded direction into location_ and clear the manager's selected item.
        const QSignalBlocker quiet(directionSlider_);
        const double direction = location_ && location_->direction ? *location_->direction / 360.0 : 0;
        // Rounds to the nearest step: 90.04 degrees is 900.4 steps and shows as 900. location_
        // keeps the exact 90.04 until the user moves the slider.
        directionSlider_->setValue(static_cast<int>(std::lround(direction * directionSteps)));
    }
}

void FindLocationWindowController::reloadComponents() {
    // The search engine and initializeLocation may ask for a refresh at various times, so this
    // does nothing until the window and its buttons exist.
    if (!windowIfLoaded() || !applyButton_)
        return;
    const bool chosen = location_.has_value();
    cancelButton_->setEnabled(true);
    applyButton_->setEnabled(chosen);
    directionSlider_->setEnabled(chosen);
    if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(directionSlider_->graphicsEffect()))
        effect->setOpacity(chosen ? 1.0 : 0.8);
    // Read from the map, not from location_, so reloadMapAnnotation has to run before this method
    // whenever the location has changed.
    const bool annotated = mapView_ && !mapView_->annotations().empty();
    zoomSegmentControl_->setSegmentEnabled(0, true);
    zoomSegmentControl_->setSegmentEnabled(1, true);
    zoomSegmentControl_->setSegmentEnabled(2, annotated);
    zoomSegmentControl_->setSegmentEnabled(3, annotated);
    // The title and the table give way to the placeholder when the last favourite goes, and come
    // back with the first one.
    const bool hasFavorites = !LocationManager::shared().items().empty();
    favoritesTitleLabel_->setHidden(!hasFavorites);
    favoritesTableView_->setHidden(!hasFavorites);
    favoritesPlaceholderView_->setHidden(hasFavorites);
    addToFavoriteButton_->setHidden(!chosen);
    const bool searching = searchEngine_.isSearching();
    progressIndicator_->setVisible(searching);
    if (searching)
        progressIndicator_->startAnimation();
    else
        progressIndicator_->stopAnimation();
    std::string shown;
    if (location_) {
        shown = CoordinateWriter{}.DDddddd(location_->coordinate());
        if (const auto address = location_->textLocation().shortFormattedAddress(); !address.empty())
            shown += " " + address;
    }
    // No location, or one without text, leaves a message in the field. A coordinate out of range
    // is reported before an incomplete one, and the plain "no results" text is the fallback.
    if (!nonBlank(shown))
        shown = TL(searchEngine_.isOutOfRange()   ? "FindLocationOutOfRangeTitle"
                   : searchEngine_.isIncomplete() ? "FindLocationIncompleteTitle"
                                                  : "TagMapNoResultsTitle");
    coordinatesTextField_->setText(QString::fromStdString(shown));
    dynamicTouchBar_.reloadDisplayedItems();
}

// Centring and zooming to fit both need at least one annotation on the map; canMapZoomToFit shares
// this test.
bool FindLocationWindowController::canMapCenterSelection() const {
    return mapView_ && !mapView_->annotations().empty();
}

bool FindLocationWindowController::canMapZoomToFit() const {
    return canMapCenterSelection();
}

platform::IndexSet FindLocationWindowController::selectedFavoriteRows() const {
    if (!favoritesTableView_)
        return {};
    auto rows = selectedRows(*favoritesTableView_);
    // The table may still hold its old rows while the manager's list has already shrunk. With two
    // items left, a selected row 2 is dropped here, so callers can index the manager's items
    // directly.
    std::erase_if(rows, [](std::size_t row) { return row >= LocationManager::shared().items().size(); });
    return rows;
}

// Goes by the manager's selected item, not by the table's highlighted row. Moving the slider or
// finding another place clears that item, and renaming is then unavailable.
bool FindLocationWindowController::canRenameFavorite() const {
    return !FavoriteLocationsTableModel::selectedItemRows().empty();
}

bool FindLocationWindowController::validateUserInterfaceItem(ValidatedItem& item) const {
    const auto& action = item.action;
    if (action == "cancelSheet:")
        return canCancelSheet();
    if (action == "applySheet:")
        return canApplySheet();
    if (action == "searchString:")
        return canSearchString();
    if (action == "clickLocation:")
        return canClickLocation();
    if (action == "mapCenterSelection:")
        return canMapCenterSelection();
    if (action == "mapZoomIn:")
        return canMapZoomIn();
    if (action == "mapZoomToFit:")
        return canMapZoomToFit();
    if (action == "mapZoomOut:")
        return canMapZoomOut();
    if (action == "changeMapStyle:")
        return canChangeMapStyle();
    if (action == "renameFavorite:")
        return canRenameFavorite();
    if (action == "deleteFavorite:")
        return canDeleteFavorite();
    // An action without a branch above counts as disabled.
    return false;
}

void FindLocationWindowController::cancelSheet() {
    // The code tells the outcome: 0 for cancelled, 1 for applied.
    closeWithCode(0);
}

void FindLocationWindowController::applySheet() {
    // Tested again here because the action can also arrive through the responder, not just from
    // the button that reloadComponents disables.
    if (!canApplySheet())
        return;
    if (QWidget* window = windowIfLoaded(); window && ModalSession::isRunning(window)) {
        // Ends an edit still open in the window, such as a favourite's name, before the sheet
        // closes.
        forceEndEditing(window);
        closeWithCode(1);
    }
}

void FindLocationWindowController::searchString() {
    // Only starts the search. The result comes back through the callbacks registered in
    // setupComponents, so location_ still holds the old place when this returns.
    if (searchField_)
        searchEngine_.reloadPlacemark(searchField_->text().toStdString());
}

// Turns the clicked point into coordinate text and searches for it, so a click takes the same way
// as coordinates typed by hand and ends in placemarkDidChange.
void FindLocationWindowController::clickLocation() {
    if (!mapView_ || !mapView_->clickRecognizer())
        return;
    const QPointF point = mapView_->clickRecognizer()->location();
    // A double click on the map's own controls is meant for them and must not pick a place
    // underneath.
    if (mapView_->isInControlsCorner(point))
        return;
    const auto clicked = mapView_->coordinate(point);
    // A click on a repeated copy of the world can give a longitude beyond 180 degrees, which has
    // to be brought back into range before it is written as text.
    searchEngine_.reloadPlacemark(
        CoordinateWriter{}.DDddddd(Coordinate(clicked.latitude, wrappedLongitude(clicked.longitude))));
}

void FindLocationWindowController::mapCenterSelection() {
    if (canMapCenterSelection())
        mapView_->centerAnnotations(mapView_->annotations(), true);
}

void FindLocationWindowController::mapZoomIn() {
    // The factor is the inverse of the 4 in mapZoomOut, so that a step in and a step out balance.
    if (mapView_)
        mapView_->zoomMap(0.25);
}

void FindLocationWindowController::mapZoomToFit() {
    if (canMapZoomToFit())
        mapView_->zoomAnnotations(mapView_->annotations(), true);
}

void FindLocationWindowController::mapZoomOut() {
    if (mapView_)
        mapView_->zoomMap(4);
}

void FindLocationWindowController::mapZoomActions(int segment) {
    switch (segment) {
    case 0:
        mapZoomIn();
        break;
    case 1:
        mapZoomOut();
        break;
    case 2:
        mapZoomToFit();
        break;
    case 3:
        mapCenterSelection();
        break;
    // Covers -1, the value of a control with no segment selected.
    default:
        break;
    }
}

void FindLocationWindowController::changeMapStyle(QObject* sender) {
    const auto* item = qobject_cast<const QAction*>(sender);
    // A sender that is not an action, or one without data, counts as tag 0; a tag that matches no
    // map type gives the standard map. The choice is written to the user defaults and the map view
    // is not touched here.
    const int tag = item && item->data().isValid() ? item->data().toInt() : 0;
    UserDefaultsKeys::mapViewTypeValue().write(mapTypeFromInt(tag).value_or(MapType::standard));
}

// Runs when the user moves the slider. The old direction is read before location_ is overwritten,
// as the two are compared at the end.
void FindLocationWindowController::changeDirection() {
    const double oldDirection = location_ && location_->direction ? *location_->direction : -10000;
    const double newDirection = directionSliderValue() * 360;
    if (location_)
        location_->direction = newDirection;
    // The turned place is no longer the saved favourite, so the favourite is deselected.
    LocationManager::shared().setSelectedItem(nullptr);
    if (std::abs(oldDirection - newDirection) > 1)
        reloadMapAnnotation(false);
}

void FindLocationWindowController::addToFavorites() {
    if (!location_)
        return;
    auto& manager = LocationManager::shared();
    // The new favourite goes to the end of the list, named after the place, else the city, else
    // with an empty name. The table is not touched here: it follows through managerDidChangeItems.
    manager.insertItems(
        {std::make_shared<LocationItem>(location_->placeName.value_or(location_->city.value_or("")), *location_)},
        manager.items().size());
    saveFavoriteLocations();
}

void FindLocationWindowController::renameFavorite() {
    if (!canRenameFavorite())
        return;
    // Two conditions are checked: the manager must have a selected item that is in its list, and
    // the table must have a selected row, which is the one edited.
    const auto rows = selectedFavoriteRows();
    if (rows.empty() || !favoritesTableView_->window())
        return;
    const QModelIndex index = favoritesModel_->index(static_cast<int>(*rows.begin()), 0);
    favoritesTableView_->setCurrentIndex(index);
    favoritesTableView_->edit(index);
}

void FindLocationWindowController::deleteFavorite() {
    if (!canDeleteFavorite())
        return;
    const auto rows = selectedFavoriteRows();
    if (rows.empty())
        return;
    // The rows are positions in the manager's list and were trimmed to its size by
    // selectedFavoriteRows. The table follows by notification, and the list is saved after the
    // removal so that the file lacks the deleted item.
    LocationManager::shared().removeItems(rows);
    saveFavoriteLocations();
}

// Makes the favourite picked by the user the manager's selected item and shows its location.
// Changes the model makes while following the manager are skipped, as they only repeat what the
// manager already knows.
void FindLocationWindowController::tableViewSelectionDidChange() {
    if (followingManager_ || !favoritesTableView_)
        return;
    const auto selected = at(LocationManager::shared().items(), selectedFavoriteRows());
    auto& manager = LocationManager::shared();
    manager.setSelectedItem(selected.empty() ? nullptr : selected.front());
    // An emptied selection ends here, so the location shown before stays on the map and can still
    // be applied.
    if (!manager.selectedItem())
        return;
    location_ = manager.selectedItem()->location();
    // The namesakes belong to the last search and have nothing to do with a favourite.
    if (townChoice_)
        townChoice_->hide();
    reloadMapAnnotation(true);
    reloadComponents();
}

void FindLocationWindowController::managerDidChangeItems(const platform::Notification& note) {
    if (!favoritesModel_ || !favoritesTableView_)
        return;
    // Following moves rows and sets the selection, which signals selection changes. The flag keeps
    // tableViewSelectionDidChange from writing these back to the manager and replacing location_
    // in the middle of the update.
    followingManager_ = true;
    favoritesModel_->follow(LocationManager::itemEdition(note), *favoritesTableView_->selectionModel());
    followingManager_ = false;
    // The list may just have become empty or got its first item, which decides between the table
    // and the placeholder.
    reloadComponents();
}

std::unique_ptr<QMimeData> FindLocationWindowController::writeRows(const platform::IndexSet& rows) const {
    // Only the row numbers travel, not the items, so the data has a meaning only for this list and
    // only while its order stays the same.
    return RowDragArchive::archive(rows, locationsTableViewRowPBType());
}

bool FindLocationWindowController::validateDrop(const QMimeData& data, std::size_t,
                                                TableDropOperation operation) const {
    // Accepts drops between rows, never onto one, and only data of the private type that writeRows
    // produces.
    return operation == TableDropOperation::above && data.hasFormat(locationsTableViewRowPBType());
}

bool FindLocationWindowController::acceptDrop(const QMimeData& data, std::size_t row, TableDropOperation operation) {
    auto& manager = LocationManager::shared();
    // A row equal to the number of items is valid and means a drop after the last one.
    if (operation != TableDropOperation::above || row > manager.items().size())
        return false;
    const auto rows = RowDragArchive::unarchive(data, locationsTableViewRowPBType(), manager.items().size());
    if (!rows || rows->empty())
        return false;
    // The destination is passed on as the table counted it, before anything has moved: when A of
    // A, B, C is dropped between B and C, the row is 2. The table changes through the manager's
    // notification, not here.
    manager.moveItems(*rows, row);
    return true;
}

/*
 * Brackets each test with a known state for the process-wide geocoder, the favourites and the
 * kit's user defaults, and drives one sheet through present(), search() and waitForEnd(). The
 * sheet's answer travels through the member code: the completion callback fills it while events
 * are pumped, and waitForEnd() reads it. Members are built before the fixture's constructor body
 * runs, so the favourites are already emptied and redirected when the counting of saves starts.
 * The region helpers work on the standard user defaults, apart from the ones the favourites use.
 */
#include "LocationSearchFixtures.hpp"

#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/LocationSupport/LocationManager.hpp"
#include "Lumora/Kestrel/Views/ModalSession.hpp"
#include "Lumora/Map/MapView.hpp"
#include "Lumora/Shared/ApplicationGroup.hpp"
#include "Lumora/Support/BaseMapWait.hpp"
#include "Lumora/Support/Pump.hpp"
#include "MapFixtures.hpp"
#include "Platform/Date.hpp"
#include "Platform/UserDefaults.hpp"

#include <QTest>

namespace locationtest {

platform::Placemark town(const std::string& name, double latitude, double longitude,
                         std::optional<std::string> country) {
    platform::Placemark placemark;
    platform::GeoLocation location;
    location.coordinate = {latitude, longitude};
    location.altitude = 35;
    location.timestamp = platform::Date::now();
    placemark.location = location;
    // The name and the locality get the same text, so code that reads either one finds the town.
    placemark.name = name;
    placemark.locality = name;
    placemark.country = std::move(country);
    return placemark;
}

ScopedFakeGeocoder::ScopedFakeGeocoder()
    : fake_(std::make_shared<FakeGeocoder>()) {
    Geocoder::setShared(fake_);
}

ScopedFakeGeocoder::~ScopedFakeGeocoder() {
    Geocoder::setShared(nullptr);
}

namespace {

void reset() {
    auto& manager = LocationManager::shared();
    // The selection goes before the items, so the manager is at no point left with a selected item
    // that its list lacks.
    manager.setSelectedItem(nullptr);
    manager.setItems({});
}

} // namespace

ScopedFavorites::ScopedFavorites() {
    // The emptying follows the switch, so it happens with the application group's defaults in
    // place; the destructor takes the two steps in reverse for the same reason.
    KitSettings::shared().setUserDefaults(applicationGroupDefaults());
    reset();
}

ScopedFavorites::~ScopedFavorites() {
    reset();
    KitSettings::shared().setUserDefaults(nullptr);
}

FindLocationTest::FindLocationTest() {
    MapView::setAnimationDuration(std::chrono::milliseconds(0));
    // Bound to the defaults object that favorites has just installed. The lambda shares the
    // counter and does not hold the fixture.
    savesSubscriber_.subscribe(platform::UserDefaults::didSetKeyNotification(),
                               KitSettings::shared().userDefaults().get(), NoteDelivery::postingThread,
                               [saves = saves_](const platform::Notification& note) {
                                   if (platform::UserDefaults::editedKeyName(note) == "LUKLocations")
                                       ++*saves;
                               });
}

FindLocationTest::~FindLocationTest() {
    // A test that stopped early can leave its sheet running. It is ended here, while code still
    // exists, because the completion callback writes to this fixture.
    if (sheet->windowIfLoaded() && ModalSession::isRunning(sheet->windowIfLoaded())) {
        sheet->cancelSheet();
        waitForEnd();
    }
}

// The first modal session reported is the sheet itself, and that report puts the earlier observer
// back. The holder is allocated before the exchange, since the old observer is known only once the
// new one is installed.
void FindLocationTest::present() {
    // The test drives this sheet itself; the script answers the modal windows it shows in turn.
    auto previous = std::make_shared<ModalSession::Observer>();
    *previous = ModalSession::setObserver([previous](ModalKind, QWidget*) { ModalSession::setObserver(*previous); });
    // Cleared so that a second present() is not taken as ended by the first answer.
    code.reset();
    host->beginSheet(sheet, [this](int answer) { code = answer; });
    testsupport::pumpEvents();
    testsupport::waitForBaseMap();
}

// Gives nullopt when two seconds pass without an answer.
std::optional<int> FindLocationTest::waitForEnd() {
    testsupport::pumpUntil([this] { return code.has_value(); }, std::chrono::seconds(2));
    return code;
}

void FindLocationTest::search(const std::string& text) {
    testsupport::retype(*sheet->searchField(), QString::fromStdString(text));
    QTest::keyClick(sheet->searchField(), Qt::Key_Return);
    // The search must be running by now, or the wait below would end at once without results.
    EXPECT_TRUE(sheet->searchEngine().isSearching());
    EXPECT_TRUE(
        testsupport::pumpUntil([this] { return !sheet->searchEngine().isSearching(); }, std::chrono::seconds(30)));
    testsupport::pumpEvents();
}

namespace {

std::string regionKey(const char* name) {
    return std::string("FindLocationWindowController") + name;
}

// The order is that of saveRegion's arguments and savedRegion's result, which are matched by
// index: the third number goes with MapCenterLatitudeDelta.
constexpr const char* regionNames[] = {"MapCenterLatitudeValue", "MapCenterLongitudeValue", "MapCenterLatitudeDelta",
                                       "MapCenterLongitudeDelta"};

} // namespace

void FindLocationTest::saveRegion(double latitude, double longitude, double latitudeDelta, double longitudeDelta) {
    const double numbers[] = {latitude, longitude, latitudeDelta, longitudeDelta};
    for (std::size_t index = 0; index < std::size(numbers); ++index)
        platform::UserDefaults::standard()->setDouble(regionKey(regionNames[index]), numbers[index]);
}

// A missing number reads as -1000, which is no possible latitude, longitude or delta, so it cannot
// pass for a stored 0.
std::vector<double> FindLocationTest::savedRegion() {
    std::vector<double> numbers;
    for (const char* name : regionNames)
        numbers.push_back(platform::UserDefaults::standard()->doubleForKey(regionKey(name)).value_or(-1000));
    return numbers;
}

} // namespace locationtest

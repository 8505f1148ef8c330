#pragma once

#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Map/FakeGeocoder.hpp"
#include "Lumora/Map/FindLocationWindowController.hpp"
#include "Lumora/Support/SheetHost.hpp"
#include "Platform/Placemark.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace locationtest {

/// A found town: named, at a coordinate, 35 m high and stamped now, as geocoders give them.
platform::Placemark town(const std::string& name, double latitude, double longitude,
                         std::optional<std::string> country = std::nullopt);

/// Makes a fake the program's geocoder for one scope, then goes back to the gazetteer.
class ScopedFakeGeocoder {
public:
    ScopedFakeGeocoder();
    ~ScopedFakeGeocoder();
    ScopedFakeGeocoder(const ScopedFakeGeocoder&) = delete;
    ScopedFakeGeocoder& operator=(const ScopedFakeGeocoder&) = delete;

    FakeGeocoder& operator*() const { return *fake_; }
    FakeGeocoder* operator->() const { return fake_.get(); }

private:
    std::shared_ptr<FakeGeocoder> fake_;
};

/// Empties the shared saved locations and their selection, and has them kept in this test's settings; the same
/// again at the end.
class ScopedFavorites {
public:
    ScopedFavorites();
    ~ScopedFavorites();
    ScopedFavorites(const ScopedFavorites&) = delete;
    ScopedFavorites& operator=(const ScopedFavorites&) = delete;
};

/// A find-location sheet shown on a window, driven by the test; the map does not animate.
class FindLocationTest : public ::testing::Test {
protected:
    FindLocationTest();
    ~FindLocationTest() override;

    /// Shows the sheet (a new one unless given) and waits until its base map is drawn.
    void present();
    /// Pumps until the sheet ended; gives its code.
    std::optional<int> waitForEnd();
    /// Types the text into the search field, presses Return and waits until the search ends.
    void search(const std::string& text);
    /// Keeps this region for the sheet's map, as a closed sheet leaves it.
    static void saveRegion(double latitude, double longitude, double latitudeDelta, double longitudeDelta);
    /// The numbers the settings keep for the sheet's map region: latitude, longitude and their deltas.
    static std::vector<double> savedRegion();
    /// How many times the saved locations were written to the settings since the test began.
    int favoritesSaves() const { return *saves_; }

    ScopedFavorites favorites;
    std::shared_ptr<testsupport::SheetHost> host = testsupport::SheetHost::make();
    std::shared_ptr<FindLocationWindowController> sheet = std::make_shared<FindLocationWindowController>();
    std::optional<int> code;

private:
    std::shared_ptr<int> saves_ = std::make_shared<int>(0);
    NoteSubscriber savesSubscriber_;
};

} // namespace locationtest

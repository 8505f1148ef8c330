/*
 * Checks place lookup by name and by coordinate, against the built-in table of towns and against
 * two simpler geocoders. Answers arrive later through the event loop, so searched() and reversed()
 * hand a completion to answerOf(), which pumps events until the result is in. The Gazetteer tests
 * name particular towns and distances, and so depend on the table's contents. The others cover
 * cancelling, scripted answers and answers the fake holds back.
 */
#include "Lumora/Map/FakeGeocoder.hpp"
#include "Lumora/Map/Gazetteer.hpp"
#include "Lumora/Map/GazetteerGeocoder.hpp"
#include "Lumora/Map/LookupLocation.hpp"
#include "Lumora/Map/NullGeocoder.hpp"
#include "Lumora/Support/Pump.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

using testsupport::pumpUntil;

// Asks, checks that nothing answers inside the call, and waits for the answer.
template <class Ask> GeocodeResult answerOf(Ask ask) {
    // The optional tells "not answered yet" from an answer that holds no places.
    std::optional<GeocodeResult> answer;
    ask([&](const GeocodeResult& result) { answer = result; });
    EXPECT_FALSE(answer) << "answers never come inside the call";
    EXPECT_TRUE(pumpUntil([&] { return answer.has_value(); }, std::chrono::seconds(30)));
    // When no answer came in 30 seconds, the caller gets a result with an error, so its own checks
    // can go on.
    return answer.value_or(GeocodeResult{{}, "no answer"});
}

GeocodeResult searched(Geocoder& geocoder, const std::string& text) {
    // The request that search() returns is let go at once. That must not cancel it, as the answer
    // is still awaited.
    return answerOf([&](Geocoder::Completion done) { geocoder.search(text, std::move(done)); });
}

GeocodeResult reversed(Geocoder& geocoder, platform::LocationCoordinate2D coordinate) {
    return answerOf([&](Geocoder::Completion done) { geocoder.reverseGeocode(coordinate, std::move(done)); });
}

TEST(Gazetteer, HoldsTheTownsOfGeoNames) {
    const auto& table = GazetteerGeocoder::gazetteer();
    EXPECT_EQ(table.places().size(), 24361u);
}

TEST(Gazetteer, SearchIgnoresCaseAndAccentsMostPopulousFirst) {
    GazetteerGeocoder geocoder;
    const auto paris = searched(geocoder, "Paris");
    ASSERT_FALSE(paris.error);
    // With two or more matches the first one shows the order: the French Paris, the most populous,
    // leads.
    ASSERT_GE(paris.placemarks.size(), 2u);
    EXPECT_EQ(paris.placemarks[0].name, "Paris");
    EXPECT_EQ(paris.placemarks[0].isoCountryCode, "FR");
    EXPECT_EQ(paris.placemarks[0].locality, "Paris");
    EXPECT_EQ(paris.placemarks[0].country, "France");
    ASSERT_TRUE(paris.placemarks[0].location);
    EXPECT_NEAR(paris.placemarks[0].location->coordinate.latitude, 48.8534, 1e-3);

    // Spaces around the text, capitals and the accent are all ignored.
    const auto folded = searched(geocoder, "  pARÍS ");
    ASSERT_FALSE(folded.placemarks.empty());
    EXPECT_EQ(folded.placemarks[0].isoCountryCode, "FR");
    // It works the other way too: plain letters in the text find a name that has an accent.
    const auto accents = searched(geocoder, "SAO PAULO");
    ASSERT_FALSE(accents.placemarks.empty());
    EXPECT_EQ(accents.placemarks[0].name, "São Paulo");

    // No name contains the whole text: names occurring in it, with their state, country or code, come first.
    const auto address = searched(geocoder, "Paris Île-de-France France FR");
    ASSERT_FALSE(address.placemarks.empty());
    EXPECT_EQ(address.placemarks[0].name, "Paris");
    EXPECT_EQ(address.placemarks[0].isoCountryCode, "FR");
    // The state in the text outweighs population here, since the bare name puts the French Paris
    // first.
    const auto texas = searched(geocoder, "Paris, Texas");
    ASSERT_FALSE(texas.placemarks.empty());
    EXPECT_EQ(texas.placemarks[0].administrativeArea, "Texas");

    // Text that names nothing gives an empty list. The short texts further down are judged by
    // letters, not bytes or characters: "Å" is one letter though two bytes in UTF-8, "4 N" has
    // three characters but one letter, and "São" with its three letters is searched.
    EXPECT_TRUE(searched(geocoder, "   ").placemarks.empty());
    EXPECT_TRUE(searched(geocoder, "Xqzzyville").placemarks.empty());
    // One or two letters name no place: they would find every name that holds them.
    for (const char* few : {"N", " n ", "Ub", "Å", "4 N", "São"})
        EXPECT_EQ(searched(geocoder, few).placemarks.empty(), std::string(few) != "São") << few;
    EXPECT_FALSE(searched(geocoder, "Paris 75001").placemarks.empty()) << "a name with numbers";
}

TEST(Gazetteer, ReverseTakesTheBestPlaceWithin30Kilometres) {
    const auto& table = GazetteerGeocoder::gazetteer();
    const platform::LocationCoordinate2D eiffelTower{48.8583, 2.2945};
    const auto* best = table.place(eiffelTower);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->name, "Paris");
    EXPECT_NEAR(Gazetteer::distanceKilometers(eiffelTower, best->coordinate), 4.0, 0.05);
    // The nearest centre is another town: population outweighs it.
    const GazetteerPlace* nearest = nullptr;
    // Measures every place without the help of the grid, which gives an independent nearest town
    // to compare with. The null test lets the first place in.
    for (const auto& place : table.places())
        if (!nearest || Gazetteer::distanceKilometers(eiffelTower, place.coordinate) <
                            Gazetteer::distanceKilometers(eiffelTower, nearest->coordinate))
            nearest = &place;
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->name, "Neuilly-sur-Seine");
    EXPECT_NEAR(Gazetteer::distanceKilometers(eiffelTower, nearest->coordinate), 3.4, 0.05);

    // Null means that no place lies within 30 km. A latitude of 91 is off the globe and gives null
    // as well.
    EXPECT_FALSE(table.place({45, -30})) << "the middle of the Atlantic";
    EXPECT_FALSE(table.place({91, 0}));
    // Across the antimeridian and near a pole, the grid still finds its neighbours.
    const auto* suva = table.place({-18.14, 178.44});
    ASSERT_TRUE(suva);
    EXPECT_EQ(suva->countryCode, "FJ");
    // 378.96 has to count as 18.96, or the search would look in the wrong part of the grid.
    const auto* tromso = table.place({69.65, 18.96 + 360});
    ASSERT_TRUE(tromso) << "a longitude given past 360";
    EXPECT_EQ(tromso->countryCode, "NO");
}

TEST(Gazetteer, ReverseGeocodingKeepsTheAskedCoordinateInTheLocation) {
    GazetteerGeocoder geocoder;
    const platform::LocationCoordinate2D eiffelTower{48.8583, 2.2945};
    const auto answer = reversed(geocoder, eiffelTower);
    ASSERT_FALSE(answer.error);
    ASSERT_EQ(answer.placemarks.size(), 1u);
    // The placemark carries the town's own coordinate, 48.8534 for Paris. Passing the asked one
    // puts 48.8583 in its place, while city, state and country still come from the placemark.
    const auto location = lookupLocation(answer.placemarks[0], eiffelTower);
    ASSERT_TRUE(location);
    EXPECT_EQ(location->latitude, 48.8583);
    EXPECT_EQ(location->longitude, 2.2945);
    EXPECT_FALSE(location->altitude);
    EXPECT_FALSE(location->stamp);
    EXPECT_EQ(location->city, "Paris");
    EXPECT_EQ(location->countryCode, "FR");
    EXPECT_EQ(location->state, "Île-de-France Region");

    const auto found = lookupLocation(answer.placemarks[0]);
    ASSERT_TRUE(found);
    EXPECT_NEAR(found->latitude, 48.8534, 1e-3) << "a place found by name keeps the gazetteer's coordinate";
    EXPECT_FALSE(found->altitude);
    EXPECT_FALSE(lookupLocation(platform::Placemark{}, eiffelTower)) << "a place without a position";

    // Finding nothing nearby is an empty answer, not an error.
    const auto ocean = reversed(geocoder, {45, -30});
    EXPECT_FALSE(ocean.error);
    EXPECT_TRUE(ocean.placemarks.empty());
}

TEST(Geocoders, CancelledRequestsNeverAnswer) {
    GazetteerGeocoder gazetteer;
    FakeGeocoder fake;
    NullGeocoder none;
    // The list's type is spelled out because pointers to three different classes would give the
    // loop no common type to deduce.
    for (Geocoder* geocoder : std::initializer_list<Geocoder*>{&gazetteer, &fake, &none}) {
        int answers = 0;
        // Cancelled before any event is pumped, so the answer has had no chance to arrive yet.
        auto cancelled = geocoder->search("Paris", [&](const GeocodeResult&) { ++answers; });
        cancelled->cancel();
        bool later = false;
        // A second request serves as a marker: once it has answered, the earlier one would have
        // had its turn too.
        geocoder->reverseGeocode({48.8583, 2.2945}, [&](const GeocodeResult&) { later = true; });
        EXPECT_TRUE(pumpUntil([&] { return later; }, std::chrono::seconds(30)));
        // One more round of events catches a cancelled answer that comes after the marker.
        testsupport::pumpEvents();
        EXPECT_EQ(answers, 0);
    }
}

TEST(Geocoders, NullAnswersWithAnErrorAndTheFakeAsScripted) {
    NullGeocoder none;
    const auto failed = searched(none, "Paris");
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(*failed.error, "Places cannot be looked up.");

    FakeGeocoder fake;
    platform::Placemark rome;
    rome.name = "Rome";
    // Scripted answers are used up first, then the responder decides. The first search therefore
    // gets Rome whatever its text, and the next two requests reach the responder.
    fake.script({{rome}, std::nullopt});
    fake.setResponder([](const FakeGeocoder::Call& call) {
        return GeocodeResult{{}, call.text ? std::optional<std::string>("searched " + *call.text) : std::nullopt};
    });
    EXPECT_EQ(searched(fake, "anything").placemarks.at(0).name, "Rome");
    EXPECT_EQ(searched(fake, "Oslo").error, "searched Oslo");
    // A reverse request carries no text, so the responder returns no error for it.
    EXPECT_FALSE(reversed(fake, {1, 2}).error);
    // The request answered from the script is recorded as well, which puts the reverse one at
    // index 2.
    ASSERT_EQ(fake.calls().size(), 3u);
    EXPECT_EQ(fake.calls()[2].coordinate, (platform::LocationCoordinate2D{1, 2}));

    // Held answers come in the order the test releases them.
    fake.setHolding(true);
    std::vector<std::string> order;
    fake.search("first", [&](const GeocodeResult& r) { order.push_back(r.error.value_or("")); });
    fake.search("second", [&](const GeocodeResult& r) { order.push_back(r.error.value_or("")); });
    // Pumping shows that the answers are really held, not just late.
    testsupport::pumpEvents();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(fake.heldCount(), 2u);
    // Index 1 is the second request. It goes first and releaseAll() lets the remaining one follow,
    // so the completions run in the opposite order to the searches.
    fake.release(1);
    fake.releaseAll();
    EXPECT_TRUE(pumpUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"searched second", "searched first"}));
}

} // namespace

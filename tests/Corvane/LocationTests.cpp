/*
 * Checks a location's JSON form, its equality, and its conversions to and from GPS data, address
 * text, platform locations and placemarks. A full location splits into a GPS half and a text half,
 * and joining them again shows what each half keeps. Much of the checking concerns absence: null,
 * blank and empty fields are treated differently depending on the path they take.
 */
#include "Corvane/Kit/Sources/ValueModels/Location.hpp"

#include "Support/ScopedEnvironment.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

TEST(Location, CodesThirteenKeysWithNullsAndAStampFrom2001) {
    Location bare(45.5, 6.5);
    const auto json = bare.toJSON();
    // Comparing the dumped text fixes the order of the keys as well as their values, and shows
    // that absent fields are written as null instead of being left out.
    EXPECT_EQ(json.dump(), R"({"latitude":45.5,"longitude":6.5,"altitude":null,"stamp":null,"direction":null,)"
                           R"("place_name":null,"street_name":null,"street_number":null,"city":null,"state":null,)"
                           R"("zip_code":null,"country_name":null,"country_code":null})");
    EXPECT_EQ(Location::fromJSON(json), bare);
    // Coding keys are numbered from zero in the order of the dump above: latitude is 0, altitude
    // 2, city 8 and zip_code 10.
    EXPECT_EQ(Location::codingKeyFromRaw("zip_code"), 10u);
    EXPECT_EQ(Location::codingKeyFromRaw("zipCode"), std::nullopt);

    Location full(-33.865, 151.21);
    full.altitude = -3.5;
    // 978307200 is the Unix time at which 2001 began in UTC, so the coded stamp is what remains:
    // one day and half a second, 86400.5.
    full.stamp = platform::Date::fromUnixTime(978307200 + 86400.5);
    full.direction = 270;
    full.placeName = "Harbour Office";
    full.countryCode = "AU";
    const auto coded = full.toJSON();
    EXPECT_DOUBLE_EQ(coded["stamp"].get<double>(), 86400.5);
    EXPECT_EQ(Location::fromJSON(nlohmann::json::parse(coded.dump())), full);
}

TEST(Location, DecodingNeedsEveryKeyWithItsType) {
    auto json = nlohmann::json::parse(Location(1, 2).toJSON().dump());
    auto missing = json;
    // The direction is null in this JSON, which decodes well. Removing the key is a different
    // matter: null means no value, while an absent key is an error.
    missing.erase("direction");
    EXPECT_THROW(Location::fromJSON(missing), Location::DecodingError);
    auto wrong = json;
    wrong["latitude"] = "45";
    EXPECT_THROW(Location::fromJSON(wrong), Location::DecodingError);
    wrong = json;
    wrong["longitude"] = nullptr;
    EXPECT_THROW(Location::fromJSON(wrong), Location::DecodingError);
    wrong = json;
    wrong["city"] = 12;
    EXPECT_THROW(Location::fromJSON(wrong), Location::DecodingError);
    EXPECT_THROW(Location::fromJSON(nlohmann::json::array()), Location::DecodingError);
    // Unknown keys are skipped, so JSON with additional fields still decodes to the same location.
    json["extra"] = "ignored";
    EXPECT_EQ(Location::fromJSON(json), Location(1, 2));

    Location infinite(1, 2);
    // JSON has no way to write infinity, so encoding has to throw; the library would otherwise
    // dump the number as null, which reads back as no altitude.
    infinite.altitude = INFINITY;
    EXPECT_THROW(infinite.toJSON(), Location::EncodingError);
}

TEST(Location, EqualityStampsAndCanonicalTexts) {
    Location a(1, 2), b(1, 2);
    a.stamp = platform::Date{100};
    b.stamp = platform::Date{101};
    EXPECT_NE(a, b);
    EXPECT_EQ(a.withNoStamp(), b.withNoStamp());
    // The two spellings differ in bytes but are canonically equivalent in Unicode. Since they
    // compare equal, their hashes must agree too, or unordered containers would hold both.
    a.city = "Caf\xc3\xa9";  // precomposed é
    b.city = "Cafe\xcc\x81"; // e + combining acute
    EXPECT_EQ(a.withNoStamp(), b.withNoStamp());
    EXPECT_EQ(std::hash<Location>{}(a.withNoStamp()), std::hash<Location>{}(b.withNoStamp()));
    // Coordinates compare as floating-point numbers, so a location with a NaN latitude is not even
    // equal to itself.
    Location nan(NAN, 0);
    EXPECT_NE(nan, nan);
}

TEST(Location, SplitsIntoGPSAndTextAndJoinsBack) {
    // St. John's is offset from UTC by a number of hours and a half, so any slip between local
    // time and UTC on the way through the GPS fields would shift the stamp checked below.
    testsupport::ScopedEnvironment zone("TZ", "America/St_Johns");
    Location location(45.5, -6.5);
    location.altitude = -12;
    location.direction = 90;
    location.stamp = platform::Date::fromUnixTime(1620045296.75);
    location.city = "   ";
    location.streetNumber = "12";
    const auto gps = location.gpsLocation();
    // GPS data holds a height below sea level as a reference beside the altitude; joining turns it
    // back into the signed -12.
    EXPECT_EQ(gps.altitude->reference, Altitude::Reference::below);
    const Location joined(gps, std::nullopt);
    EXPECT_EQ(joined.latitude, 45.5);
    EXPECT_EQ(joined.altitude, -12);
    EXPECT_EQ(joined.direction, 90);
    // The GPS half keeps whole seconds, so the .75 of the original stamp is lost in the round
    // trip.
    EXPECT_EQ(joined.stamp, platform::Date::fromUnixTime(1620045296));
    EXPECT_EQ(joined.streetNumber, std::nullopt);

    const auto text = location.textLocation();
    // A city of blanks counts as absent, but the street number alone is enough to make the text
    // half non-empty and to serve as its sublocation.
    EXPECT_EQ(text.city, std::nullopt);
    EXPECT_EQ(text.iptcSublocation(), "12");
    EXPECT_FALSE(text.isEmpty());
}

TEST(Location, ConvertsGeoLocationsAndPlacemarks) {
    const platform::GeoLocation geo{{10, 20}, 30, 5, 5, platform::Date{1000}};
    const GPSLocation gps(geo);
    EXPECT_EQ(gps.altitude, Altitude(30));
    EXPECT_TRUE(gps.stamp);
    EXPECT_EQ(gps.direction, std::nullopt);

    const GPSLocation bare(Coordinate(1, 2), std::nullopt, 45.0, std::nullopt);
    // Without a stamp the platform location takes the current time, so the test can only bound it
    // from below by a time read just before. A missing altitude becomes 0.
    const auto before = platform::Date::now();
    const auto made = bare.geoLocation();
    EXPECT_EQ(made.altitude, 0);
    EXPECT_EQ(made.horizontalAccuracy, 0);
    EXPECT_GE(made.timestamp.timeIntervalSinceReferenceDate, before.timeIntervalSinceReferenceDate);

    platform::Placemark placemark;
    placemark.name = "";
    placemark.locality = "Portwick";
    // A placemark without coordinates gives no location at all, although its locality still makes
    // a usable text location.
    EXPECT_EQ(Location::fromPlacemark(placemark), std::nullopt);
    EXPECT_FALSE(TextLocation(placemark).isEmpty());
    placemark.location = geo;
    const auto located = Location::fromPlacemark(placemark);
    ASSERT_TRUE(located);
    EXPECT_EQ(located->city, "Portwick");
    // An empty name from a placemark stays an empty string and is not turned into an absent one.
    EXPECT_EQ(located->placeName, "");
    EXPECT_EQ(located->altitude, 30);
}

TEST(TextLocation, FormatsAddresses) {
    const TextLocation harbour("Harbour Office", "Quay Road", "5", "Portwick", "Westshire", "PW1 2AB", "Norland", "NL");
    EXPECT_EQ(harbour.formattedAddress(), "Harbour Office, 5 Quay Road, Portwick Westshire PW1 2AB Norland NL");
    // The short form drops the place name, the postal code and the country code.
    EXPECT_EQ(harbour.shortFormattedAddress(), "5 Quay Road, Portwick Westshire Norland");
    EXPECT_EQ(harbour.iptcSublocation(), "Harbour Office");
    EXPECT_EQ(harbour.iptcProvinceState(), "Westshire");

    const TextLocation nothing({}, {}, {}, {}, {}, {}, {}, {});
    EXPECT_EQ(nothing.formattedAddress(), "");
    EXPECT_TRUE(nothing.isEmpty());
    EXPECT_EQ(nothing.iptcSublocation(), std::nullopt);
    EXPECT_TRUE(TextLocation({}, {}, {}, "   ", {}, {}, {}, {}).isEmpty());
    // The sublocation prefers the place name, as for the harbour above, and falls back to street
    // number and street.
    EXPECT_EQ(TextLocation({}, "Main Street", "12", {}, {}, {}, {}, {}).iptcSublocation(), "12 Main Street");
    EXPECT_EQ(TextLocation({}, {}, {}, "New\nYork", {}, {}, {}, {}).formattedAddress(), "New York");

    platform::Placemark placemark;
    placemark.name = "Home";
    placemark.subThoroughfare = "";
    placemark.thoroughfare = "";
    placemark.locality = "Portwick";
    // Empty street parts of a placemark still count as present, so the address keeps an empty
    // middle part between its two commas.
    EXPECT_EQ(TextLocation(placemark).formattedAddress(), "Home, , Portwick");
}

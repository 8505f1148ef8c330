/*
 * Holds a table of towns and answers which places a text names and which one suits a coordinate
 * best. The constructor folds the texts and files the places by one-degree cell, so that name
 * search compares folded texts across the whole table while the coordinate lookup visits just the
 * nearby cells. Both return pointers into the gazetteer's own vector, so the results must not
 * outlive it.
 */
#include "Lumora/Map/Gazetteer.hpp"

#include "Platform/ASCIIText.hpp"

// GIO's headers use the word that Qt defines as "signals".
#pragma push_macro("signals")
#undef signals
#include <geonames.h>
#pragma pop_macro("signals")

#include "Corvane/Kit/Sources/Helpers/UnicodeText.hpp"
#include "Lumora/Map/WebMercator.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace {

constexpr double earthRadiusKilometers = 6371.0088;

std::string text(const char* value) {
    return value ? std::string(value) : std::string();
}

// Bytes from 0x80 up belong to multi-byte UTF-8 characters; counting them as letters keeps a word
// from ending inside, say, a Cyrillic name.
bool isWordByte(char c) {
    return static_cast<unsigned char>(c) >= 0x80 || platform::ASCIIText::isAlphanumeric(c);
}

// Whether `word` occurs in `text` with no letter or digit right before or after it.
bool occursAsWord(const std::string& text, const std::string& word) {
    // An absent state is empty, and an empty word would match between the comma and the space of
    // "paris, france", adding context that is not there.
    if (word.empty())
        return false;
    // A refused hit moves the search on by one byte: "york" in "newyork york" fails at 3, after
    // the w, and succeeds at 8.
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const auto end = at + word.size();
        if ((at == 0 || !isWordByte(text[at - 1])) && (end == text.size() || !isWordByte(text[end])))
            return true;
    }
    return false;
}

bool morePopulous(const GazetteerPlace* a, const GazetteerPlace* b) {
    return a->population > b->population;
}

} // namespace

Gazetteer Gazetteer::geoNames() {
    std::vector<GazetteerPlace> places;
    const int count = geonames_get_n_cities();
    places.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int index = 0; index < count; ++index) {
        GeonamesCity* city = geonames_get_city(index);
        if (!city)
            continue;
        GazetteerPlace place;
        place.name = text(geonames_city_get_name(city));
        place.state = text(geonames_city_get_state(city));
        place.country = text(geonames_city_get_country(city));
        place.countryCode = text(geonames_city_get_country_code(city));
        place.coordinate = {geonames_city_get_latitude(city), geonames_city_get_longitude(city)};
        place.population = geonames_city_get_population(city);
        geonames_city_free(city);
        if (!place.name.empty())
            places.push_back(std::move(place));
    }
    return Gazetteer(std::move(places));
}

Gazetteer::Gazetteer(std::vector<GazetteerPlace> places)
    : places_(std::move(places)) {
    // The grid keeps indices, not pointers, so it stays right when the gazetteer is copied. A
    // place without a finite coordinate can still be found by name but gets no cell, as converting
    // NaN to int is undefined.
    for (std::uint32_t index = 0; index < places_.size(); ++index) {
        auto& place = places_[index];
        place.foldedName = UnicodeText::searchFolded(place.name);
        place.foldedState = UnicodeText::searchFolded(place.state);
        place.foldedCountry = UnicodeText::searchFolded(place.country);
        place.foldedCountryCode = UnicodeText::searchFolded(place.countryCode);
        if (std::isfinite(place.coordinate.latitude) && std::isfinite(place.coordinate.longitude))
            grid_[cell(place.coordinate)].push_back(index);
    }
}

std::vector<const GazetteerPlace*> Gazetteer::search(const std::string& query, std::size_t limit) const {
    const std::string folded = UnicodeText::searchFolded(UnicodeText::trimmingWhitespaceAndNewlines(query));
    if (folded.empty())
        return {};
    std::vector<const GazetteerPlace*> found;
    for (const auto& place : places_)
        if (place.foldedName.find(folded) != std::string::npos)
            found.push_back(&place);
    if (!found.empty()) {
        std::stable_sort(found.begin(), found.end(), morePopulous);
    } else {
        // Reached when no name contains the whole query. For "Paris, France", a Paris whose
        // country is France scores 1 and comes before a Paris that scores 0, whatever their
        // populations.
        std::vector<std::pair<int, const GazetteerPlace*>> named;
        for (const auto& place : places_) {
            if (!occursAsWord(folded, place.foldedName))
                continue;
            const int context = int(occursAsWord(folded, place.foldedState)) +
                                int(occursAsWord(folded, place.foldedCountry)) +
                                int(occursAsWord(folded, place.foldedCountryCode));
            named.emplace_back(context, &place);
        }
        std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : morePopulous(a.second, b.second);
        });
        for (const auto& [context, place] : named)
            found.push_back(place);
    }
    if (found.size() > limit)
        found.resize(limit);
    return found;
}

const GazetteerPlace* Gazetteer::place(const platform::LocationCoordinate2D& coordinate) const {
    if (!std::isfinite(coordinate.latitude) || !std::isfinite(coordinate.longitude) ||
        std::abs(coordinate.latitude) > 90)
        return nullptr;
    // One row either way is enough: a degree of latitude is about 111 km, well over the 30 km
    // radius.
    const auto [row, column] = cell(coordinate);
    // Degrees of longitude that 30 km can span at the most poleward latitude of the rows searched.
    const double poleward = std::min(89.0, std::abs(coordinate.latitude) + 1);
    const double kilometersPerDegree = earthRadiusKilometers * std::numbers::pi / 180;
    // Columns narrow towards the poles, so more are needed: at latitude 0 the quotient is 0.27 and
    // gives 1 + 1 = 2, at 85 it is 3.87 and gives 5. The cap of 89 degrees keeps the cosine away
    // from zero, where the quotient would not fit an int.
    const int columns =
        std::min(180, 1 + int(std::ceil(reverseRadiusKilometers /
                                        (kilometersPerDegree * std::cos(poleward * std::numbers::pi / 180)))));
    const GazetteerPlace* best = nullptr;
    double bestScore = 0;
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = column - columns; c <= column + columns; ++c) {
            // Wraps across the 180th meridian: 181 becomes -179 and -182 becomes 178. The inner +
            // 360 is needed because % keeps the sign of a negative operand.
            const int wrapped = ((c + 180) % 360 + 360) % 360 - 180;
            const auto found = grid_.find({r, wrapped});
            if (found == grid_.end())
                continue;
            for (const auto index : found->second) {
                const auto& candidate = places_[index];
                const double distance = distanceKilometers(coordinate, candidate.coordinate);
                if (distance > reverseRadiusKilometers)
                    continue;
                // The least score wins: a town of 1000 people 2 km away scores 0.063 and a city of
                // a million 20 km away 0.02, so the city is chosen. The floors keep a distance of
                // 0 from beating everything and a population of 0 from dividing by zero.
                const double score =
                    std::max(distance, 1.0) / std::sqrt(std::max(static_cast<double>(candidate.population), 1000.0));
                if (!best || score < bestScore) {
                    best = &candidate;
                    bestScore = score;
                }
            }
        }
    }
    return best;
}

// Haversine formula. Longitudes need no wrapping first: from 179 to -179 the difference is -358
// degrees, whose half-angle has the same squared sine as that of 2 degrees.
double Gazetteer::distanceKilometers(const platform::LocationCoordinate2D& a, const platform::LocationCoordinate2D& b) {
    const double radians = std::numbers::pi / 180;
    const double dLatitude = (b.latitude - a.latitude) * radians;
    const double dLongitude = (b.longitude - a.longitude) * radians;
    const double h = std::sin(dLatitude / 2) * std::sin(dLatitude / 2) +
                     std::cos(a.latitude * radians) * std::cos(b.latitude * radians) * std::sin(dLongitude / 2) *
                         std::sin(dLongitude / 2);
    return 2 * earthRadiusKilometers * std::asin(std::min(1.0, std::sqrt(h)));
}

Gazetteer::Cell Gazetteer::cell(const platform::LocationCoordinate2D& coordinate) {
    // Rounds down and does not truncate, so that -0.5 falls in cell -1 and cell 0 does not span
    // two degrees.
    const int row = int(std::floor(std::clamp(coordinate.latitude, -90.0, 90.0)));
    const int column = std::clamp(int(std::floor(WebMercator::wrappedLongitude(coordinate.longitude))), -180, 179);
    return {row, column};
}

#pragma once

#include "Lumora/Map/GazetteerPlace.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

/// A table of towns with a grid of one degree for nearness, searched by name and by coordinate. Immutable once
/// made: safe to read from any thread.
class Gazetteer {
public:
    /// The places within this great-circle distance are the candidates of a reverse lookup.
    static constexpr double reverseRadiusKilometers = 30;

    /// The towns of the GeoNames table that libgeonames carries.
    static Gazetteer geoNames();

    explicit Gazetteer(std::vector<GazetteerPlace> places);

    const std::vector<GazetteerPlace>& places() const { return places_; }

    /// Case and accents ignored: the places whose name contains the text, most populous first; when none does,
    /// the places whose name occurs in the text as whole words, those whose state, country or country code also
    /// occur in it first. At most `limit` places; none for a blank text.
    std::vector<const GazetteerPlace*> search(const std::string& text, std::size_t limit = 20) const;

    /// Of the places within 30 km, the one with the least max(distance in km, 1) / √max(population, 1000).
    const GazetteerPlace* place(const platform::LocationCoordinate2D& coordinate) const;

    /// Great-circle distance in kilometres.
    static double distanceKilometers(const platform::LocationCoordinate2D& a, const platform::LocationCoordinate2D& b);

private:
    using Cell = std::pair<int, int>;
    static Cell cell(const platform::LocationCoordinate2D& coordinate);

    std::vector<GazetteerPlace> places_;
    std::map<Cell, std::vector<std::uint32_t>> grid_;
};

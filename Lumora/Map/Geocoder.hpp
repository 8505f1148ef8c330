#pragma once

#include "Lumora/Map/GeocodeRequest.hpp"
#include "Lumora/Map/GeocodeResult.hpp"
#include "Platform/LocationCoordinate2D.hpp"

#include <functional>
#include <memory>
#include <string>

/// Finds the places near a coordinate, or named by a text. Every answer comes on a later turn of the main queue,
/// never inside the call; a request cancelled before then never answers. Ask and cancel on the main thread.
class Geocoder {
public:
    using Completion = std::function<void(const GeocodeResult&)>;

    virtual ~Geocoder() = default;

    /// The place at the coordinate, when there is one.
    virtual std::shared_ptr<GeocodeRequest> reverseGeocode(const platform::LocationCoordinate2D& coordinate,
                                                           Completion completion) = 0;
    /// The places a text names (a place name, optionally with its region and country), best first.
    virtual std::shared_ptr<GeocodeRequest> search(const std::string& text, Completion completion) = 0;

    /// Whether a text can name a place: it holds three letters at least. One or two would find every name that
    /// holds them ("N" gives Shanghai); a search of such a text finds nothing.
    static bool canName(const std::string& text);

    /// The geocoder of the program: the gazetteer unless another was set.
    static std::shared_ptr<Geocoder> shared();
    /// Replaces the program's geocoder (tests); none goes back to the gazetteer.
    static void setShared(std::shared_ptr<Geocoder> geocoder);

protected:
    /// Posts the result to the main queue for the request, unless it is cancelled by then.
    static void deliver(const std::shared_ptr<GeocodeRequest>& request, Completion completion, GeocodeResult result);
};

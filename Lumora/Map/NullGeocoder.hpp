#pragma once

#include "Lumora/Map/Geocoder.hpp"

/// A geocoder that cannot look anything up: every request answers with an error.
class NullGeocoder : public Geocoder {
public:
    std::shared_ptr<GeocodeRequest> reverseGeocode(const platform::LocationCoordinate2D& coordinate,
                                                   Completion completion) override;
    std::shared_ptr<GeocodeRequest> search(const std::string& text, Completion completion) override;

private:
    std::shared_ptr<GeocodeRequest> unavailable(Completion completion);
};

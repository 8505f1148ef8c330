/*
 * Both lookups ignore their input and share one path, which passes a new request, an empty result
 * and an error text to deliver, then returns that same request to the caller.
 */
#include "Lumora/Map/NullGeocoder.hpp"

#include "Lumora/Shared/TL.hpp"

std::shared_ptr<GeocodeRequest> NullGeocoder::reverseGeocode(const platform::LocationCoordinate2D&,
                                                             Completion completion) {
    return unavailable(std::move(completion));
}

std::shared_ptr<GeocodeRequest> NullGeocoder::search(const std::string&, Completion completion) {
    return unavailable(std::move(completion));
}

std::shared_ptr<GeocodeRequest> NullGeocoder::unavailable(Completion completion) {
    auto request = std::make_shared<GeocodeRequest>();
    deliver(request, std::move(completion), {{}, TL("GeocoderUnavailableError")});
    return request;
}

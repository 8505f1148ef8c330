/*
 * Answers geocoding requests from the table of towns. Both kinds of request wrap their question in
 * a function and hand it to run(), which queues it and returns the request at once; the answer
 * then goes through deliver() to the main queue. A request that is still wanted when its turn
 * comes loads the table if nothing has loaded it before.
 */
#include "Lumora/Map/GazetteerGeocoder.hpp"

#include "Platform/Date.hpp"

GazetteerGeocoder::GazetteerGeocoder()
    : queue_(std::make_unique<platform::OperationQueue>(1, "Gazetteer")) {}

std::shared_ptr<GeocodeRequest> GazetteerGeocoder::reverseGeocode(const platform::LocationCoordinate2D& coordinate,
                                                                  Completion completion) {
    return run(
        [coordinate](const Gazetteer& table) {
            GeocodeResult result;
            if (const auto* place = table.place(coordinate))
                result.placemarks.push_back(placemark(*place));
            return result;
        },
        std::move(completion));
}

std::shared_ptr<GeocodeRequest> GazetteerGeocoder::search(const std::string& text, Completion completion) {
    return run(
        [text](const Gazetteer& table) {
            GeocodeResult result;
            // Too short a text is answered with an empty result, not an error, and still reaches
            // the completion.
            if (!canName(text))
                return result;
            for (const auto* place : table.search(text))
                result.placemarks.push_back(placemark(*place));
            return result;
        },
        std::move(completion));
}

const Gazetteer& GazetteerGeocoder::gazetteer() {
    // A local static is initialised once even when threads race for it; later calls return the
    // same table.
    static const Gazetteer table = Gazetteer::geoNames();
    return table;
}

platform::Placemark GazetteerGeocoder::placemark(const GazetteerPlace& place) {
    // An empty text becomes an absent field, so that a town without a state does not show a blank
    // one.
    const auto nonEmpty = [](const std::string& text) {
        return text.empty() ? std::nullopt : std::optional<std::string>(text);
    };
    platform::Placemark placemark;
    platform::GeoLocation location;
    location.coordinate = place.coordinate;
    location.timestamp = platform::Date::now();
    placemark.location = location;
    placemark.name = place.name;
    placemark.locality = place.name;
    placemark.administrativeArea = nonEmpty(place.state);
    placemark.country = nonEmpty(place.country);
    placemark.isoCountryCode = nonEmpty(place.countryCode);
    return placemark;
}

std::shared_ptr<GeocodeRequest> GazetteerGeocoder::run(std::function<GeocodeResult(const Gazetteer&)> lookup,
                                                       Completion completion) {
    auto request = std::make_shared<GeocodeRequest>();
    // Checked first so that a request cancelled while queued costs no lookup; deliver() checks
    // again for one cancelled later. The operation holds the request and not the geocoder.
    queue_->addOperation([request, lookup = std::move(lookup), completion = std::move(completion)]() mutable {
        if (request->isCancelled())
            return;
        deliver(request, std::move(completion), lookup(gazetteer()));
    });
    return request;
}

#pragma once

#include "Lumora/Map/Gazetteer.hpp"
#include "Lumora/Map/Geocoder.hpp"
#include "Platform/OperationQueue.hpp"

#include <memory>

/// The geocoder over the GeoNames towns of libgeonames (data CC BY 4.0, GeoNames): loaded once, off the main
/// thread, on first use; requests run one at a time on a queue of their own. A place answers with its name as name
/// and locality, its state, country and country code, at the town's centre, 0 m high, stamped with the time of the
/// lookup.
class GazetteerGeocoder : public Geocoder {
public:
    GazetteerGeocoder();

    std::shared_ptr<GeocodeRequest> reverseGeocode(const platform::LocationCoordinate2D& coordinate,
                                                   Completion completion) override;
    std::shared_ptr<GeocodeRequest> search(const std::string& text, Completion completion) override;

    /// The table, loaded on the first call (which waits for it); never call it on the main thread.
    static const Gazetteer& gazetteer();
    static platform::Placemark placemark(const GazetteerPlace& place);

private:
    std::shared_ptr<GeocodeRequest> run(std::function<GeocodeResult(const Gazetteer&)> lookup, Completion completion);

    std::unique_ptr<platform::OperationQueue> queue_;
};

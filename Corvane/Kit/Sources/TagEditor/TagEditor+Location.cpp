#include "Corvane/Kit/Sources/TagEditor/TagEditor+Location.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor+EXIF.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+IPTC.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+QuickTime.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+XMP.hpp"

namespace {

template <class To, class From> TypedTagValue<To> markerFor(const TypedTagValue<From>& value) {
    return value.isClear() ? TypedTagValue<To>::clear() : TypedTagValue<To>::restore();
}

} // namespace

void setLocation(TagEditor& editor, const TypedTagValue<Location>& value) {
    auto gps = markerFor<GPSLocation>(value);
    auto text = markerFor<TextLocation>(value);
    if (const auto* location = value.valueIfPresent()) {
        gps = TypedTagValue<GPSLocation>::value(
            GPSLocation(Coordinate(location->latitude, location->longitude), Altitude::fromOptional(location->altitude),
                        location->direction, DateTime::fromOptional(location->stamp)));
        text = TypedTagValue<TextLocation>::value(
            TextLocation(location->placeName, location->streetName, location->streetNumber, location->city,
                         location->state, location->zipCode, location->countryName, location->countryCode));
    }
    setExifGPSLocation(editor, gps);
    setXmpGPSLocation(editor, gps);
    setQuicktimeGPSLocation(editor, gps);
    setAddress(editor, text);
}

void setAddress(TagEditor& editor, const TypedTagValue<TextLocation>& value) {
    setIptcTextLocation(editor, value);
    setXmpTextLocation(editor, value);
    setQuicktimeLocationNameFrom(editor, value);
}

std::optional<Coordinate> gpsCoordinate(const TagEditor& editor) {
    if (auto coordinate = quicktimeGPSCoordinate(editor))
        return coordinate;
    if (auto coordinate = exifGPSCoordinate(editor))
        return coordinate;
    return xmpGPSCoordinate(editor);
}

void setGPSCoordinate(TagEditor& editor, const TypedTagValue<Coordinate>& value) {
    setExifGPSCoordinate(editor, value);
    setXmpGPSCoordinate(editor, value);
    setQuicktimeGPSCoordinate(editor, value);
}

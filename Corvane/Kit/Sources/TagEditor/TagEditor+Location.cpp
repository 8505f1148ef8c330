#include "Corvane/Kit/Sources/TagEditor/TagEditor+Location.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionSession.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+EXIF.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+IPTC.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+QuickTime.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+XMP.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorRules.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Tagwright/Kit/Generated/StreamItems/QuickTimeItems.hpp"

namespace {

template <class To, class From> TypedTagValue<To> markerFor(const TypedTagValue<From>& value) {
    return value.isClear() ? TypedTagValue<To>::clear() : TypedTagValue<To>::restore();
}

bool isSameCoordinate(const std::optional<Coordinate>& held, const Coordinate& coordinate) {
    return held && TagEditorRules::isSameNumber(held->latitude.value, coordinate.latitude.value) &&
           TagEditorRules::isSameNumber(held->longitude.value, coordinate.longitude.value);
}

// Whether the coordinate is a new position for the editor: some family holds another one, or none holds one.
bool isNewPosition(const TagEditor& editor, const Coordinate& coordinate) {
    const auto exif = exifGPSCoordinate(editor), xmp = xmpGPSCoordinate(editor);
    const bool quicktime = editor.currentValue(TagItems::itemQuickTimeGPSCoordinates().name).has_value();
    if (!exif && !xmp && !quicktime)
        return true;
    return (exif && !isSameCoordinate(exif, coordinate)) || (xmp && !isSameCoordinate(xmp, coordinate)) ||
           (quicktime && !quicktimeHoldsGPSCoordinate(editor, coordinate));
}

// The tags describing the place the editor leaves: what they hold is cleared.
void clearPlaceDescriptions(TagEditor& editor) {
    for (const auto& name : TagNamePlaceDescriptionTagNames())
        if (editor.currentValue(name))
            editor.setValue(TagValueClear(), name);
}

} // namespace

void setLocation(TagEditor& editor, const TypedTagValue<Location>& value) {
    const EditionSession session;
    auto gps = markerFor<GPSLocation>(value);
    auto text = markerFor<TextLocation>(value);
    if (const auto* location = value.valueIfPresent()) {
        if (isNewPosition(editor, location->coordinate()))
            clearPlaceDescriptions(editor);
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

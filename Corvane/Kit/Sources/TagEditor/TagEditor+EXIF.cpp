#include "Corvane/Kit/Sources/TagEditor/TagEditor+EXIF.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionSession.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Value.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorRules.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <cmath>
#include <functional>

namespace {

void setDate(TagEditor& editor, const TagItem& item, const TypedTagValue<DateTime>& value) {
    editor.setValue(
        value.text([&](const DateTime& dateTime) { return TagEditorRules::dateText(item, dateTime.date()); }),
        item.name);
}

void setExifOrientationText(TagEditor& editor, int value) {
    TagEditorRules::writeOrientation(editor, TagItems::itemEXIFOrientation().name, value);
}

// A magnitude and its reference, value tag first.
template <class T>
void setSigned(TagEditor& editor, const TypedTagValue<T>& value, const TagItem& valueItem, const TagItem& refItem,
               const std::function<double(const T&)>& number, const char* positive, const char* negative) {
    if (const T* carried = value.valueIfPresent())
        TagEditorRules::setMagnitude(editor, number(*carried), valueItem, refItem, positive, negative);
    else
        TagEditorRules::setMarker(editor, value.isClear(), {&valueItem, &refItem});
}

bool hasImage(const std::optional<std::string>& length) {
    return length && !length->empty() && *length != "0";
}

void markImage(TagEditor& editor, const TagItem& image, const TagItem& length, bool isClear) {
    const EditionSession session;
    editor.unsafeSetValue(TagEditorRules::marker(isClear), image.name);
    editor.unsafeSetValue(TagEditorRules::marker(isClear), length.name);
}

} // namespace

std::optional<platform::Date> exifDateTimeOriginal(const TagEditor& editor) {
    return TagEditorRules::date(editor, TagItems::itemEXIFDateTimeOriginal());
}

std::optional<platform::Date> exifCreateDate(const TagEditor& editor) {
    return TagEditorRules::date(editor, TagItems::itemEXIFCreateDate());
}

void setExifDateTimeOriginal(TagEditor& editor, const TypedTagValue<DateTime>& value) {
    setDate(editor, TagItems::itemEXIFDateTimeOriginal(), value);
}

void setExifCreateDate(TagEditor& editor, const TypedTagValue<DateTime>& value) {
    setDate(editor, TagItems::itemEXIFCreateDate(), value);
}

int originalExifOrientationValue(const TagEditor& editor) {
    return TagEditorRules::orientationValue(editor.originalValue(TagItems::itemEXIFOrientation().name));
}

int exifOrientationValue(const TagEditor& editor) {
    return TagEditorRules::orientationValue(editor.currentValue(TagItems::itemEXIFOrientation().name));
}

ExifOrientation originalExifOrientation(const TagEditor& editor) {
    return ExifOrientationFromRaw(originalExifOrientationValue(editor)).value_or(ExifOrientation::horizontal);
}

ExifOrientation exifOrientation(const TagEditor& editor) {
    return ExifOrientationFromRaw(exifOrientationValue(editor)).value_or(ExifOrientation::horizontal);
}

void setExifOrientationValue(TagEditor& editor, int value) {
    setExifOrientationText(editor, value);
}

void setExifOrientation(TagEditor& editor, ExifOrientation orientation) {
    setExifOrientationText(editor, rawValue(orientation));
}

void horizontalFlipExifOrientation(TagEditor& editor) {
    setExifOrientationText(editor, TagEditorRules::reoriented(exifOrientationValue(editor), horizontalMirrored));
}

void verticalFlipExifOrientation(TagEditor& editor) {
    setExifOrientationText(editor, TagEditorRules::reoriented(exifOrientationValue(editor), verticalMirrored));
}

void rotateLeftExifOrientation(TagEditor& editor) {
    setExifOrientationText(editor, TagEditorRules::reoriented(exifOrientationValue(editor), leftRotated));
}

void rotateRightExifOrientation(TagEditor& editor) {
    setExifOrientationText(editor, TagEditorRules::reoriented(exifOrientationValue(editor), rightRotated));
}

std::optional<Latitude> exifGPSLatitude(const TagEditor& editor) {
    const auto number = TagEditorRules::positiveNumber(editor, TagItems::itemEXIFGPSLatitude());
    if (!number)
        return std::nullopt;
    const auto ref = editor.currentValue(TagItems::itemEXIFGPSLatitudeRef().name).value_or("N");
    return Latitude(ref == "S" ? -*number : *number);
}

std::optional<Longitude> exifGPSLongitude(const TagEditor& editor) {
    const auto number = TagEditorRules::positiveNumber(editor, TagItems::itemEXIFGPSLongitude());
    if (!number)
        return std::nullopt;
    const auto ref = editor.currentValue(TagItems::itemEXIFGPSLongitudeRef().name).value_or("E");
    return Longitude(ref == "W" ? -*number : *number);
}

std::optional<Altitude> exifGPSAltitude(const TagEditor& editor) {
    const auto number = TagEditorRules::positiveNumber(editor, TagItems::itemEXIFGPSAltitude());
    if (!number)
        return std::nullopt;
    const auto ref = editor.currentValue(TagItems::itemEXIFGPSAltitudeRef().name).value_or("0");
    return Altitude(ref == "1" ? -*number : *number);
}

std::optional<double> exifGPSImgDirection(const TagEditor& editor) {
    return TagEditorRules::positiveNumber(editor, TagItems::itemEXIFGPSImgDirection());
}

std::optional<Coordinate> exifGPSCoordinate(const TagEditor& editor) {
    const auto latitude = exifGPSLatitude(editor);
    const auto longitude = latitude ? exifGPSLongitude(editor) : std::nullopt;
    return longitude ? std::optional<Coordinate>(Coordinate(*latitude, *longitude)) : std::nullopt;
}

std::optional<PartialDate> exifGPSDateStamp(const TagEditor& editor) {
    const auto stamp = TagEditorRules::date(editor, TagItems::itemEXIFGPSDateStamp());
    return stamp ? std::optional<PartialDate>(PartialDate(*stamp)) : std::nullopt;
}

std::optional<PartialTime> exifGPSTimeStamp(const TagEditor& editor) {
    const auto stamp = TagEditorRules::date(editor, TagItems::itemEXIFGPSTimeStamp());
    return stamp ? std::optional<PartialTime>(PartialTime(*stamp)) : std::nullopt;
}

std::optional<DateTime> exifGPSStamp(const TagEditor& editor) {
    const auto day = exifGPSDateStamp(editor);
    const auto time = day ? exifGPSTimeStamp(editor) : std::nullopt;
    return time ? std::optional<DateTime>(DateTime(*day, *time)) : std::nullopt;
}

std::optional<GPSLocation> exifGPSLocation(const TagEditor& editor) {
    const auto coordinate = exifGPSCoordinate(editor);
    if (!coordinate)
        return std::nullopt;
    const auto altitude = exifGPSAltitude(editor);
    const auto direction = exifGPSImgDirection(editor);
    return GPSLocation(*coordinate, altitude, direction, exifGPSStamp(editor));
}

void setExifGPSLatitude(TagEditor& editor, const TypedTagValue<Latitude>& value) {
    setSigned<Latitude>(
        editor, value, TagItems::itemEXIFGPSLatitude(), TagItems::itemEXIFGPSLatitudeRef(),
        [](const Latitude& latitude) { return latitude.value; }, "N", "S");
}

void setExifGPSLongitude(TagEditor& editor, const TypedTagValue<Longitude>& value) {
    setSigned<Longitude>(
        editor, value, TagItems::itemEXIFGPSLongitude(), TagItems::itemEXIFGPSLongitudeRef(),
        [](const Longitude& longitude) { return longitude.value; }, "E", "W");
}

void setExifGPSAltitude(TagEditor& editor, const TypedTagValue<Altitude>& value) {
    setSigned<Altitude>(
        editor, value, TagItems::itemEXIFGPSAltitude(), TagItems::itemEXIFGPSAltitudeRef(),
        [](const Altitude& altitude) { return altitude.value; }, "0", "1");
}

void setExifGPSImgDirection(TagEditor& editor, const TypedTagValue<double>& value) {
    const char* north = TagEditorRules::directionNorth(editor);
    setSigned<double>(
        editor, value, TagItems::itemEXIFGPSImgDirection(), TagItems::itemEXIFGPSImgDirectionRef(),
        [](const double& direction) { return std::fabs(direction); }, north, north);
}

void setExifGPSCoordinate(TagEditor& editor, const TypedTagValue<Coordinate>& value) {
    const EditionSession session;
    if (const auto* coordinate = value.valueIfPresent()) {
        setExifGPSLatitude(editor, TypedTagValue<Latitude>::value(coordinate->latitude));
        setExifGPSLongitude(editor, TypedTagValue<Longitude>::value(coordinate->longitude));
    } else {
        TagEditorRules::setMarker(editor, value.isClear(),
                                  {&TagItems::itemEXIFGPSLatitude(), &TagItems::itemEXIFGPSLatitudeRef(),
                                   &TagItems::itemEXIFGPSLongitude(), &TagItems::itemEXIFGPSLongitudeRef()});
    }
}

void setExifGPSCoordinateFrom(TagEditor& editor, const TypedTagValue<GPSLocation>& value) {
    if (const auto* location = value.valueIfPresent())
        setExifGPSCoordinate(editor, TypedTagValue<Coordinate>::value(location->coordinate));
    else
        setExifGPSCoordinate(editor, value.isClear() ? TypedTagValue<Coordinate>::clear()
                                                     : TypedTagValue<Coordinate>::restore());
}

void setExifGPSLocation(TagEditor& editor, const TypedTagValue<GPSLocation>& value) {
    const EditionSession session;
    if (const auto* location = value.valueIfPresent()) {
        setExifGPSLatitude(editor, TypedTagValue<Latitude>::value(location->coordinate.latitude));
        setExifGPSLongitude(editor, TypedTagValue<Longitude>::value(location->coordinate.longitude));
        if (location->altitude)
            setExifGPSAltitude(editor, TypedTagValue<Altitude>::value(*location->altitude));
        if (location->direction)
            setExifGPSImgDirection(editor, TypedTagValue<double>::value(*location->direction));
    } else {
        TagEditorRules::setNamedMarker(editor, value.isClear(), TagNameExifGPSCoordinatesTagNames());
    }
}

void setExifGPSStamp(TagEditor& editor, const TypedTagValue<DateTime>& value) {
    const EditionSession session;
    if (const auto* stamp = value.valueIfPresent()) {
        setExifGPSDateStamp(editor, TypedTagValue<PartialDate>::value(stamp->partialDate()));
        setExifGPSTimeStamp(editor, TypedTagValue<PartialTime>::value(stamp->partialTime()));
    } else {
        TagEditorRules::setMarker(editor, value.isClear(),
                                  {&TagItems::itemEXIFGPSDateStamp(), &TagItems::itemEXIFGPSTimeStamp()});
    }
}

void setExifGPSDateStamp(TagEditor& editor, const TypedTagValue<PartialDate>& value) {
    const auto& stampItem = TagItems::itemEXIFGPSDateStamp();
    editor.setValue(value.text([&](const PartialDate& day) { return TagEditorRules::dateText(stampItem, day.date()); }),
                    stampItem.name);
}

void setExifGPSTimeStamp(TagEditor& editor, const TypedTagValue<PartialTime>& value) {
    const auto& stampItem = TagItems::itemEXIFGPSTimeStamp();
    editor.setValue(
        value.text([&](const PartialTime& time) { return TagEditorRules::dateText(stampItem, time.date()); }),
        stampItem.name);
}

bool oneOrMoreExifLocationTagsAreEdited(const TagEditor& editor) {
    return oneOrMoreTagsAreEdited(editor, TagNameExifLocationTagNames());
}

bool hasOneOrMoreExifLocationValues(const TagEditor& editor) {
    return hasOneOrMoreValues(editor, TagNameExifLocationTagNames());
}

bool hasCurrentExifThumbnail(const TagEditor& editor) {
    return hasImage(editor.currentValue(TagItems::itemEXIFThumbnailLength().name));
}

bool hasOriginalExifThumbnail(const TagEditor& editor) {
    return hasImage(editor.originalValue(TagItems::itemEXIFThumbnailLength().name));
}

bool isExifThumbnailEdited(const TagEditor& editor) {
    return hasCurrentExifThumbnail(editor) != hasOriginalExifThumbnail(editor);
}

void restoreExifThumbnail(TagEditor& editor) {
    markImage(editor, TagItems::itemEXIFThumbnailImage(), TagItems::itemEXIFThumbnailLength(), false);
}

void clearExifThumbnail(TagEditor& editor) {
    markImage(editor, TagItems::itemEXIFThumbnailImage(), TagItems::itemEXIFThumbnailLength(), true);
}

bool hasCurrentExifPreview(const TagEditor& editor) {
    return hasImage(editor.currentValue(TagItems::itemEXIFPreviewImageLength().name));
}

bool hasOriginalExifPreview(const TagEditor& editor) {
    return hasImage(editor.originalValue(TagItems::itemEXIFPreviewImageLength().name));
}

bool isExifPreviewEdited(const TagEditor& editor) {
    return hasCurrentExifPreview(editor) != hasOriginalExifPreview(editor);
}

void restoreExifPreview(TagEditor& editor) {
    markImage(editor, TagItems::itemEXIFPreviewImage(), TagItems::itemEXIFPreviewImageLength(), false);
}

void clearExifPreview(TagEditor& editor) {
    markImage(editor, TagItems::itemEXIFPreviewImage(), TagItems::itemEXIFPreviewImageLength(), true);
}

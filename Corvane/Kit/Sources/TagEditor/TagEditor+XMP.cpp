/*
 * Reads and writes an editor's XMP position and place tags as typed values, on top of the plain
 * texts the editor holds. The getters parse the current text, so a pending edit counts before what
 * the file holds. The setters turn a value into text, and hand a clear or restore to a number and
 * its reference together, so that the two stay in step. Setters that touch several tags open a
 * session and may call single setters that open their own inside it. The helpers at the top hold
 * the sign rules and the fixed order of the place tags, which reading and writing share.
 */
#include "Corvane/Kit/Sources/TagEditor/TagEditor+XMP.hpp"

#include "Corvane/Kit/Sources/Converters/SDoubleValueConverter.hpp"
#include "Corvane/Kit/Sources/Helpers/NumberText.hpp"
#include "Corvane/Kit/Sources/TagEdition/EditionSession.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Value.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorRules.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/ValueModels/Country.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <cmath>

namespace {

// A signed number as written here, or a magnitude turned by its reference.
std::optional<double> signedNumber(const TagEditor& editor, const TagItem& valueItem, const TagItem& refItem,
                                   const char* positive, const char* negative) {
    // Without a readable number there is no result, whatever the reference holds.
    const auto number = SDoubleValueConverter::readNumber(editor.currentValue(valueItem.name));
    if (!number)
        return std::nullopt;
    // A number below zero already carries its sign, and the reference must not turn it again:
    // -33.5 with "S" stays -33.5.
    if (*number < 0)
        return number;
    // A missing reference counts as the positive one. So 33.5 with "S" gives -33.5, while 33.5
    // with "N", or with no reference, stays 33.5.
    const auto ref = editor.currentValue(refItem.name).value_or(positive);
    return ref == negative ? -*number : *number;
}

// Shared by latitude and longitude: puts the sign into the number itself and clears the reference,
// the form that signedNumber reads back without a reference.
template <class Angle>
void setAngle(TagEditor& editor, const TypedTagValue<Angle>& value, const TagItem& valueItem, const TagItem& refItem,
              const char* positive, const char* negative) {
    // Keeps the edits of the number and its reference in one session.
    const EditionSession session;
    if (const auto* angle = value.valueIfPresent()) {
        // Leaves the tag unedited when it already reads as this angle and has no reference. With a
        // reference present the code goes on even for an equal angle, because the reference still
        // has to be cleared.
        if (!editor.currentValue(refItem.name) &&
            TagEditorRules::isSameNumber(signedNumber(editor, valueItem, refItem, positive, negative), angle->value))
            return;
        // The number is written with its sign, so a southern latitude goes in as a negative
        // number.
        editor.setValue(NumberText::fixed(angle->value, 8), valueItem.name);
        // A reference left behind would turn a positive number on reading: 12.5 written over an
        // old "S" would come back as -12.5.
        editor.setValue(TagValueClear(), refItem.name);
    } else {
        // With no angle the request is a clear or a restore. Both tags take the same marker, so
        // that no reference is left without its number.
        TagEditorRules::setMarker(editor, value.isClear(), {&valueItem, &refItem});
    }
}

// The order is location, city, state, country, country code. xmpTextLocation and
// setXmpTextLocation both pass this array on, so a change of order reaches reading and writing
// alike. It is built once and keeps pointers, so the items must live as long as the program.
const std::array<const TagItem*, 5>& xmpPlaceItems() {
    static const std::array<const TagItem*, 5> items{&TagItems::itemXMPLocation(), &TagItems::itemXMPCity(),
                                                     &TagItems::itemXMPState(), &TagItems::itemXMPCountry(),
                                                     &TagItems::itemXMPCountryCode()};
    return items;
}

} // namespace

std::optional<Latitude> xmpGPSLatitude(const TagEditor& editor) {
    const auto number =
        signedNumber(editor, TagItems::itemXMPGPSLatitude(), TagItems::itemXMPGPSLatitudeRef(), "N", "S");
    return number ? std::optional<Latitude>(Latitude(*number)) : std::nullopt;
}

std::optional<Longitude> xmpGPSLongitude(const TagEditor& editor) {
    const auto number =
        signedNumber(editor, TagItems::itemXMPGPSLongitude(), TagItems::itemXMPGPSLongitudeRef(), "E", "W");
    return number ? std::optional<Longitude>(Longitude(*number)) : std::nullopt;
}

std::optional<Altitude> xmpGPSAltitude(const TagEditor& editor) {
    // Unlike the angles, the altitude is stored as a magnitude, and its reference tells the side
    // of sea level.
    const auto number = TagEditorRules::positiveNumber(editor, TagItems::itemXMPGPSAltitude());
    if (!number)
        return std::nullopt;
    // Only "1" means below sea level; a missing reference counts as "0". So 12 with "1" gives -12,
    // and 12 alone gives 12.
    const auto ref = editor.currentValue(TagItems::itemXMPGPSAltitudeRef().name).value_or("0");
    return Altitude(ref == "1" ? -*number : *number);
}

std::optional<double> xmpGPSImgDirection(const TagEditor& editor) {
    return TagEditorRules::positiveNumber(editor, TagItems::itemXMPGPSImgDirection());
}

std::optional<Coordinate> xmpGPSCoordinate(const TagEditor& editor) {
    const auto latitude = xmpGPSLatitude(editor);
    // The longitude is read only once a latitude is found. Half a position gives none.
    const auto longitude = latitude ? xmpGPSLongitude(editor) : std::nullopt;
    return longitude ? std::optional<Coordinate>(Coordinate(*latitude, *longitude)) : std::nullopt;
}

std::optional<DateTime> xmpGPSDateTime(const TagEditor& editor) {
    return DateTime::fromOptional(TagEditorRules::date(editor, TagItems::itemXMPGPSDateTime()));
}

std::optional<GPSLocation> xmpGPSLocation(const TagEditor& editor) {
    const auto coordinate = xmpGPSCoordinate(editor);
    // The coordinate is the one part a location cannot do without; altitude, direction and
    // date-time are passed on even when they are missing.
    if (!coordinate)
        return std::nullopt;
    return GPSLocation(*coordinate, xmpGPSAltitude(editor), xmpGPSImgDirection(editor), xmpGPSDateTime(editor));
}

std::optional<TextLocation> xmpTextLocation(const TagEditor& editor) {
    return TagEditorRules::textLocation(editor, xmpPlaceItems());
}

std::optional<std::string> xmpLocationName(const TagEditor& editor) {
    return editor.currentValue(TagItems::itemXMPLocation().name);
}

std::optional<std::string> xmpLocationCity(const TagEditor& editor) {
    return editor.currentValue(TagItems::itemXMPCity().name);
}

std::optional<std::string> xmpLocationState(const TagEditor& editor) {
    return editor.currentValue(TagItems::itemXMPState().name);
}

std::optional<std::string> xmpCountryName(const TagEditor& editor) {
    return editor.currentValue(TagItems::itemXMPCountry().name);
}

// Gives the text as it stands, without the country check that setXmpCountryCode makes, so a code
// from the file may be of another form.
std::optional<std::string> xmpCountryCode(const TagEditor& editor) {
    return editor.currentValue(TagItems::itemXMPCountryCode().name);
}

void setXmpGPSLatitude(TagEditor& editor, const TypedTagValue<Latitude>& value) {
    setAngle(editor, value, TagItems::itemXMPGPSLatitude(), TagItems::itemXMPGPSLatitudeRef(), "N", "S");
}

void setXmpGPSLongitude(TagEditor& editor, const TypedTagValue<Longitude>& value) {
    setAngle(editor, value, TagItems::itemXMPGPSLongitude(), TagItems::itemXMPGPSLongitudeRef(), "E", "W");
}

void setXmpGPSAltitude(TagEditor& editor, const TypedTagValue<Altitude>& value) {
    const auto& valueItem = TagItems::itemXMPGPSAltitude();
    // The texts "0" and "1" passed below must match those xmpGPSAltitude compares with, or a depth
    // would read back as a height.
    const auto& refItem = TagItems::itemXMPGPSAltitudeRef();
    if (const auto* altitude = value.valueIfPresent())
        TagEditorRules::setMagnitude(editor, altitude->value, valueItem, refItem, "0", "1");
    else
        TagEditorRules::setMarker(editor, value.isClear(), {&valueItem, &refItem});
}

void setXmpGPSImgDirection(TagEditor& editor, const TypedTagValue<double>& value) {
    const auto& valueItem = TagItems::itemXMPGPSImgDirection();
    const auto& refItem = TagItems::itemXMPGPSImgDirectionRef();
    if (const double* direction = value.valueIfPresent()) {
        // The reference here names which north the angle is measured from, not a sign, so the same
        // text is passed for both signs.
        const char* north = TagEditorRules::directionNorth(editor);
        TagEditorRules::setMagnitude(editor, std::fabs(*direction), valueItem, refItem, north, north);
    } else {
        TagEditorRules::setMarker(editor, value.isClear(), {&valueItem, &refItem});
    }
}

void setXmpGPSCoordinate(TagEditor& editor, const TypedTagValue<Coordinate>& value) {
    // The outer session holds the edits of both angles, each of which opens a session of its own
    // in setAngle.
    const EditionSession session;
    if (const auto* coordinate = value.valueIfPresent()) {
        setXmpGPSLatitude(editor, TypedTagValue<Latitude>::value(coordinate->latitude));
        setXmpGPSLongitude(editor, TypedTagValue<Longitude>::value(coordinate->longitude));
    } else {
        TagEditorRules::setMarker(editor, value.isClear(),
                                  {&TagItems::itemXMPGPSLatitude(), &TagItems::itemXMPGPSLatitudeRef(),
                                   &TagItems::itemXMPGPSLongitude(), &TagItems::itemXMPGPSLongitudeRef()});
    }
}

// Takes the coordinate alone and ignores the location's altitude, direction and date-time. Clear
// and restore are rebuilt for the other value type, so each keeps its meaning.
void setXmpGPSCoordinateFrom(TagEditor& editor, const TypedTagValue<GPSLocation>& value) {
    if (const auto* location = value.valueIfPresent())
        setXmpGPSCoordinate(editor, TypedTagValue<Coordinate>::value(location->coordinate));
    else
        setXmpGPSCoordinate(editor, value.isClear() ? TypedTagValue<Coordinate>::clear()
                                                    : TypedTagValue<Coordinate>::restore());
}

void setXmpGPSLocation(TagEditor& editor, const TypedTagValue<GPSLocation>& value) {
    const EditionSession session;
    if (const auto* location = value.valueIfPresent()) {
        setXmpGPSLatitude(editor, TypedTagValue<Latitude>::value(location->coordinate.latitude));
        setXmpGPSLongitude(editor, TypedTagValue<Longitude>::value(location->coordinate.longitude));
        // A missing altitude or direction leads to no call at all, neither a clear nor a restore,
        // so a pending edit of that tag stays as well.
        if (location->altitude)
            setXmpGPSAltitude(editor, TypedTagValue<Altitude>::value(*location->altitude));
        if (location->direction)
            setXmpGPSImgDirection(editor, TypedTagValue<double>::value(*location->direction));
    } else {
        TagEditorRules::setNamedMarker(editor, value.isClear(), TagNameXmpGPSCoordinatesTagNames());
    }
}

void setXmpGPSDateTime(TagEditor& editor, const TypedTagValue<DateTime>& value) {
    const auto& item = TagItems::itemXMPGPSDateTime();
    // One call serves a stamp, a clear and a restore; the lambda is there for turning a stamp into
    // text.
    editor.setValue(value.text([&](const DateTime& stamp) { return TagEditorRules::dateText(item, stamp.date()); }),
                    item.name);
}

void setXmpTextLocation(TagEditor& editor, const TypedTagValue<TextLocation>& value) {
    TagEditorRules::setTextLocation(editor, value, xmpPlaceItems());
}

void setXmpLocationName(TagEditor& editor, const TypedTagValue<std::string>& value) {
    TagEditorRules::setText(editor, value, TagItems::itemXMPLocation());
}

void setXMPLocationCity(TagEditor& editor, const TypedTagValue<std::string>& value) {
    TagEditorRules::setText(editor, value, TagItems::itemXMPCity());
}

void setXmpLocationState(TagEditor& editor, const TypedTagValue<std::string>& value) {
    TagEditorRules::setText(editor, value, TagItems::itemXMPState());
}

void setXMPCountryName(TagEditor& editor, const TypedTagValue<std::string>& value) {
    TagEditorRules::setText(editor, value, TagItems::itemXMPCountry());
}

void setXmpCountryCode(TagEditor& editor, const TypedTagValue<std::string>& value) {
    if (const auto* code = value.valueIfPresent()) {
        const auto country = Country::from(*code);
        // Comparing with the two-letter code rejects other ways to name a country: "us" passes
        // because it becomes "US", while "USA" does not equal "US". A rejected code leaves the tag
        // as it was, without a report to the caller. Clear and restore skip this check.
        if (!country || country->alpha2() != uppercased(*code))
            return;
    }
    TagEditorRules::setText(editor, value, TagItems::itemXMPCountryCode());
}

// Asks about edits, while hasOneOrMoreXmpLocationValues asks about values; both go through the
// same list of names.
bool oneOrMoreXmpLocationTagsAreEdited(const TagEditor& editor) {
    return oneOrMoreTagsAreEdited(editor, TagNameXmpLocationTagNames());
}

bool hasOneOrMoreXmpLocationValues(const TagEditor& editor) {
    return hasOneOrMoreValues(editor, TagNameXmpLocationTagNames());
}

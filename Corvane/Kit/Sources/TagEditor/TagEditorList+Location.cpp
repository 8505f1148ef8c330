/*
 * Applies the location getters and setters of single editors to a whole list. Reading goes through
 * common, which gives a value only when the editors agree on it; writing goes through editEach,
 * which hands the same value to each editor. The list functions share their names with the
 * single-editor ones, and the pointer types in the helpers decide which overload is meant. Copying
 * and pasting carry one coordinate through the shared pasteboard.
 */
#include "Corvane/Kit/Sources/TagEditor/TagEditorList+Location.hpp"

#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+EXIF.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+IPTC.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Location.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+QuickTime.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+XMP.hpp"
#include "Corvane/Kit/Sources/ValueModels/CoordinateRange.hpp"
#include "Platform/ConcurrentLoop.hpp"

#include <algorithm>
#include <type_traits>

namespace {

// The value every editor gives, read concurrently; none when they differ or there are no editors.
template <class T> std::optional<T> common(const TagEditorList& editors, std::optional<T> (*getter)(const TagEditor&)) {
    // Getters run at the same time on different editors, so they must not share unguarded state.
    // The result holds one entry for each editor, including those without a value.
    const auto values =
        platform::parallelMap(editors, [&](const std::shared_ptr<TagEditor>& editor) { return getter(*editor); });
    // The test for an empty list comes first because front() needs an element. A missing value
    // counts as a difference: if two editors give the same coordinate and a third gives none, the
    // result is none.
    if (values.empty() || !std::all_of(values.begin(), values.end(),
                                       [&](const std::optional<T>& value) { return value == values.front(); }))
        return std::nullopt;
    // May itself be none, when every editor lacks the value.
    return values.front();
}

// T is deduced from the value alone. The setter's type is then known, which picks the
// single-editor function out of an overloaded name such as setLocation.
template <class T>
void editEach(const TagEditorList& editors, std::type_identity_t<void (*)(TagEditor&, const T&)> setter,
              const T& value) {
    // Setter and value are captured by reference and used from several threads, so the setters may
    // only read the value, and editConcurrently must not return before the last call has ended.
    editConcurrently(editors, [&](TagEditor& editor) { setter(editor, value); });
}

void copyCoordinate(const std::optional<Coordinate>& coordinate) {
    // Without a common coordinate the pasteboard keeps what it had.
    if (coordinate)
        TagPasteboard::shared().writeGPSCoordinate(*coordinate);
}

void pasteCoordinate(const TagEditorList& editors, void (*setter)(TagEditor&, const TypedTagValue<Coordinate>&)) {
    // The pasteboard is read once, before the edits, so each editor gets the same coordinate. An
    // absent coordinate or one off the globe changes nothing; it does not clear the tags.
    if (const auto coordinate = TagPasteboard::shared().readGPSCoordinate(); coordinate && isOnTheGlobe(*coordinate))
        editEach(editors, setter, TypedTagValue<Coordinate>::value(*coordinate));
}

} // namespace

std::optional<Location> location(const TagEditorList& editors) {
    // Each family is asked for the whole list before the next is tried. If two editors differ in
    // EXIF but agree in XMP, the XMP location is used; if one has only EXIF and the other only
    // XMP, neither family gives a common value.
    auto gps = exifGPSLocation(editors);
    if (!gps)
        gps = xmpGPSLocation(editors);
    if (!gps)
        gps = quicktimeGPSLocation(editors);
    // A place text alone does not make a location, so the texts are not even read without a
    // position.
    if (!gps)
        return std::nullopt;
    // The text is chosen apart from the position, so an XMP position may come with an IPTC text.
    // It may also stay none.
    auto text = iptcTextLocation(editors);
    if (!text)
        text = xmpTextLocation(editors);
    return Location(*gps, text);
}

std::optional<Coordinate> gpsCoordinate(const TagEditorList& editors) {
    // The explicit type fixes the getter's signature, so the name means the function for one
    // editor and not this one.
    return common<Coordinate>(editors, gpsCoordinate);
}

std::optional<Coordinate> exifGPSCoordinate(const TagEditorList& editors) {
    return common<Coordinate>(editors, exifGPSCoordinate);
}

std::optional<Coordinate> xmpGPSCoordinate(const TagEditorList& editors) {
    return common<Coordinate>(editors, xmpGPSCoordinate);
}

std::optional<Coordinate> quicktimeGPSCoordinate(const TagEditorList& editors) {
    return common<Coordinate>(editors, quicktimeGPSCoordinate);
}

std::optional<GPSLocation> exifGPSLocation(const TagEditorList& editors) {
    return common<GPSLocation>(editors, exifGPSLocation);
}

std::optional<GPSLocation> xmpGPSLocation(const TagEditorList& editors) {
    return common<GPSLocation>(editors, xmpGPSLocation);
}

std::optional<GPSLocation> quicktimeGPSLocation(const TagEditorList& editors) {
    const auto coordinate = quicktimeGPSCoordinate(editors);
    if (!coordinate)
        return std::nullopt;
    // QuickTime supplies just the coordinate here, so altitude, direction and date-time are left
    // empty.
    return GPSLocation(*coordinate, std::nullopt, std::nullopt, std::nullopt);
}

std::optional<DateTime> exifGPSStamp(const TagEditorList& editors) {
    return common<DateTime>(editors, exifGPSStamp);
}

std::optional<TextLocation> iptcTextLocation(const TagEditorList& editors) {
    return common<TextLocation>(editors, iptcTextLocation);
}

std::optional<TextLocation> xmpTextLocation(const TagEditorList& editors) {
    return common<TextLocation>(editors, xmpTextLocation);
}

std::optional<std::string> quicktimeLocationName(const TagEditorList& editors) {
    return common<std::string>(editors, quicktimeLocationName);
}

void setLocation(const TagEditorList& editors, const TypedTagValue<Location>& value) {
    // A clear or restore travels the same way as a value and reaches each editor of the list.
    editEach(editors, setLocation, value);
}

void setAddress(const TagEditorList& editors, const TypedTagValue<TextLocation>& value) {
    editEach(editors, setAddress, value);
}

void setGPSCoordinate(const TagEditorList& editors, const TypedTagValue<Coordinate>& value) {
    editEach(editors, setGPSCoordinate, value);
}

void setExifGPSCoordinate(const TagEditorList& editors, const TypedTagValue<Coordinate>& value) {
    editEach(editors, setExifGPSCoordinate, value);
}

void setXmpGPSCoordinate(const TagEditorList& editors, const TypedTagValue<Coordinate>& value) {
    editEach(editors, setXmpGPSCoordinate, value);
}

void setQuicktimeGPSCoordinate(const TagEditorList& editors, const TypedTagValue<Coordinate>& value) {
    editEach(editors, setQuicktimeGPSCoordinate, value);
}

void setExifGPSCoordinateFrom(const TagEditorList& editors, const TypedTagValue<GPSLocation>& value) {
    editEach(editors, setExifGPSCoordinateFrom, value);
}

void setXmpGPSCoordinateFrom(const TagEditorList& editors, const TypedTagValue<GPSLocation>& value) {
    // The single-editor function keeps just the coordinate of the location, so the altitudes and
    // directions of the editors are not touched.
    editEach(editors, setXmpGPSCoordinateFrom, value);
}

void setQuicktimeGPSCoordinateFrom(const TagEditorList& editors, const TypedTagValue<GPSLocation>& value) {
    editEach(editors, setQuicktimeGPSCoordinateFrom, value);
}

void setExifGPSLocation(const TagEditorList& editors, const TypedTagValue<GPSLocation>& value) {
    editEach(editors, setExifGPSLocation, value);
}

void setXmpGPSLocation(const TagEditorList& editors, const TypedTagValue<GPSLocation>& value) {
    // Editors may still differ afterwards: for a location without an altitude, one editor can keep
    // its 10 and another its 20.
    editEach(editors, setXmpGPSLocation, value);
}

void setExifGPSStamp(const TagEditorList& editors, const TypedTagValue<DateTime>& value) {
    editEach(editors, setExifGPSStamp, value);
}

void setIptcTextLocation(const TagEditorList& editors, const TypedTagValue<TextLocation>& value) {
    editEach(editors, setIptcTextLocation, value);
}

void setXmpTextLocation(const TagEditorList& editors, const TypedTagValue<TextLocation>& value) {
    editEach(editors, setXmpTextLocation, value);
}

void setQuicktimeLocationName(const TagEditorList& editors, const std::optional<std::string>& name) {
    // T is a plain optional text here, not a typed tag value, so the name goes to the
    // single-editor setter as it is.
    editEach(editors, setQuicktimeLocationName, name);
}

void setQuicktimeLocationNameFrom(const TagEditorList& editors, const TypedTagValue<TextLocation>& value) {
    editEach(editors, setQuicktimeLocationNameFrom, value);
}

void copyGPSCoordinate(const TagEditorList& editors) {
    // Editors that disagree give no coordinate, and then nothing is copied.
    copyCoordinate(gpsCoordinate(editors));
}

void copyExifGPSCoordinate(const TagEditorList& editors) {
    copyCoordinate(exifGPSCoordinate(editors));
}

void copyXmpGPSCoordinate(const TagEditorList& editors) {
    copyCoordinate(xmpGPSCoordinate(editors));
}

void copyQuicktimeGPSCoordinate(const TagEditorList& editors) {
    copyCoordinate(quicktimeGPSCoordinate(editors));
}

void pasteGPSCoordinate(const TagEditorList& editors) {
    // The parameter type of pasteCoordinate selects the single-editor setter, as in the three
    // functions below.
    pasteCoordinate(editors, setGPSCoordinate);
}

void pasteExifGPSCoordinate(const TagEditorList& editors) {
    pasteCoordinate(editors, setExifGPSCoordinate);
}

void pasteXmpGPSCoordinate(const TagEditorList& editors) {
    pasteCoordinate(editors, setXmpGPSCoordinate);
}

void pasteQuicktimeGPSCoordinate(const TagEditorList& editors) {
    pasteCoordinate(editors, setQuicktimeGPSCoordinate);
}

/*
 * Gives typed access to orientation, coordinates and place name over the texts an editor holds.
 * Getters parse the editor's text on each call and setters hand a new text back to the editor, so
 * no state is kept here. Flips and rotations read the current value, turn it and write it, which
 * makes repeated calls add up. Coordinate writes, whether they start from a coordinate or a whole
 * location, end in setQuicktimeGPSCoordinate, which skips those that would not change the place.
 */
#include "Corvane/Kit/Sources/TagEditor/TagEditor+QuickTime.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionSession.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Value.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorRules.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/ValueModels/CoordinateParser.hpp"
#include "Corvane/Kit/Sources/ValueModels/CoordinateWriter.hpp"
#include "Tagwright/Kit/Generated/StreamItems/QuickTimeItems.hpp"

namespace {

const TagName& orientationName() {
    return TagItems::itemQuickTimeVideoOrientation().name;
}

const TagName& coordinatesName() {
    return TagItems::itemQuickTimeGPSCoordinates().name;
}

// The one way to write an orientation in this file: the number, enum, flip and rotation setters
// all pass through it, so they share the text form that TagEditorRules::writeOrientation gives.
void setQuicktimeOrientationText(TagEditor& editor, int value) {
    TagEditorRules::writeOrientation(editor, orientationName(), value);
}

} // namespace

// Reads originalValue, not currentValue, so it can differ from quicktimeOrientationValue once the
// tag is edited.
int originalQuicktimeOrientationValue(const TagEditor& editor) {
    return TagEditorRules::orientationValue(editor.originalValue(orientationName()));
}

int quicktimeOrientationValue(const TagEditor& editor) {
    return TagEditorRules::orientationValue(editor.currentValue(orientationName()));
}

// A number that is no ExifOrientation comes back as horizontal. A caller that must tell the two
// apart needs originalQuicktimeOrientationValue.
ExifOrientation originalQuicktimeOrientation(const TagEditor& editor) {
    return ExifOrientationFromRaw(originalQuicktimeOrientationValue(editor)).value_or(ExifOrientation::horizontal);
}

ExifOrientation quicktimeOrientation(const TagEditor& editor) {
    return ExifOrientationFromRaw(quicktimeOrientationValue(editor)).value_or(ExifOrientation::horizontal);
}

void setQuicktimeOrientationValue(TagEditor& editor, int value) {
    setQuicktimeOrientationText(editor, value);
}

void setQuicktimeOrientation(TagEditor& editor, ExifOrientation orientation) {
    setQuicktimeOrientationText(editor, rawValue(orientation));
}

// Starts from the raw number, not from quicktimeOrientation, so its fallback to horizontal plays
// no part and reoriented sees the number as read.
void horizontalFlipQuicktimeOrientation(TagEditor& editor) {
    setQuicktimeOrientationText(editor, TagEditorRules::reoriented(quicktimeOrientationValue(editor), horizontalMirrored));
}

void verticalFlipQuicktimeOrientation(TagEditor& editor) {
    setQuicktimeOrientationText(editor, TagEditorRules::reoriented(quicktimeOrientationValue(editor), verticalMirrored));
}

void rotateLeftQuicktimeOrientation(TagEditor& editor) {
    setQuicktimeOrientationText(editor, TagEditorRules::reoriented(quicktimeOrientationValue(editor), leftRotated));
}

void rotateRightQuicktimeOrientation(TagEditor& editor) {
    setQuicktimeOrientationText(editor, TagEditorRules::reoriented(quicktimeOrientationValue(editor), rightRotated));
}

// None means either no text or a text that neither parser reads. The tool's form is tried first
// and the general parser only when that fails.
std::optional<Coordinate> quicktimeGPSCoordinate(const TagEditor& editor) {
    const auto text = editor.currentValue(coordinatesName());
    if (!text)
        return std::nullopt;
    // As read, the tool's numeric form; as edited here, ISO 6709.
    if (auto coordinate = CoordinateParser::coordinateFromToolString(*text))
        return coordinate;
    return CoordinateParser::coordinate(*text);
}

std::optional<GPSLocation> quicktimeGPSLocation(const TagEditor& editor) {
    const auto coordinate = quicktimeGPSCoordinate(editor);
    return coordinate ? std::optional<GPSLocation>(GPSLocation(*coordinate, std::nullopt, std::nullopt, std::nullopt))
                      : std::nullopt;
}

// Both sides go through the same writer, so they are compared at the precision it writes. With
// five decimals, as in "+48.85840", a held 48.858402 matches a given 48.8584.
bool quicktimeHoldsGPSCoordinate(const TagEditor& editor, const Coordinate& coordinate) {
    const auto held = quicktimeGPSCoordinate(editor);
    return held && CoordinateWriter().iso6709(*held) == CoordinateWriter().iso6709(coordinate);
}

void setQuicktimeGPSCoordinate(TagEditor& editor, const TypedTagValue<Coordinate>& value) {
    const EditionSession session;
    // Only a present coordinate can stop here; a clear or restore goes on to setValue. Without
    // this check, a text in the tool's numeric form would be rewritten as ISO 6709 for the same
    // place.
    if (const auto* coordinate = value.valueIfPresent(); coordinate && quicktimeHoldsGPSCoordinate(editor, *coordinate))
        return;
    editor.setValue(value.text([](const Coordinate& coordinate) { return CoordinateWriter().iso6709(coordinate); }),
                    coordinatesName());
}

// Carries the three states over: a location becomes its coordinate, a clear stays a clear, and
// what is left becomes a restore.
void setQuicktimeGPSCoordinateFrom(TagEditor& editor, const TypedTagValue<GPSLocation>& value) {
    if (const auto* location = value.valueIfPresent())
        setQuicktimeGPSCoordinate(editor, TypedTagValue<Coordinate>::value(location->coordinate));
    else
        setQuicktimeGPSCoordinate(editor, value.isClear() ? TypedTagValue<Coordinate>::clear()
                                                          : TypedTagValue<Coordinate>::restore());
}

void setQuicktimeGPSLocation(TagEditor& editor, const TypedTagValue<GPSLocation>& value) {
    setQuicktimeGPSCoordinateFrom(editor, value);
}

std::optional<std::string> quicktimeLocationName(const TagEditor& editor) {
    return editor.currentValue(TagItems::itemQuickTimeLocationName().name);
}

// None brings the file's own name back; it does not delete the name.
void setQuicktimeLocationName(TagEditor& editor, const std::optional<std::string>& name) {
    editor.setValue(name, TagItems::itemQuickTimeLocationName().name);
}

void setQuicktimeLocationNameFrom(TagEditor& editor, const TypedTagValue<TextLocation>& value) {
    setQuicktimeLocationName(editor,
                             value.text([](const TextLocation& location) { return location.formattedAddress(); }));
}

// Walks the same names as hasOneOrMoreQuicktimeLocationValues but asks whether each is edited, not
// whether it has a value, so the two answers can differ.
bool oneOrMoreQuicktimeLocationTagsAreEdited(const TagEditor& editor) {
    return oneOrMoreTagsAreEdited(editor, TagNameQuicktimeLocationTagNames());
}

bool hasOneOrMoreQuicktimeLocationValues(const TagEditor& editor) {
    return hasOneOrMoreValues(editor, TagNameQuicktimeLocationTagNames());
}

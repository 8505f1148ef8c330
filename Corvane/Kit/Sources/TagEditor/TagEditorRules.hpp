#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagValue/TypedTagValue.hpp"
#include "Corvane/Kit/Sources/ValueModels/ExifOrientation.hpp"
#include "Corvane/Kit/Sources/ValueModels/TextLocation.hpp"
#include "Platform/Date.hpp"

#include <array>

#include <optional>
#include <string>
#include <vector>

// Steps the family rules of the editor share.
namespace TagEditorRules {

/// A GPS number of the current value: blanks removed, a decimal comma taken; none for a negative number.
std::optional<double> positiveNumber(const TagEditor& editor, const TagItem& item);
/// The magnitude with eight decimals, in the C locale.
std::string magnitudeText(double value);
/// Whether a number held by a file is the given one up to the rounding of its reading and writing (well below a
/// centimetre of a coordinate): such a number is left as the file holds it.
bool isSameNumber(const std::optional<double>& held, double value);
/// Writes a number as a magnitude and its reference (the positive or the negative one by its sign) inside one
/// session, value tag first; a number the tags already hold is left as the file holds it.
void setMagnitude(TagEditor& editor, double number, const TagItem& valueItem, const TagItem& refItem,
                  const char* positive, const char* negative);
/// The north a new image direction is measured from, the same in every family: magnetic when the EXIF direction's
/// reference, else the XMP one's, says so; true north otherwise.
const char* directionNorth(const TagEditor& editor);
/// The item's converter's date of a text.
std::optional<platform::Date> dateOf(const TagItem& item, const std::optional<std::string>& text);
/// The item's converter's date of the current value.
std::optional<platform::Date> date(const TagEditor& editor, const TagItem& item);
/// The item's converter's text of the date.
std::optional<std::string> dateText(const TagItem& item, const platform::Date& date);
/// The clear or restore marker of a typed value that carries none.
std::optional<std::string> marker(bool isClear);
/// Sets the clear or restore marker into each tag, in order.
void setMarker(TagEditor& editor, bool isClear, const std::vector<const TagItem*>& items);
/// The same for tags given by name.
void setNamedMarker(TagEditor& editor, bool isClear, const std::vector<TagName>& names);
/// An integer text limited to 1...8; an absent, empty or unreadable text is 1.
int orientationValue(const std::optional<std::string>& text);
int clampedOrientation(long long value);
/// Writes the orientation, limited to 1...8, as a decimal text.
void writeOrientation(TagEditor& editor, const TagName& name, long long value);
/// The orientation, limited to 1...8, after one of the value model's changes (`horizontalMirrored` …).
int reoriented(int orientation, ExifOrientation (*change)(ExifOrientation));

/// The place tags (sub-location, city, state, country name, country code) as an address; none when all are blank.
std::optional<TextLocation> textLocation(const TagEditor& editor, const std::array<const TagItem*, 5>& items);
/// Writes the address into the place tags inside one session; a missing part clears its tag.
void setTextLocation(TagEditor& editor, const TypedTagValue<TextLocation>& value,
                     const std::array<const TagItem*, 5>& items);
/// Sets the text of the typed value (or its marker) into the tag.
void setText(TagEditor& editor, const TypedTagValue<std::string>& value, const TagItem& item);

} // namespace TagEditorRules

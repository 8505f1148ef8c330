/*
 * Converts between tag texts and numbers, dates, orientations and addresses for one editor, and
 * writes the results back to it. No state is kept here: reads take the editor's current value and
 * writes go through its `setValue`. `setMagnitude` and `setTextLocation` open a session around the
 * tags they write together, while the marker functions open none.
 */
#include "Corvane/Kit/Sources/TagEditor/TagEditorRules.hpp"

#include "Corvane/Kit/Sources/Converters/SDoubleValueConverter.hpp"
#include "Corvane/Kit/Sources/Helpers/NumberText.hpp"
#include "Corvane/Kit/Sources/TagEdition/EditionSession.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include <array>
#include <cmath>

namespace TagEditorRules {

// None for an absent or unreadable text and for a negative number; zero passes.
std::optional<double> positiveNumber(const TagEditor& editor, const TagItem& item) {
    const auto number = SDoubleValueConverter::readNumber(editor.currentValue(item.name));
    return number && *number >= 0 ? number : std::nullopt;
}

// The sign is dropped because the reference tag carries it: -12.5 and 12.5 give the same text.
std::string magnitudeText(double value) {
    return NumberText::fixed(std::fabs(value), 8);
}

// Allows for the rounding of a written text: against 10, a held 10.00000004 is the same and
// 10.0000001 is not. An absent number is never the same.
bool isSameNumber(const std::optional<double>& held, double value) {
    constexpr double rounding = 5e-8;
    return held && std::fabs(*held - value) <= rounding;
}

void setMagnitude(TagEditor& editor, double number, const TagItem& valueItem, const TagItem& refItem,
                  const char* positive, const char* negative) {
    const EditionSession session;
    // Zero takes the positive reference. With "N" and "S", -33.5 is written as the magnitude of
    // 33.5 and "S".
    const std::string ref = number >= 0 ? positive : negative;
    // Leaves both tags untouched when they already say this, so a number merely spelled
    // differently causes no edit. An absent reference never matches.
    if (editor.currentValue(refItem.name) == ref && isSameNumber(positiveNumber(editor, valueItem), std::fabs(number)))
        return;
    editor.setValue(magnitudeText(number), valueItem.name);
    editor.setValue(ref, refItem.name);
}

const char* directionNorth(const TagEditor& editor) {
    auto ref = editor.currentValue(TagItems::itemEXIFGPSImgDirectionRef().name);
    // XMP is asked only when EXIF has no value at all; an EXIF text other than "M", even an empty
    // one, gives "T".
    if (!ref)
        ref = editor.currentValue(TagItems::itemXMPGPSImgDirectionRef().name);
    return ref == "M" ? "M" : "T";
}

std::optional<platform::Date> date(const TagEditor& editor, const TagItem& item) {
    return dateOf(item, editor.currentValue(item.name));
}

std::optional<platform::Date> dateOf(const TagItem& item, const std::optional<std::string>& text) {
    const auto value = converter(item)->nativeValueFromStringValue(text);
    // The pointer is null when the native value is of another type. It points into the local
    // `value`, so the date is copied out on return.
    const auto* date = value ? value->get<platform::Date>() : nullptr;
    return date ? std::optional<platform::Date>(*date) : std::nullopt;
}

std::optional<std::string> dateText(const TagItem& item, const platform::Date& date) {
    return converter(item)->stringValueFromNativeValue(NativeValue(date));
}

std::optional<std::string> marker(bool isClear) {
    return isClear ? TagValueClear() : TagValueRestore();
}

void setMarker(TagEditor& editor, bool isClear, const std::vector<const TagItem*>& items) {
    for (const auto* item : items)
        editor.setValue(marker(isClear), item->name);
}

void setNamedMarker(TagEditor& editor, bool isClear, const std::vector<TagName>& names) {
    for (const auto& name : names)
        editor.setValue(marker(isClear), name);
}

// Brings any number into 1 to 8: 9 gives 8, while 0 and -3 give 1. Both ends are tested before the
// cast, so a huge number cannot overflow the int.
int clampedOrientation(long long value) {
    return value > 8 ? 8 : value < 2 ? 1 : static_cast<int>(value);
}

void writeOrientation(TagEditor& editor, const TagName& name, long long value) {
    editor.setValue(std::to_string(clampedOrientation(value)), name);
}

// An absent or unparsable text counts as 1; "6" gives 6 and "12" gives 8.
int orientationValue(const std::optional<std::string>& text) {
    const auto number = text ? NumberText::parseInt64(*text) : std::nullopt;
    return number ? clampedOrientation(*number) : 1;
}

int reoriented(int orientation, ExifOrientation (*change)(ExifOrientation)) {
    // The clamp has to come first, since the converted orientation is dereferenced without a
    // check.
    return rawValue(change(*ExifOrientationFromRaw(clampedOrientation(orientation))));
}

// The items must come in the order sublocation, city, state, country name, country code, the same
// as in `setTextLocation`.
std::optional<TextLocation> textLocation(const TagEditor& editor, const std::array<const TagItem*, 5>& items) {
    std::array<std::optional<std::string>, 5> texts;
    for (std::size_t i = 0; i < items.size(); ++i)
        texts.at(i) = editor.currentValue(items.at(i)->name);
    // The parts passed as none have no tag among the five items.
    TextLocation location(texts[0], std::nullopt, std::nullopt, texts[1], texts[2], std::nullopt, texts[3], texts[4]);
    return location.isEmpty() ? std::nullopt : std::optional<TextLocation>(std::move(location));
}

void setTextLocation(TagEditor& editor, const TypedTagValue<TextLocation>& value,
                     const std::array<const TagItem*, 5>& items) {
    const EditionSession session;
    // Null for a clear or a restore, which then puts one and the same marker on all five tags.
    const auto* location = value.valueIfPresent();
    if (location == nullptr) {
        setMarker(editor, value.isClear(), {items.begin(), items.end()});
        return;
    }
    const std::array<std::optional<std::string>, 5> texts{location->iptcSublocation(), location->city, location->state,
                                                          location->countryName, location->countryCode};
    // A missing part clears its tag; a file's tag that holds nothing is left alone, a folder's clears every file's.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& name = items.at(i)->name;
        // For a file without a city tag, a missing city makes no edit; if the file holds "Paris",
        // the tag is set to the empty text.
        if (texts.at(i) || editor.isFolder() || editor.currentValue(name))
            editor.setValue(texts.at(i).value_or(std::string()), name);
    }
}

void setText(TagEditor& editor, const TypedTagValue<std::string>& value, const TagItem& item) {
    editor.setValue(value.text([](const std::string& text) { return text; }), item.name);
}

} // namespace TagEditorRules

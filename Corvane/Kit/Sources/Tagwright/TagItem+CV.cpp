/*
 * Decides how the values of a catalogue item are converted, laid out and shown. The arrangement of
 * the item comes first: it tells whether the converter for one value is used alone or wrapped in a
 * list converter, and with which separator. The text and value conversions, and the check of typed
 * text, all go through that converter, so a change to the arrangement reaches each of them.
 */
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"

#include "Corvane/Kit/Sources/Converters/ArrayValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/CountryValueConverter.hpp"
#include "Corvane/Kit/Sources/Helpers/ListText.hpp"
#include "Corvane/Kit/Sources/Helpers/NumberText.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagType+CV.hpp"
#include "Tagwright/Kit/Generated/StreamItems/QuickTimeItems.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The converter of one value of the item: IPTC's country fields of three places hold the three-letter code, and
// binary data held as its bytes is text as an image's.
std::shared_ptr<const ValueConverter> elementConverter(const TagItem& item) {
    if (item.type == TagType::country3166a3)
        return std::make_shared<CountryValueConverter>(item.count == 3);
    // Binary data held as bytes borrows the image converter although its own type is another; a
    // change to `holdsBytes` therefore also changes how values are converted.
    return converter(holdsBytes(item) ? TagType::image_b64 : item.type);
}

} // namespace

std::shared_ptr<const ValueConverter> converter(const TagItem& item) {
    // The element converter is the same in all three cases; only the wrapping and its separator
    // differ.
    switch (arrangement(item)) {
    case TagItemArrangement::dynamicSequence:
        return std::make_shared<ArrayValueConverter>(elementConverter(item), ",");
    case TagItemArrangement::staticSequence:
        return std::make_shared<ArrayValueConverter>(elementConverter(item), " ");
    case TagItemArrangement::singleValue:
        break;
    }
    return elementConverter(item);
}

bool holdsBytes(const TagItem& item) {
    // Image types pass at once. The conditions on writing, protection and maker streams apply only
    // to the `imagedata` type.
    if (isImageData(item.type))
        return true;
    const auto& makers = TagStream::makerStreams();
    return item.type == TagType::imagedata && item.isBinary && item.isWritable && !item.isProtected() &&
           !item.isUnsafeToCopy() && std::find(makers.begin(), makers.end(), item.name.stream) == makers.end();
}

bool isQuickTimeHeaderDate(const TagName& name) {
    // The array stores addresses of names inside the catalogue items, so the items must outlive
    // it. The comparison is by value and covers the whole name, so the same key in another stream
    // does not match.
    static const std::array<const TagName*, 6> names{
        &TagItems::itemQuickTimeCreateDate().name,      &TagItems::itemQuickTimeModifyDate().name,
        &TagItems::itemQuickTimeTrackCreateDate().name, &TagItems::itemQuickTimeTrackModifyDate().name,
        &TagItems::itemQuickTimeMediaCreateDate().name, &TagItems::itemQuickTimeMediaModifyDate().name};
    return std::any_of(names.begin(), names.end(), [&](const TagName* header) { return *header == name; });
}

std::optional<std::string> typedStringValue(const TagItem& item, const std::string& text) {
    // Must come before the conversion: empty text means clear, while an empty result from the
    // converter below means the text was not understood.
    if (text.empty())
        return text;
    const auto kept = converter(item)->pastedStringValue(text);
    if (!kept || kept->empty())
        return std::nullopt;
    // Only the number of elements is compared, so an element rewritten in another form passes. If
    // three were typed and two are kept, 2 < 3 gives none.
    if (arrangement(item) == TagItemArrangement::dynamicSequence &&
        ListText::elements(*kept).size() < ListText::elements(text).size())
        return std::nullopt;
    return kept;
}

OptionalValue nativeValueFromStringValue(const TagItem& item, const OptionalText& text) {
    // A new converter is built for each call; to convert many values of one item, call
    // `converter(item)` once and keep it.
    return converter(item)->nativeValueFromStringValue(text);
}

OptionalText stringValueFromNativeValue(const TagItem& item, const OptionalValue& value) {
    return converter(item)->stringValueFromNativeValue(value);
}

std::optional<std::size_t> shownChoice(const TagItem& item, const std::string& value) {
    const auto index = item.indexOfChoice(value);
    if (!index)
        return index;
    // The choice matched a prefix: the first number of a run of numbers is another value.
    const auto& choice = item.choices[*index];
    // The cut is limited to the length of the value, since `substr` throws when it starts beyond
    // the end.
    const std::string_view rest = std::string_view(value).substr(std::min(choice.size(), value.size()));
    const auto next = rest.find_first_not_of(' ');
    // For the choice "2" and the value "2 2 1 0 2 1", the rest is " 2 1 0 2 1" and its first word
    // "2" is a number, so the choice is refused. The earlier tests guard the later ones: `front`
    // needs a rest that is not empty, and `substr` a start that exists. With no further blank, the
    // count is too large and `substr` stops at the end.
    const bool followedByNumber = !rest.empty() && rest.front() == ' ' && next != std::string_view::npos &&
                                  NumberText::isDecimal(rest.substr(next, rest.find(' ', next) - next));
    // Both sides must be numbers: a choice that is a word keeps its match whatever follows it.
    return NumberText::isDecimal(choice) && followedByNumber ? std::nullopt : index;
}

TagItemArrangement arrangement(const TagItem& item) {
    // The tool prints the numbers of a tag that is not a list joined by blanks, whatever their count.
    if (!item.isList && (item.count > 1 || item.count == -1) && isNumber(item.type))
        return TagItemArrangement::staticSequence;
    // Reached by numbers only when they are a list or have a count of 0 or 1. An open count of
    // numbers was taken above as blank-joined, so here -1 stands for other types; text with a
    // fixed count of 3 that is no list falls through to a single value.
    if (item.isList || item.count == -1)
        return TagItemArrangement::dynamicSequence;
    return TagItemArrangement::singleValue;
}

bool isInSequence(const TagItem& item) {
    return arrangement(item) != TagItemArrangement::singleValue;
}

std::string valueSeparator(const TagItem& item) {
    return arrangement(item) == TagItemArrangement::dynamicSequence ? ", " : " ";
}

bool isListOfWords(const TagItem& item) {
    // Digits are turned away by name, whatever the two string tests say of that type.
    return item.isList && !item.isFlatten && item.type != TagType::digits &&
           (isShortString(item.type) || isLongString(item.type));
}

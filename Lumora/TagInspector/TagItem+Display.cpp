/*
 * Turns the stored text of a tag into what the user reads, and sets up the date and number
 * formatters for it. Numbers, booleans, countries and lists first pass through the item's
 * converter, which gives a typed value, and are then formatted by the item's type and name. Date
 * styles come from the user's choices, cut down to the parts the type has. Text that cannot be
 * read as the wanted kind mostly gives none, so that a caller can tell it from an empty
 * description; a boolean reads as No instead.
 */
#include "Lumora/TagInspector/TagItem+Display.hpp"

#include "Corvane/Kit/Sources/Helpers/NumberText.hpp"
#include "Corvane/Kit/Sources/Helpers/TextSearch.hpp"
#include "Corvane/Kit/Sources/TagStorages/PositionTags.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Lumora/Shared/DateDescription.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserChoices+DateFormat.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/TagInspector/NumberValues.hpp"
#include "Platform/TimeZone.hpp"

#include <cmath>
#include <cstdlib>
#include <set>

namespace {

/// The user's locale for dates: LC_ALL, LC_TIME, LANG, without encoding; ICU's default without any.
icu::Locale dateLocale() {
    // The first variable that is set and not empty decides, in the order POSIX gives them; the
    // later ones are then not looked at.
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) {
            // "de_DE.UTF-8" and "de_DE@euro" both become "de_DE". "C.UTF-8" becomes "C", so the
            // cut has to come before the comparison below.
            std::string name(value);
            if (const auto cut = name.find_first_of(".@"); cut != std::string::npos)
                name.erase(cut);
            return name == "C" || name == "POSIX" ? icu::Locale("en_US_POSIX") : icu::Locale(name.c_str());
        }
    return icu::Locale::getDefault();
}

NumberFormatter::Number boundNumber(TagNumberValue bound) {
    return std::visit(
        [](auto value) -> NumberFormatter::Number {
            using Value = decltype(value);
            // Floats are tested first because `is_signed_v` holds for them too. Integers keep
            // their own 64-bit kind, as a double cannot hold all of them: 18446744073709551615
            // would turn into 18446744073709551616.
            if constexpr (std::is_floating_point_v<Value>)
                return static_cast<double>(value);
            else if constexpr (std::is_signed_v<Value>)
                return static_cast<int64_t>(value);
            else
                return static_cast<uint64_t>(value);
        },
        bound);
}

} // namespace

bool hasDatePart(TagType type) {
    return isDateTime(type) || isDateOnly(type);
}

bool hasTimePart(TagType type) {
    return isDateTime(type) || isTimeOnly(type);
}

bool searches(const TagItem& item, const std::vector<std::string>& parts) {
    return searches(item.displayName(), parts) || searches(item.name.rawValue(), parts);
}

// `kNone` for a type without a date part leaves the date out; `timeStyle` does the same for the
// time, so a date-time type gets both.
icu::DateFormat::EStyle dateStyle(const TagItem& item) {
    return hasDatePart(item.type) ? style(UserDefaultsKeys::generalUserChoiceDateStyle().read())
                                  : icu::DateFormat::kNone;
}

icu::DateFormat::EStyle timeStyle(const TagItem& item) {
    return hasTimePart(item.type) ? style(UserDefaultsKeys::generalUserChoiceTimeStyle().read())
                                  : icu::DateFormat::kNone;
}

std::unique_ptr<icu::DateFormat> dateFormatter(icu::DateFormat::EStyle date, icu::DateFormat::EStyle time) {
    // With neither part there is nothing to format. Callers also get null when ICU cannot create a
    // formatter.
    if (date == icu::DateFormat::kNone && time == icu::DateFormat::kNone)
        return nullptr;
    std::unique_ptr<icu::DateFormat> formatter(icu::DateFormat::createDateTimeInstance(date, time, dateLocale()));
    // `adoptTimeZone` takes ownership of the zone, hence the `release`.
    if (formatter)
        formatter->adoptTimeZone(platform::TimeZone::current().release());
    return formatter;
}

std::unique_ptr<icu::DateFormat> dateFormatter(const TagItem& item) {
    return dateFormatter(dateStyle(item), timeStyle(item));
}

std::string userStyleDateDescription(const platform::Date& date) {
    // No item is involved here, so both of the user's styles apply, whatever parts a tag type
    // would have.
    return DateDescription::text(dateFormatter(style(UserDefaultsKeys::generalUserChoiceDateStyle().read()),
                                               style(UserDefaultsKeys::generalUserChoiceTimeStyle().read())),
                                 date);
}

std::optional<std::string> dateDescription(const TagItem& item, const std::optional<platform::Date>& date) {
    if (!date)
        return std::nullopt;
    return DateDescription::text(dateFormatter(item), *date);
}

std::optional<std::string> dateDescription(const TagItem& item, const std::optional<std::string>& value) {
    // The callback asks for a formatter with or without the time. Without it, a date-time item
    // shows its date alone, and a time-only item is left with two `kNone` styles and so gets a
    // null formatter.
    return DateDescription::text(item, value, [&](bool withTime) {
        return dateFormatter(dateStyle(item), withTime ? timeStyle(item) : icu::DateFormat::kNone);
    });
}

namespace {

// Holds only what follows from the type: 2 to 8 fraction digits for types that allow floats, none
// for the others. Bounds are added separately so that `numberFormatter` can parse a text before
// deciding on them.
NumberFormatter unboundedFormatter(const TagItem& item) {
    NumberFormatter formatter;
    formatter.allowsFloats = allowsFloats(item.type);
    formatter.minimumFractionDigits = formatter.allowsFloats ? 2 : 0;
    formatter.maximumFractionDigits = formatter.allowsFloats ? 8 : 0;
    return formatter;
}

// The formatter with the type's bounds where asked; a latitude or longitude typed lies on the globe.
NumberFormatter bounded(NumberFormatter formatter, const TagItem& item, bool typeBounds) {
    if (const auto minimum = typeBounds ? minimumNumberValue(item.type) : std::nullopt)
        formatter.minimum = boundNumber(*minimum);
    if (const auto maximum = typeBounds ? maximumNumberValue(item.type) : std::nullopt)
        formatter.maximum = boundNumber(*maximum);
    // The limit applies even when the type's bounds are left out. It replaces the maximum outright
    // but only ever tightens the minimum: with a limit of 90, a missing minimum or one of -1000
    // becomes -90, while a minimum of 0 stays 0.
    if (const auto limit = PositionTags::magnitudeLimit(item.name)) {
        formatter.maximum = *limit;
        if (!formatter.minimum || NumberFormatter::doubleValue(*formatter.minimum) < -*limit)
            formatter.minimum = -*limit;
    }
    return formatter;
}

} // namespace

NumberFormatter numberFormatter(const TagItem& item) {
    return bounded(unboundedFormatter(item), item, true);
}

// Picks a formatter that still accepts the value already stored. If a type allowed 0 to 100, a
// read "120" would get the formatter without the type's bounds, while "50", or a text that is no
// number, would get the usual one. The text is parsed without bounds so that the bounds check
// alone decides.
NumberFormatter numberFormatter(const TagItem& item, const std::string& read) {
    const auto unbounded = unboundedFormatter(item);
    const auto digits = unbounded.decimalString(read);
    const auto number = digits ? unbounded.number(*digits) : std::nullopt;
    const auto formatter = numberFormatter(item);
    return number && !formatter.isWithinBounds(*number) ? bounded(unbounded, item, false) : formatter;
}

std::optional<std::string> numberDescription(const TagItem& item, const std::optional<std::string>& value) {
    // The converter reads the stored text by the item's type; what it cannot read, or reads as
    // something other than a number, has no description.
    const auto object = converter(item)->objectValueFromStringValue(value);
    const auto number = object ? formatterNumber(*object) : std::nullopt;
    if (!number)
        return std::nullopt;
    auto formatter = numberFormatter(item);
    // A coordinate reads as everywhere else a position is shown, with a point.
    static const std::set<std::string> coordinates{"GPSLatitude", "GPSLongitude", "GPSDestLatitude",
                                                   "GPSDestLongitude"};
    if (coordinates.contains(item.name.key.rawValue))
        formatter.localeName = "C";
    return formatter.string(*number);
}

std::optional<std::string> fractionDescription(const TagItem& item, const std::optional<std::string>& value) {
    const auto object = converter(item)->objectValueFromStringValue(value);
    const auto number = object ? formatterNumber(*object) : std::nullopt;
    // The converter's number goes first; the text is parsed as a fraction only when there is none.
    const auto seconds = number  ? std::optional(NumberFormatter::doubleValue(*number))
                         : value ? NumberText::parseFraction(*value)
                                 : std::nullopt;
    if (!seconds || !std::isfinite(*seconds))
        return std::nullopt;
    // As the tool prints an exposure time: 1 / N below a quarter of a second, else the seconds.
    constexpr double longestFraction = 0.25001;
    // 0.008 gives "1 / 125" and 0.25, just below the limit, "1 / 4"; 0.3 is shown as seconds. Zero
    // and negative values skip the division. The last test keeps the quotient within the range of
    // `llround`, since the reciprocal of a tiny value can be huge or even infinite.
    if (*seconds > 0 && *seconds < longestFraction && 1 / *seconds < 1e15)
        return "1 / " + std::to_string(std::llround(1 / *seconds));
    auto formatter = numberFormatter(item);
    // Drops the two fraction digits asked for float types, so that whole seconds are not padded
    // with zeros.
    formatter.minimumFractionDigits = 0;
    return formatter.string(*seconds);
}

std::string booleanDescription(const TagItem& item, const std::optional<std::string>& value) {
    const auto typed = converter(item)->nativeValueFromStringValue(value);
    const auto* boolean = typed ? typed->get<bool>() : nullptr;
    // A missing or unreadable value counts as No, so this always yields one of the two titles.
    return TL(boolean && *boolean ? "EditionViewTagValuePopUpYesTitle" : "EditionViewTagValuePopUpNoTitle");
}

std::optional<std::string> countryDescription(const TagItem& item, const std::optional<std::string>& value) {
    const auto typed = converter(item)->nativeValueFromStringValue(value);
    const auto* country = typed ? typed->get<Country>() : nullptr;
    // The stored text follows the localized name in parentheses, so the value itself stays
    // visible.
    return country ? std::optional<std::string>(country->localizedName() + " (" + *value + ")") : std::nullopt;
}

std::optional<std::vector<std::string>> stringListValue(const TagItem& item, const std::optional<std::string>& value) {
    const auto object = converter(item)->objectValueFromStringValue(value);
    const auto* list = object ? object->get<NativeValueList>() : nullptr;
    if (!list)
        return std::nullopt;
    std::vector<std::string> texts;
    for (const auto& element : *list) {
        const auto* text = element.get<std::string>();
        // One element that is not text makes the whole list none, rather than a list with a gap;
        // an empty list stays an empty list.
        if (!text)
            return std::nullopt;
        texts.push_back(*text);
    }
    return texts;
}

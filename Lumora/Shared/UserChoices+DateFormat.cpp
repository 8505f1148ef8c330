/*
 * Maps the style choices to ICU's styles, times by way of the dates.
 */
#include "Lumora/Shared/UserChoices+DateFormat.hpp"

icu::DateFormat::EStyle style(DateStyleGeneralUserChoice choice) {
    switch (choice) {
    case DateStyleGeneralUserChoice::none:
        return icu::DateFormat::kNone;
    case DateStyleGeneralUserChoice::short_:
        return icu::DateFormat::kShort;
    case DateStyleGeneralUserChoice::medium:
        return icu::DateFormat::kMedium;
    case DateStyleGeneralUserChoice::long_:
        return icu::DateFormat::kLong;
    case DateStyleGeneralUserChoice::full:
        return icu::DateFormat::kFull;
    }
    // Reached just by a value outside the enumeration.
    return icu::DateFormat::kMedium;
}

icu::DateFormat::EStyle style(TimeStyleGeneralUserChoice choice) {
    // The cast goes by number, so both enumerations must give the same style the same value.
    return style(static_cast<DateStyleGeneralUserChoice>(static_cast<int>(choice)));
}

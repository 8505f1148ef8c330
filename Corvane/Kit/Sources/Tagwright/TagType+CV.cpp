/*
 * Chooses a value converter for a tag type in two stages: group tests settle strings and numbers,
 * then a switch handles the remaining types one by one. Each call makes a new object and nothing
 * is shared between calls. The date and time types all use one converter class and differ only in
 * their patterns and in the forms switched on.
 */
#include "Corvane/Kit/Sources/Tagwright/TagType+CV.hpp"

#include "Corvane/Kit/Sources/Converters/BoolValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/CountryValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/DateTimeValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/NoneValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/SIntValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/StringValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/UDoubleValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/UIntValueConverter.hpp"

std::shared_ptr<const ValueConverter> converter(TagType type) {
    if (isShortString(type) || type == TagType::longstring)
        return std::make_shared<StringValueConverter>();
    // Within both number groups the sign decides the converter, so a new number type needs only
    // the right answers from these predicates.
    if (isFloat(type)) {
        if (isSigned(type))
            return std::make_shared<SDoubleValueConverter>();
        return std::make_shared<UDoubleValueConverter>();
    }
    if (isInteger(type)) {
        if (isSigned(type))
            return std::make_shared<SIntValueConverter>();
        return std::make_shared<UIntValueConverter>();
    }
    // Only types that no group test claimed get here; a case for a string or number type would
    // never be reached.
    switch (type) {
    case TagType::date:
        // The widest of the date settings: only this one takes partial days and times that stop at
        // the minute. In the patterns MM is the month and mm the minute, so letter case matters.
        return std::make_shared<DateTimeValueConverter>(
            "yyyy:MM:dd HH:mm:ss", "yyyy:MM:dd HH:mm:ssZZZZZ", true,
            DateTimeValueConverter::Forms{
                .day = true, .partialDay = true, .dayAndTime = true, .minute = true, .fraction = true, .zone = true});
    case TagType::datetime:
        return std::make_shared<DateTimeValueConverter>("yyyy:MM:dd HH:mm:ss", std::nullopt, false,
                                                        DateTimeValueConverter::Forms{.dayAndTime = true});
    // Here the offset is part of the main pattern, as in 2024:05:01 10:00:00+02:00, while datetime
    // has neither the offset nor the zone form.
    case TagType::datetimez:
        return std::make_shared<DateTimeValueConverter>(
            "yyyy:MM:dd HH:mm:ssZZZZZ", std::nullopt, false,
            DateTimeValueConverter::Forms{.dayAndTime = true, .zone = true});
    // Despite the name partialdate, only the whole-day form is switched on for both types.
    case TagType::partialdate:
    case TagType::digitsdate:
        return std::make_shared<DateTimeValueConverter>("yyyy:MM:dd", std::nullopt, false,
                                                        DateTimeValueConverter::Forms{.day = true});
    case TagType::partialtime:
        // Some cameras' time tags hold the whole moment (PowerUpTime "2014:12:20 11:56:16").
        return std::make_shared<DateTimeValueConverter>(
            "HH:mm:ss", std::nullopt, false,
            DateTimeValueConverter::Forms{.time = true, .dayAndTime = true, .fraction = true});
    // In Unicode date patterns xxx writes a zero offset as +00:00, where ZZZZZ would write Z.
    case TagType::digitstime:
        // IPTC times carry their offset, which the tool prints as "+00:00" also for UTC.
        return std::make_shared<DateTimeValueConverter>("HH:mm:ss", "HH:mm:ssxxx", false,
                                                        DateTimeValueConverter::Forms{.time = true, .zone = true});
    case TagType::boolean:
        return std::make_shared<BoolValueConverter>();
    case TagType::country3166a3:
        return std::make_shared<CountryValueConverter>();
    case TagType::image_b64:
        return std::make_shared<StringValueConverter>();
    // Even a type without a conversion gets an object, so the result is never null.
    default:
        return std::make_shared<NoneValueConverter>();
    }
}

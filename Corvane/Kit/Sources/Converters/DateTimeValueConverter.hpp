#pragma once

#include "Corvane/Kit/Sources/Converters/TypedValueConverter.hpp"

#include <optional>
#include <string>

/// Date and time tags. Reads every shape dates reach the system in, whatever the format: "2021:05:03 12:34:56",
/// "20210503_123456", "2021:05:03 12:34", a date, a year, a time ("12:34", "12:34:56", "10:11:12.5"), an hour, each
/// with an optional fraction of a second and zone ("+02:00", "Z" for UTC); times without a date are today. Texts
/// without a zone are local times; a date read with a zone keeps it and is written back with it. Writes with
/// `dateFormat` ("yyyy:MM:dd HH:mm:ss", "yyyy:MM:dd HH:mm:ssZZZZZ", "yyyy:MM:dd", "HH:mm:ss"), except a text in one
/// of the tag's own forms, which is its text as it stands.
class DateTimeValueConverter : public TypedValueConverter<platform::Date> {
public:
    /// The forms of a date text, as the tool prints dates, that the tag holds and the tool takes as they are.
    struct Forms {
        bool day = false;        ///< "2024:12:31"
        bool partialDay = false; ///< "2024", "2024:12"
        bool time = false;       ///< "23:30:00"
        bool dayAndTime = false; ///< "2024:12:31 23:30:00"
        bool minute = false;     ///< a time to the minute: "2024:12:31 23:30"
        bool fraction = false;   ///< digits after the seconds: "23:30:00.25"
        bool zone = false;       ///< "Z", "+01:00"
    };

    explicit DateTimeValueConverter(std::string format, std::optional<std::string> zoned = std::nullopt,
                                    bool keepsFractions = false)
        : DateTimeValueConverter(std::move(format), std::move(zoned), keepsFractions, Forms()) {}
    DateTimeValueConverter(std::string format, std::optional<std::string> zoned, bool keepsFractions, Forms forms)
        : dateFormat(std::move(format))
        , zonedFormat(std::move(zoned))
        , keepsFractions(keepsFractions)
        , forms(forms) {}

    std::string dateFormat;
    /// The format of a date that carries its own zone, where the tag keeps one ("yyyy:MM:dd HH:mm:ssZZZZZ").
    std::optional<std::string> zonedFormat;
    /// Whether the tag keeps fractions of a second: a date with one is written with its digits, up to the
    /// microsecond, after the seconds ("07:08:09.25+02:00").
    bool keepsFractions;
    Forms forms;

    std::optional<platform::Date> typedValueFromNativeValue(const OptionalValue& value) const override;
    std::optional<platform::Date> typedValueFromStringValue(const OptionalText& text) const override;
    OptionalText stringValueFromTypedValue(const std::optional<platform::Date>& value) const override;
    /// A text in one of the tag's forms as it stands; another one read, then written with `dateFormat`.
    OptionalText stringValueFromStringValue(const OptionalText& text) const override;
    /// A text as `stringValueFromStringValue` gives it, one kept as read (`keepsTextAsRead`) as it stands.
    OptionalText stringValueFromNativeValue(const OptionalValue& value) const override;
    /// A text in the tool's form whose value the tag's forms would change: a time, a fraction or a zone they leave
    /// out ("2008:05:08 09:54:28" for a date stamp).
    bool keepsTextAsRead(const std::string& text) const override;
    /// Whether the texts name the same moment, both with a zone or both without.
    bool namesSameMoment(const std::string& text, const std::string& other) const;
    /// The normalised text: read, then written with `dateFormat`.
    OptionalValue objectValueFromStringValue(const OptionalText& text) const override;
    OptionalText formattedValueFromStringValue(const OptionalText& text) const override;
    /// The tool text itself, unchanged.
    OptionalJSON exifToolValueFromStringValue(const OptionalText& text) const override;
};

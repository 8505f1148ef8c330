#pragma once

#include "Lumora/Kestrel/Core/NumberFormatter.hpp"
#include "Platform/Date.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <unicode/datefmt.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// How the value editors show a tag's values, in rows and controls: every operation reads the value through the
// tag's converter, and the formatters follow the user's settings as they are at each call. From any thread.

/// True when the type's values carry a date (partialdate, digitsdate, date, datetime, datetimez).
bool hasDatePart(TagType type);
/// True when the type's values carry a time (partialtime, digitstime, date, datetime, datetimez).
bool hasTimePart(TagType type);

/// True when the words occur in order in the display name ("EXIF Make"), else in the tag name ("EXIF:Make"),
/// ignoring case, diacritics and width.
bool searches(const TagItem& item, const std::vector<std::string>& parts);

/// The user's date style ("GeneralUserChoiceDateStyle") for the types with a date part, none for the others.
icu::DateFormat::EStyle dateStyle(const TagItem& item);
/// The user's time style ("GeneralUserChoiceTimeStyle") for the types with a time part, none for the others.
icu::DateFormat::EStyle timeStyle(const TagItem& item);
/// A new formatter of the item's two styles in the user's locale and the system's zone; none when both styles are
/// none (such a formatter writes nothing).
std::unique_ptr<icu::DateFormat> dateFormatter(const TagItem& item);
/// A new formatter of the two styles in the user's locale and the system's zone; none when both are none.
std::unique_ptr<icu::DateFormat> dateFormatter(icu::DateFormat::EStyle date, icu::DateFormat::EStyle time);
/// The date in the user's date and time styles ("GeneralUserChoiceDateStyle", "GeneralUserChoiceTimeStyle"), read
/// now; the empty text when both are none.
std::string userStyleDateDescription(const platform::Date& date);
/// The date written by `dateFormatter`: the empty text when both styles are none; none for no date.
std::optional<std::string> dateDescription(const TagItem& item, const std::optional<platform::Date>& date);
/// The value read as a date by the converter, then written as above; none when it is no date.
std::optional<std::string> dateDescription(const TagItem& item, const std::optional<std::string>& value);

/// A decimal formatter with the type's bounds: whole numbers for the 8- to 64-bit integer types and "integer",
/// else from 2 to 8 fraction digits.
NumberFormatter numberFormatter(const TagItem& item);
/// `numberFormatter` for editing the value the tool read: where it lies beyond the type's bounds, the tool converts
/// the tag's stored number (a Sony ISO kept in a byte reads 12800), and the type's bounds are not its values'.
NumberFormatter numberFormatter(const TagItem& item, const std::string& read);
/// The converter's number of the value written by `numberFormatter`, a coordinate (latitude, longitude) with a
/// point whatever the locale, as positions are shown elsewhere; none when it is no number.
std::optional<std::string> numberDescription(const TagItem& item, const std::optional<std::string>& value);
/// An exposure time as the tool prints it: "1 / N" below a quarter of a second, else the seconds written by
/// `numberFormatter` without trailing zeros; a fraction stored as text ("1/250") read as its number; none when it
/// is no number.
std::optional<std::string> fractionDescription(const TagItem& item, const std::optional<std::string>& value);
/// The localized yes when the converter reads the value as true, else the localized no.
std::string booleanDescription(const TagItem& item, const std::optional<std::string>& value);
/// The country's name and the code as held ("France (FRA)") when the converter reads a country from the value; none
/// otherwise.
std::optional<std::string> countryDescription(const TagItem& item, const std::optional<std::string>& value);
/// The converter's list of texts of the value; none when it gives no list of texts.
std::optional<std::vector<std::string>> stringListValue(const TagItem& item, const std::optional<std::string>& value);

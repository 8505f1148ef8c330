#pragma once

#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"

#include <string>
#include <vector>

/// QuickTime header dates are UTC by their format. The tool writes the zone a date names into them only under its
/// QuickTimeUTC option (without it, it reads a CR3's date on the computer's clock and any other's as UTC, zone or
/// not), and moves the tracks' copies by an amount of seconds on the clock it prints them on: a write of header dates
/// runs with the option, each date naming its zone.
class ETQuickTimeUTC {
public:
    /// The tool's QuickTimeUTC option ("-api", "QuickTimeUTC=1") for a write of the storage's header dates; none for a
    /// storage that writes none.
    static std::vector<std::string> options(const TagStorage& storage);
    /// The text a header date is given to the tool in: a day with a time of day and no zone is UTC ("Z" added); any
    /// other text, and any other tag's, as it is.
    static std::string givenText(const TagName& name, const std::string& text);
};

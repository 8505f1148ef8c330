#pragma once

#include "Platform/Date.hpp"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

/// A value of a catalogue result: a text, an integer, a date or a list of texts (people, genres, companies).
using MetadataValue = std::variant<std::string, std::int64_t, Date, std::vector<std::string>>;

/// The value's default text: a text as it is, an integer in decimal, a date in UTC as "YYYY:MM:DD HH:MM:SS+00:00",
/// a list joined with ", ".
std::string defaultText(const MetadataValue& value);

} // namespace platform

#pragma once

#include "Lumora/Shared/UserChoices.hpp"

#include <unicode/datefmt.h>

// The date formatter styles of the date and time style choices (apart from UserChoices.hpp, which most of the
// program reads, so that only the few formatting sources parse the ICU formatter).

/// The date formatter style of the same name.
icu::DateFormat::EStyle style(DateStyleGeneralUserChoice choice);
icu::DateFormat::EStyle style(TimeStyleGeneralUserChoice choice);

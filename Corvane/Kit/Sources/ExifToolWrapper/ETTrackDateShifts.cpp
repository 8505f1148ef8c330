/*
 * Turns the change of each written header date into a relative shift in whole seconds, given once
 * for the track's copy and once for the media's. Original and new text are both parsed to instants
 * and only their difference is passed on, so a copy that already differed from the header keeps
 * its distance from it. Nothing is shifted when either text is missing or does not parse.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETTrackDateShifts.hpp"

#include "Corvane/Kit/Sources/ValueModels/DateText.hpp"
#include "Tagwright/Kit/Generated/StreamItems/QuickTimeItems.hpp"

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

std::optional<double> instantOf(const std::optional<std::string>& text) {
    const auto date = text ? DateText::parse(*text) : std::nullopt;
    const auto instant = date ? date->instant(0) : std::nullopt; // UTC by their format
    return instant ? std::optional<double>(instant->timeIntervalSinceReferenceDate) : std::nullopt;
}

} // namespace

std::vector<std::string> ETTrackDateShifts::of(const TagStorage& storage) {
    static const std::array<std::pair<const TagItem*, std::array<const TagItem*, 2>>, 2> headerDates{{
        {&TagItems::itemQuickTimeCreateDate(),
         {&TagItems::itemQuickTimeTrackCreateDate(), &TagItems::itemQuickTimeMediaCreateDate()}},
        {&TagItems::itemQuickTimeModifyDate(),
         {&TagItems::itemQuickTimeTrackModifyDate(), &TagItems::itemQuickTimeMediaModifyDate()}},
    }};
    const auto& written = storage.writtenValues();
    std::vector<std::string> shifts;
    for (const auto& [date, copies] : headerDates) {
        const auto value = written.find(date->name);
        if (value == written.end())
            continue;
        const auto before = instantOf(storage.originalValue(date->name));
        const auto after = instantOf(value->second);
        // The tool keeps these dates in whole seconds.
        const auto seconds = before && after ? std::llround(*after - *before) : 0;
        // Zero covers both an unchanged moment and dates that could not be compared; a difference
        // under half a second rounds to it too.
        if (seconds == 0)
            continue;
        // The operator carries the sign and the number is absolute: from 10:00:00 to 09:00:00 is
        // -3600, which gives "-=0:0:3600", all of it in the seconds field.
        for (const auto* copy : copies)
            if (!written.contains(copy->name))
                shifts.push_back("-" + copy->name.rawValue() + (seconds > 0 ? "+=" : "-=") +
                                 "0:0:" + std::to_string(std::llabs(seconds)));
    }
    return shifts;
}

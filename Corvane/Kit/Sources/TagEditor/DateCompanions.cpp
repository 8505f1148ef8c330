/*
 * Looks up a date tag's offset and sub-second tags in a fixed table of three EXIF dates, built on
 * the first call.
 */
#include "Corvane/Kit/Sources/TagEditor/DateCompanions.hpp"

#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <array>
#include <utility>

std::optional<DateCompanions> DateCompanions::of(const TagItem& date) {
    static const std::array<std::pair<const TagItem*, DateCompanions>, 3> dates{{
        {&TagItems::itemEXIFDateTimeOriginal(),
         {&TagItems::itemEXIFOffsetTimeOriginal(), &TagItems::itemEXIFSubSecTimeOriginal()}},
        {&TagItems::itemEXIFCreateDate(),
         {&TagItems::itemEXIFOffsetTimeDigitized(), &TagItems::itemEXIFSubSecTimeDigitized()}},
        {&TagItems::itemEXIFModifyDate(), {&TagItems::itemEXIFOffsetTime(), &TagItems::itemEXIFSubSecTime()}},
    }};
    // Names are compared, not addresses, so a copy of a catalogue item matches too. A result
    // points at the catalogue's items, not at `date`.
    for (const auto& [tag, companions] : dates)
        if (tag->name == date.name)
            return companions;
    return std::nullopt;
}

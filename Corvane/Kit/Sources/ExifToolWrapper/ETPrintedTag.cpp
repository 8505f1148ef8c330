/*
 * Splits a printed name at its first and last colons, so "EXIF:IFD0:Make" gives the groups EXIF
 * and IFD0 and the name Make.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETPrintedTag.hpp"

std::optional<ETPrintedTag> ETPrintedTag::parse(const std::string& key, const std::string& value) {
    const auto last = key.rfind(':');
    if (last == std::string::npos)
        return std::nullopt;
    const auto groups = key.substr(0, last);
    const auto first = groups.find(':');
    // With one group, the search for a second colon ends in npos and the whole text serves as both
    // families.
    return ETPrintedTag{groups.substr(0, first), first == std::string::npos ? groups : groups.substr(first + 1),
                        key.substr(last + 1), value};
}

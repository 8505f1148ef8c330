/*
 * The city decides first and the country only narrows the answer. A value missing on either side
 * counts as no match, so an address without a city is refused before its country is looked at.
 */
#include "Lumora/Map/AddressMatch.hpp"

#include "Corvane/Kit/Sources/Helpers/UnicodeText.hpp"
#include "Corvane/Kit/Sources/ValueModels/Country.hpp"

namespace {

bool sameText(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    return a && b && UnicodeText::searchFolded(*a) == UnicodeText::searchFolded(*b);
}

bool sameCountryCode(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    const auto first = a ? Country::from(*a) : std::nullopt;
    const auto second = b ? Country::from(*b) : std::nullopt;
    return first && second && *first == *second;
}

} // namespace

bool placemarkMatchesAddress(const platform::Placemark& placemark, const TextLocation& address) {
    if (!sameText(placemark.locality, address.city))
        return false;
    if (!address.countryName && !address.countryCode)
        return true;
    // One agreeing test is enough; the last one serves an address whose countryName holds a code.
    return sameText(placemark.country, address.countryName) ||
           sameCountryCode(placemark.isoCountryCode, address.countryCode) ||
           sameCountryCode(placemark.isoCountryCode, address.countryName);
}

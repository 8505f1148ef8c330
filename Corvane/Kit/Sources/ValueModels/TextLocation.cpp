/*
 * Holds an address as optional texts and derives one-line forms, equality and a hash from them.
 * The constructor from separate texts drops blank ones, while the one from a placemark keeps them,
 * so the derived forms cope with blanks themselves. Equality and hash both compose the texts first
 * and have to stay in step.
 */
#include "Corvane/Kit/Sources/ValueModels/TextLocation.hpp"

#include "Corvane/Kit/Sources/Helpers/RegularExpression.hpp"
#include "Corvane/Kit/Sources/Helpers/UnicodeText.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <initializer_list>
#include <vector>

namespace {

std::optional<std::string> blankTested(const std::optional<std::string>& text) {
    return text ? nonBlank(*text) : std::nullopt;
}

using Group = std::vector<const std::optional<std::string>*>;

// Joins the present parts of a group with spaces and the groups with commas. Without a street
// number, "Quay Road" and "Portwick" give "Quay Road, Portwick". The groups hold pointers to the
// caller's fields, used only during the call.
std::string formatAddressComponents(std::initializer_list<Group> groups) {
    std::string joined;
    for (const auto& group : groups) {
        std::vector<std::string> present;
        for (const auto* part : group)
            if (*part)
                present.push_back(**part);
        std::string text;
        for (size_t i = 0; i < present.size(); ++i)
            text += (i == 0 ? "" : " ") + present[i];
        // A group with no present parts adds nothing, so no stray comma appears.
        if (!text.empty())
            joined += (joined.empty() ? "" : ", ") + text;
    }
    // Folds line breaks inside a field, and the doubled spaces an empty part leaves, into one
    // space: an empty number before "Quay Road" first gives " Quay Road".
    static const auto& spaces = RegularExpression::constant(R"([\s\n]+)");
    return spaces.replacingAll(UnicodeText::trimmingWhitespaceAndNewlines(joined), " ");
}

} // namespace

TextLocation::TextLocation(std::optional<std::string> placeName, std::optional<std::string> streetName,
                           std::optional<std::string> streetNumber, std::optional<std::string> city,
                           std::optional<std::string> state, std::optional<std::string> zipCode,
                           std::optional<std::string> countryName, std::optional<std::string> countryCode)
    : placeName(blankTested(placeName))
    , streetName(blankTested(streetName))
    , streetNumber(blankTested(streetNumber))
    , city(blankTested(city))
    , state(blankTested(state))
    , zipCode(blankTested(zipCode))
    , countryName(blankTested(countryName))
    , countryCode(blankTested(countryCode)) {}

TextLocation::TextLocation(const platform::Placemark& p)
    : placeName(p.name)
    , streetName(p.thoroughfare)
    , streetNumber(p.subThoroughfare)
    , city(p.locality)
    , state(p.administrativeArea)
    , zipCode(p.postalCode)
    , countryName(p.country)
    , countryCode(p.isoCountryCode) {}

std::optional<std::string> TextLocation::iptcSublocation() const {
    // Tested again here because a placemark's texts, or a field assigned later, may be blank.
    if (const auto place = blankTested(placeName))
        return place;
    // Absent parts leave only spaces, which the trimming removes: no number and "Quay Road" give "
    // Quay Road", then "Quay Road". With both absent nothing remains and the result is none.
    const std::string text = " " + blankTested(streetNumber).value_or("") + " " + blankTested(streetName).value_or("");
    return nonBlank(UnicodeText::trimmingWhitespace(text));
}

bool TextLocation::isEmpty() const {
    // Tests for absence, not blankness: a blank text kept from a placemark counts as content.
    return !placeName && !streetName && !streetNumber && !city && !state && !zipCode && !countryName && !countryCode;
}

std::string TextLocation::formattedAddress() const {
    return formatAddressComponents(
        {{&placeName}, {&streetNumber, &streetName}, {&city, &state, &zipCode, &countryName, &countryCode}});
}

std::string TextLocation::shortFormattedAddress() const {
    return formatAddressComponents({{&streetNumber, &streetName}, {&city, &state, &countryName}});
}

std::size_t std::hash<TextLocation>::operator()(const TextLocation& t) const {
    std::size_t h = 0;
    for (const auto* field :
         {&t.placeName, &t.streetName, &t.streetNumber, &t.city, &t.state, &t.zipCode, &t.countryName, &t.countryCode})
        h = h * 31 + (*field ? std::hash<std::string>{}(precomposed(**field)) : 0);
    return h;
}

bool canonicallyEqual(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    // The plain comparison settles identical texts and two absent ones without composing. An "é"
    // stored as one code point equals "e" with a combining accent; an absent text never equals a
    // present one.
    return a == b || (a && b && precomposed(*a) == precomposed(*b));
}

bool operator==(const TextLocation& a, const TextLocation& b) {
    return canonicallyEqual(a.placeName, b.placeName) && canonicallyEqual(a.streetName, b.streetName) &&
           canonicallyEqual(a.streetNumber, b.streetNumber) && canonicallyEqual(a.city, b.city) &&
           canonicallyEqual(a.state, b.state) && canonicallyEqual(a.zipCode, b.zipCode) &&
           canonicallyEqual(a.countryName, b.countryName) && canonicallyEqual(a.countryCode, b.countryCode);
}

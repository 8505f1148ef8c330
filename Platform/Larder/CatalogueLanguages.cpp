/*
 * Turns language and country codes into readable titles through ICU, and looks up store countries
 * in one fixed table. Titles are made anew at each call, so they follow ICU's default locale of
 * that moment. storeCountries() and storefrontID() both draw on storefronts(), so a country added
 * there appears in both.
 */
#include "Platform/Larder/CatalogueLanguages.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

std::string utf8(const icu::UnicodeString& text) {
    std::string bytes;
    // toUTF8String appends to its target, which therefore starts out empty.
    text.toUTF8String(bytes);
    return bytes;
}

// The store's countries with their storefront numbers.
const std::vector<std::pair<std::string, std::int64_t>>& storefronts() {
    static const std::vector<std::pair<std::string, std::int64_t>> table{
        {"US", 143441}, {"FR", 143442}, {"DE", 143443}, {"GB", 143444}, {"AT", 143445}, {"BE", 143446}, {"FI", 143447},
        {"GR", 143448}, {"IE", 143449}, {"IT", 143450}, {"LU", 143451}, {"NL", 143452}, {"PT", 143453}, {"ES", 143454},
        {"CA", 143455}, {"SE", 143456}, {"NO", 143457}, {"DK", 143458}, {"CH", 143459}, {"AU", 143460}, {"NZ", 143461},
        {"JP", 143462}, {"HK", 143463}, {"SG", 143464}, {"CN", 143465}, {"KR", 143466}, {"IN", 143467}, {"MX", 143468},
        {"RU", 143469}, {"TW", 143470}, {"BR", 143503}};
    return table;
}

} // namespace

std::string CatalogueLanguages::languageTagTitle(const std::string& tag) {
    UErrorCode status = U_ZERO_ERROR;
    const auto locale = icu::Locale::forLanguageTag(tag, status);
    // When ICU reports a failure, the tag itself serves as the title.
    if (U_FAILURE(status))
        return tag;
    icu::UnicodeString title;
    // The display name covers the region as well: under an English default locale pt-BR gives
    // "Portuguese (Brazil)", where languageCodeTitle() would name only the language.
    return utf8(locale.getDisplayName(icu::Locale::getDefault(), title));
}

std::string CatalogueLanguages::languageCodeTitle(const std::string& code) {
    icu::UnicodeString title;
    return utf8(icu::Locale(code.c_str()).getDisplayLanguage(icu::Locale::getDefault(), title));
}

std::string CatalogueLanguages::countryTitle(const std::string& code) {
    icu::UnicodeString title;
    // Only the country is named, so DE gives "Germany" under an English default locale.
    return utf8(icu::Locale("", code.c_str()).getDisplayCountry(icu::Locale::getDefault(), title));
}

const std::vector<std::string>& CatalogueLanguages::storeCountries() {
    // Built on the first call; the language guarantees that this happens once even when several
    // threads call together.
    static const auto countries = [] {
        std::vector<std::string> codes;
        for (const auto& entry : storefronts())
            codes.push_back(entry.first);
        return codes;
    }();
    return countries;
}

std::optional<std::int64_t> CatalogueLanguages::storefrontID(const std::string& country) {
    const auto& table = storefronts();
    // The comparison is exact: "FR" gives 143442, while "fr" finds nothing.
    const auto found =
        std::find_if(table.begin(), table.end(), [&country](const auto& entry) { return entry.first == country; });
    if (found == table.end())
        return std::nullopt;
    return found->second;
}

} // namespace platform

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The language and country texts the catalogue services offer, and their menu titles from ICU's display names in
/// the user's locale.
struct CatalogueLanguages {
    /// A BCP 47 tag such as "en-US": "English (United States)".
    static std::string languageTagTitle(const std::string& tag);
    /// An ISO 639 code such as "deu": "German".
    static std::string languageCodeTitle(const std::string& code);
    /// An ISO 3166 country code such as "GB": "United Kingdom".
    static std::string countryTitle(const std::string& code);

    /// The countries of the media store, by their ISO 3166 codes.
    static const std::vector<std::string>& storeCountries();
    /// The store's number of one of `storeCountries()`, none for another text.
    static std::optional<std::int64_t> storefrontID(const std::string& country);
};

} // namespace platform

#pragma once

#include "Platform/Placemark.hpp"

#include <optional>
#include <string>

/// An address as the IPTC, XMP and QuickTime location tags hold it, with its one-line texts.
struct TextLocation {
    std::optional<std::string> placeName;
    std::optional<std::string> streetName;
    std::optional<std::string> streetNumber;
    std::optional<std::string> city;
    std::optional<std::string> state;
    std::optional<std::string> zipCode;
    std::optional<std::string> countryName;
    std::optional<std::string> countryCode;

    /// Blank texts (empty once trimmed) become absent.
    TextLocation(std::optional<std::string> placeName, std::optional<std::string> streetName,
                 std::optional<std::string> streetNumber, std::optional<std::string> city,
                 std::optional<std::string> state, std::optional<std::string> zipCode,
                 std::optional<std::string> countryName, std::optional<std::string> countryCode);
    /// The placemark's texts as they are.
    explicit TextLocation(const platform::Placemark& placemark);

    const std::optional<std::string>& iptcCity() const { return city; }
    const std::optional<std::string>& iptcProvinceState() const { return state; }
    const std::optional<std::string>& iptcCountryName() const { return countryName; }
    const std::optional<std::string>& iptcCountryCode() const { return countryCode; }
    /// The place name, else "number street" of what is not blank, else none.
    std::optional<std::string> iptcSublocation() const;

    bool isEmpty() const;
    /// "Harbour Office, 5 Quay Road, Portwick Westshire PW1 2AB Norland NL"
    std::string formattedAddress() const;
    /// "5 Quay Road, Portwick Westshire Norland"
    std::string shortFormattedAddress() const;

    /// Texts compare by canonical equivalence.
    friend bool operator==(const TextLocation& a, const TextLocation& b);

private:
    TextLocation() = default;
};

/// Equal texts: the same, or canonically equivalent (the same once composed).
bool canonicallyEqual(const std::optional<std::string>& a, const std::optional<std::string>& b);

template <> struct std::hash<TextLocation> { std::size_t operator()(const TextLocation& t) const; };

/*
 * Maps each digest policy to its raw text, its ExifTool arguments and its JSON string. rawValue()
 * is the one source of the texts: parsing searches the cases through it, and the JSON functions
 * build on these two.
 */
#include "Corvane/Kit/Sources/Kit/IPTCDigestUpdate.hpp"

#include <nlohmann/json.hpp>

std::string_view rawValue(IPTCDigestUpdate policy) {
    switch (policy) {
    case IPTCDigestUpdate::ignore:
        return "ignore";
    case IPTCDigestUpdate::delete_:
        return "delete";
    case IPTCDigestUpdate::update:
        return "update";
    case IPTCDigestUpdate::updateIfExists:
        return "update_if_exists";
    }
    return "ignore";
}

std::optional<IPTCDigestUpdate> IPTCDigestUpdateFromRaw(std::string_view text) {
    for (IPTCDigestUpdate policy : IPTCDigestUpdateAllCases())
        if (rawValue(policy) == text)
            return policy;
    return std::nullopt;
}

const std::array<IPTCDigestUpdate, 4>& IPTCDigestUpdateAllCases() {
    // A case left out of this array could be written but not read back, since the search by raw
    // text runs over it.
    static constexpr std::array<IPTCDigestUpdate, 4> cases{IPTCDigestUpdate::ignore, IPTCDigestUpdate::delete_,
                                                           IPTCDigestUpdate::update, IPTCDigestUpdate::updateIfExists};
    return cases;
}

std::vector<std::string> exifToolArguments(IPTCDigestUpdate policy) {
    switch (policy) {
    case IPTCDigestUpdate::ignore:
        return {};
    case IPTCDigestUpdate::delete_:
        // Nothing after the equals sign makes ExifTool delete the tag.
        return {"-Photoshop:IPTCDigest="};
    case IPTCDigestUpdate::update:
        return {"-Photoshop:IPTCDigest=new"};
    case IPTCDigestUpdate::updateIfExists:
        return {"-if", "$Photoshop:IPTCDigest", "-Photoshop:IPTCDigest=new"};
    }
    return {};
}

IPTCDigestUpdateDecodingError::IPTCDigestUpdateDecodingError(const std::string& text)
    : RawDescriptionError("Unknown IPTC digest policy \"" + text + "\"") {}

void to_json(nlohmann::json& json, IPTCDigestUpdate policy) {
    json = std::string(rawValue(policy));
}

void from_json(const nlohmann::json& json, IPTCDigestUpdate& policy) {
    // JSON that is not a string throws nlohmann's own type error here. `policy` is set last, so a
    // failure leaves it as it was.
    const auto text = json.get<std::string>();
    const auto found = IPTCDigestUpdateFromRaw(text);
    if (!found)
        throw IPTCDigestUpdateDecodingError(text);
    policy = *found;
}

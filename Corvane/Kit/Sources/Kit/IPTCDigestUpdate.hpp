#pragma once

#include "Corvane/Kit/Sources/Helpers/RawDescriptionError.hpp"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What a save does with a file's IPTC digest tag ("Photoshop:IPTCDigest").
enum class IPTCDigestUpdate {
    ignore,        ///< leave it alone
    delete_,       ///< delete it
    update,        ///< write a new one
    updateIfExists ///< write a new one where the file has one
};

/// "ignore", "delete", "update" or "update_if_exists".
std::string_view rawValue(IPTCDigestUpdate policy);
/// The case whose raw text equals the text exactly (letter case counts).
std::optional<IPTCDigestUpdate> IPTCDigestUpdateFromRaw(std::string_view text);
/// The four cases in the order the preferences list them.
const std::array<IPTCDigestUpdate, 4>& IPTCDigestUpdateAllCases();
/// The tool arguments that apply the policy on a command line (none for `ignore`).
std::vector<std::string> exifToolArguments(IPTCDigestUpdate policy);

/// Thrown when a stored policy names none of the four.
class IPTCDigestUpdateDecodingError : public RawDescriptionError {
public:
    explicit IPTCDigestUpdateDecodingError(const std::string& text);
};

/// JSON: one string, the raw text; any other text throws `IPTCDigestUpdateDecodingError`.
void to_json(nlohmann::json& json, IPTCDigestUpdate policy);
void from_json(const nlohmann::json& json, IPTCDigestUpdate& policy);

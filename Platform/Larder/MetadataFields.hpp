#pragma once

#include "Platform/Larder/MetadataResult.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Lenient reading of a catalogue's JSON answers into result values: a member that is missing, empty or of another
/// type reads as none, and none is never stored.
struct MetadataFields {
    /// The member of an object, none when the value is no object or lacks it.
    static const nlohmann::json* member(const nlohmann::json& object, std::string_view key);
    /// The member, else a null value.
    static const nlohmann::json& value(const nlohmann::json& object, std::string_view key);
    /// The member when it is an array, else an empty array.
    static const nlohmann::json& array(const nlohmann::json& object, std::string_view key);
    /// A text that is not empty.
    static std::optional<std::string> text(const nlohmann::json& object, std::string_view key);
    /// A text that is an http or https address.
    static std::optional<std::string> webAddress(const nlohmann::json& object, std::string_view key);
    /// A whole number, given as a JSON integer or as a text of 1 to 18 decimal digits.
    static std::optional<std::int64_t> integer(const nlohmann::json& object, std::string_view key);
    /// A date given as "YYYY-MM-DD" (midnight UTC) or "YYYY-MM-DDTHH:MM:SSZ".
    static std::optional<Date> date(const nlohmann::json& object, std::string_view key);
    /// The texts under `field` of the objects in the array `key` that `keep` accepts, in their order, without
    /// repeats.
    static std::vector<std::string> names(const nlohmann::json& object, std::string_view key,
                                          std::string_view field = "name",
                                          const std::function<bool(const nlohmann::json&)>& keep = {});

    /// The date of a text as `date` reads it.
    static std::optional<Date> parseDate(std::string_view text);

    /// Stores a present value (a list only when it holds something).
    template <class T>
    static void put(MetadataResult::Values& values, MetadataResultKey key, const std::optional<T>& value) {
        if (value)
            values[key] = *value;
    }
    static void put(MetadataResult::Values& values, MetadataResultKey key, std::vector<std::string> texts);
    /// Adds the artworks that the list lacks (by address), in their order.
    static void append(std::vector<MetadataArtwork>& artworks, const std::vector<MetadataArtwork>& more);
};

} // namespace platform

/*
 * Reads single members out of parsed JSON and turns them into the optional values and lists that a
 * result is built from. Each reader looks its member up through one function that tolerates a
 * value that is no object, so a chain of reads over an odd answer ends in none or an empty list
 * without an exception. The last two functions put what was read into a result's values and
 * artworks.
 */
#include "Platform/Larder/MetadataFields.hpp"

#include "Platform/Calendar.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform {

namespace {

// The number of `count` digits at `offset`, none when any is missing or no digit.
std::optional<int> digits(std::string_view text, std::size_t offset, std::size_t count) {
    // Checked before the loop indexes the text, so a short text gives none and callers may pass
    // fixed offsets without testing the length.
    if (offset + count > text.size())
        return std::nullopt;
    int number = 0;
    for (std::size_t index = offset; index < offset + count; ++index) {
        if (text[index] < '0' || text[index] > '9')
            return std::nullopt;
        // "07" gives 0 * 10 + 0 = 0, then 0 * 10 + 7 = 7.
        number = number * 10 + (text[index] - '0');
    }
    return number;
}

} // namespace

// The pointer leads into `object`, so it must not outlive that value or be kept across a change to
// it.
const nlohmann::json* MetadataFields::member(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

const nlohmann::json& MetadataFields::value(const nlohmann::json& object, std::string_view key) {
    // One shared null for every miss, which lets the function return a reference; a hit refers
    // into `object` instead.
    static const nlohmann::json null;
    const auto* found = member(object, key);
    return found ? *found : null;
}

const nlohmann::json& MetadataFields::array(const nlohmann::json& object, std::string_view key) {
    static const nlohmann::json empty = nlohmann::json::array();
    const auto* value = member(object, key);
    return value && value->is_array() ? *value : empty;
}

std::optional<std::string> MetadataFields::text(const nlohmann::json& object, std::string_view key) {
    const auto* value = member(object, key);
    if (!value || !value->is_string() || value->get_ref<const std::string&>().empty())
        return std::nullopt;
    return value->get<std::string>();
}

std::optional<std::string> MetadataFields::webAddress(const nlohmann::json& object, std::string_view key) {
    auto address = text(object, key);
    // `rfind` with position 0 tests only the start of the text, so it works as a case-sensitive
    // prefix check.
    if (address && address->rfind("https://", 0) != 0 && address->rfind("http://", 0) != 0)
        return std::nullopt;
    return address;
}

std::optional<std::int64_t> MetadataFields::integer(const nlohmann::json& object, std::string_view key) {
    const auto* value = member(object, key);
    if (!value)
        return std::nullopt;
    // The library keeps large positive integers as unsigned. One above INT64_MAX would turn
    // negative in the conversion, so it falls through to the string test below and gives none.
    if (value->is_number_integer() && !(value->is_number_unsigned() && value->get<std::uint64_t>() > INT64_MAX))
        return value->get<std::int64_t>();
    if (!value->is_string())
        return std::nullopt;
    const auto& text = value->get_ref<const std::string&>();
    // 18 digits at most stay below the 64-bit limit of about 9.2 * 10^18, so `stoll` can't
    // overflow. A sign is no digit: the text "-5" gives none, while the JSON number -5 is read.
    if (text.empty() || text.size() > 18 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoll(text);
}

std::optional<Date> MetadataFields::date(const nlohmann::json& object, std::string_view key) {
    const auto value = text(object, key);
    return value ? parseDate(*value) : std::nullopt;
}

std::optional<Date> MetadataFields::parseDate(std::string_view text) {
    const auto year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    // The three numbers are tested first: once the day at offset 8 was read, the text has at least
    // 10 characters and indexes 4 and 7 exist.
    if (!year || !month || !day || text[4] != '-' || text[7] != '-' || *month < 1 || *month > 12 || *day < 1 ||
        *day > 31)
        return std::nullopt;
    DateComponents components{*year, *month, *day, 0, 0, 0};
    if (text.size() != 10) {
        const auto hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
        // The length comes first here too, since a text of 11 characters has no index 13. Second
        // 60 passes, as UTC has leap seconds.
        if (text.size() != 20 || text[10] != 'T' || text[13] != ':' || text[16] != ':' || text[19] != 'Z' || !hour ||
            !minute || !second || *hour > 23 || *minute > 59 || *second > 60)
            return std::nullopt;
        components.hour = *hour;
        components.minute = *minute;
        components.second = *second;
    }
    return Calendar::withOffset(0).date(components);
}

std::vector<std::string> MetadataFields::names(const nlohmann::json& object, std::string_view key,
                                               std::string_view field,
                                               const std::function<bool(const nlohmann::json&)>& keep) {
    std::vector<std::string> texts;
    for (const auto& element : array(object, key)) {
        if (keep && !keep(element))
            continue;
        // The search runs over the texts gathered so far, so the first of two equal names keeps
        // its place. An element that is no object, or has no such text, is skipped.
        if (auto name = text(element, field); name && std::find(texts.begin(), texts.end(), *name) == texts.end())
            texts.push_back(std::move(*name));
    }
    return texts;
}

void MetadataFields::put(MetadataResult::Values& values, MetadataResultKey key, std::vector<std::string> texts) {
    // An empty list leaves a value stored earlier under the key as it was.
    if (!texts.empty())
        values[key] = std::move(texts);
}

void MetadataFields::append(std::vector<MetadataArtwork>& artworks, const std::vector<MetadataArtwork>& more) {
    // The list grows while it is searched, so repeats within `more` are dropped as well. The first
    // artwork with an address wins, along with its thumbnail and kind.
    for (const auto& artwork : more)
        if (std::find(artworks.begin(), artworks.end(), artwork) == artworks.end())
            artworks.push_back(artwork);
}

} // namespace platform

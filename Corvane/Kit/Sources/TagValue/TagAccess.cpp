/*
 * Converts access levels to the texts N, R, RW and RWC and back, also for JSON. The reverse search
 * compares rawValue over TagAccessAllCases, so a new level must be added to both.
 */
#include "Corvane/Kit/Sources/TagValue/TagAccess.hpp"

#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <nlohmann/json.hpp>

std::string_view rawValue(TagAccess access) {
    switch (access) {
    case TagAccess::n:
        return "N";
    case TagAccess::r:
        return "R";
    case TagAccess::rw:
        return "RW";
    case TagAccess::rwc:
        return "RWC";
    }
    return "N";
}

std::optional<TagAccess> TagAccessFromRaw(std::string_view text) {
    for (TagAccess access : TagAccessAllCases())
        if (rawValue(access) == text)
            return access;
    return std::nullopt;
}

const std::array<TagAccess, 4>& TagAccessAllCases() {
    static constexpr std::array<TagAccess, 4> cases{TagAccess::n, TagAccess::r, TagAccess::rw, TagAccess::rwc};
    return cases;
}

void to_json(nlohmann::json& json, TagAccess access) {
    json = std::string(rawValue(access));
}

void from_json(const nlohmann::json& json, TagAccess& access) {
    const auto text = json.get<std::string>();
    // Upper-casing accepts "rw" here, though TagAccessFromRaw itself is exact. An unknown text
    // becomes r, not n; a non-string value has already thrown in get.
    access = TagAccessFromRaw(uppercased(text)).value_or(TagAccess::r);
}

/*
 * Translates section names through the "Sections" table but stores them in JSON untranslated, so
 * saved data does not depend on the user's language.
 */
#include "Corvane/Kit/Sources/TagValue/TagSection.hpp"

#include "Corvane/Kit/Sources/Kit/Localizer.hpp"

#include <nlohmann/json.hpp>

std::string TagSection::localizedName() const {
    return ZuzUdovizi::localize("Sections", rawValue);
}

void to_json(nlohmann::json& json, const TagSection& section) {
    json = section.rawValue;
}

void from_json(const nlohmann::json& json, TagSection& section) {
    section = TagSection(json.get<std::string>());
}

/*
 * Gives each editor section its stored text, answers what a section allows, and converts sections
 * to and from JSON through those texts.
 */
#include "Lumora/Shared/EditorContentSection.hpp"

#include <nlohmann/json.hpp>

// These texts are the saved form: once one is changed, a section stored under the old text no
// longer decodes.
const std::vector<RawCase<EditorContentSection>>& RawEnumCases<EditorContentSection>::cases() {
    static const std::vector<RawCase<EditorContentSection>> cases{{EditorContentSection::welcome, "welcome"},
                                                                  {EditorContentSection::preview, "preview"},
                                                                  {EditorContentSection::tags, "tags"},
                                                                  {EditorContentSection::map, "map"},
                                                                  {EditorContentSection::raw, "raw"}};
    return cases;
}

bool isAdditional(EditorContentSection section) {
    return section == EditorContentSection::welcome || section == EditorContentSection::raw;
}

// The answer is the same for every section, so the parameter has no name.
bool sectionSupportsFileManagement(EditorContentSection) {
    return true;
}

bool sectionSupportsMetadataEditing(EditorContentSection section) {
    return section != EditorContentSection::raw;
}

bool sectionSupportsTableTagEditing(EditorContentSection section) {
    return section == EditorContentSection::tags;
}

EditorContentSectionDecodingError::EditorContentSectionDecodingError()
    : RawDescriptionError("Raw value mismatch") {}

void to_json(nlohmann::json& json, EditorContentSection section) {
    json = rawText(section);
}

void from_json(const nlohmann::json& json, EditorContentSection& section) {
    // The type is checked first, because get() on a number would throw the JSON library's own
    // error; so 3 and "foo" both end in the decoding error.
    const auto decoded = json.is_string() ? enumFromRaw<EditorContentSection>(json.get<std::string>()) : std::nullopt;
    if (!decoded)
        throw EditorContentSectionDecodingError();
    // Assigned only after success, so a failed decoding leaves the caller's section as it was.
    section = *decoded;
}

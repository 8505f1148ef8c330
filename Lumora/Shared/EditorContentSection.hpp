#pragma once

#include "Corvane/Kit/Sources/Helpers/RawDescriptionError.hpp"
#include "Lumora/Kestrel/Core/RawEnum.hpp"

#include <nlohmann/json_fwd.hpp>

/// The sections the editor window shows one at a time, and what each allows.
enum class EditorContentSection { welcome, preview, tags, map, raw };

template <> struct RawEnumCases<EditorContentSection> {
    static const std::vector<RawCase<EditorContentSection>>& cases();
};

/// Welcome and raw: the sections outside the toolbar's section control.
bool isAdditional(EditorContentSection section);
bool sectionSupportsFileManagement(EditorContentSection section);
/// Every section but raw.
bool sectionSupportsMetadataEditing(EditorContentSection section);
/// Only the tags section.
bool sectionSupportsTableTagEditing(EditorContentSection section);

/// Thrown when a stored section names none of the five ("Raw value mismatch").
class EditorContentSectionDecodingError : public RawDescriptionError {
public:
    EditorContentSectionDecodingError();
};

/// JSON: one string, the raw text; any other text throws `EditorContentSectionDecodingError`.
void to_json(nlohmann::json& json, EditorContentSection section);
void from_json(const nlohmann::json& json, EditorContentSection& section);

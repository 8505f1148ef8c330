/*
 * Supplies the fixed rows of a group and of a preset, compares rows and picks the sheet that edits
 * one, going by the row's kind, with the entry pointer read just when two entry rows are compared.
 */
#include "Lumora/PresetsKeywords/PresetEditableProperty.hpp"

#include "Lumora/PresetsKeywords/PresetEditDescriptionWindowController.hpp"
#include "Lumora/PresetsKeywords/PresetEditEditionWindowController.hpp"
#include "Lumora/PresetsKeywords/PresetEditNameWindowController.hpp"

const std::vector<PresetEditableProperty>& PresetEditableProperty::allGroupProperties() {
    // Built on the first call and shared by later ones, so a caller that wants to add rows has to
    // copy the list first.
    static const std::vector<PresetEditableProperty> properties{
        {Kind::groupHeader, nullptr}, {Kind::groupName, nullptr}, {Kind::groupDescription, nullptr}};
    return properties;
}

const std::vector<PresetEditableProperty>& PresetEditableProperty::allPresetProperties() {
    static const std::vector<PresetEditableProperty> properties{
        {Kind::presetHeader, nullptr}, {Kind::presetName, nullptr}, {Kind::presetDescription, nullptr}};
    return properties;
}

bool PresetEditableProperty::operator==(const PresetEditableProperty& other) const {
    if (kind != other.kind)
        return false;
    if (kind != Kind::editionEntry)
        return true;
    // A missing entry equals just another missing one. This test also keeps the dereference below
    // from reaching a null pointer.
    if (!entry || !other.entry)
        return entry == other.entry;
    return *entry == *other.entry;
}

std::shared_ptr<PresetEditPropertyWindowController> PresetEditableProperty::makeEditPropertyWindowController() const {
    switch (kind) {
    case Kind::groupName:
    case Kind::presetName:
        return std::make_shared<PresetEditNameWindowController>();
    case Kind::groupDescription:
    case Kind::presetDescription:
        return std::make_shared<PresetEditDescriptionWindowController>();
    // Headers and entry rows end here, so a caller has to expect null.
    default:
        return nullptr;
    }
}

std::shared_ptr<PresetEditEditionWindowController> PresetEditableProperty::makeEditEditionWindowController() const {
    return kind == Kind::editionEntry ? std::make_shared<PresetEditEditionWindowController>() : nullptr;
}

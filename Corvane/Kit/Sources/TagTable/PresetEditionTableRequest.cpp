/*
 * Compares two requests field by field; equal ones give an empty set. A new box around the same
 * function counts as a difference, so callers should reuse boxes.
 */
#include "Corvane/Kit/Sources/TagTable/PresetEditionTableRequest.hpp"

std::set<PresetEditionTableRequest::Field>
PresetEditionTableRequest::diff(const PresetEditionTableRequest& other) const {
    std::set<Field> fields;
    if (presetItem != other.presetItem)
        fields.insert(Field::presetItem);
    if (convert != other.convert)
        fields.insert(Field::convert);
    if (filter != other.filter)
        fields.insert(Field::filter);
    if (selection != other.selection)
        fields.insert(Field::selection);
    return fields;
}

#pragma once

#include "Corvane/Kit/Sources/TagTable/PresetEditionTableRowValue.hpp"
#include "Corvane/Kit/Sources/TagValue/TagSection.hpp"
#include "Tagwright/Kit/TagItems/TagStream.hpp"

#include <variant>

/// One row of the preset editor: a stream header, a section header, or an entry. The table lists entries only.
struct PresetEditionTableEntry {
    std::variant<TagStream, TagSection, PresetEditionTableRowValue> value;

    static PresetEditionTableEntry stream(TagStream stream) { return {std::move(stream)}; }
    static PresetEditionTableEntry section(TagSection section) { return {std::move(section)}; }
    static PresetEditionTableEntry value_(PresetEditionTableRowValue rowValue) { return {std::move(rowValue)}; }

    const PresetEditionTableRowValue* asValue() const { return std::get_if<PresetEditionTableRowValue>(&value); }
};

#pragma once

#include "Corvane/Kit/Sources/PresetSupport/PresetItem.hpp"

#include <memory>
#include <string>

namespace presettest {

/// A preset entry that replaces the value of the stream's tag with `value`.
inline PresetItem::EntryPointer entry(const std::string& stream, const std::string& key, const std::string& value) {
    return std::make_shared<const PresetItem::Entry>(
        TagName(stream, key),
        PresetEdition::useCustomValue({value, PresetEdition::UseCustomValueSettings::Insertion::replace}));
}

} // namespace presettest

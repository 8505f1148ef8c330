#pragma once

#include "Corvane/Kit/Sources/PresetSupport/PresetEdition.hpp"
#include "Lumora/TagInspector/ContentValue.hpp"

#include <functional>
#include <string>

/// The heading keys of a custom value's three insertions.
struct InsertionHeadingKeys {
    const char* replace;
    const char* prepend;
    const char* append;
};

/// Shows a custom value of an editor that inserts values: an empty value that replaces as the removal it is (a
/// placeholder), an empty value put before or after as the keeping it is (secondary placeholder), any other value
/// as `item` of its insertion's localized heading and the value, with no flag.
void applyCustomValueContent(
    ContentValue& content, const PresetEdition::UseCustomValueSettings& custom, const InsertionHeadingKeys& headings,
    const std::function<ContentValue::Item(std::string heading, const std::string& value)>& item);

/// Shows a custom value as the text `text` with no flag, whatever its insertion.
void applyCustomValueText(ContentValue& content, std::string text);

#pragma once

#include <optional>
#include <string>

/// The value of one tag in one compared file: the text as the storage holds it (none when the file has no value)
/// and whether it is an unsaved edit.
struct TagComparatorValue {
    bool isEdited = false;
    std::optional<std::string> string;

    bool operator==(const TagComparatorValue&) const = default;
};

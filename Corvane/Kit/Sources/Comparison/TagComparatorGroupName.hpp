#pragma once

#include "Tagwright/Kit/TagItems/TagStream.hpp"

#include <cstddef>
#include <functional>
#include <string>

/// The name of one comparison group: its stream. Equal and hashed by the stream's text.
struct TagComparatorGroupName {
    TagStream stream;

    const std::string& text() const { return stream.rawValue; }

    bool operator==(const TagComparatorGroupName&) const = default;
};

template <> struct std::hash<TagComparatorGroupName> {
    std::size_t operator()(const TagComparatorGroupName& name) const noexcept {
        return std::hash<TagStream>{}(name.stream);
    }
};

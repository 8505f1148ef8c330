#pragma once

#include "Corvane/Kit/Sources/TagSet/TagSet.hpp"

#include <string>

namespace tagsettest {

/// A tag set entry that starts the section named.
inline TagSet::FlatEntry section(const std::string& name) {
    return TagSet::FlatEntry::section(TagSection(name));
}

} // namespace tagsettest

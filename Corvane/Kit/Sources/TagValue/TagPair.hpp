#pragma once

#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <string>

/// One tag with the tool text of a value for it: the unit in which values travel as plain text.
struct TagPair {
    TagName name;
    std::string value;
};

#pragma once

#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <map>
#include <string>
#include <vector>

class TagEditor;

/// The values from outside a file that its maker notes cannot take: the tool decodes a maker-note block by the
/// file's Make and Model, and places maker-note values only into the block they were read from. So a file with
/// maker notes keeps its Make and Model against another camera's, in XMP as well, and takes maker-note values from
/// the same camera only (a value not given for Make or Model is the file's own).
class CameraBoundValues {
public:
    /// The names of `values` (texts by tag; the empty text clears) that the editor's file is to be left without.
    static std::vector<TagName> leftOut(const TagEditor& editor, const std::map<TagName, std::string>& values);
};

#pragma once

#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <functional>
#include <string>
#include <vector>

class TagEditor;

/// The XMP dates a date command leaves as they are in a file whose XMP holds tags more than once that are not edited:
/// writing one would have the tool write the XMP again with one value of each of those tags. One per command and file.
class XMPDatesLeftOut {
public:
    /// Takes the tags the editor's file holds more than once as they stand before the command.
    explicit XMPDatesLeftOut(const TagEditor& editor);

    /// Runs the command's edit of the tag; a value it writes into an XMP date is taken back, and the date left out.
    void edit(TagEditor& editor, const TagItem& tagItem, const std::function<void()>& change);
    /// Adds why the dates left out keep their values, naming them and the tags held more than once.
    void addReason(std::vector<std::string>& failures) const;

private:
    std::vector<std::string> copies_;
    std::vector<const TagItem*> leftOut_;
};

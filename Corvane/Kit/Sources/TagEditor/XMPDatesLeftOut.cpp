/*
 * Wraps each date change of a command so that, while the file holds unedited XMP tags more than
 * once, a new value written to an XMP tag is put back and the tag is collected by edit() for the
 * message that addReason() adds at the end.
 */
#include "Corvane/Kit/Sources/TagEditor/XMPDatesLeftOut.hpp"

#include "Corvane/Kit/Sources/TagEditor/DateEditionError.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"

#include <algorithm>

XMPDatesLeftOut::XMPDatesLeftOut(const TagEditor& editor)
    : copies_(editor.uneditedXMPTagsHeldMoreThanOnce()) {}

void XMPDatesLeftOut::edit(TagEditor& editor, const TagItem& tagItem, const std::function<void()>& change) {
    if (copies_.empty() || tagItem.name.stream != TagStream::streamXMP()) {
        change();
        return;
    }
    // Must be read before change() runs, because this is the value put back afterwards.
    const auto before = editor.writtenValue(tagItem.name);
    change();
    // A restore drops an edit, which writes nothing into the XMP.
    if (const auto after = editor.writtenValue(tagItem.name); after && after != before) {
        editor.unsafeSetValue(before, tagItem.name);
        // One command may edit the same item twice; comparing addresses lists it once.
        if (std::find(leftOut_.begin(), leftOut_.end(), &tagItem) == leftOut_.end())
            leftOut_.push_back(&tagItem);
    }
}

void XMPDatesLeftOut::addReason(std::vector<std::string>& failures) const {
    if (leftOut_.empty())
        return;
    // Sorted on a copy, so the message does not depend on the order of the edits.
    auto dates = leftOut_;
    std::sort(dates.begin(), dates.end(), [](const TagItem* a, const TagItem* b) { return a->name < b->name; });
    failures.push_back(DateEditionError::heldXMPCopies(dates, copies_));
}

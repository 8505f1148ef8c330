/*
 * Puts a check for a writable image property in front of the general editor's edits. Tags that
 * pass go on to `TagEditor`, which can still deny them.
 */
#include "Corvane/Kit/Sources/TagEditor/CGTagEditor.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionSession.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImagePropertyKey.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"

std::shared_ptr<CGTagEditor> CGTagEditor::make(TagStorage storage) {
    return std::shared_ptr<CGTagEditor>(new CGTagEditor(std::move(storage)));
}

bool CGTagEditor::canWriteProperty(const TagName& tagName) {
    if (tagName.stream == TagStream::streamFile())
        return true;
    const auto property = cgName(tagName);
    return property && isWritableImageProperty(property->stream.rawValue, property->key.rawValue);
}

// Asks only whether a property exists, not whether it can be written, so a tag may have access
// here and still be refused by `canEditValue`.
TagAccess CGTagEditor::access(const TagName& tagName) const {
    if (!cgName(tagName))
        return TagAccess::n;
    return TagEditor::access(tagName);
}

bool CGTagEditor::canEditValue(const TagName& tagName) const {
    return canWriteProperty(tagName) && TagEditor::canEditValue(tagName);
}

void CGTagEditor::setValue(const std::optional<std::string>& value, const TagName& tagName) {
    if (!canWriteProperty(tagName)) {
        // A session with no registration: if no other is open, observers still get the begin,
        // flush and end notices, though no value changed.
        const EditionSession refused;
        return;
    }
    TagEditor::setValue(value, tagName);
}

void CGTagEditor::forceValue(const TagName& tagName) {
    if (!canWriteProperty(tagName)) {
        const EditionSession refused;
        return;
    }
    TagEditor::forceValue(tagName);
}

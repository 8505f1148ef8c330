#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"

/// An editor whose storage the image-properties engine reads and writes: tags without a property of that engine
/// have no access, and edits of tags it cannot write are refused (they would be dropped at save).
class CGTagEditor : public TagEditor {
public:
    static std::shared_ptr<CGTagEditor> make(TagStorage storage);

    /// No access for a tag without an image property; otherwise the storage's.
    TagAccess access(const TagName& tagName) const override;
    bool canEditValue(const TagName& tagName) const override;
    void setValue(const std::optional<std::string>& value, const TagName& tagName) override;
    void forceValue(const TagName& tagName) override;

    /// The engine can write the tag's image property; the file's own tags are written beside the image.
    static bool canWriteProperty(const TagName& tagName);

protected:
    using TagEditor::TagEditor;
};

#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"

#include <variant>

namespace {

bool isMultiple(const MultiValuedString& string) {
    return std::holds_alternative<MultiValuedString::Multiple>(string.value());
}

} // namespace

bool EditorWindowController::hasSelectedTags() const {
    if (effectiveSection_ != EditorContentSection::tags)
        return false;
    const auto content = tagValueTable_->content();
    return !content->request.editors.empty() && !content->selection.empty();
}

bool EditorWindowController::canCopyTableValue() const {
    if (effectiveSection_ != EditorContentSection::tags || tagValueTable_->isReloading())
        return false;
    return !isMultiple(tagValueTable_->content()->valueSet.string);
}

bool EditorWindowController::canCutTableValue() const {
    if (effectiveSection_ != EditorContentSection::tags || tagValueTable_->isReloading())
        return false;
    const auto content = tagValueTable_->content();
    return !isMultiple(content->valueSet.string) && content->valueSet.canBeEdited;
}

bool EditorWindowController::canPasteTableValue() const {
    if (tagValueTable_->isReloading())
        return false;
    const auto content = tagValueTable_->content();
    return !content->selection.empty() && content->valueSet.canBeEdited &&
           TagPasteboard::shared().readStringValueFromPasteboard().has_value();
}

bool EditorWindowController::canSelectTags() const {
    if (effectiveSection_ != EditorContentSection::tags || metadataFileList_->files().empty())
        return false;
    const auto content = tagValueTable_->content();
    return !content->entries.empty() && !content->request.editors.empty();
}

bool EditorWindowController::hasFilesInTagsSection() const {
    return effectiveSection_ == EditorContentSection::tags && !metadataFileList_->files().empty();
}

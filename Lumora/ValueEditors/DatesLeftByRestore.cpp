/*
 * After a restore that includes a date, collects the date tags whose edits remain in the editors
 * and names them in an informational sheet on the window.
 */
#include "Lumora/ValueEditors/DatesLeftByRestore.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor+Date.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Shared/TL.hpp"

#include <algorithm>

namespace {

bool isDate(const TagName& name) {
    // A name without a tag item counts as no date.
    const TagItem* tagItem = item(name);
    return tagItem && isDateTag(*tagItem);
}

} // namespace

std::vector<TagName> DatesLeftByRestore::names(const TagEditorList& editors, const std::vector<TagName>& restored) {
    // Names keep the order in which the editors first give them; a date edited in two files is
    // listed once.
    std::vector<TagName> left;
    if (std::none_of(restored.begin(), restored.end(), isDate))
        return left;
    for (const auto& editor : editors)
        for (const auto& name : editor->currentTagNames())
            if (isDate(name) && editor->isValueEdited(name) &&
                std::find(restored.begin(), restored.end(), name) == restored.end() &&
                std::find(left.begin(), left.end(), name) == left.end())
                left.push_back(name);
    return left;
}

void DatesLeftByRestore::tell(const std::vector<TagName>& names, QWidget* window) {
    if (names.empty() || !window)
        return;
    std::string listed;
    for (const auto& name : names) {
        // A name without a tag item is listed by its raw value, so no remaining date goes
        // unmentioned.
        const TagItem* tagItem = TagItem::item(name);
        listed += (listed.empty() ? "" : ", ") + (tagItem ? tagItem->displayName() : name.rawValue());
    }
    auto alert = Alert::make();
    alert->alertStyle = Alert::Style::informational;
    alert->messageText = TL("EditorEditRestoreDatesLeftMessage");
    alert->informativeText = TL("EditorEditRestoreDatesLeftInformative", listed);
    alert->addButton(TL("AlertDefaultOKButton"));
    // Attached to the window as a sheet, which is why a window is required above.
    alert->beginSheetModal(window);
}

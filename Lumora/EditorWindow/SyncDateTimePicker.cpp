/*
 * Makes a new picker at each call and sets its instructions, its preselected tag and its filter
 * before handing it out.
 */
#include "Lumora/EditorWindow/SyncDateTimePicker.hpp"

#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/TagInspector/TagNamePickerWindowController.hpp"
#include "Tagwright/Kit/TagItems/TagType.hpp"

std::shared_ptr<TagNamePickerWindowController> makeSyncDateTimePicker() {
    auto picker = std::make_shared<TagNamePickerWindowController>();
    picker->setInstructions(TL("SelectOneTagNamePickerTitle"));
    // A stored name for which item() finds no tag leaves the picker without a preselection.
    if (const TagItem* last = item(UserDefaultsKeys::syncDateTimeChosenName().read()))
        picker->setSelectedTagItem(*last);
    // Goes by the tag's type, not its name, and lets partial dates and times through too.
    picker->setAdditionalFiltering([](const TagItem& tagItem) { return isDateTimeOrPartial(tagItem.type); });
    return picker;
}

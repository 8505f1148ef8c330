#pragma once

#include "Corvane/Kit/Sources/PresetSupport/PresetGroup.hpp"
#include "Lumora/FileBrowser/OptionsSheetWindowController.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"

#include <memory>

/// The frame of the sheets that edit one property of a group or a preset (its name, its description): the edited
/// `item`, shown again whenever its name or description changes elsewhere, and written only when the sheet is
/// confirmed ("validateEdition:", ending with 1); Cancel ends with 0 and leaves it as it was. The host saves the
/// presets after 1.
class PresetEditPropertyWindowController : public OptionsSheetWindowController {
public:
    ~PresetEditPropertyWindowController() override;

    const std::shared_ptr<EquatableObject>& item() const { return item_; }
    /// Shows the item's value (a group or a preset; anything else counts as none).
    void setItem(std::shared_ptr<EquatableObject> item);
    std::shared_ptr<PresetGroup> group() const { return std::dynamic_pointer_cast<PresetGroup>(item_); }
    std::shared_ptr<PresetItem> preset() const { return std::dynamic_pointer_cast<PresetItem>(item_); }

    /// "validateEdition:".
    void validateEdition() { confirmSheet(); }

protected:
    explicit PresetEditPropertyWindowController(Frame frame);

    /// Puts the item's value into the sheet's control, once the window is loaded.
    virtual void reloadValueComponents() = 0;
    /// Writes the control's value into the item.
    virtual void saveValueChanges() = 0;

    void setupComponents() override;
    void reloadComponents() override { reloadValueComponents(); }
    void readComponents() override { saveValueChanges(); }

private:
    void itemDidChangeInfo(const platform::Notification& note);

    std::shared_ptr<EquatableObject> item_;
    MultiNoteSubscriber itemDidChangeInfoSubscriber_;
};

/*
 * Keeps the edited item of a property sheet and its control in step. A subscription to the change
 * notes of groups and presets reloads the control when the note comes from the item shown.
 */
#include "Lumora/PresetsKeywords/PresetEditPropertyWindowController.hpp"

PresetEditPropertyWindowController::PresetEditPropertyWindowController(Frame frame)
    : OptionsSheetWindowController(frame) {}

PresetEditPropertyWindowController::~PresetEditPropertyWindowController() {
    itemDidChangeInfoSubscriber_.unsubscribe();
}

void PresetEditPropertyWindowController::setItem(std::shared_ptr<EquatableObject> item) {
    item_ = std::move(item);
    // Before the window is loaded the item is only stored.
    if (isWindowLoaded())
        reloadValueComponents();
}

void PresetEditPropertyWindowController::setupComponents() {
    const auto self = std::static_pointer_cast<PresetEditPropertyWindowController>(shared_from_this());
    // The null sender subscribes to notes from every sender, so itemDidChangeInfo does the
    // filtering.
    itemDidChangeInfoSubscriber_.subscribe<PresetEditPropertyWindowController>(
        {PresetGroup::didChangeInfoNotification(), PresetItem::didChangeInfoNotification()}, {nullptr},
        NoteDelivery::postingThread, self, &PresetEditPropertyWindowController::itemDidChangeInfo);
}

void PresetEditPropertyWindowController::itemDidChangeInfo(const platform::Notification& note) {
    const auto shownGroup = group();
    const auto shownPreset = preset();
    const void* shown = shownGroup ? static_cast<const void*>(shownGroup.get()) : shownPreset.get();
    // Without the test on shown, a note with no sender would match a sheet with no item.
    if (shown && note.sender == shown)
        reloadValueComponents();
}

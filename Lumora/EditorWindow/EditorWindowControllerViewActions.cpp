/*
 * Carries out the window's view commands and decides whether their menu items are enabled or
 * checked. Most of the commands change a stored setting looked up for effectiveSection_, and a
 * null key means that the section has no such setting, so the command does nothing. The methods
 * write the setting and leave the views alone. validateViewAction reads the same keys and the same
 * Quick Look state, so a new command usually needs a matching branch there.
 */
#include "Lumora/EditorWindow/EditorViewController.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/FileBrowser/QuickLookWindowHost.hpp"
#include "Lumora/Kestrel/Views/ModalSession.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Tasks/TasksPopoverController.hpp"

#include <QAbstractButton>
#include <QMainWindow>
#include <QToolBar>

// The window's own view actions: section switching, the per-section view settings of the tags and map sections,
// Quick Look and the tasks popover.

void EditorWindowController::switchToPreviewSection() {
    setSection(EditorContentSection::preview);
}

void EditorWindowController::switchToTagsSection() {
    setSection(EditorContentSection::tags);
}

void EditorWindowController::switchToMapSection() {
    setSection(EditorContentSection::map);
}

void EditorWindowController::switchToRawSection() {
    setSection(EditorContentSection::raw);
}

void EditorWindowController::toggleFileViewMode() {
    if (const auto* key = UserDefaultsKeys::fileViewMode(effectiveSection_)) {
        auto mode = key->read();
        // toggle changes the local copy in place, so the new mode takes effect only through the
        // write that follows.
        toggle(mode);
        key->write(mode);
    }
}

void EditorWindowController::toggleAllColumnsInFileList() {
    if (const auto* key = UserDefaultsKeys::showsAllColumnsInFileList(effectiveSection_))
        key->write(!key->read());
}

void EditorWindowController::toggleEditingSidebar() {
    if (const auto* key = UserDefaultsKeys::editingSidebarState(effectiveSection_)) {
        auto state = key->read();
        toggle(state);
        key->write(state);
    }
}

// Writes the state without reading it first, so repeating the command gives the same result,
// unlike toggleEditingSidebar.
void EditorWindowController::enableEditingSidebar() {
    if (const auto* key = UserDefaultsKeys::editingSidebarState(effectiveSection_))
        key->write(EditingSidebarState::enabled);
}

void EditorWindowController::disableEditingSidebar() {
    if (const auto* key = UserDefaultsKeys::editingSidebarState(effectiveSection_))
        key->write(EditingSidebarState::disabled);
}

void EditorWindowController::showQuicklook() {
    // The state is tested first, so showing an open panel or hiding a closed one does nothing.
    if (QuickLookWindowHost* quickLook = quickLookWindowController(); quickLook && !quickLook->isQuickLookEnabled())
        quickLook->showQuickLook();
}

void EditorWindowController::hideQuicklook() {
    if (QuickLookWindowHost* quickLook = quickLookWindowController(); quickLook && quickLook->isQuickLookEnabled())
        quickLook->close();
}

void EditorWindowController::toggleQuickLook() {
    if (QuickLookWindowHost* quickLook = quickLookWindowController())
        quickLook->toggleQuicklook();
}

void EditorWindowController::showTaskManager() {
    if (!mainWindow_ || ModalSession::attachedSheet(mainWindow_))
        return;
    QAbstractButton* button = editorViewController_ ? editorViewController_->taskButton() : nullptr;
    // Without a task button nothing opens at all; the toolbar is a fallback for a hidden button,
    // not for a missing one.
    if (!button)
        return;
    // With no task running the button is hidden: the popover then opens below the toolbar.
    QWidget* anchor = button->isVisible() ? static_cast<QWidget*>(button) : dynamicToolbar_.toolbar();
    TasksPopoverController::shared().toggleAt(PopoverController::Side::bottom, anchor);
}

// The result has three meanings: true enables the item, false disables it, and nullopt says that
// the action is not one of those handled here. The check mark is set on the item as a side effect.
std::optional<bool> EditorWindowController::validateViewAction(ValidatedItem& item) {
    static const std::pair<const char*, EditorContentSection> switches[] = {
        {"switchToPreviewSection:", EditorContentSection::preview},
        {"switchToTagsSection:", EditorContentSection::tags},
        {"switchToMapSection:", EditorContentSection::map},
        {"switchToRawSection:", EditorContentSection::raw},
    };
    for (const auto& [action, section] : switches)
        if (item.action == action) {
            // The mark follows preferredSection_, whereas the settings below depend on
            // effectiveSection_. The item stays enabled even for the section already marked.
            item.checked = preferredSection_ == section;
            return true;
        }
    if (item.action == "showTaskManager:")
        return mainWindow_ && !ModalSession::attachedSheet(mainWindow_);
    if (item.action == "showQuicklook:" || item.action == "hideQuicklook:" || item.action == "toggleQuickLook:") {
        // Without a Quick Look window (nobody provides one) the three are disabled.
        const QuickLookWindowHost* quickLook = quickLookWindowController();
        const bool enabled = quickLook && quickLook->isQuickLookEnabled();
        if (item.action == "toggleQuickLook:") {
            item.checked = enabled;
            return quickLook != nullptr;
        }
        // With the panel closed, show is enabled and hide is not; with it open, the reverse holds.
        // Toggle was answered above and needs only the window to exist.
        return quickLook && (item.action == "showQuicklook:" ? !enabled : enabled);
    }
    // This one key also answers for the file view mode and the column commands, so the three
    // settings are treated as present or absent together for a section.
    const auto* sidebar = UserDefaultsKeys::editingSidebarState(effectiveSection_);
    if (item.action == "toggleFileViewMode:" || item.action == "toggleAllColumnsInFileList:")
        return sidebar != nullptr;
    if (item.action == "toggleEditingSidebar:") {
        item.checked = sidebar && sidebar->read() == EditingSidebarState::enabled;
        return sidebar != nullptr;
    }
    // Enable requires the stored state to be disabled and disable requires it to be enabled, so at
    // most one of the two items is active.
    if (item.action == "enableEditingSidebar:")
        return sidebar && sidebar->read() == EditingSidebarState::disabled;
    if (item.action == "disableEditingSidebar:")
        return sidebar && sidebar->read() == EditingSidebarState::enabled;
    return std::nullopt;
}

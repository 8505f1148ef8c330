#pragma once

#include "Lumora/Kestrel/Views/DynamicTouchBar.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"
#include "Lumora/PresetsKeywords/PresetEditStepViewController.hpp"
#include "Lumora/PresetsKeywords/PresetEditionCache.hpp"
#include "Lumora/ValueEditors/ValueEditionHost.hpp"

#include <QPointer>
#include <QPushButton>

/// The sheet in which the user composes one entry of a preset: the tag, the operation, and the settings of the
/// three operations that need them, one step at a time (a new step controller each time one is shown), with
/// Cancel, Delete (an existing entry, on the tag step), Back and Continue or Save. Saving or deleting changes the
/// preset and ends the sheet with 1; Cancel leaves it as it was and ends with 0. The host (the preset manager)
/// saves the presets when the sheet ends with 1. Main thread only.
class PresetEditEditionWindowController : public WindowController, public ValueEditionHost {
public:
    using Step = PresetEditionCache::Step;

    PresetEditEditionWindowController() = default;

    QWidget* containerView() const { return containerView_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* deleteButton() const { return deleteButton_; }
    QPushButton* goBackButton() const { return goBackButton_; }
    QPushButton* continueButton() const { return continueButton_; }
    const std::shared_ptr<PresetEditStepViewController>& currentViewController() const {
        return currentViewController_;
    }
    const DynamicTouchBar& dynamicTouchBar() const { return dynamicTouchBar_; }
    PresetEditionCache& cache() { return cache_; }

    std::shared_ptr<WindowController> presetManagerWindowController() const {
        return presetManagerWindowController_.lock();
    }
    /// Held weakly.
    void setPresetManagerWindowController(const std::shared_ptr<WindowController>& host);
    /// Replaces the working copy; shows its opening step when the window is loaded.
    void setCache(PresetEditionCache cache);
    /// Shows a new controller of the step (for settings, of the cache's operation; no step for another one).
    void showEditionStep(Step step, bool animated);
    void reloadEditionComponents();

    bool canCancelEdition() const { return true; }
    bool canCloseEdition() const { return true; }
    /// On a step without a previous step (or none), for an existing entry.
    bool canDeleteEdition() const;
    bool canGoBackEdition() const;
    bool canContinueEdition() const;

    void cancelEdition();
    void closeEdition();
    void goBackEdition();
    void deleteEdition();
    /// Saves the step and shows the next one, or saves the entry and ends the sheet with 1.
    void continueEdition(QObject* sender) override;
    void continueEditionAction() { continueEdition(nullptr); }

    bool validateUserInterfaceItem(ValidatedItem& item) const;

protected:
    QWidget* makeWindow() override;

private:
    QPointer<QWidget> containerView_;
    QPointer<QPushButton> cancelButton_;
    QPointer<QPushButton> deleteButton_;
    QPointer<QPushButton> goBackButton_;
    QPointer<QPushButton> continueButton_;
    std::weak_ptr<WindowController> presetManagerWindowController_;
    std::shared_ptr<PresetEditStepViewController> currentViewController_;
    DynamicTouchBar dynamicTouchBar_;
    PresetEditionCache cache_;
    /// Answers the window's actions; the registry and the touch bar hold it weakly.
    std::shared_ptr<Responder> responder_;
};

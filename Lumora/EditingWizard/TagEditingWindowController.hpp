#pragma once

#include "Lumora/EditingWizard/EditionWizardHost.hpp"
#include "Lumora/Kestrel/Views/DynamicTouchBar.hpp"
#include "Lumora/ValueEditors/ValueEditionHost.hpp"

#include <QPointer>
#include <QPushButton>

/// The sheet that runs the editor wizard over one selection of the editor window: the current step, its Cancel,
/// Go Back and Continue (or Apply) buttons, each hidden while disabled, and the eight command segments (copy, cut,
/// paste, clear, restore, quick actions, raw edit, force) on the first steps. Applying or a command ends the sheet
/// with 1, Cancel with 0; the edits are queued as tasks, never waited for.
class TagEditingWindowController : public WindowController, public EditionWizardHost, public ValueEditionHost {
public:
    TagEditingWindowController() = default;

    QWidget* containerView() const { return containerView_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    SegmentedControl* actionsSegmentControl() const { return actionsSegmentControl_; }
    QPushButton* goBackButton() const { return goBackButton_; }
    QPushButton* continueButton() const { return continueButton_; }
    const DynamicTouchBar& dynamicTouchBar() const { return dynamicTouchBar_; }

    /// Replaces the cache; shows its initial step when the window is loaded.
    void setCache(EditorEditionCache cache) { replaceCache(std::move(cache)); }

    bool shouldShrinkContent() const override { return false; }
    void reloadEditionComponents() override;
    using EditionWizardHost::continueEdition;
    /// The Continue of a value editor's confirm.
    void continueEdition(QObject*) override { continueEdition(); }

    bool canCancelEdition() const { return true; }
    bool canCloseEdition() const { return true; }

    void cancelEdition();
    void closeEdition();
    void restoreValues() { endIfPerformed(Command::restore); }
    void clearValues() { endIfPerformed(Command::clear); }
    void forceValues() { endIfPerformed(Command::force); }
    void copyValues() { endIfPerformed(Command::copy); }
    void cutValues() { endIfPerformed(Command::cut); }
    void pasteValues() { endIfPerformed(Command::paste); }
    void useQuickActions() { perform(Command::quickActions); }
    void rawEditValues() { perform(Command::rawEdit); }
    void shiftDateComponentsAction() { shiftDateComponents(); }
    /// The command of the selected segment.
    void segmentActions();

    bool validateUserInterfaceItem(ValidatedItem& item) const;

protected:
    QWidget* makeWindow() override;
    std::shared_ptr<EditorEditValuesInterfaceController> selfHost() override;
    QWidget* editionContainerView() const override { return containerView_; }
    void loadInterface() override { forceLoadIfNeeded(); }
    QWidget* editionWindow() const override { return windowIfLoaded(); }
    /// Ends the sheet with 1.
    void didApplyEdition() override { closeWithCode(1); }
    bool focusesInitialStep() const override { return true; }

private:
    void endIfPerformed(Command command);

    QPointer<QWidget> containerView_;
    QPointer<QPushButton> cancelButton_;
    QPointer<SegmentedControl> actionsSegmentControl_;
    QPointer<QPushButton> goBackButton_;
    QPointer<QPushButton> continueButton_;
    DynamicTouchBar dynamicTouchBar_;
    /// Answers the window's actions; the registry and the touch bar hold it weakly.
    std::shared_ptr<Responder> responder_;
};

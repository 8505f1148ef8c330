#pragma once

#include "Lumora/Kestrel/Views/Responder.hpp"
#include "Lumora/ValueEditors/EditionEditStepViewController.hpp"

#include <QPointer>

#include <memory>

class SegmentedControl;

/// What the two hosts of the editor wizard (the editing window and the editor window's sidebar) share: the cache,
/// the step shown in a container, moving between steps, and the commands on the value set (copy, cut, paste, clear,
/// restore, quick actions, raw edit, force, shift date components) with their rules. A host gives the container,
/// refreshes its own buttons, and says what ends an edit. Main thread only.
class EditionWizardHost : public EditorEditValuesInterfaceController {
public:
    /// The commands of the actions segments, by segment index.
    using Step = EditorEditionCache::Step;
    enum class Command { copy, cut, paste, clear, restore, quickActions, rawEdit, force };
    static constexpr int commandCount = 8;
    /// The segments' titles, in command order.
    static std::vector<std::string> segmentTitles();

    EditorEditionCache& cache() override { return cache_; }
    const EditorEditionCache& cache() const { return cache_; }
    const std::shared_ptr<EditionEditStepViewController>& currentViewController() const {
        return currentViewController_;
    }

    /// Makes a new controller of the step (for `actionEdition`, of the cache's action), fills the container with
    /// it, sets it up with this host, gives it the keyboard and refreshes the components.
    void reloadEditContent(EditorEditionCache::Step step, bool animated) override;
    /// Shows the previous step, saving nothing.
    void goBackEdition() override;
    /// Nothing unless the step can continue; ends field editing, then saves and shows the next step, or, on the
    /// last step, applies and finishes — only when the step has changes; otherwise it focuses the step.
    void continueEdition() override;
    /// Runs `continueEdition()` when the step has changes, else focuses it.
    void continueOrFocusEdition();
    void focusEdition();

    /// Makes the host load its interface, then shows the step without animation.
    void showQuickActionSelection();
    void showRawEditingStep();

    /// Whether the step shown picks or edits tags, the steps the actions segments show with.
    bool showsTagStep() const;
    bool canGoBackEdition() const;
    bool canContinueEdition() const;
    bool canRestoreValues() const { return cache_.canRestoreValues(); }
    bool canClearValues() const { return cache_.canClearValues(); }
    bool canForceValues() const { return cache_.canForceChanges(); }
    bool canCopyValues() const { return cache_.canCopyValues(); }
    bool canCutValues() const { return cache_.canCutValues(); }
    bool canPasteValues() const { return cache_.canPasteValues(); }
    bool canUseQuickEditions() const { return cache_.canRestoreValues(); }
    bool canRawEditValues() const { return cache_.canRestoreValues(); }
    bool canShiftDateComponents() const { return cache_.hasDateTags(); }
    bool canPerform(Command command) const;

    /// Runs the command when its rule allows; true when it ran (a paste also when the pasteboard had no text).
    bool perform(Command command);
    /// Shows the settings step of the cache's action and switches its date editor to shifting.
    bool shiftDateComponents();
    /// The command of the segment; false for another index.
    bool performSegment(int segment);

    /// The actions' enabling (the wizard's selectors); none for other selectors.
    std::optional<bool> validateWizardItem(const ValidatedItem& item) const;
    /// Enables the segments by their commands' rules.
    void reloadSegments(SegmentedControl& segments) const;

protected:
    EditionWizardHost() = default;

    /// This host, as the steps hold it.
    virtual std::shared_ptr<EditorEditValuesInterfaceController> selfHost() = 0;
    /// The view the current step fills; null before the interface is made.
    virtual QWidget* editionContainerView() const = 0;
    /// Makes the host's interface when it is not made yet.
    virtual void loadInterface() = 0;
    /// The window whose field editing ends before a step saves.
    virtual QWidget* editionWindow() const = 0;
    /// After the last step applied.
    virtual void didApplyEdition() = 0;
    /// Whether the first step of a new cache takes the keyboard, as every step the user goes to does.
    virtual bool focusesInitialStep() const = 0;

    /// Replaces the cache; shows its initial step when the interface is made.
    void replaceCache(EditorEditionCache cache);

private:
    void showStep(EditorEditionCache::Step step, bool focuses);

    EditorEditionCache cache_;
    std::shared_ptr<EditionEditStepViewController> currentViewController_;
};

#pragma once

#include "Lumora/ValueEditors/EditorEditValuesInterfaceController.hpp"
#include "Lumora/ValueEditors/StepViewController.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

/// The base of the editor wizard's steps. The host makes a step for each visit, loads its view, then calls
/// `setup(…)` and `focusEditorComponents()`, and asks it where the wizard goes next. The step reaches its host weakly.
/// Held by std::shared_ptr; main thread only.
class EditionEditStepViewController : public StepViewController {
public:
    using Step = EditorEditionCache::Step;

    std::shared_ptr<EditorEditValuesInterfaceController> valuesInterfaceController() const {
        return valuesInterfaceController_.lock();
    }

    /// Whether the user changed the step's value; true in the base.
    virtual bool hasValueChanges() const { return true; }
    /// The handler told when `hasValueChanges()` flips; nothing in the base.
    virtual void registerValueChangesHandler(std::function<void()>) {}
    /// Switches a hosted date action editor to shifting by no amounts; false, changing nothing, without one.
    virtual bool forceShiftDateEdition() { return false; }
    /// Keeps the host.
    virtual void setup(const std::shared_ptr<EditorEditValuesInterfaceController>& host);
    virtual void focusEditorComponents() {}
    virtual std::optional<Step> currentEditorEditionStep() const { return std::nullopt; }
    virtual std::optional<Step> previousEditorEditionStep() const { return std::nullopt; }
    virtual std::optional<Step> nextEditorEditionStep() const { return std::nullopt; }
    virtual bool canSaveEditorChangesAndContinue() const { return false; }
    /// Writes the step's choice into the host's cache; with `apply`, also starts the edit.
    virtual void saveEditorChangesToCache(bool apply);

protected:
    EditionEditStepViewController() = default;

    /// The view made first responder of its window, when it sits in one.
    void focusView();

private:
    std::weak_ptr<EditorEditValuesInterfaceController> valuesInterfaceController_;
};

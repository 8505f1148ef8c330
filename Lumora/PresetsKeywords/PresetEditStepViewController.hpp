#pragma once

#include "Lumora/PresetsKeywords/PresetEditionCache.hpp"
#include "Lumora/ValueEditors/EditorEditValuesInterfaceController.hpp"
#include "Lumora/ValueEditors/StepViewController.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class PresetEditEditionWindowController;

/// The base of the steps that compose one preset entry: the preset entry sheet hosts all of them; the three
/// settings steps also serve the editor wizard's action settings step, where their edition is applied at once to
/// the selected files' tags. A host sets one of the two weak references with its `setup`. Main thread only.
class PresetEditStepViewController : public StepViewController {
public:
    using Step = PresetEditionCache::Step;

    std::shared_ptr<PresetEditEditionWindowController> presetWindowController() const {
        return presetWindowController_.lock();
    }
    std::shared_ptr<EditorEditValuesInterfaceController> valuesInterfaceController() const {
        return valuesInterfaceController_.lock();
    }

    /// Keeps the sheet; the steps then load their state from its cache.
    virtual void setup(const std::shared_ptr<PresetEditEditionWindowController>& sheet);
    virtual std::optional<Step> currentPresetEditionStep() const { return std::nullopt; }
    virtual std::optional<Step> previousPresetEditionStep() const { return std::nullopt; }
    virtual std::optional<Step> nextPresetEditionStep() const { return std::nullopt; }
    virtual bool canSavePresetEditionChangesAndContinue() const { return false; }
    /// Writes the step's choice into the sheet's cache; with `apply`, saves the entry into the preset.
    virtual void saveChangesToPresetEditionCache(bool) {}

    /// Keeps the editor host.
    virtual void setup(const std::shared_ptr<EditorEditValuesInterfaceController>& host);
    virtual void focusEditorComponents() {}
    virtual bool canSaveEditorEditionChangesAndContinue() const { return false; }
    /// Whether saving in the editor host has something to apply; true unless the step hosts a value editor the
    /// user has not changed.
    virtual bool hasEditorValueChanges() const { return true; }
    /// The handler told when `hasEditorValueChanges()` flips; nothing in the base.
    virtual void registerValueChangesHandler(std::function<void()>) {}
    virtual void saveChangesToEditorEditionCache(bool) {}

protected:
    PresetEditStepViewController() = default;

    /// The sheet's cache; null without a sheet.
    PresetEditionCache* sheetCache() const;
    /// The editor host's value set: its filtered set, else its original one; none without a host or set.
    std::optional<TagValueTableValueSet> hostValueSet() const;
    /// Applies the edition to every tag of the editor host's value set, at once.
    void applyToHostValueSet(const PresetEdition& edition) const;

private:
    std::weak_ptr<PresetEditEditionWindowController> presetWindowController_;
    std::weak_ptr<EditorEditValuesInterfaceController> valuesInterfaceController_;
};

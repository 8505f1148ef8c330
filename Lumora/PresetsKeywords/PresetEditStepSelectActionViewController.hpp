#pragma once

#include "Lumora/PresetsKeywords/PresetEditStepViewController.hpp"

#include <QPointer>
#include <QTableView>

class PickerTableModel;

/// The entry sheet's action step: the operations the entry's tag supports, one check-marked row each. The choice
/// goes into the sheet's cache at once; operations with settings go on to their settings step, the others are
/// saved by Continue.
class PresetEditStepSelectActionViewController : public PresetEditStepViewController {
public:
    std::string defaultNibName() const override { return "PresetEditStepSelectActionView"; }

    QTableView* tableView() const { return tableView_; }
    const std::vector<FlatPresetEdition>& presetEditions() const { return presetEditions_; }
    const std::optional<FlatPresetEdition>& flatPresetEdition() const { return flatPresetEdition_; }

    using PresetEditStepViewController::setup;
    void setup(const std::shared_ptr<PresetEditEditionWindowController>& sheet) override;
    std::optional<Step> currentPresetEditionStep() const override { return Step::actionSelection; }
    std::optional<Step> previousPresetEditionStep() const override { return Step::tagSelection; }
    std::optional<Step> nextPresetEditionStep() const override;
    bool canSavePresetEditionChangesAndContinue() const override { return flatPresetEdition_.has_value(); }
    void saveChangesToPresetEditionCache(bool apply) override;
    void focusEditorComponents() override;

    void selectAndContinue();
    void tableViewSelectionDidChange();

protected:
    QWidget* makeInterface() override;

private:
    void reloadTableSelection(bool centre);

    QPointer<QTableView> tableView_;
    PickerTableModel* model_ = nullptr;
    std::vector<FlatPresetEdition> presetEditions_;
    std::optional<FlatPresetEdition> flatPresetEdition_;
    bool isReloading_ = false;
};

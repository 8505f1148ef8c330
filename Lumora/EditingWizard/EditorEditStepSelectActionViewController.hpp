#pragma once

#include "Lumora/ValueEditors/EditionEditStepViewController.hpp"

#include <QPointer>
#include <QTableView>

class PickerTableModel;

/// The wizard's action step: the actions the current value set's first tag supports, one check-marked row each.
/// The chosen action goes into the cache at once; actions with settings go on to the settings step, the others
/// apply at once (on the main thread) when the wizard ends here.
class EditorEditStepSelectActionViewController : public EditionEditStepViewController {
public:
    std::string defaultNibName() const override { return "EditorEditStepSelectActionView"; }

    QTableView* tableView() const { return tableView_; }
    const std::vector<FlatActionEdition>& actionEditions() const { return actionEditions_; }
    const std::optional<FlatActionEdition>& flatActionEdition() const { return flatActionEdition_; }

    void setup(const std::shared_ptr<EditorEditValuesInterfaceController>& host) override;
    void focusEditorComponents() override;
    bool canSaveEditorChangesAndContinue() const override { return flatActionEdition_.has_value(); }
    void saveEditorChangesToCache(bool apply) override;
    std::optional<Step> currentEditorEditionStep() const override { return Step::actionSelection; }
    std::optional<Step> previousEditorEditionStep() const override { return Step::tagEdition; }
    std::optional<Step> nextEditorEditionStep() const override;

    /// The host's continue (the table's double click).
    void selectAndContinue();
    void tableViewSelectionDidChange();

protected:
    QWidget* makeInterface() override;

private:
    void reloadActionSelection(bool centre);
    void applyFlatActionEdition();

    QPointer<QTableView> tableView_;
    PickerTableModel* model_ = nullptr;
    std::vector<FlatActionEdition> actionEditions_;
    std::optional<FlatActionEdition> flatActionEdition_;
    bool isReloading_ = false;
};

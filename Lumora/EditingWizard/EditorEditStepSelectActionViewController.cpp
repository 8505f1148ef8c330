/*
 * Offers the actions supported by the editor type of the current set's first tag and keeps the
 * cache's flatEdition in step with the chosen row. setup() loads the list and the choice from the
 * cache; the table model reads both members through callbacks, so they must be up to date before
 * the model is reloaded. A new selection is written to the cache at once, and saving can also
 * apply it to the tags. isReloading_ mutes the selection handler while code, not the user, changes
 * the table.
 */
#include "Lumora/EditingWizard/EditorEditStepSelectActionViewController.hpp"

#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"
#include "Lumora/TagInspector/PickerTableModel.hpp"
#include "Lumora/ValueEditors/EditionStepParts.hpp"
#include "Lumora/ValueEditors/EditorChoice.hpp"
#include "Lumora/ValueEditors/EditorSelectActionTableCellView.hpp"

#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

QWidget* EditorEditStepSelectActionViewController::makeInterface() {
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeStepInfoField("EditorEditStepSelectActionInfo"));
    auto* cellType = new EditorSelectActionTableCellView;
    // The callbacks look at the members each time they are asked. setup() without a host empties
    // actionEditions_ but does not reload the model, so a row can lie beyond the list; the size
    // checks answer it with no text and no mark.
    model_ = new PickerTableModel(
        cellType->makeTableColumn(),
        [this](std::size_t row) {
            return row < actionEditions_.size()
                       ? QVariant(QString::fromStdString(actionEditions_[row].localizedDescription()))
                       : QVariant();
        },
        [this](std::size_t row) { return row < actionEditions_.size() && actionEditions_[row] == flatActionEdition_; });
    tableView_ = makeStepTable(cellType, model_);
    // shared_from_this() works only once a shared_ptr owns the controller, so the interface cannot
    // be built from a constructor.
    const auto self = std::static_pointer_cast<EditorEditStepSelectActionViewController>(shared_from_this());
    QObject::connect(tableView_->selectionModel(), &QItemSelectionModel::selectionChanged, tableView_,
                     weakAction(self, &EditorEditStepSelectActionViewController::tableViewSelectionDidChange));
    QObject::connect(tableView_, &QAbstractItemView::doubleClicked, tableView_,
                     weakAction(self, &EditorEditStepSelectActionViewController::selectAndContinue));
    layout->addWidget(tableView_, 1);
    return view;
}

void EditorEditStepSelectActionViewController::setup(const std::shared_ptr<EditorEditValuesInterfaceController>& host) {
    EditionEditStepViewController::setup(host);
    actionEditions_.clear();
    if (!host)
        return;
    const auto& valueSet = host->cache().currentValueSet();
    if (valueSet && !valueSet->tagItems.empty())
        actionEditions_ = editionViewControllerType(valueSet->tagItems.front()).supportedFlatActionEditions();
    // The cache holds a plain value here, so after setup() with a host an action is chosen even
    // before the user clicks. If it is not among the supported ones, no row is marked.
    flatActionEdition_ = host->cache().flatEdition;
    if (!model_)
        return;
    // A selection change during the reload would otherwise reach tableViewSelectionDidChange(),
    // which could find no row and overwrite the cache's choice with keepCurrentValue.
    isReloading_ = true;
    model_->reload(actionEditions_.size());
    isReloading_ = false;
    reloadActionSelection(true);
}

void EditorEditStepSelectActionViewController::reloadActionSelection(bool centre) {
    // The flag is a plain bool that ends up false here, so a caller cannot hold it across this
    // call; setup() raises it separately for its own reload.
    isReloading_ = true;
    reloadMarkedRows(*tableView_, *model_, centre);
    isReloading_ = false;
}

void EditorEditStepSelectActionViewController::focusEditorComponents() {
    if (tableView_ && window())
        tableView_->setFocus(Qt::OtherFocusReason);
}

std::optional<EditionEditStepViewController::Step>
EditorEditStepSelectActionViewController::nextEditorEditionStep() const {
    const auto host = valuesInterfaceController();
    // Asks the cache and not flatActionEdition_, so a new choice must be in the cache before the
    // host asks for the next step.
    return host && host->cache().flatEdition.hasAdditionalSettings() ? std::optional(Step::actionEdition)
                                                                     : std::nullopt;
}

void EditorEditStepSelectActionViewController::tableViewSelectionDidChange() {
    if (isReloading_)
        return;
    const auto rows = selectedRows(*tableView_);
    // Only the first selected row counts: with five actions and row 2 selected, actionEditions_[2]
    // is taken. No selection leaves the choice empty, which blocks continuing.
    flatActionEdition_ = !rows.empty() && *rows.begin() < actionEditions_.size()
                             ? std::optional(actionEditions_[*rows.begin()])
                             : std::nullopt;
    reloadActionSelection(false);
    if (const auto host = valuesInterfaceController()) {
        // Written before the host reloads, because the Continue or Apply title depends on
        // nextEditorEditionStep(), which reads this value. An empty choice is stored as
        // keepCurrentValue, while the member itself stays empty.
        host->cache().flatEdition =
            flatActionEdition_.value_or(FlatActionEdition::presetEdition(FlatPresetEdition::keepCurrentValue));
        host->reloadEditionComponents();
    }
}

void EditorEditStepSelectActionViewController::selectAndContinue() {
    if (const auto host = valuesInterfaceController())
        host->continueEdition();
}

void EditorEditStepSelectActionViewController::saveEditorChangesToCache(bool apply) {
    const auto host = valuesInterfaceController();
    if (!host)
        return;
    host->cache().flatEdition =
        flatActionEdition_.value_or(FlatActionEdition::presetEdition(FlatPresetEdition::keepCurrentValue));
    if (apply)
        applyFlatActionEdition();
}

void EditorEditStepSelectActionViewController::applyFlatActionEdition() {
    const auto host = valuesInterfaceController();
    // The date distribution test has to come before presetEditionValue() is dereferenced below.
    // Such an action is only remembered in the cache here, not applied.
    if (!host || !flatActionEdition_ || flatActionEdition_->isDateDistribution())
        return;
    const auto& valueSet = host->cache().currentValueSet();
    if (!valueSet)
        return;
    const auto edition = unflat(*flatActionEdition_->presetEditionValue());
    if (!edition)
        return;
    // The edition goes straight to the tags of the current set, which may be a filtered one, and
    // not through the cache's string value.
    applyEditionToTags(*valueSet, *edition);
}

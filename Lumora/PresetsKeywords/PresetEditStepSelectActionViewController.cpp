/*
 * Lets the user pick one operation for the tag held in the sheet's cache. setup copies the tag's
 * supported operations and the cached choice into members, and the table model reads both through
 * callbacks, so the members must be set before the model or its marks are reloaded. A selection
 * made by the user flows back through tableViewSelectionDidChange into the cache, from which
 * nextPresetEditionStep decides where the sheet goes. isReloading_ separates such selections from
 * those the code makes itself.
 */
#include "Lumora/PresetsKeywords/PresetEditStepSelectActionViewController.hpp"

#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/PresetsKeywords/PresetEditEditionWindowController.hpp"
#include "Lumora/PresetsKeywords/PresetSelectActionTableCellView.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"
#include "Lumora/TagInspector/PickerTableModel.hpp"
#include "Lumora/ValueEditors/EditionStepParts.hpp"
#include "Lumora/ValueEditors/EditorChoice.hpp"

#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

QWidget* PresetEditStepSelectActionViewController::makeInterface() {
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeStepInfoField("PresetEditStepSelectActionInfo"));
    auto* cellType = new PresetSelectActionTableCellView;
    // The callbacks check the row against the current list, and an empty flatPresetEdition_ equals
    // no operation, so without a choice no row is marked.
    model_ = new PickerTableModel(
        cellType->makeTableColumn(),
        [this](std::size_t row) {
            return row < presetEditions_.size()
                       ? QVariant(QString::fromStdString(localizedDescription(presetEditions_[row])))
                       : QVariant();
        },
        [this](std::size_t row) { return row < presetEditions_.size() && presetEditions_[row] == flatPresetEdition_; });
    tableView_ = makeStepTable(cellType, model_);
    const auto self = std::static_pointer_cast<PresetEditStepSelectActionViewController>(shared_from_this());
    // Connected after the table has its model, because a Qt view gets a new selection model
    // whenever its model is set.
    QObject::connect(tableView_->selectionModel(), &QItemSelectionModel::selectionChanged, tableView_,
                     weakAction(self, &PresetEditStepSelectActionViewController::tableViewSelectionDidChange));
    QObject::connect(tableView_, &QAbstractItemView::doubleClicked, tableView_,
                     weakAction(self, &PresetEditStepSelectActionViewController::selectAndContinue));
    forwardArrowKeys(*view, [table = QPointer<QTableView>(tableView_)](Qt::Key key) {
        if (table)
            moveTableSelection(*table, key);
    });
    layout->addWidget(tableView_, 1);
    return view;
}

// Needs makeInterface to have run, as model_ and tableView_ are used unchecked. Without a sheet or
// a tag the list is empty.
void PresetEditStepSelectActionViewController::setup(const std::shared_ptr<PresetEditEditionWindowController>& sheet) {
    PresetEditStepViewController::setup(sheet);
    const auto* cache = sheetCache();
    presetEditions_ = cache && cache->tagItem ? editionViewControllerType(*cache->tagItem).supportedFlatPresetEditions()
                                              : std::vector<FlatPresetEdition>();
    flatPresetEdition_ = cache ? cache->flatEdition : std::nullopt;
    isReloading_ = true;
    model_->reload(presetEditions_.size());
    isReloading_ = false;
    // Called after the guarded block, not inside it: reloadTableSelection sets isReloading_ to
    // false at its end and would lift an outer guard early.
    reloadTableSelection(true);
    focusEditorComponents();
}

void PresetEditStepSelectActionViewController::reloadTableSelection(bool centre) {
    isReloading_ = true;
    reloadMarkedRows(*tableView_, *model_, centre);
    isReloading_ = false;
}

void PresetEditStepSelectActionViewController::focusEditorComponents() {
    if (tableView_ && window())
        tableView_->setFocus(Qt::OtherFocusReason);
}

// Reads the cache and not flatPresetEdition_, so a new choice must be written to the cache before
// the sheet asks for the next step. No value means that no settings step follows.
std::optional<PresetEditStepViewController::Step>
PresetEditStepSelectActionViewController::nextPresetEditionStep() const {
    const auto* cache = sheetCache();
    return cache && cache->flatEdition && hasAdditionalSettings(*cache->flatEdition)
               ? std::optional(Step::actionEdition)
               : std::nullopt;
}

void PresetEditStepSelectActionViewController::tableViewSelectionDidChange() {
    if (isReloading_)
        return;
    const auto rows = selectedRows(*tableView_);
    // An empty selection clears the choice, which makes canSavePresetEditionChangesAndContinue
    // false, while the cache below falls back to keepCurrentValue.
    flatPresetEdition_ = !rows.empty() && *rows.begin() < presetEditions_.size()
                             ? std::optional(presetEditions_[*rows.begin()])
                             : std::nullopt;
    reloadTableSelection(false);
    // A non-null cache means that the sheet still exists, so it can be used here without another
    // check.
    if (auto* cache = sheetCache()) {
        cache->flatEdition = flatPresetEdition_.value_or(FlatPresetEdition::keepCurrentValue);
        presetWindowController()->reloadEditionComponents();
    }
}

void PresetEditStepSelectActionViewController::saveChangesToPresetEditionCache(bool apply) {
    auto* cache = sheetCache();
    if (!cache)
        return;
    cache->flatEdition = flatPresetEdition_.value_or(FlatPresetEdition::keepCurrentValue);
    if (apply)
        cache->saveEdition();
}

void PresetEditStepSelectActionViewController::selectAndContinue() {
    if (const auto sheet = presetWindowController())
        sheet->continueEdition(nullptr);
}

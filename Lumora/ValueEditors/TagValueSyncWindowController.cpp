/*
 * Runs the sheet around one vector, tagCopies_, which the table model reads by reference, so an
 * edit changes the vector and then calls reloadTable() to bring rows and buttons up to date. A
 * picked name waits in tagSource_ or tagDest_ until addPair() joins the two into a rule. Buttons,
 * shortcuts, the context menu and the touch bar lead to the same methods, and addPair(),
 * deletePairs() and validateSheet() test their own preconditions however they are called. The list
 * may be set before makeWindow() has run, because the reload methods return early until then.
 */
#include "Lumora/ValueEditors/TagValueSyncWindowController.hpp"

#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"

#include "Lumora/Kestrel/Views/Editing.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/ModalSession.hpp"
#include "Lumora/Kestrel/Views/RowDragArchive.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"
#include "Lumora/TagInspector/PrivateDragType.hpp"
#include "Lumora/TagInspector/TagNamePickerWindowController.hpp"
#include "Lumora/ValueEditors/TagValueSyncTableCellViews.hpp"
#include "Lumora/ValueEditors/TagValueSyncTableModel.hpp"

#include <QAction>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QShortcut>
#include <QVBoxLayout>

const QString& TagValueSyncWindowController::pairsTableViewRowPBType() {
    // Writing, validating and accepting a drag all use this one string; if it were made anew on
    // each call, the table might not recognise its own rows.
    static const QString type = makePrivateDragType("pairsTableViewRow");
    return type;
}

QWidget* TagValueSyncWindowController::makeWindow() {
    const auto self = std::static_pointer_cast<TagValueSyncWindowController>(shared_from_this());
    // The ellipsis cell's callback holds this weak pointer, so it does not keep the controller
    // alive, and a click after the controller is gone does nothing.
    const auto weak = std::weak_ptr(self);
    QDialog* window = makeSheetWindow("TagValueSyncWindow", "TagValueSyncWindowTitle", QSize(640, 420));
    auto [content, layout] = makeContainerView(*window);
    (void)content;
    auto* message = new QLabel(QString::fromStdString(TL("TagValueSyncMessage")));
    message->setWordWrap(true);
    layout->addWidget(message);

    const std::vector<FileItemTableCellView*> types{
        new TagValueSyncSourceTagTableCellView, new TagValueSyncMiddleTableCellView,
        new TagValueSyncDestTagTableCellView, new TagValueSyncMoreTableCellView([weak](std::size_t row) {
            if (const auto shown = weak.lock())
                shown->deletePair(row);
        })};
    valueTableView_ = new QTableView;
    // The rules function spells out its reference return type because a plain lambda would return
    // a copy, leaving the model with a reference to a temporary. The callbacks capture this, so
    // the model must not be used once the controller is gone.
    model_ = new TagValueSyncTableModel(
        FileTableRowView::columns(types), [this]() -> const std::vector<TagSyncPair>& { return tagCopies_; },
        {[this](const platform::IndexSet& rows) { return writeRows(rows); }, pairsTableViewRowPBType(),
         [this](const QMimeData& data, std::size_t row, TableDropOperation operation) {
             return validateDrop(data, row, operation);
         },
         [this](const QMimeData& data, std::size_t row, TableDropOperation operation) {
             return acceptDrop(data, row, operation);
         }},
        valueTableView_);
    valueTableView_->setModel(model_);
    FileTableRowView::install(*valueTableView_, types);
    valueTableView_->setObjectName("TagValueSyncTableView");
    valueTableView_->horizontalHeader()->hide();
    valueTableView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    valueTableView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    valueTableView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    valueTableView_->setDragDropMode(QAbstractItemView::DragDrop);
    // Drops go between rows instead of replacing the row under the pointer, in keeping with
    // validateDrop().
    valueTableView_->setDragDropOverwriteMode(false);
    valueTableView_->setDefaultDropAction(Qt::MoveAction);
    valueTableView_->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* deleteItem = new QAction(QString::fromStdString(TL("TagValueSyncDeleteMenuItem")), valueTableView_);
    QObject::connect(deleteItem, &QAction::triggered, valueTableView_,
                     weakAction(self, &TagValueSyncWindowController::deletePairs));
    valueTableView_->addAction(deleteItem);
    // With the widget context the keys act only while the table itself has the focus, so pressing
    // them in another control of the sheet removes no rule.
    for (const auto& key : {QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::Key_Delete)})
        QObject::connect(new QShortcut(key, valueTableView_, nullptr, nullptr, Qt::WidgetShortcut),
                         &QShortcut::activated, valueTableView_,
                         weakAction(self, &TagValueSyncWindowController::deleteBackward));
    layout->addWidget(valueTableView_, 1);

    auto* pick = new QGridLayout;
    tagSourceTextField_ = new QLineEdit;
    tagDestTextField_ = new QLineEdit;
    // The fields only mirror tagSource_ and tagDest_. Text typed here would not reach the rule, so
    // typing is turned off and the picker is the way to fill them.
    tagSourceTextField_->setReadOnly(true);
    tagDestTextField_->setReadOnly(true);
    pick->addWidget(
        makeSheetButton("TagValueSyncSourceButton", weakAction(self, &TagValueSyncWindowController::searchTagSource)),
        0, 0);
    pick->addWidget(tagSourceTextField_, 0, 1);
    pick->addWidget(new QLabel(">"), 0, 2);
    pick->addWidget(
        makeSheetButton("TagValueSyncDestButton", weakAction(self, &TagValueSyncWindowController::searchTagDest)), 0,
        3);
    pick->addWidget(tagDestTextField_, 0, 4);
    addTagPairButton_ =
        makeSheetButton("TagValueSyncAddButton", weakAction(self, &TagValueSyncWindowController::addPair));
    pick->addWidget(addTagPairButton_, 0, 5);
    layout->addLayout(pick);

    auto* buttons = new QHBoxLayout;
    cancelButton_ =
        makeSheetButton("EditorPanelCancelButton", weakAction(self, &TagValueSyncWindowController::cancelSheet));
    validateButton_ = makeSheetButton("EditorPanelApplyTouchButton",
                                      weakAction(self, &TagValueSyncWindowController::validateSheet), true);
    buttons->addStretch(1);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(validateButton_);
    layout->addLayout(buttons);

    responder_ = makeSheetResponder(self, *window);
    const auto& responder = responder_;
    // The strings "deletePairs:", "cancelSheet:" and "validateSheet:" are compared again in
    // validateUserInterfaceItem(), and the last two also name the touch bar's actions, so they
    // must be changed together.
    addSheetAction(*responder, self, "searchTagSource:", &TagValueSyncWindowController::searchTagSource);
    addSheetAction(*responder, self, "searchTagDest:", &TagValueSyncWindowController::searchTagDest);
    addSheetAction(*responder, self, "addPair:", &TagValueSyncWindowController::addPair);
    addSheetAction(*responder, self, "deletePairs:", &TagValueSyncWindowController::deletePairs);
    addSheetAction(*responder, self, "deleteBackward:", &TagValueSyncWindowController::deleteBackward);
    addSheetAction(*responder, self, "resetFilter:", &TagValueSyncWindowController::resetFilter);
    addSheetAction(*responder, self, "cancelSheet:", &TagValueSyncWindowController::cancelSheet);
    addSheetAction(*responder, self, "validateSheet:", &TagValueSyncWindowController::validateSheet);
    setupSheetTouchBar(dynamicTouchBar_, responder,
                       {{160, TL("EditorPanelCancelTouchButton"), {}, {}, "cancelSheet:", {}},
                        {160, TL("EditorPanelApplyTouchButton"), {}, "accent", "validateSheet:", {}}});
    // setModel() gives the view a new selection model, so this connection has to come after it;
    // made earlier, it would not hear the selection of these rows.
    QObject::connect(valueTableView_->selectionModel(), &QItemSelectionModel::selectionChanged, valueTableView_,
                     weakAction(self, &TagValueSyncWindowController::reloadComponents));
    // Shows rules that were set before the window existed and gives the buttons their first state.
    reloadTable();
    return window;
}

void TagValueSyncWindowController::setTagCopies(std::vector<TagSyncPair> tagCopies) {
    if (tagCopies == tagCopies_)
        return;
    tagCopies_ = std::move(tagCopies);
    reloadTable();
}

// Has to follow each change to tagCopies_: the model learns the new row count here, and the Apply
// button depends on whether the list is empty.
void TagValueSyncWindowController::reloadTable() {
    if (!model_)
        return;
    model_->reload(tagCopies_.size());
    reloadComponents();
}

void TagValueSyncWindowController::reloadComponents() {
    // validateButton_ is made after the other widgets touched below, so its presence means they
    // have been made too.
    if (!validateButton_)
        return;
    tagSourceTextField_->setText(QString::fromStdString(tagSource_ ? tagSource_->rawValue() : std::string()));
    tagDestTextField_->setText(QString::fromStdString(tagDest_ ? tagDest_->rawValue() : std::string()));
    addTagPairButton_->setEnabled(canAddPair());
    cancelButton_->setEnabled(true);
    validateButton_->setEnabled(canValidateSheet());
    dynamicTouchBar_.reloadDisplayedItems();
}

// The pointer to member lets one method serve both names: it says where the result is stored and,
// compared with tagDest_, whether the extra filter applies.
void TagValueSyncWindowController::pickTagName(std::optional<TagName> TagValueSyncWindowController::*field) {
    auto picker = std::make_shared<TagNamePickerWindowController>();
    picker->setInstructions(TL("SelectOneTagNamePickerTitle"));
    // No other tag says how a file's picture is stored.
    if (field == &TagValueSyncWindowController::tagDest_)
        picker->setAdditionalFiltering([](const TagItem& item) { return !describesOwnPicture(item.name); });
    // The completion holds the picker strongly, so that its selection can still be read, but this
    // controller weakly: if the sheet has gone by then, the choice is dropped.
    const auto weak = std::weak_ptr(std::static_pointer_cast<TagValueSyncWindowController>(shared_from_this()));
    beginSheet(picker, [weak, picker, field](int code) {
        const auto shown = weak.lock();
        if (!shown || code != 1 || !picker->selectedTagItem())
            return;
        (*shown).*field = picker->selectedTagItem()->name;
        // The Add button turns on here with the second name, since canAddPair() is false while
        // only one is set.
        shown->reloadComponents();
    });
}

void TagValueSyncWindowController::searchTagSource() {
    pickTagName(&TagValueSyncWindowController::tagSource_);
}

void TagValueSyncWindowController::searchTagDest() {
    pickTagName(&TagValueSyncWindowController::tagDest_);
}

void TagValueSyncWindowController::addPair() {
    // The action can also arrive through the responder, where a disabled button does not stop it,
    // and the dereferences below need both names.
    if (!canAddPair())
        return;
    tagCopies_.emplace_back(*tagSource_, *tagDest_);
    // Clearing the names before the reload empties both fields and disables Add, so a second click
    // does not append the same rule again.
    tagSource_.reset();
    tagDest_.reset();
    reloadTable();
}

bool TagValueSyncWindowController::canDeletePairs() const {
    return valueTableView_ && !selectedRows(*valueTableView_).empty();
}

void TagValueSyncWindowController::deletePairs() {
    if (!canDeletePairs())
        return;
    auto rows = selectedRows(*valueTableView_);
    // Keeps only rows that the list has now, so that the removal stays within it.
    std::erase_if(rows, [this](std::size_t row) { return row >= tagCopies_.size(); });
    platform::removeElements(tagCopies_, rows);
    // Row numbers mean other rules after the removal: with A, B and C, removing row 0 makes B the
    // new row 0. A selection left in place could then delete a rule the user did not choose.
    valueTableView_->clearSelection();
    reloadTable();
}

void TagValueSyncWindowController::deletePair(std::size_t row) {
    // The number comes from a menu that may have stayed open while the list changed, so it is
    // checked against the list as it is now.
    if (row >= tagCopies_.size())
        return;
    tagCopies_.erase(tagCopies_.begin() + static_cast<std::ptrdiff_t>(row));
    reloadTable();
}

void TagValueSyncWindowController::cancelSheet() {
    closeWithCode(0);
}

void TagValueSyncWindowController::validateSheet() {
    if (!canValidateSheet())
        return;
    // The result is given only while the window is loaded and its modal session runs. An edit
    // still under way is ended first, before the sheet closes.
    if (QWidget* window = windowIfLoaded(); window && ModalSession::isRunning(window)) {
        forceEndEditing(window);
        closeWithCode(1);
    }
}

bool TagValueSyncWindowController::validateUserInterfaceItem(ValidatedItem& item) const {
    if (item.action == "deletePairs:")
        return canDeletePairs();
    // The sheet's own buttons and the touch bar.
    if (item.action == "cancelSheet:")
        return true;
    if (item.action == "validateSheet:")
        return canValidateSheet();
    // An action not named above counts as unavailable, so a new item that is validated here needs
    // its own case.
    return false;
}

// The drag carries row numbers, not tag names, so it means something only to the list it came
// from; that is why it travels under the private type.
std::unique_ptr<QMimeData> TagValueSyncWindowController::writeRows(const platform::IndexSet& rows) const {
    return RowDragArchive::archive(rows, pairsTableViewRowPBType());
}

bool TagValueSyncWindowController::validateDrop(const QMimeData& data, std::size_t,
                                                TableDropOperation operation) const {
    return operation == TableDropOperation::above && data.hasFormat(pairsTableViewRowPBType());
}

bool TagValueSyncWindowController::acceptDrop(const QMimeData& data, std::size_t row, TableDropOperation operation) {
    // A row equal to the size is valid: with three rules, 3 is the gap below the last one, and 4
    // is refused.
    if (operation != TableDropOperation::above || row > tagCopies_.size())
        return false;
    const auto rows = RowDragArchive::unarchive(data, pairsTableViewRowPBType(), tagCopies_.size());
    if (!rows || rows->empty())
        return false;
    // The row is a gap in the list with the dragged rules still in it, as the table shows it. Code
    // that took them out first would have to shift it: moving rule 0 of three to gap 3 leaves it
    // at index 2.
    platform::moveElements(tagCopies_, *rows, row);
    reloadTable();
    return true;
}

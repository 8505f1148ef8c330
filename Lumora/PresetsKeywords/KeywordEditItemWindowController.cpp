/*
 * Builds the keyword sheet and carries values from the keyword into it and back. Loading copies
 * the name and flags into the controls and the synonyms into synonyms_; saving writes both back in
 * one go. Adding, in-place editing, deleting and dropping change synonyms_ first and then call
 * reloadSynonyms, so the table model follows the list. Buttons, keys, menu and touch bar lead to
 * the same few methods, whose can... tests also decide which buttons are enabled. The controls
 * exist only after makeWindow has run, so methods that can be called earlier test for them first.
 */
#include "Lumora/PresetsKeywords/KeywordEditItemWindowController.hpp"

#include "Lumora/Kestrel/Core/Collections.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/Editing.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/KeyInterceptor.hpp"
#include "Lumora/Kestrel/Views/ModalSession.hpp"
#include "Lumora/Kestrel/Views/RowDragArchive.hpp"
#include "Lumora/PresetsKeywords/KeywordSynonymTableCellView.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/SharedViews/RightClickViews.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"

#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

const QString& KeywordEditItemWindowController::synonymTableViewRowPBType() {
    static const QString type = QStringLiteral("private.synonymItemTableViewRow");
    return type;
}

KeywordEditItemWindowController::~KeywordEditItemWindowController() {
    stopObservations();
}

QWidget* KeywordEditItemWindowController::makeWindow() {
    // The controller must already be held by a std::shared_ptr when the window is built, because
    // the actions below are made from this pointer.
    const auto self = std::static_pointer_cast<KeywordEditItemWindowController>(shared_from_this());
    QDialog* window = makeSheetWindow("KeywordEditItemWindow", "KeywordEditItemWindowTitle", QSize(460, 440));
    auto [content, layout] = makeContainerView(*window);
    (void)content;

    auto* form = new QFormLayout;
    valueTextField_ = new QLineEdit;
    valueTextField_->setObjectName("KeywordEditNameField");
    form->addRow(localizedText("KeywordEditNameLabel"), valueTextField_);
    isHeaderButton_ = new QCheckBox(localizedText("KeywordEditHeaderButton"));
    isPersonButton_ = new QCheckBox(localizedText("KeywordEditPersonButton"));
    form->addRow(QString(), isHeaderButton_);
    form->addRow(QString(), isPersonButton_);
    layout->addLayout(form);

    layout->addWidget(new QLabel(localizedText("KeywordEditSynonymsLabel")));
    auto* adding = new QHBoxLayout;
    synonymTextField_ = new QLineEdit;
    synonymTextField_->setObjectName("KeywordEditSynonymField");
    synonymTextField_->setPlaceholderText(localizedText("KeywordEditSynonymPlaceholder"));
    synonymAddButton_ =
        makeSheetButton("KeywordEditAddSynonymButton", weakAction(self, &KeywordEditItemWindowController::addSynonym));
    adding->addWidget(synonymTextField_, 1);
    adding->addWidget(synonymAddButton_);
    layout->addLayout(adding);

    auto* table = new RightClickTableView;
    synonymTableView_ = table;
    table->setObjectName("KeywordSynonymTableView");
    // The callbacks read and change synonyms_ directly. The text callback indexes it unchecked, so
    // the model's row count has to match the list, which is why a change of the list is followed
    // by reloadSynonyms. The table is the model's parent and destroys it.
    synonymModel_ =
        new TextRowsTableModel({[this](std::size_t row) { return QString::fromStdString(synonyms_[row]); },
                                {},
                                [](std::size_t) { return true; },
                                [this](std::size_t row, const QString& synonym) {
                                    // An edit for a row that is no longer in the list is dropped:
                                    // with two synonyms, rows 0 and 1 can be written and row 2 is
                                    // ignored.
                                    if (row >= synonyms_.size())
                                        return;
                                    synonyms_[row] = synonym.toStdString();
                                    reloadSynonyms();
                                },
                                [this](const platform::IndexSet& rows) { return writeRows(rows); },
                                {synonymTableViewRowPBType()},
                                [this](const QMimeData& data, std::size_t row, TableDropOperation operation) {
                                    return validateDrop(data, row, operation);
                                },
                                [this](const QMimeData& data, std::size_t row, TableDropOperation operation) {
                                    return acceptDrop(data, row, operation);
                                }},
                               table);
    table->setModel(synonymModel_);
    auto* cell = new KeywordSynonymTableCellView(table);
    table->setItemDelegateForColumn(0, cell);
    table->horizontalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The height comes from the delegate that draws the cells, and the fixed resize mode above
    // keeps the rows at it.
    table->verticalHeader()->setDefaultSectionSize(cell->height({}));
    table->setShowGrid(false);
    table->setWordWrap(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setDragDropMode(QAbstractItemView::DragDrop);
    // acceptDrop reorders synonyms_ itself, so the drag must not end as a move: after a move
    // action Qt's item view also removes the dragged rows from the model.
    table->setDefaultDropAction(Qt::CopyAction);
    table->setDropIndicatorShown(true);
    // QTableView overwrites cells on a drop by default. Turning that off gives drops between rows,
    // the only kind validateDrop accepts.
    table->setDragDropOverwriteMode(false);
    auto* menu = new QMenu(table);
    menu->addAction(
        ActionRegistry::shared().makeAction(localizedText("KeywordEditDeleteSynonymMenuItem"), "deleteSynonym:", menu));
    ActionRegistry::shared().installMenuValidation(*menu);
    table->menu = menu;
    // With the widget context the keys delete rows only while the table itself has the focus. In
    // the text fields and in an open cell editor, Backspace and Delete keep editing text.
    for (const auto& key : {QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::Key_Delete)})
        QObject::connect(new QShortcut(key, table, nullptr, nullptr, Qt::WidgetShortcut), &QShortcut::activated, table,
                         weakAction(self, &KeywordEditItemWindowController::deleteSynonym));
    layout->addWidget(table, 1);

    auto* buttons = new QHBoxLayout;
    cancelButton_ =
        makeSheetButton("KeywordEditCancelAction", weakAction(self, &KeywordEditItemWindowController::cancelEdition));
    validateButton_ =
        makeSheetButton("KeywordEditSaveAction", weakAction(self, &KeywordEditItemWindowController::validateEdition));
    buttons->addStretch(1);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(validateButton_);
    layout->addLayout(buttons);

    responder_ = makeSheetResponder(self, *window);
    // These names tie the sheet together: the context menu, the touch bar and
    // validateUserInterfaceItem use the same strings, so a renamed action must be changed in all
    // of them.
    addSheetAction(*responder_, self, "cancelEdition:", &KeywordEditItemWindowController::cancelEdition);
    addSheetAction(*responder_, self, "validateEdition:", &KeywordEditItemWindowController::validateEdition);
    addSheetAction(*responder_, self, "addSynonym:", &KeywordEditItemWindowController::addSynonym);
    addSheetAction(*responder_, self, "deleteSynonym:", &KeywordEditItemWindowController::deleteSynonym);

    const auto changed = weakAction(self, &KeywordEditItemWindowController::controlTextDidChange);
    QObject::connect(valueTextField_, &QLineEdit::textChanged, valueTextField_, changed);
    QObject::connect(synonymTextField_, &QLineEdit::textChanged, synonymTextField_, changed);
    QObject::connect(valueTextField_, &QLineEdit::returnPressed, valueTextField_,
                     weakAction(self, &KeywordEditItemWindowController::validateEdition));
    // Return in the synonym field adds the synonym instead of reaching the sheet.
    new KeyInterceptor(*synonymTextField_, {Qt::Key_Return, Qt::Key_Enter},
                       weakAction(self, &KeywordEditItemWindowController::addSynonym));
    // This has to come after setModel, which gives the table a new selection model; a connection
    // to an earlier one would miss the selection changes.
    QObject::connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, table, changed);
    return window;
}

// A keyword set before the window was built found no controls to fill, so its values are shown
// here. The touch bar is set up first because reloadEditionComponents reloads its items.
void KeywordEditItemWindowController::windowDidLoad() {
    setupSheetTouchBar(dynamicTouchBar_, responder_,
                       {{std::nullopt, TL("KeywordEditCancelAction"), {}, {}, "cancelEdition:", {}},
                        {std::nullopt, TL("KeywordEditSaveAction"), {}, {}, "validateEdition:", {}}});
    startObservations();
    reloadValueComponents();
    reloadEditionComponents();
}

// Can be called before or after the window is loaded, and with null. On a loaded sheet the new
// keyword's values replace whatever was typed and not saved.
void KeywordEditItemWindowController::setKeywordItem(KeywordItem::Pointer item) {
    keywordItem_ = std::move(item);
    reloadValueComponents();
    reloadEditionComponents();
}

void KeywordEditItemWindowController::reloadSynonyms() {
    if (synonymModel_)
        synonymModel_->reload(synonyms_.size());
}

// Discards unsaved changes to the name, flags and synonyms, but leaves the text being typed in the
// synonym field. Callers also run reloadEditionComponents, since setText sends no textChanged when
// the name stays the same.
void KeywordEditItemWindowController::reloadValueComponents() {
    if (!valueTextField_)
        return;
    const KeywordItem* item = keywordItem_.get();
    valueTextField_->setText(item ? QString::fromStdString(item->name()) : QString());
    isHeaderButton_->setChecked(item && item->isHeader());
    isPersonButton_->setChecked(item && item->isPerson());
    synonyms_ = item ? item->synonyms() : std::vector<std::string>{};
    reloadSynonyms();
}

void KeywordEditItemWindowController::reloadEditionComponents() {
    // makeWindow creates this button last, so once it exists the other two buttons used here do as
    // well.
    if (!validateButton_)
        return;
    cancelButton_->setEnabled(canCancelEdition());
    validateButton_->setEnabled(canValidateEdition());
    synonymAddButton_->setEnabled(canAddSynonym());
    dynamicTouchBar_.reloadDisplayedItems();
}

void KeywordEditItemWindowController::reloadKeywordComponents() {
    reloadValueComponents();
    reloadEditionComponents();
}

void KeywordEditItemWindowController::updateKeywordItem() {
    if (!keywordItem_ || !valueTextField_)
        return;
    // Without the flag, the announcement of the first setter would reload the controls before the
    // rest is written. Say the user renames "Paris" to "Lyon" and ticks the header box: after
    // setName a reload would untick the box from the keyword's old value, and setIsHeader would
    // then store false.
    updatingKeywordItem_ = true;
    keywordItem_->setName(valueTextField_->text().toStdString());
    keywordItem_->setIsHeader(isHeaderButton_->isChecked());
    keywordItem_->setIsPerson(isPersonButton_->isChecked());
    keywordItem_->setSynonyms(synonyms_);
    updatingKeywordItem_ = false;
}

void KeywordEditItemWindowController::keywordItemDidChangeInfo(const platform::Notification& note) {
    // Announcements of other keywords arrive here too, so the sender is compared with the keyword
    // shown. That lets setKeywordItem switch keywords without subscribing again.
    if (!updatingKeywordItem_ && keywordItem_ && note.sender == keywordItem_.get())
        reloadKeywordComponents();
}

void KeywordEditItemWindowController::startObservations() {
    // No sender is given, which leaves the filtering to the handler. Delivery on the posting
    // thread matters for updatingKeywordItem_: an announcement delivered later would find the flag
    // already cleared and reload the sheet.
    keywordDidChangeInfoSubscriber_.subscribe<KeywordEditItemWindowController>(
        KeywordItem::didChangeInfoNotification(), nullptr, NoteDelivery::postingThread,
        std::static_pointer_cast<KeywordEditItemWindowController>(shared_from_this()),
        &KeywordEditItemWindowController::keywordItemDidChangeInfo);
}

void KeywordEditItemWindowController::stopObservations() {
    keywordDidChangeInfoSubscriber_.unsubscribe();
}

bool KeywordEditItemWindowController::canValidateEdition() const {
    return valueTextField_ && nonBlank(valueTextField_->text().toStdString());
}

bool KeywordEditItemWindowController::canAddSynonym() const {
    return synonymTextField_ && nonBlank(synonymTextField_->text().toStdString());
}

bool KeywordEditItemWindowController::canDeleteSynonyms() const {
    return synonymTableView_ && !selectedRows(*synonymTableView_).empty();
}

void KeywordEditItemWindowController::cancelEdition() {
    closeWithCode(0);
}

void KeywordEditItemWindowController::validateEdition() {
    QWidget* window = windowIfLoaded();
    // Return in the name field gets here even while the Save button is disabled, so the name is
    // tested again. Once the modal session has ended, a further call neither writes nor closes.
    if (!canValidateEdition() || !window || !ModalSession::isRunning(window))
        return;
    // Ends an open cell edit first, so that its text reaches synonyms_ before updateKeywordItem
    // copies the list into the keyword.
    forceEndEditing(window);
    updateKeywordItem();
    closeWithCode(1);
}

void KeywordEditItemWindowController::addSynonym() {
    // The Return key calls this whatever the state of the Add button, so a blank text has to be
    // refused here.
    if (!canAddSynonym())
        return;
    synonyms_.push_back(synonymTextField_->text().toStdString());
    reloadSynonyms();
    synonymTextField_->clear();
    selectOnlyRows(*synonymTableView_, {});
    reloadEditionComponents();
}

void KeywordEditItemWindowController::deleteSynonym() {
    if (!canDeleteSynonyms())
        return;
    auto rows = selectedRows(*synonymTableView_);
    // The rows come from the view, so those beyond the list are taken out before they are used as
    // indexes. The rest go in a single call, as removing one by one would shift the later ones:
    // rows 0 and 2 of a, b, c, d leave b, d.
    std::erase_if(rows, [this](std::size_t row) { return row >= synonyms_.size(); });
    platform::removeElements(synonyms_, rows);
    // Cleared before the reload, so that synonyms moving up into the deleted rows do not end up
    // selected and open to a second delete.
    synonymTableView_->clearSelection();
    reloadSynonyms();
    reloadEditionComponents();
}

bool KeywordEditItemWindowController::validateUserInterfaceItem(ValidatedItem& item) const {
    if (item.action == "cancelEdition:")
        return canCancelEdition();
    if (item.action == "validateEdition:")
        return canValidateEdition();
    if (item.action == "addSynonym:")
        return canAddSynonym();
    if (item.action == "deleteSynonym:")
        return canDeleteSynonyms();
    return false;
}

std::unique_ptr<QMimeData> KeywordEditItemWindowController::writeRows(const platform::IndexSet& rows) {
    auto data = RowDragArchive::archive(rows, synonymTableViewRowPBType());
    // The caller takes ownership of the data. The QPointer becomes null when the data is
    // destroyed, so a later drag's data at the same address is not mistaken for this one.
    draggedRows_ = data.get();
    return data;
}

bool KeywordEditItemWindowController::validateDrop(const QMimeData& data, std::size_t row,
                                                   TableDropOperation operation) const {
    // A row equal to the count means a drop after the last synonym: with three synonyms, rows 0 to
    // 3 are accepted. Comparing addresses turns away rows of the same type dragged from another
    // sheet.
    return operation == TableDropOperation::above && row <= synonyms_.size() && draggedRows_.data() == &data &&
           data.hasFormat(synonymTableViewRowPBType());
}

bool KeywordEditItemWindowController::acceptDrop(const QMimeData& data, std::size_t row, TableDropOperation operation) {
    if (!validateDrop(data, row, operation))
        return false;
    const auto rows = RowDragArchive::unarchive(data, synonymTableViewRowPBType(), synonyms_.size());
    if (!rows || rows->empty())
        return false;
    // The target row counts in the list as it was before the move: dragging rows 0 and 1 of a, b,
    // c, d to row 3 gives c, a, b, d.
    platform::moveElements(synonyms_, *rows, row);
    reloadSynonyms();
    return true;
}

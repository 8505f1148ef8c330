/*
 * Shows the first selected group or preset as table rows and lets the user edit, add, remove and
 * reorder what belongs to it. `makeView` builds the widgets, then `viewDidLoad` connects them and
 * subscribes to the model's notes. Commands change the preset or ask the window controller to open
 * a sheet; the table follows through the notes, not through the commands. `selectedItem_` decides
 * the rows, the texts and the buttons. Entry rows sit `entryRowOffset` below the top, so methods
 * that go from a table row to an entry subtract it.
 */
#include "Lumora/PresetsKeywords/PresetEditionsViewController.hpp"

#include "Corvane/Kit/Sources/PresetSupport/PresetManager.hpp"
#include "Corvane/Kit/Sources/TagTable/PresetEditionTableRowValue.hpp"
#include "Lumora/Kestrel/Core/Collections.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/FilledSubview.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/RowDragArchive.hpp"
#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Kestrel/Views/ViewAnimation.hpp"
#include "Lumora/PresetsKeywords/PresetEditionsTableModel.hpp"
#include "Lumora/PresetsKeywords/PresetManagerWindowController.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/SharedViews/SplitViewTracker.hpp"
#include "Lumora/TagInspector/ContentTableRowView.hpp"
#include "Lumora/TagInspector/PrivateDragType.hpp"
#include "Lumora/ValueEditors/EditorChoice.hpp"
#include "Platform/MainQueue.hpp"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Return, Enter and the right arrow edit, Delete and Backspace remove; a change of the table's width refits the rows.
class TableEvents : public QObject {
public:
    struct Handlers {
        std::function<void()> edit;
        std::function<void()> remove;
        std::function<void()> resized;
    };

    // The table becomes the parent, so it deletes this object with itself, and `eventFilter` can
    // tell it from the viewport by `parent()`.
    TableEvents(QTableView& table, Handlers handlers)
        : QObject(&table)
        , handlers_(std::move(handlers)) {
        table.installEventFilter(this);
        table.viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Both the table and its viewport are watched, but just the viewport's resize counts.
        // Returning false lets the viewport handle the event as usual.
        if (event->type() == QEvent::Resize && watched != parent()) {
            handlers_.resized();
            return false;
        }
        if (event->type() != QEvent::KeyPress || watched != parent())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is masked out so that Enter on the keypad counts as a plain key. With
        // Shift or Control held the event goes on to the table, so Shift+Right doesn't open a
        // sheet.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Right:
            handlers_.edit();
            // True ends the event here, and the table doesn't act on the same key again.
            return true;
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            handlers_.remove();
            return true;
        default:
            return false;
        }
    }

private:
    Handlers handlers_;
};

// The title of a name or description row, its text (none: blank), and the text shown when it is blank.
struct PropertyTexts {
    const char* titleKey;
    std::string value;
    const char* fallbackKey;
};

} // namespace

const QString& PresetEditionsViewController::editionsTableViewRowPBType() {
    // Made once, so that a drag is written and read back under the same type.
    static const QString type = makePrivateDragType("editionsTableViewRow");
    return type;
}

PresetEditionsViewController::PresetEditionsViewController(
    const std::shared_ptr<PresetManagerWindowController>& controller)
    : windowController_(controller)
    , responder_(std::make_shared<Responder>()) {}

PresetEditionsViewController::~PresetEditionsViewController() = default;

// Null when nothing is selected or the selection is a group. With `shownGroup` this is how the
// other methods tell the kinds of item apart.
std::shared_ptr<PresetItem> PresetEditionsViewController::shownPreset() const {
    return std::dynamic_pointer_cast<PresetItem>(selectedItem_);
}

std::shared_ptr<PresetGroup> PresetEditionsViewController::shownGroup() const {
    return std::dynamic_pointer_cast<PresetGroup>(selectedItem_);
}

// Builds the widgets and the model but leaves the table without rows; `setupComponents` takes the
// selection and loads them. The placeholder gets no parent here, as `setupComponents` puts it into
// the view later.
QWidget* PresetEditionsViewController::makeView() {
    auto* view = new QWidget;
    view->setObjectName("PresetEditionsView");
    contentView_ = new QWidget;
    auto* layout = new QVBoxLayout(contentView_);
    layout->setContentsMargins(0, 0, 0, 6);
    auto* table = new RightClickTableView;
    tableView_ = table;
    table->setObjectName("PresetEditionsTableView");
    // The callbacks read `selectedItem_` at the time of each call, so a new selection needs a
    // reload of this model and not another model.
    model_ = new PresetEditionsTableModel(
        {[this] { return properties(); },
         [this](const PresetEditableProperty& property) { return headerText(property); },
         [this](const PresetEditableProperty& property) { return contentValue(property); }},
        table);
    model_->setRowDrags({[this](const platform::IndexSet& rows) { return writeRows(rows); },
                         editionsTableViewRowPBType(),
                         [this](const QMimeData& data, std::size_t row, TableDropOperation operation) {
                             return validateDrop(data, row, operation);
                         },
                         [this](const QMimeData& data, std::size_t row, TableDropOperation operation) {
                             return acceptDrop(data, row, operation);
                         }});
    table->setModel(model_);
    ContentTableRowView::install(*table);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setDragEnabled(true);
    table->setAcceptDrops(true);
    table->setDragDropMode(QAbstractItemView::DragDrop);
    // Rows are to land between others and not replace them, which goes with `validateDrop`
    // refusing anything but a drop above a row.
    table->setDragDropOverwriteMode(false);
    table->setDefaultDropAction(Qt::MoveAction);
    table->setDropIndicatorShown(true);
    layout->addWidget(table, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 0, 8, 0);
    addPresetButton_ = new QPushButton(systemOrNamed("plus"), localizedText("PresetManagerAddPresetButton"));
    addPresetButton_->setObjectName("PresetManagerAddPresetButton");
    addEditionButton_ = new QPushButton(systemOrNamed("plus"), localizedText("PresetManagerAddEntryButton"));
    addEditionButton_->setObjectName("PresetManagerAddEntryButton");
    entriesMoreMenu_ = new QMenu(view);
    entriesMoreMenu_->setObjectName("PresetEntriesMoreMenu");
    auto* more = new QToolButton;
    more->setObjectName("PresetEntriesMoreButton");
    more->setIcon(systemOrNamed("ellipsis"));
    more->setToolTip(localizedText("PresetManagerEntriesMoreButton"));
    more->setPopupMode(QToolButton::InstantPopup);
    more->setMenu(entriesMoreMenu_);
    buttons->addWidget(addPresetButton_);
    buttons->addWidget(addEditionButton_);
    buttons->addStretch(1);
    buttons->addWidget(more);
    layout->addLayout(buttons);
    addFilledSubview(*view, contentView_);

    auto* placeholder = new QLabel(localizedText("PresetManagerNoSelection"));
    placeholder->setObjectName("PresetEditionsPlaceholderView");
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setEnabled(false);
    placeholderView_ = placeholder;
    return view;
}

void PresetEditionsViewController::viewDidLoad() {
    setupComponents();
    // `shared_from_this` works just when a `shared_ptr` already owns the controller, so this setup
    // can't move into the constructor.
    const auto self = std::static_pointer_cast<PresetEditionsViewController>(shared_from_this());
    const auto subscribe = [&self](NoteSubscriber& subscriber, const std::string& name, const void* sender,
                                   void (PresetEditionsViewController::*handler)(const platform::Notification&)) {
        subscriber.subscribe<PresetEditionsViewController>(name, sender, NoteDelivery::postingThread, self, handler);
    };
    subscribe(managerDidChangeGroupsSubscriber_, PresetManager::didChangeGroupsNotification(), &PresetManager::shared(),
              &PresetEditionsViewController::presetManagerDidChangeGroups);
    // The shown group or preset changes with the selection, so these three subscriptions name no
    // sender, and their handlers drop the notes about other items. The manager is one shared
    // object and can be named above.
    subscribe(presetGroupDidChangeInfoSubscriber_, PresetGroup::didChangeInfoNotification(), nullptr,
              &PresetEditionsViewController::presetGroupDidChangeInfo);
    subscribe(presetItemDidChangeInfoSubscriber_, PresetItem::didChangeInfoNotification(), nullptr,
              &PresetEditionsViewController::presetItemDidChangeInfo);
    subscribe(presetItemDidChangeEntriesSubscriber_, PresetItem::didChangeEntriesNotification(), nullptr,
              &PresetEditionsViewController::presetItemDidChangeEntries);
    reloadComponents();
}

void PresetEditionsViewController::setupComponents() {
    // Just the first item is shown, however many are selected.
    const auto& selection = PresetManager::shared().selectedItems();
    selectedItem_ = selection.empty() ? nullptr : selection.front();
    model_->reloadData();
    resizeRowHeights();
    addFilledSubview(*view(), placeholderView_);

    const std::weak_ptr<PresetEditionsViewController> weak =
        std::static_pointer_cast<PresetEditionsViewController>(shared_from_this());
    // Makes a callback from a member function. It holds the controller weakly, so a call that
    // comes after the controller's end does nothing. A strong pointer would form a cycle with
    // `responder_`, which the controller owns and which keeps such callbacks.
    const auto run = [weak](void (PresetEditionsViewController::*step)()) {
        return [weak, step] {
            if (const auto self = weak.lock())
                ((*self).*step)();
        };
    };
    QObject::connect(tableView_, &QAbstractItemView::doubleClicked, tableView_,
                     run(&PresetEditionsViewController::editSelectedEntries));
    // `makeView` has set the model by now, and this order matters: `setModel` gives the view a new
    // selection model, so a connection made before it would miss the later selection changes.
    QObject::connect(tableView_->selectionModel(), &QItemSelectionModel::selectionChanged, tableView_, [weak] {
        if (const auto self = weak.lock())
            if (const auto window = self->windowController_.lock())
                window->reloadComponents();
    });
    // Nothing keeps this pointer because the table owns the filter as its child.
    new TableEvents(*tableView_, {run(&PresetEditionsViewController::editSelectedEntries),
                                  run(&PresetEditionsViewController::deleteSelectedEntries),
                                  run(&PresetEditionsViewController::resizeRowHeights)});
    QObject::connect(addPresetButton_, &QPushButton::clicked, addPresetButton_,
                     run(&PresetEditionsViewController::createPresetItem));
    QObject::connect(addEditionButton_, &QPushButton::clicked, addEditionButton_,
                     run(&PresetEditionsViewController::createPresetEdition));

    // The entry commands act on this table whatever has the focus; a disabled Remove is hidden.
    const auto addCommand = [&](const char* key, const char* selector,
                                void (PresetEditionsViewController::*command)()) {
        QAction* action = entriesMoreMenu_->addAction(localizedText(key));
        // The selector travels with the action, so that the handler below can ask
        // `validateUserInterfaceItem` about each command by name.
        action->setProperty(ActionRegistry::selectorProperty, QString::fromLatin1(selector));
        QObject::connect(action, &QAction::triggered, entriesMoreMenu_, run(command));
    };
    addCommand("PresetManagerMenuEditEntry",
               "editSelectedEntries:", &PresetEditionsViewController::editSelectedEntries);
    addCommand("PresetManagerMenuRemoveEntries",
               "deleteSelectedEntries:", &PresetEditionsViewController::deleteSelectedEntries);
    // The states are worked out at each opening, since the table's selection may have changed
    // after the last one.
    QObject::connect(entriesMoreMenu_, &QMenu::aboutToShow, entriesMoreMenu_, [weak] {
        const auto self = weak.lock();
        if (!self)
            return;
        for (QAction* action : self->entriesMoreMenu_->actions()) {
            ValidatedItem item{action->property(ActionRegistry::selectorProperty).toString().toStdString(), 0,
                               std::nullopt};
            const bool enabled = self->validateUserInterfaceItem(item);
            action->setEnabled(enabled);
            if (item.action == "deleteSelectedEntries:")
                action->setVisible(enabled);
        }
    });
    // The same menu serves the More button and the table, so the handler above prepares it for
    // both.
    tableView_->menu = entriesMoreMenu_;

    // `run` is local to this method and the actions outlive it, so each lambda captures it by
    // value; a reference would dangle.
    responder_->addAction("createPresetItem:",
                          [run](QObject*) { run (&PresetEditionsViewController::createPresetItem)(); });
    responder_->addAction("createPresetEdition:",
                          [run](QObject*) { run (&PresetEditionsViewController::createPresetEdition)(); });
    responder_->addAction("deleteSelectedEntries:",
                          [run](QObject*) { run (&PresetEditionsViewController::deleteSelectedEntries)(); });
    responder_->addAction("editSelectedEntries:",
                          [run](QObject*) { run (&PresetEditionsViewController::editSelectedEntries)(); });
    // The optional is filled in either case: an unknown action or a controller that is gone gives
    // false and not an empty answer.
    responder_->addValidator([weak](ValidatedItem& item) -> std::optional<bool> {
        const auto self = weak.lock();
        return self && self->validateUserInterfaceItem(item);
    });
    ActionRegistry::shared().attach(view(), responder_);

    // The splitter belongs to the window, so without a window or a splitter the rows are refitted
    // just on the table's own changes.
    if (const auto window = windowController_.lock())
        if (QSplitter* splitter = window->splitView()) {
            splitViewTracker_ = SplitViewTracker::make(splitter);
            splitViewDidEndResizingSubscriber_.subscribe<PresetEditionsViewController>(
                SplitViewTracker::didEndResizingNotification(), splitter, NoteDelivery::postingThread,
                std::static_pointer_cast<PresetEditionsViewController>(shared_from_this()),
                [](PresetEditionsViewController& self, const platform::Notification&) { self.resizeRowHeights(); });
        }
}

// Matches the placeholder and the buttons to `selectedItem_`; the rows are left to the model,
// which callers reload first where needed.
void PresetEditionsViewController::reloadComponents() {
    QPushButton* addPreset = addPresetButton_;
    QPushButton* addEdition = addEditionButton_;
    // Stops when the view hasn't been loaded or one of its parts is missing, as the lines below
    // dereference them.
    if (!isViewLoaded() || !contentView_ || !placeholderView_ || !addPreset || !addEdition)
        return;
    const bool shows = selectedItem_ != nullptr;
    // The two views get opposite flags, so the placeholder and the content take turns.
    setWithAnimation(*placeholderView_, viewFadeDuration, shows);
    setWithAnimation(*contentView_, viewFadeDuration, !shows);
    const bool group = shownGroup() != nullptr;
    const bool preset = shownPreset() != nullptr;
    // A group can take a new preset and a preset a new entry, so at most one of the two buttons is
    // visible, and neither without a selection.
    addPreset->setEnabled(group);
    addPreset->setVisible(group);
    addEdition->setEnabled(preset);
    addEdition->setVisible(preset);
}

void PresetEditionsViewController::resizeRowHeights() {
    if (tableView_)
        noteHeightOfAllRowsChanged(*tableView_);
}

// Lists the rows in the order shown. A preset has three fixed rows, then the edits header, then
// its entries: with two entries that makes six rows, the entries on rows 4 and 5. `entryRowOffset`
// has to agree with this start, so a row added before the entries changes both.
std::vector<PresetEditableProperty> PresetEditionsViewController::properties() const {
    if (shownGroup())
        return PresetEditableProperty::allGroupProperties();
    const auto preset = shownPreset();
    if (!preset)
        return {};
    // `auto` without a reference copies the shared list, which the lines below then extend.
    auto rows = PresetEditableProperty::allPresetProperties();
    const auto entries = preset->entries();
    // The edits header goes away with the last entry, so an empty preset ends at its description
    // row.
    if (entries.empty())
        return rows;
    rows.push_back({PresetEditableProperty::Kind::editionHeader, nullptr});
    for (const auto& entry : entries)
        rows.push_back(PresetEditableProperty::editionEntry(entry));
    return rows;
}

std::string PresetEditionsViewController::headerText(const PresetEditableProperty& property) const {
    switch (property.kind) {
    case PresetEditableProperty::Kind::groupHeader:
        return TL("PresetManagerGroupHeaderInformation");
    case PresetEditableProperty::Kind::presetHeader:
        return TL("PresetManagerPresetHeaderInformation");
    case PresetEditableProperty::Kind::editionHeader:
        return TL("PresetManagerPresetHeaderEdits");
    default:
        return {};
    }
}

// Name and description rows collect their texts in the switch and are built in one place after it.
// Entry rows return from inside the switch, and headers have no value. The item is checked again
// for each text, so a row that doesn't fit the selection shows the fallback text and dereferences
// nothing.
std::optional<ContentValue> PresetEditionsViewController::contentValue(const PresetEditableProperty& property) const {
    const auto group = shownGroup();
    const auto preset = shownPreset();
    std::optional<PropertyTexts> texts;
    switch (property.kind) {
    case PresetEditableProperty::Kind::groupName:
        texts = PropertyTexts{"PresetManagerGroupName", group ? group->name() : "", "PresetItemUntitledName"};
        break;
    case PresetEditableProperty::Kind::groupDescription:
        texts = PropertyTexts{"PresetManagerGroupDescription", group ? group->detail() : "",
                              "PresetManagerGroupNoDescription"};
        break;
    case PresetEditableProperty::Kind::presetName:
        texts = PropertyTexts{"PresetManagerPresetName", preset ? preset->name() : "", "PresetItemUntitledName"};
        break;
    case PresetEditableProperty::Kind::presetDescription:
        texts = PropertyTexts{"PresetManagerPresetDescription", preset ? preset->detail() : "",
                              "PresetManagerPresetNoDescription"};
        break;
    case PresetEditableProperty::Kind::editionEntry: {
        if (!property.entry)
            return std::nullopt;
        const auto row = PresetEditionTableRowValue::make(property.entry);
        if (!row)
            return std::nullopt;
        // The editor type for the entry's tag makes the content, so an entry row is presented the
        // way that kind of tag requires.
        return editionViewControllerType(row->tagItem).contentFromPresetEntry(*row);
    }
    default:
        return std::nullopt;
    }
    ContentValue value(TL(texts->titleKey));
    // The fallback text is marked as secondary and as a placeholder, which sets it apart from a
    // name that happens to read the same.
    if (nonBlank(texts->value)) {
        value.item = ContentValue::Item::text(texts->value);
    } else {
        value.item = ContentValue::Item::text(TL(texts->fallbackKey));
        value.mode = ContentValue::Mode{ContentValue::Mode::secondary(), ContentValue::Mode::placeholder()};
    }
    return value;
}

// Compares the sender by identity with the shown item, so a note from another preset with equal
// contents doesn't count.
bool PresetEditionsViewController::isAboutShownItem(const platform::Notification& note) const {
    const auto group = shownGroup();
    const auto preset = shownPreset();
    const void* shown = group ? static_cast<const void*>(group.get()) : preset.get();
    return note.sender == shown;
}

void PresetEditionsViewController::presetManagerDidChangeGroups(const platform::Notification&) {
    const auto& selection = PresetManager::shared().selectedItems();
    const auto first = selection.empty() ? nullptr : selection.front();
    // With the same item still first, the rows are kept and so is the table's selection, which a
    // model reset would clear. Changes inside the item arrive through the other notes.
    if (first == selectedItem_)
        return;
    selectedItem_ = first;
    model_->reloadData();
    resizeRowHeights();
    reloadComponents();
}

void PresetEditionsViewController::presetGroupDidChangeInfo(const platform::Notification& note) {
    if (!isAboutShownItem(note))
        return;
    // A new name or description changes texts but not the number of rows, so a redraw is enough
    // and the selected rows stay selected. The heights are still refitted, as a longer text may
    // need more room.
    model_->reloadFirstColumnData();
    resizeRowHeights();
    reloadComponents();
}

void PresetEditionsViewController::presetItemDidChangeInfo(const platform::Notification& note) {
    // The check inside works for either kind of item, so presets can share the group's handler.
    presetGroupDidChangeInfo(note);
}

void PresetEditionsViewController::presetItemDidChangeEntries(const platform::Notification& note) {
    if (!isAboutShownItem(note))
        return;
    // Entries may have come, gone or moved, and the edits header with them, so the rows are taken
    // anew.
    model_->reloadData();
    resizeRowHeights();
    reloadComponents();
}

// Opens the sheet for a table row through the window controller; a row outside the list is
// ignored.
void PresetEditionsViewController::editRow(int row) {
    const auto& rows = model_->properties();
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return;
    // A copy, because `rows` refers to the model's list, which a reload may replace before the
    // block below runs.
    const PresetEditableProperty property = rows[static_cast<std::size_t>(row)];
    // Runs on a later turn of the main queue, so the click or key event that asked for the sheet
    // is finished first. The window is held weakly and may be gone by then.
    platform::MainQueue::async([weak = windowController_, property, row] {
        const auto window = weak.lock();
        if (!window)
            return;
        // With the first entry on row 4, table row 5 asks for entry 1.
        if (property.kind == PresetEditableProperty::Kind::editionEntry)
            window->editPresetEntry(static_cast<std::size_t>(row - entryRowOffset));
        else
            window->editPresetProperty(property);
    });
}

bool PresetEditionsViewController::canCreatePresetItem() const {
    return shownGroup() != nullptr;
}

bool PresetEditionsViewController::canCreatePresetEdition() const {
    return shownPreset() != nullptr;
}

bool PresetEditionsViewController::canDeleteSelectedEntries() const {
    if (!selectedItem_ || !tableView_)
        return false;
    const auto rows = selectedRows(*tableView_);
    // The lowest row decides for the whole selection: if the name row is selected along with two
    // entries, nothing can be removed. This relies on the set being in ascending order.
    return !rows.empty() && *rows.begin() >= static_cast<std::size_t>(entryRowOffset);
}

bool PresetEditionsViewController::canEditSelectedEntries() const {
    return selectedItem_ && tableView_ && !selectedRows(*tableView_).empty();
}

void PresetEditionsViewController::createPresetItem() {
    if (!canCreatePresetItem())
        return;
    if (const auto window = windowController_.lock())
        window->createPreset();
}

void PresetEditionsViewController::createPresetEdition() {
    if (!canCreatePresetEdition())
        return;
    // No row means a new entry, while `editRow` passes the position of an existing one.
    if (const auto window = windowController_.lock())
        window->editPresetEntry(std::nullopt);
}

// Turns the selected table rows into entry positions and removes them in one call, then has the
// window save.
void PresetEditionsViewController::deleteSelectedEntries() {
    const auto preset = shownPreset();
    if (!canDeleteSelectedEntries() || !preset)
        return;
    platform::IndexSet entries;
    // The subtraction can't wrap below zero, because `canDeleteSelectedEntries` has already
    // refused a selection that starts above the entries.
    for (const std::size_t row : selectedRows(*tableView_))
        entries.insert(row - entryRowOffset);
    // One position past the preset's entries cancels the whole removal, so a table that lags
    // behind the preset doesn't cause a partial one.
    if (entries.empty() || *entries.rbegin() >= preset->entries().size())
        return;
    preset->removeEntries(entries);
    if (const auto window = windowController_.lock())
        window->saveToDefaults();
}

void PresetEditionsViewController::editSelectedEntries() {
    if (!canEditSelectedEntries())
        return;
    // With several rows selected, the sheet opens for the topmost one.
    editRow(static_cast<int>(*selectedRows(*tableView_).begin()));
}

// The names have to match the selectors given to the menu actions and the responder in
// `setupComponents`, colon included; any other name is answered with false.
bool PresetEditionsViewController::validateUserInterfaceItem(ValidatedItem& item) const {
    if (item.action == "createPresetItem:")
        return canCreatePresetItem();
    if (item.action == "createPresetEdition:")
        return canCreatePresetEdition();
    if (item.action == "deleteSelectedEntries:")
        return canDeleteSelectedEntries();
    if (item.action == "editSelectedEntries:")
        return canEditSelectedEntries();
    return false;
}

// Fixed rows in the selection are left out, and a drag made of them alone gives null. The archive
// holds table rows, not entry positions, so `acceptDrop` has to subtract the offset.
std::unique_ptr<QMimeData> PresetEditionsViewController::writeRows(const platform::IndexSet& rows) const {
    platform::IndexSet dragged;
    for (const std::size_t row : rows)
        if (row >= static_cast<std::size_t>(entryRowOffset))
            dragged.insert(row);
    if (dragged.empty())
        return nullptr;
    return RowDragArchive::archive(dragged, editionsTableViewRowPBType());
}

bool PresetEditionsViewController::validateDrop(const QMimeData& data, std::size_t row,
                                                TableDropOperation operation) const {
    // A drop has to fall between entries or after the last one; a target row above the first entry
    // would give a negative position.
    if (operation != TableDropOperation::above || row < static_cast<std::size_t>(entryRowOffset) || !shownPreset())
        return false;
    // The data has to be of this table's own type and is read against the current number of rows.
    return RowDragArchive::unarchive(data, editionsTableViewRowPBType(), model_->properties().size()).has_value();
}

// Moves the dragged entries to the target and saves, or returns false and leaves the preset as it
// was.
bool PresetEditionsViewController::acceptDrop(const QMimeData& data, std::size_t row, TableDropOperation operation) {
    const auto preset = shownPreset();
    // Checks again before the move; passing also means that the same `unarchive` call below yields
    // rows, so `dragged` can be dereferenced.
    if (!preset || !validateDrop(data, row, operation))
        return false;
    const auto dragged = RowDragArchive::unarchive(data, editionsTableViewRowPBType(), model_->properties().size());
    platform::IndexSet moved;
    for (const std::size_t shown : *dragged)
        if (shown >= static_cast<std::size_t>(entryRowOffset))
            moved.insert(shown - entryRowOffset);
    auto entries = preset->entries();
    const std::size_t destination = row - entryRowOffset;
    // A destination equal to the number of entries is allowed and means the end. With three
    // entries starting on row 4, dropping row 4 above row 7 gives position 0 moved to destination
    // 3.
    if (moved.empty() || destination > entries.size() || *moved.rbegin() >= entries.size())
        return false;
    // The move is done on a copy and handed over by one `setEntries` call, so the preset doesn't
    // pass through a state with entries missing.
    platform::moveElements(entries, moved, destination);
    preset->setEntries(std::move(entries));
    if (const auto window = windowController_.lock())
        window->saveToDefaults();
    return true;
}

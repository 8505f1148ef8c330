/*
 * Shows a tag value table's content in a list with a strip of buttons, and turns clicks, keys and
 * menu commands into actions of the window. Content flows one way: the table posts a reload
 * notification, reloadTable() passes the new content to the model and puts the selection back. A
 * selection made by the user goes the other way, as a new request to the table. The
 * isReloadingTable_ flag keeps these two paths from feeding each other. The view must be loaded
 * before most methods run, since loadBarView() creates the widgets they use.
 */
#include "Lumora/EditorWindow/EditorTagBarController.hpp"

#include "Lumora/EditorWindow/EditorBarButton.hpp"

#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Lumora/EditorWindow/EditorViewController.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Kestrel/Views/SystemFont.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/TagInspector/TagValueTableModel.hpp"
#include "Lumora/TagInspector/TagValueTableView.hpp"
#include "Platform/UserDefaults.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

namespace {

// Equal stretches above and below keep the two labels in the vertical middle. The widget is
// returned without a parent and gets one when the caller adds it to a layout.
QWidget* makePlaceholder() {
    auto* placeholder = new QWidget;
    placeholder->setObjectName("TagBarPlaceholder");
    auto* layout = new QVBoxLayout(placeholder);
    layout->addStretch();
    auto* title = new QLabel(localizedText("EditorTagBarPlaceholderTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(systemFont(systemFontSize(ControlSize::regular) * 1.5, QFont::DemiBold));
    title->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(title);
    auto* message = new QLabel(localizedText("EditorTagBarPlaceholderMessage"));
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    message->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(message);
    layout->addStretch();
    return placeholder;
}

bool filterIsInForce(const TagValueTableFilter& filter) {
    return !filter.isEmpty();
}

} // namespace

// The actions can be set up before any widget exists because their closures read valueTableView_
// only when they run, and the validator refuses all of them until the view is loaded.
EditorTagBarController::EditorTagBarController(EditorViewController& section)
    : EditorBarController(section)
    , selectDateTagsImage_(systemOrNamed("clock.badge.checkmark"))
    , activatedFilterImage_(systemOrNamed("line.3.horizontal.decrease.circle.fill"))
    , desactivatedFilterImage_(systemOrNamed("line.3.horizontal.decrease.circle"))
    , responder_(std::make_shared<Responder>()) {
    setupActions();
}

EditorTagBarController::~EditorTagBarController() = default;

QWidget* EditorTagBarController::loadBarView() {
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* strip = new QHBoxLayout;
    strip->setContentsMargins(8, 4, 8, 2);
    jumpPopUpButton_ = new QToolButton;
    jumpPopUpButton_->setPopupMode(QToolButton::InstantPopup);
    jumpPopUpButton_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    jumpMenu_ = new QMenu(jumpPopUpButton_);
    jumpPopUpButton_->setMenu(jumpMenu_);
    strip->addWidget(jumpPopUpButton_);
    strip->addStretch();
    selectTagsButton_ = makeEditorBarButton("checkmark.circle", "EditorTagBarSelectTagsTooltip");
    selectDatesButton_ = makeEditorBarButton("clock", "EditorTagBarSelectDatesTooltip");
    filterTagsButton_ = makeEditorBarButton("line.3.horizontal.decrease.circle", "EditorTagBarFilterTagsTooltip");
    manageTagsButton_ = makeEditorBarButton("gearshape", "EditorTagBarManageTagsTooltip");
    const std::pair<QToolButton*, const char*> buttons[] = {{selectTagsButton_, "showTagSelectPanel:"},
                                                            {selectDatesButton_, "selectDateTags:"},
                                                            {filterTagsButton_, "showTagFilterPanel:"},
                                                            {manageTagsButton_, "showTagManagePanel:"}};
    for (const auto& [button, selector] : buttons) {
        // The button is both the context and the sender: the connection ends with the button, and
        // the window learns which button asked. The selector is copied into the closure because
        // the array of pairs is gone once this method returns.
        QObject::connect(button, &QToolButton::clicked, button,
                         [this, button, selector = Selector(selector)] { sendToWindow(selector, button); });
        strip->addWidget(button);
    }
    layout->addLayout(strip);

    // The table and the placeholder share the space below the buttons; one of them shows.
    auto* area = new QWidget;
    auto* stack = new QGridLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);
    valueTableView_ = new TagValueTableView;
    valueTableView_->setObjectName("TagValueTableView");
    // The model has to be installed before the selection is connected below: an item view gets a
    // new selection model with each model it is given, so a connection made earlier would listen
    // to the wrong one.
    tableModel_ = valueTableView_->installContentModel();
    valueTableView_->keyDown = [this](QKeyEvent& event) { return keyDown(event); };
    QObject::connect(valueTableView_->selectionModel(), &QItemSelectionModel::selectionChanged, valueTableView_,
                     [this] { selectionDidChange(); });
    QScrollBar* scrollBar = valueTableView_->verticalScrollBar();
    // The position is noted at every change, so saveViewState() can write it without asking the
    // scroll bar.
    QObject::connect(scrollBar, &QScrollBar::valueChanged, valueTableView_, [this](int value) { scrollY_ = value; });
    // A position restored before the rows were laid out is taken once they reach it.
    QObject::connect(scrollBar, &QScrollBar::rangeChanged, valueTableView_, [this, scrollBar](int, int maximum) {
        // With a pending position of 400, a range ending at 250 changes nothing and one ending at
        // 600 scrolls to 400. The exchange empties the pending value before setValue() runs, so
        // the position is applied once and later range changes leave the user's scrolling alone.
        if (pendingScrollY_ && maximum >= *pendingScrollY_)
            scrollBar->setValue(*std::exchange(pendingScrollY_, std::nullopt));
    });
    ActionRegistry::shared().attach(valueTableView_, responder_);
    tableMenu_ = new QMenu(valueTableView_);
    for (const auto& [titleKey, selector] : std::initializer_list<std::pair<const char*, Selector>>{
             {"MainMenuEditSelectedTableValue", "editSelectedTableValue:"},
             {"MainMenuCopySelectedTableValue", "copySelectedTableValue:"},
             {"MainMenuCutSelectedTableValue", "cutSelectedTableValue:"},
             {"MainMenuPasteSelectedTableValue", "pasteSelectedTableValue:"},
             {"MainMenuRestoreSelectedTableValue", "restoreSelectedTableValue:"},
             {"MainMenuClearSelectedTableValue", "clearSelectedTableValue:"}})
        tableMenu_->addAction(ActionRegistry::shared().makeAction(localizedText(titleKey), selector, tableMenu_));
    ActionRegistry::shared().installMenuValidation(*tableMenu_);
    valueTableView_->menu = tableMenu_;
    tableFrame_ = new QWidget;
    auto* frame = new QVBoxLayout(tableFrame_);
    frame->addWidget(valueTableView_);
    stack->addWidget(tableFrame_, 0, 0);
    placeholderView_ = makePlaceholder();
    stack->addWidget(placeholderView_, 0, 0);
    layout->addWidget(area, 1);
    return view;
}

// Fills the responder with the bar's own actions, all sharing one validator. Selecting and
// deselecting go through performAsUser() because selectionDidChange() ignores a change that comes
// outside a user event, and the table would then never hear of the new selection.
void EditorTagBarController::setupActions() {
    // The responder goes with the bar: its actions never outlive it.
    const auto validator = [this](ValidatedItem& item) { return validateUserInterfaceItem(item); };
    // Commands of the user: the new selection goes to the table as a click's does.
    responder_->addAction(
        "selectAll:", [this](QObject*) { valueTableView_->performAsUser([this] { valueTableView_->selectAll(); }); },
        validator);
    responder_->addAction(
        "deselectAll:",
        [this](QObject*) { valueTableView_->performAsUser([this] { valueTableView_->clearSelection(); }); }, validator);
    // The others are the window's actions on the table's values and tags.
    for (const auto& [own, windowAction] : windowActions())
        responder_->addAction(
            own, [this, windowAction = windowAction](QObject* sender) { sendToWindow(windowAction, sender); },
            validator);
}

// Each pair holds the bar's own action first and the window action it stands for second: "copy:"
// on the bar becomes "copySelectedTableValue:" on the window. The list is static, so the returned
// reference stays valid.
const std::vector<std::pair<Selector, Selector>>& EditorTagBarController::windowActions() {
    static const std::vector<std::pair<Selector, Selector>> actions{
        {"deleteBackward:", "clearSelectedTags:"},   {"deleteForward:", "restoreSelectedTags:"},
        {"moveLeft:", "restoreSelectedTableValue:"}, {"moveRight:", "editSelectedTableValue:"},
        {"copy:", "copySelectedTableValue:"},        {"cut:", "cutSelectedTableValue:"},
        {"paste:", "pasteSelectedTableValue:"}};
    return actions;
}

// Without a window the action is dropped silently.
void EditorTagBarController::sendToWindow(const Selector& selector, QObject* sender) const {
    if (const auto window = editorWindowController())
        window->perform(selector, sender);
}

// A key press has no menu item that could be disabled beforehand, so the check is made here. For
// "copy:" the validator asks the window's canCopyTableValue(), and only on a yes does the
// responder forward "copySelectedTableValue:".
void EditorTagBarController::performOwnAction(const Selector& selector) {
    ValidatedItem item{selector, 0, std::nullopt};
    if (responder_->validate(item))
        responder_->perform(selector, nullptr);
}

// Set-up and refresh.

void EditorTagBarController::setupView() {
    const auto table = tagValueTable();
    if (!table)
        return;
    const auto content = table->content();
    // The reset comes first because it clears the view's selection, which the next line then takes
    // from the content. The -1 is the row of an invalid index: on first set-up there is no current
    // row to keep.
    tableModel_->resetContent(content);
    valueTableView_->selectRowsKeepingCurrent(content->selection, -1);
    noteHeightOfAllRowsChanged(*valueTableView_);
    selectDatesButton_->setIcon(selectDateTagsImage_);
    reloadJumpMenu();
    updateContentInsets();
}

void EditorTagBarController::reloadInterfaceState() {
    EditorBarController::reloadInterfaceState();
    const auto window = editorWindowController();
    const auto table = tagValueTable();
    // The widgets used below exist only once the view is loaded, so an earlier call stops here.
    if (!window || !table || !viewIfLoaded())
        return;
    const auto content = table->content();
    // Entries alone are not enough: a request without editors also brings up the placeholder and
    // hides the table and the jump button.
    const bool isEmpty = content->entries.empty() || content->request.editors.empty();
    placeholderView_->setVisible(isEmpty);
    tableFrame_->setVisible(!isEmpty);
    jumpPopUpButton_->setVisible(!isEmpty);
    selectTagsButton_->setEnabled(window->canSelectTags());
    filterTagsButton_->setEnabled(window->hasFilesInTagsSection());
    manageTagsButton_->setEnabled(true);
    filterTagsButton_->setIcon(filterIsInForce(content->request.filter) ? activatedFilterImage_
                                                                        : desactivatedFilterImage_);
}

// Reloads.

void EditorTagBarController::reloadTable(const platform::Notification& note) {
    const auto table = tagValueTable();
    if (!table || !viewIfLoaded())
        return;
    // Until the flag is cleared at the end, selection changes caused by the reload are not sent
    // back to the table as new requests. A return added between the two assignments would leave
    // the flag set, and the user's later selections would be ignored.
    isReloadingTable_ = true;
    const auto type = TagValueTable::reloadType(note);
    // A notification whose reload type can't be read is treated as the broadest change, and so is
    // a change of values that names no rows.
    if (!type) {
        fullReload();
    } else if (const auto* values = std::get_if<TagValueTableReloadType::Values>(&type->value)) {
        if (values->indexes)
            reloadValues(*values->indexes);
        else
            fullReload();
    } else if (std::holds_alternative<TagValueTableReloadType::Entries>(type->value)) {
        fullReload();
    } else {
        // In the remaining case the model takes the new content with an empty set of rows to
        // reload, and the selection is applied again. The current row is passed along so keyboard
        // movement continues from it.
        const auto content = table->content();
        tableModel_->reloadRows(content, {});
        valueTableView_->selectRowsKeepingCurrent(content->selection, valueTableView_->currentIndex().row());
    }
    reloadInterfaceState();
    isReloadingTable_ = false;
}

void EditorTagBarController::fullReload() {
    const auto content = tagValueTable()->content();
    // The reset forgets the current row: the arrow keys go on from where they were.
    const int current = valueTableView_->currentIndex().row();
    // The model is reset before the other steps because they depend on it: the jump menu and the
    // insets read the model's content, and the selection refers to the new rows.
    tableModel_->resetContent(content);
    reloadJumpMenu();
    valueTableView_->selectRowsKeepingCurrent(content->selection, current);
    noteHeightOfAllRowsChanged(*valueTableView_);
    updateContentInsets();
}

// Tries the cheaper update of the given rows first. When the view reports that it could not do
// that, everything is reloaded instead.
void EditorTagBarController::reloadValues(const platform::IndexSet& rows) {
    if (!valueTableView_->reloadValueRows(tagValueTable()->content(), rows))
        fullReload();
}

void EditorTagBarController::selectionDidChange() {
    // Two kinds of change stop here: those made while a reload is running, and those made by code
    // outside a user event. What is left is the user's own selection.
    if (isReloadingTable_ || !valueTableView_->isHandlingUserEvent())
        return;
    const auto table = tagValueTable();
    if (!table)
        return;
    // Starting from the latest request and replacing only its selection keeps the rest, such as
    // the filter and the editors, as it was.
    auto request = table->latestRequest();
    request.selection = selectedRows(*valueTableView_);
    ++sentRequestCount_;
    table->reload(request);
}

// Rebuilds the menu from the content the model holds, so it must run after the model has taken new
// content. Without content the menu holds just its title.
void EditorTagBarController::reloadJumpMenu() {
    jumpMenu_->clear();
    const QString title = localizedText("EditionTagListJumpToSectionTitle");
    jumpPopUpButton_->setText(title);
    jumpPopUpButton_->setFont(systemFont(ControlSize::small));
    // The disabled title takes position 0, so the first section sits at position 1.
    // jumpToSection() relies on this offset.
    QAction* titleItem = jumpMenu_->addAction(title);
    titleItem->setEnabled(false);
    titleItem->setFont(systemFont(ControlSize::small));
    const auto& content = tableModel_->content();
    if (!content)
        return;
    for (const auto& entry : content->entries)
        if (const auto* section = entry.asSection()) {
            QAction* item = jumpMenu_->addAction(QString::fromStdString(section->rawValue));
            QObject::connect(item, &QAction::triggered, item, [this, item] { jumpToSection(item); });
        }
}

void EditorTagBarController::jumpToSection(QObject* sender) {
    auto* item = qobject_cast<QAction*>(sender);
    if (!item || !jumpMenu_)
        return;
    // The position in the menu identifies the section, not its name, so two sections with the same
    // name still lead to different rows. An index of 0 is the title and -1 means the item is no
    // longer in the menu; both are refused.
    const auto index = jumpMenu_->actions().indexOf(item);
    const auto& content = tableModel_->content();
    if (index < 1 || !content)
        return;
    // Counts the sections already passed. With the entries section, value, value, section and menu
    // position 2, row 0 gives 0 + 1, which is no match, and row 3 gives 1 + 1, so the table
    // scrolls to row 3.
    qsizetype sections = 0;
    for (std::size_t row = 0; row < content->entries.size(); ++row) {
        if (!content->entries[row].asSection())
            continue;
        if (sections + 1 == index) {
            valueTableView_->scrollTo(tableModel_->index(static_cast<int>(row), 0), QAbstractItemView::PositionAtTop);
            return;
        }
        ++sections;
    }
}

void EditorTagBarController::updateContentInsets() {
    const auto& content = tableModel_->content();
    const bool startsWithValue = content && !content->entries.empty() && content->entries.front().asValue();
    // The negative top inset is raised to 0 below, so a list that starts with a value gets margins
    // of 4, 6, 4, 6 and any other, an empty one included, gets 4, 0, 4, 6.
    const QMargins insets(4, startsWithValue ? 6 : -4, 4, 6);
    tableFrame_->layout()->setContentsMargins(std::max(0, insets.left()), std::max(0, insets.top()),
                                              std::max(0, insets.right()), std::max(0, insets.bottom()));
}

QMargins EditorTagBarController::contentInsets() const {
    return tableFrame_->layout()->contentsMargins();
}

// Hooks.

void EditorTagBarController::saveViewState() {
    // A bar whose view was never loaded has no scroll position of its own, and writing one would
    // replace the position stored earlier.
    if (isViewLoaded())
        UserDefaultsKeys::tagsSectionListScrollY().write(scrollY_);
}

void EditorTagBarController::restoreViewState() {
    if (!viewIfLoaded())
        return;
    // The setting is stored as a floating-point number while the scroll bar takes whole ones, so
    // 120.6 becomes 121.
    const int stored = static_cast<int>(std::lround(UserDefaultsKeys::tagsSectionListScrollY().read()));
    QScrollBar* bar = valueTableView_->verticalScrollBar();
    // Drops a position still waiting from an earlier restore, which could otherwise be applied
    // after this one.
    pendingScrollY_.reset();
    if (bar->value() == stored)
        return;
    // A scroll bar limits a value to its range: a stored 800 with a maximum of 300 would end at
    // 300 and be lost. It is kept pending instead, and the rangeChanged handler in loadBarView()
    // applies it once the range is long enough.
    if (bar->maximum() >= stored)
        bar->setValue(stored);
    else
        pendingScrollY_ = stored;
}

void EditorTagBarController::focusContent() {
    valueTableView_->setFocus(Qt::OtherFocusReason);
}

// With several rows selected, the first of the set is the one centred; with none the list stays
// where it is.
void EditorTagBarController::scrollToSelection() {
    const auto rows = selectedRows(*valueTableView_);
    if (!rows.empty())
        centreRow(*valueTableView_, static_cast<int>(*rows.begin()));
}

void EditorTagBarController::windowDidEndLiveResize() {
    noteHeightOfAllRowsChanged(*valueTableView_);
}

void EditorTagBarController::splitViewDidEndResizing() {
    noteHeightOfAllRowsChanged(*valueTableView_);
}

void EditorTagBarController::startObservations() {
    // Needs the bar to be owned by a shared pointer already, so this can't be called from the
    // constructor. The cast gives the subscribers the bar's own type.
    const auto self = std::static_pointer_cast<EditorTagBarController>(shared_from_this());
    userSettingsDidSyncKeySubscriber_.subscribe(
        platform::UserDefaults::didSetKeyNotification(), nullptr, NoteDelivery::mainThread, self,
        std::function<void(EditorTagBarController&, const platform::Notification&)>(
            [](EditorTagBarController& bar, const platform::Notification& note) {
                bar.reloadAfterSettingsChange(note);
            }));
    // Only notifications posted by this bar's table are wanted, so the table is passed as the
    // sender, while the settings subscription above passes null to hear any sender. These arrive
    // on the thread that posts them, the settings' ones on the main thread. If there is no table
    // yet, only the settings are observed.
    if (const auto table = tagValueTable())
        tableDidReloadEntriesSubscriber_.subscribe(
            TagValueTable::didReloadNotification(), table.get(), NoteDelivery::postingThread, self,
            std::function<void(EditorTagBarController&, const platform::Notification&)>(
                [](EditorTagBarController& bar, const platform::Notification& note) { bar.reloadTable(note); }));
}

void EditorTagBarController::stopObservations() {
    userSettingsDidSyncKeySubscriber_.unsubscribe();
    tableDidReloadEntriesSubscriber_.unsubscribe();
}

void EditorTagBarController::reloadAfterSettingsChange(const platform::Notification& note) {
    const auto key = platform::UserDefaults::editedKeyName(note);
    // Only the date style and the time style matter here; a notification without a key name or
    // with another key is ignored.
    if (!key || (*key != UserDefaultsKeys::generalUserChoiceDateStyle().name() &&
                 *key != UserDefaultsKeys::generalUserChoiceTimeStyle().name()))
        return;
    const auto table = tagValueTable();
    if (!table)
        return;
    auto request = table->latestRequest();
    // The converter is replaced by a copy of itself and the rest of the request stays, so
    // selection and filter survive the change of style. A request without a converter is sent
    // again as it is.
    if (request.convert)
        request.convert = request.convert->copy();
    table->reload(request);
}

// Keys and actions.

bool EditorTagBarController::keyDown(const QKeyEvent& event) {
    // Returning true means the key was dealt with. The three clipboard shortcuts return true even
    // when validation refuses the action, so a refused paste is not handed on as an ordinary key
    // press.
    if (event.matches(QKeySequence::Copy)) {
        performOwnAction("copy:");
        return true;
    }
    if (event.matches(QKeySequence::Cut)) {
        performOwnAction("cut:");
        return true;
    }
    if (event.matches(QKeySequence::Paste)) {
        performOwnAction("paste:");
        return true;
    }
    // Qt marks keys of the numeric keypad with this modifier, and on macOS the arrow keys too.
    // Without removing it, the test below would turn away the keypad's Enter and those arrows.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // Any other modifier leaves the key to the caller, so Shift with an arrow does not trigger the
    // plain arrow's action.
    if (modifiers != Qt::NoModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_Space:
        sendToWindow("toggleQuickLook:");
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        sendToWindow("editSelectedTableValue:");
        return true;
    case Qt::Key_Backspace:
        sendToWindow("clearSelectedTableValue:");
        return true;
    // As the keys' own bindings do, these perform the bar's actions without asking its validation.
    case Qt::Key_Delete:
        // Through windowActions() this reaches the window as "restoreSelectedTags:", the left
        // arrow as "restoreSelectedTableValue:" and the right arrow as "editSelectedTableValue:".
        responder_->perform("deleteForward:", nullptr);
        return true;
    case Qt::Key_Left:
        responder_->perform("moveLeft:", nullptr);
        return true;
    case Qt::Key_Right:
        responder_->perform("moveRight:", nullptr);
        return true;
    default:
        return false;
    }
}

// Answers for the responder's actions from the current state of the window and the table. The
// first test also protects the later ones, which read the table view and its model.
bool EditorTagBarController::validateUserInterfaceItem(ValidatedItem& item) const {
    const auto window = editorWindowController();
    if (!window || !viewIfLoaded())
        return false;
    const auto& action = item.action;
    // Enabled while the number of selected rows differs from the number of rows: with 2 of 3
    // selected it is on, with all 3 it is off. An empty table compares 0 with 0, so it is off
    // there too.
    if (action == "selectAll:")
        return selectedRows(*valueTableView_).size() != static_cast<std::size_t>(tableModel_->rowCount());
    if (action == "deselectAll:")
        return !selectedRows(*valueTableView_).empty();
    if (action == "copy:")
        return window->canCopyTableValue();
    if (action == "cut:")
        return window->canCutTableValue();
    if (action == "paste:")
        return window->canPasteTableValue();
    if (action == "deleteBackward:" || action == "deleteForward:")
        return window->hasSelectedTags();
    // "moveLeft:" and "moveRight:" end up here and are refused, which is why keyDown() performs
    // them directly instead of through performOwnAction().
    return false;
}

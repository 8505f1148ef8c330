/*
 * Turns keys, responder commands, button clicks and drops on a file bar into actions of the window
 * or moves in its file list. Commands from the keyboard and from the responder meet in
 * `perform()`, which validates them against the list and translates them through one table; button
 * clicks go straight to the window. Results come back the other way: the list posts a change, and
 * the bar reloads its no-file text and buttons. The window and the list are asked for at each use
 * and may be null.
 */
#include "Lumora/EditorWindow/EditorFileBarController.hpp"

#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/FilledSubview.hpp"
#include "Lumora/Kestrel/Views/PasteboardFiles.hpp"
#include "Lumora/Kestrel/Views/RowDragArchive.hpp"
#include "Lumora/Kestrel/Views/SymbolImage.hpp"

#include "Lumora/Shared/TL.hpp"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QToolButton>

#include <map>

namespace {

/// The window's action each command of the bar sends.
const std::map<Selector, Selector>& windowActions() {
    // Two commands can share an action: the arrow key's "moveUp:" and the menu-style
    // "selectPrevious:" both end as "selectPreviousFile:". A command added here also needs its
    // rule in `validateUserInterfaceItem()`, or it stays disabled.
    static const std::map<Selector, Selector> actions{
        {"selectAll:", "selectAllFiles:"},           {"deselectAll:", "deselectAllFiles:"},
        {"selectPrevious:", "selectPreviousFile:"},  {"moveUp:", "selectPreviousFile:"},
        {"selectNext:", "selectNextFile:"},          {"moveDown:", "selectNextFile:"},
        {"deleteBackward:", "removeSelectedFiles:"},
    };
    return actions;
}

} // namespace

EditorFileBarController::EditorFileBarController(EditorViewController& section)
    : EditorBarController(section)
    , showFilesImage_(systemOrNamed("doc.viewfinder")) {
    setupActions();
}

EditorFileBarController::~EditorFileBarController() = default;

void EditorFileBarController::setupActions() {
    // The table drives the registration, so each command in it gets both a handler and a
    // validator.
    for (const auto& [command, action] : windowActions())
        responder_->addAction(
            command, [this, command = command](QObject*) { perform(command); },
            [this](ValidatedItem& item) { return validateUserInterfaceItem(item); });
}

void EditorFileBarController::perform(const Selector& command) {
    // Validates again because a key press arrives here without passing the responder's validator.
    ValidatedItem item{command, 0, std::nullopt};
    // `at()` throws for an unknown command, but validation accepts only names that are in the
    // table, so the lookup finds its entry.
    if (validateUserInterfaceItem(item))
        sendToWindow(windowActions().at(command));
}

bool EditorFileBarController::validateUserInterfaceItem(ValidatedItem& item) const {
    const auto list = metadataFileList();
    // Without a list (the window is gone) every command is disabled.
    if (!list)
        return false;
    const Selector& action = item.action;
    if (action == "selectAll:")
        return list->canSelectAllFiles();
    if (action == "deselectAll:" || action == "deleteBackward:")
        return !list->isFileSelectionEmpty();
    if (action == "selectPrevious:" || action == "moveUp:")
        return list->canSelectPreviousFile();
    if (action == "selectNext:" || action == "moveDown:")
        return list->canSelectNextFile();
    return false;
}

bool EditorFileBarController::keyDown(const QKeyEvent& event) {
    // Arrow keys can carry the keypad flag, on macOS for example; without this mask they would
    // fail the comparison with `NoModifier`.
    const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Space && modifiers == Qt::NoModifier) {
        // Goes to the window directly: Quick Look is not in the command table and is not validated
        // here.
        sendToWindow("toggleQuickLook:");
        return true;
    }
    Selector command;
    if (modifiers == Qt::NoModifier) {
        switch (event.key()) {
        case Qt::Key_Up:
            command = "moveUp:";
            break;
        case Qt::Key_Down:
            command = "moveDown:";
            break;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            command = "deleteBackward:";
            break;
        default:
            return false;
        }
    } else if (event.key() == Qt::Key_A && modifiers == Qt::ControlModifier) {
        command = "selectAll:";
    } else if (event.key() == Qt::Key_A && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        command = "deselectAll:";
    } else {
        return false;
    }
    // The key counts as handled even when validation refuses the command: Down with no next file
    // is swallowed and does not reach the view's own navigation.
    perform(command);
    return true;
}

void EditorFileBarController::sendToWindow(const Selector& action) const {
    if (const auto window = editorWindowController())
        window->perform(action);
}

QAbstractButton* EditorFileBarController::makeBarButton(const char* symbol, const char* toolTipKey) {
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setIcon(systemOrNamed(symbol));
    button->setToolTip(QString::fromStdString(TL(toolTipKey)));
    return button;
}

void EditorFileBarController::sendOnClick(QAbstractButton* button, const Selector& action) {
    // Needs a bar already owned by a `shared_ptr`: called from a constructor, `weak_from_this()`
    // would be empty and the clicks would do nothing. The button is the connection's context, so
    // the connection ends with it.
    QObject::connect(button, &QAbstractButton::clicked, button, [weak = weak_from_this(), action] {
        if (const auto bar = std::static_pointer_cast<EditorFileBarController>(weak.lock()))
            bar->sendToWindow(action);
    });
}

void EditorFileBarController::addNoFileText(QWidget& area) {
    auto* noFile = new QLabel(QString::fromStdString(TL("EditorFileBarNoFileText")));
    noFile->setForegroundRole(QPalette::PlaceholderText);
    addCenteredSubview(area, noFile);
    setNoFileTextField(noFile);
}

void EditorFileBarController::addFileButtons(QHBoxLayout& row) {
    selectFilesButton_ = makeBarButton("checklist", "EditorFileListBarSelectFilesToolTip");
    sortFilesButton_ = makeBarButton("arrow.up.arrow.down", "EditorFileListBarSortFilesToolTip");
    showFilesButton_ = makeBarButton("doc.viewfinder", "EditorFileListBarShowFilesToolTip");
    // Gives the button the same icon object that `showFilesImage()` hands out.
    showFilesButton_->setIcon(showFilesImage_);
    sendOnClick(selectFilesButton_, "showFileSelectPanel:");
    sendOnClick(sortFilesButton_, "showFileSortPanel:");
    sendOnClick(showFilesButton_, "showQuicklook:");
    row.addWidget(selectFilesButton_);
    row.addWidget(sortFilesButton_);
    row.addWidget(showFilesButton_);
}

void EditorFileBarController::enableFileButtons() const {
    // The three buttons are made together, so one check covers a subclass that has not called
    // `addFileButtons()` or a refresh that comes before it.
    if (!selectFilesButton_)
        return;
    const auto list = metadataFileList();
    // With three files and none selected, select and sort are enabled and show is not; without a
    // list all three are disabled.
    const bool hasFiles = list && !list->files().empty();
    selectFilesButton_->setEnabled(hasFiles);
    sortFilesButton_->setEnabled(hasFiles);
    showFilesButton_->setEnabled(list && !list->isFileSelectionEmpty());
}

Qt::DropActions EditorFileBarController::outsideDropActions(const QMimeData& data) {
    if (!fileURLs(data).empty())
        return Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    return Qt::IgnoreAction;
}

bool EditorFileBarController::acceptFileDrop(const QMimeData& data, std::size_t index, const QString& ownType) {
    const auto list = metadataFileList();
    if (!list)
        return false;
    const std::size_t count = list->files().size();
    // The bar's own type is tested first, so a drag of its rows is a move even if the data also
    // carries file URLs.
    if (data.hasFormat(ownType)) {
        // Items or a place the list no longer has (it changed during the drag) move nothing.
        const auto items = RowDragArchive::unarchive(data, ownType, count);
        // `index` is a gap between rows, so the count itself is valid: with five files, 5 means
        // after the last one and 6 is refused.
        if (!items || index > count)
            return false;
        // An archive with no rows is accepted as a drop but leaves the list untouched.
        if (!items->empty())
            list->moveFiles(*items, index);
        return true;
    }
    const auto urls = fileURLs(data);
    if (urls.empty())
        return false;
    // Set before the files are opened, so that the place is already there for whatever takes it
    // during the opening.
    dropFilesIndex_ = index;
    if (const auto window = editorWindowController())
        window->openFiles(urls);
    return true;
}

void EditorFileBarController::attachResponder(QWidget* view) const {
    ActionRegistry::shared().attach(view, responder_);
}

void EditorFileBarController::reloadInterfaceState() {
    EditorBarController::reloadInterfaceState();
    const auto list = metadataFileList();
    // The pointer is a `QPointer`: it is null when a subclass added no text, and becomes null if
    // the label is destroyed with its view.
    if (QLabel* field = noFileTextField_.data())
        field->setVisible(!list || list->files().empty());
    enableFileButtons();
}

void EditorFileBarController::fileListDidChangeFiles(const platform::Notification&) {
    reloadInterfaceState();
}

void EditorFileBarController::startObservations() {
    const auto list = metadataFileList();
    if (!list)
        return;
    // The subscription is tied to this one list, so changes in another window's list do not reload
    // this bar. Delivery is on the main thread because the handler touches widgets.
    // `shared_from_this()` throws unless a `shared_ptr` owns the bar.
    fileListDidChangeFilesSubscriber_.subscribe(
        MetadataFileList::didChangeFilesNotification(), list.get(), NoteDelivery::mainThread,
        std::static_pointer_cast<EditorFileBarController>(shared_from_this()),
        std::function<void(EditorFileBarController&, const platform::Notification&)>(
            [](EditorFileBarController& bar, const platform::Notification& note) {
                bar.fileListDidChangeFiles(note);
            }));
}

void EditorFileBarController::stopObservations() {
    // Runs from the deleter set by `make<T>()`, when no shared owner is left: `shared_from_this()`
    // would throw here, and in overrides too.
    fileListDidChangeFilesSubscriber_.unsubscribe();
}

/*
 * Builds the dialog of an option sheet and routes its buttons, Escape and touch bar to the same
 * named actions of the controller. The constructor registers those actions; makeWindow() later
 * connects the controls to them and lets the subclass add and fill its own. Confirming and
 * cancelling both check isAttachedAsSheet() first and end in closeWithCode(), and only confirming
 * reads the controls.
 */
#include "Lumora/FileBrowser/OptionsSheetWindowController.hpp"

#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/Editing.hpp"
#include "Lumora/Kestrel/Views/ModalSession.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/Shared/TL.hpp"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

constexpr int touchButtonWidth = 160;
constexpr int minimumSheetWidth = 560;

// A dialog whose Escape sends the sheet's cancel action.
class SheetDialog : public QDialog {
public:
    std::function<void()> onCancel;

    // QDialog calls this for Escape. The base version is not called, so the dialog does not close
    // itself; the sheet ends only through the cancel action.
    void reject() override {
        if (onCancel)
            onCancel();
    }
};

} // namespace

OptionsSheetWindowController::OptionsSheetWindowController(Frame frame)
    : frame_(std::move(frame)) {
    addAction("cancelSheet:", [this](QObject*) { cancelSheet(); });
    addAction(frame_.confirmAction, [this](QObject*) { confirmSheet(); });
    // resetFilter() is looked up when the action runs, so registering it in this base constructor
    // still reaches the subclass's override.
    if (frame_.resetButtonKey)
        addAction("resetFilter:", [this](QObject*) { resetFilter(); });
}

bool OptionsSheetWindowController::isAttachedAsSheet() const {
    // Asks only for a window that already exists, so the check does not cause one to be built.
    const QWidget* sheet = windowIfLoaded();
    return sheet && sheet->parentWidget() && ModalSession::isRunning(sheet);
}

void OptionsSheetWindowController::cancelSheet() {
    // A cancel that comes when the sheet is not running, such as a second one after it has ended,
    // does nothing.
    if (isAttachedAsSheet())
        closeWithCode(0);
}

void OptionsSheetWindowController::addRow(QGridLayout& grid, const char* labelKey, QWidget* control, QWidget* second) {
    // QGridLayout reports one row even when empty, so the first row added to a new grid gets index
    // 1 and the next one 2; the empty row 0 takes no room.
    const int row = grid.rowCount();
    auto* label = new QLabel(localizedText(labelKey));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid.addWidget(label, row, 0);
    if (second) {
        control->setMinimumWidth(200);
        // The second control never narrower than its content.
        second->setSizePolicy(QSizePolicy::Minimum, second->sizePolicy().verticalPolicy());
        grid.addWidget(control, row, 1);
        grid.addWidget(second, row, 2);
    } else {
        grid.addWidget(control, row, 1, 1, 2);
    }
}

void OptionsSheetWindowController::confirmSheet() {
    if (!isAttachedAsSheet())
        return;
    // The order matters: ending the editing first lets a value still being typed reach its control
    // before readComponents() takes it, and the sheet closes only once the model is up to date.
    forceEndEditing(windowIfLoaded());
    readComponents();
    closeWithCode(1);
}

QWidget* OptionsSheetWindowController::makeWindow() {
    // Created without a parent; isAttachedAsSheet() stays false until the dialog has been given
    // one and its session runs.
    auto* dialog = new SheetDialog;
    dialog->setWindowTitle(localizedText(frame_.titleKey));
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setSpacing(8);

    auto* title = new QLabel(localizedText(frame_.titleKey));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    auto* message = new QLabel(localizedText(frame_.messageKey));
    message->setWordWrap(true);
    layout->addWidget(message);
    layout->addSpacing(6);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    // Extra width goes to the control column, not to the labels.
    grid->setColumnStretch(1, 1);
    addControls(*grid);
    layout->addLayout(grid);
    // Room the controls leave goes above the buttons.
    layout->addStretch(1);
    layout->addSpacing(10);

    // The actions reach the controller only while it lives.
    const auto send = [self = std::weak_ptr<Responder>(responder())](const Selector& selector) {
        return [self, selector] {
            if (const auto controller = self.lock())
                controller->perform(selector, nullptr);
        };
    };
    auto* buttons = new QHBoxLayout;
    if (frame_.resetButtonKey) {
        resetButton_ = new QPushButton(localizedText(frame_.resetButtonKey));
        // Buttons in a QDialog are auto-default unless told otherwise, and one with the focus
        // would then take Return. With this off for all three, Return is left to the confirming
        // button, or to none of them when `confirmsOnReturn` is false.
        resetButton_->setAutoDefault(false);
        QObject::connect(resetButton_, &QPushButton::clicked, dialog, send("resetFilter:"));
        buttons->addWidget(resetButton_);
    }
    buttons->addStretch(1);
    cancelButton_ = new QPushButton(localizedText("EditorPanelCancelButton"));
    cancelButton_->setAutoDefault(false);
    QObject::connect(cancelButton_, &QPushButton::clicked, dialog, send("cancelSheet:"));
    confirmButton_ = new QPushButton(localizedText(frame_.confirmButtonKey));
    confirmButton_->setAutoDefault(false);
    confirmButton_->setDefault(frame_.confirmsOnReturn);
    QObject::connect(confirmButton_, &QPushButton::clicked, dialog, send(frame_.confirmAction));
    buttons->addWidget(cancelButton_);
    buttons->addWidget(confirmButton_);
    layout->addLayout(buttons);
    dialog->onCancel = send("cancelSheet:");

    ActionRegistry::shared().attach(dialog, responder());
    setupComponents();
    setupTouchBar();
    // Must come before the size is measured, since what the controls show can change the size they
    // ask for.
    reloadSheet();
    // The layout keeps the dialog's minimum size; it opens at least this wide.
    const QSize fitting = dialog->sizeHint();
    const int width = std::max(fitting.width(), minimumSheetWidth);
    // The wrapped message makes the height depend on the width. With a hint 480 wide, the dialog
    // opens at 560 and its height is worked out anew for 560; with a hint of 700 it stays at 700.
    dialog->resize(width, layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : fitting.height());
    return dialog;
}

// Throws std::bad_weak_ptr when no shared pointer holds the controller yet, so the window cannot
// be built from a constructor.
std::shared_ptr<Responder> OptionsSheetWindowController::responder() {
    // Shares the controller's ownership.
    return std::shared_ptr<Responder>(shared_from_this(), static_cast<Responder*>(this));
}

void OptionsSheetWindowController::reloadSheet() {
    dynamicTouchBar_.reloadDisplayedItems();
    reloadComponents();
}

void OptionsSheetWindowController::setupTouchBar() {
    const auto self = responder();
    // Holds the controller weakly, so the callback does not keep it alive and disables the item
    // once it is gone.
    const auto whileAlive = [weak = std::weak_ptr<Responder>(self)](DynamicTouchBarItem& item) {
        item.setEnabled(!weak.expired());
    };
    dynamicTouchBar_.addItemSet([] { return true; });
    dynamicTouchBar_.addItem(DynamicTouchBar::flexibleSpaceIdentifier);
    TouchBarButtonSettings cancel;
    cancel.width = touchButtonWidth;
    cancel.title = TL("EditorPanelCancelTouchButton");
    cancel.action = "cancelSheet:";
    cancel.target = self;
    dynamicTouchBar_.addButton(std::move(cancel), whileAlive);
    TouchBarButtonSettings confirm;
    confirm.width = touchButtonWidth;
    confirm.title = TL(frame_.confirmTouchButtonKey);
    confirm.bezelColor = "accent";
    confirm.action = frame_.confirmAction;
    confirm.target = self;
    dynamicTouchBar_.addButton(std::move(confirm), whileAlive);
    dynamicTouchBar_.addItem(DynamicTouchBar::flexibleSpaceIdentifier);
}

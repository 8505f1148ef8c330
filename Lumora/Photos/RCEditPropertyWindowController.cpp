/*
 * Runs the common life of a sheet that edits one property of a remote profile; subclasses supply
 * the content view, the reload and the apply step. makeWindow() builds the dialog around the
 * subclass's view, then windowDidLoad() sets it up, subscribes to profile changes and fills it.
 * Save and Cancel arrive as named actions from the buttons, the Touch Bar and Escape. Edits stay
 * in the views until validateEdition() applies them, so cancelling has nothing to undo.
 */
#include "Lumora/Photos/RCEditPropertyWindowController.hpp"

#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/Editing.hpp"
#include "Lumora/Kestrel/Views/ModalSession.hpp"
#include "Lumora/Shared/TL.hpp"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

constexpr int minimumSheetWidth = 520;

// The sheet's window: Escape cancels, and hiding it tells the controller.
class PropertySheetDialog : public QDialog {
public:
    std::function<void()> onCancel;
    std::function<void()> onHide;

    // QDialog::reject() is deliberately not called: Escape and the window's close button both end
    // here, and the dialog may close only through cancelEdition(), which ends the sheet with its
    // code.
    void reject() override {
        if (onCancel)
            onCancel();
    }

protected:
    void hideEvent(QHideEvent* event) override {
        if (onHide)
            onHide();
        QDialog::hideEvent(event);
    }
};

} // namespace

RCEditPropertyWindowController::RCEditPropertyWindowController(const char* titleKey, bool confirmsOnReturn)
    : titleKey_(titleKey)
    , confirmsOnReturn_(confirmsOnReturn) {
    addAction("cancelEdition:", [this](QObject*) { cancelEdition(); });
    addAction("validateEdition:", [this](QObject*) { validateEdition(); });
}

RCEditPropertyWindowController::~RCEditPropertyWindowController() {
    // In a destructor the call reaches this class's version, not an override, so observations
    // added by a subclass have to be ended by the subclass or its members.
    stopObservations();
}

std::shared_ptr<Responder> RCEditPropertyWindowController::responder() {
    // The pointer shares ownership with the controller but points at its Responder part, so weak
    // copies expire together with the controller. It needs an existing shared_ptr owner.
    return std::shared_ptr<Responder>(shared_from_this(), static_cast<Responder*>(this));
}

// May be called before the window is loaded: the reloads then find no views and do nothing, and
// windowDidLoad() fills the sheet later.
void RCEditPropertyWindowController::setProfile(std::shared_ptr<PhotosRemoteProfile> profile) {
    profile_ = std::move(profile);
    reloadProfileComponents();
}

void RCEditPropertyWindowController::reloadEditionComponents() {
    if (!isWindowLoaded())
        return;
    for (QPushButton* button : {cancelButton_.data(), validateButton_.data()})
        if (button)
            button->setEnabled(true);
    dynamicTouchBar_.reloadDisplayedItems();
}

void RCEditPropertyWindowController::reloadProfileComponents() {
    reloadPropertyComponents();
    reloadEditionComponents();
}

void RCEditPropertyWindowController::startObservations() {
    const auto self = std::static_pointer_cast<RCEditPropertyWindowController>(shared_from_this());
    const auto handler = [](RCEditPropertyWindowController& sheet, const platform::Notification& note) {
        sheet.profileDidChange(note);
    };
    // No sender is given, so setProfile() can swap the profile without subscribing again;
    // profileDidChange() sorts out the notes of other profiles.
    profileDidChangeInfoSubscriber_.subscribe<RCEditPropertyWindowController>(
        PhotosRemoteProfile::didChangeInfoNotification(), nullptr, NoteDelivery::postingThread, self, handler);
    profileDidChangeValuesSubscriber_.subscribe<RCEditPropertyWindowController>(
        PhotosRemoteProfile::didChangeValuesNotification(), nullptr, NoteDelivery::postingThread, self, handler);
}

void RCEditPropertyWindowController::stopObservations() {
    profileDidChangeInfoSubscriber_.unsubscribe();
    profileDidChangeValuesSubscriber_.unsubscribe();
}

void RCEditPropertyWindowController::profileDidChange(const platform::Notification& note) {
    if (note.sender == profile_.get())
        reloadPropertyComponents();
}

// Cancel and Save act only while the window is loaded, has a parent and runs as a modal session;
// at other times there is no session to end.
bool RCEditPropertyWindowController::isAttachedAsSheet() const {
    const QWidget* sheet = windowIfLoaded();
    return sheet && sheet->parentWidget() && ModalSession::isRunning(sheet);
}

void RCEditPropertyWindowController::cancelEdition() {
    if (isAttachedAsSheet())
        closeWithCode(0);
}

void RCEditPropertyWindowController::validateEdition() {
    if (!isAttachedAsSheet())
        return;
    // Editing ends before the check, so whatever a field does on losing focus happens before its
    // value is judged. The edit is applied before closing with 1; a refused one leaves the sheet
    // open, and cancelling closes with 0.
    forceEndEditing(windowIfLoaded());
    if (!canValidateEdition()) {
        editionWasRefused();
        return;
    }
    applyPropertyEdition();
    closeWithCode(1);
}

QWidget* RCEditPropertyWindowController::makeWindow() {
    auto* dialog = new PropertySheetDialog;
    dialog->setObjectName(defaultNibName());
    const QString title = QString::fromStdString(TL(titleKey_));
    dialog->setWindowTitle(title);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(12);
    auto* titleLabel = new QLabel(title);
    QFont bold = titleLabel->font();
    bold.setBold(true);
    titleLabel->setFont(bold);
    layout->addWidget(titleLabel);
    layout->addWidget(makeContentView(), 1);

    // The buttons reach the controller only while it lives.
    const auto send = [weak = std::weak_ptr<Responder>(responder())](const Selector& selector) {
        return [weak, selector] {
            if (const auto sheet = weak.lock())
                sheet->perform(selector, nullptr);
        };
    };
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancelButton_ = new QPushButton(QString::fromStdString(TL("RemoteEditCancelAction")));
    // Push buttons in a dialog are auto-default unless told otherwise, and Cancel could then take
    // Return. With both switched off, confirmsOnReturn_ alone decides whether Return saves.
    cancelButton_->setAutoDefault(false);
    QObject::connect(cancelButton_, &QPushButton::clicked, dialog, send("cancelEdition:"));
    validateButton_ = new QPushButton(QString::fromStdString(TL("RemoteEditSaveAction")));
    validateButton_->setAutoDefault(false);
    validateButton_->setDefault(confirmsOnReturn_);
    QObject::connect(validateButton_, &QPushButton::clicked, dialog, send("validateEdition:"));
    buttons->addWidget(cancelButton_);
    buttons->addWidget(validateButton_);
    layout->addLayout(buttons);
    dialog->onCancel = send("cancelEdition:");
    // Held weakly because the dialog can still be hidden when the controller is already going
    // away.
    dialog->onHide = [weak = std::weak_ptr<WindowController>(shared_from_this())] {
        if (const auto sheet = std::static_pointer_cast<RCEditPropertyWindowController>(weak.lock()))
            sheet->windowWillClose();
    };
    ActionRegistry::shared().attach(dialog, responder());
    // The sheet is never opened narrower than the minimum: a hint of 430 gives 520, a hint of 610
    // stays 610.
    dialog->resize(std::max(dialog->sizeHint().width(), minimumSheetWidth), dialog->sizeHint().height());
    return dialog;
}

// The order matters: the reloads write into views that setupComponents() has prepared, and they
// come last to show a profile set before loading.
void RCEditPropertyWindowController::windowDidLoad() {
    setupComponents();
    setupTouchBar();
    startObservations();
    reloadPropertyComponents();
    reloadEditionComponents();
}

void RCEditPropertyWindowController::setupTouchBar() {
    const auto self = responder();
    dynamicTouchBar_.addItemSet([] { return true; });
    dynamicTouchBar_.addItem(DynamicTouchBar::flexibleSpaceIdentifier);
    // The item asks only whether the controller still exists, and is disabled once it is gone.
    const auto whileAlive = [weak = std::weak_ptr<Responder>(self)](DynamicTouchBarItem& item) {
        item.setEnabled(!weak.expired());
    };
    for (const auto& [key, action] : {std::pair{"RemoteEditCancelAction", "cancelEdition:"},
                                      std::pair{"RemoteEditSaveAction", "validateEdition:"}}) {
        TouchBarButtonSettings button;
        button.title = TL(key);
        button.action = action;
        button.target = self;
        dynamicTouchBar_.addButton(std::move(button), whileAlive);
    }
}

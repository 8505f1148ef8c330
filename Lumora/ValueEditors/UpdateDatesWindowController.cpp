/*
 * Builds a sheet around one date action editor and reports through its closing code how it ended.
 * makeWindow creates the widgets, places the editor's view in a container and leads both the
 * buttons and the named touch bar actions to the same cancelSheet and applySheet. When the
 * editor's edition type changes, a handler refits the container and the window. Apply closes with
 * 1 only when the editor gives no refusal.
 */
#include "Lumora/ValueEditors/UpdateDatesWindowController.hpp"

#include "Lumora/Kestrel/Views/Editing.hpp"
#include "Lumora/Kestrel/Views/FilledSubview.hpp"
#include "Lumora/Kestrel/Views/ModalSession.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"

#include <QDialog>
#include <QHBoxLayout>
#include <QVBoxLayout>

UpdateDatesWindowController::UpdateDatesWindowController()
    : actionViewController_(
          std::static_pointer_cast<DateTimeActionViewController>(DateTimeActionViewController::type().make())) {}

QWidget* UpdateDatesWindowController::makeWindow() {
    // The controller must already be owned by a shared_ptr here: shared_from_this throws
    // otherwise, so the window cannot be made from the constructor.
    const auto self = std::static_pointer_cast<UpdateDatesWindowController>(shared_from_this());
    QDialog* window = makeSheetWindow("UpdateDatesWindow", "UpdateDatesWindowTitle", QSize(520, 200));
    auto [content, layout] = makeContainerView(*window);
    (void)content;
    containerView_ = new QWidget;
    layout->addWidget(containerView_);
    scopeLabel_ = new QLabel(QString::fromStdString(TL("UpdateDatesWindowScope")));
    scopeLabel_->setWordWrap(true);
    layout->addWidget(scopeLabel_);
    refusalLabel_ = new QLabel;
    refusalLabel_->setWordWrap(true);
    refusalLabel_->setForegroundRole(QPalette::Highlight);
    refusalLabel_->hide();
    layout->addWidget(refusalLabel_);
    auto* buttons = new QHBoxLayout;
    cancelButton_ =
        makeSheetButton("EditorPanelCancelButton", weakAction(self, &UpdateDatesWindowController::cancelSheet));
    applyButton_ = makeSheetButton("EditorPanelApplyTouchButton",
                                   weakAction(self, &UpdateDatesWindowController::applySheet), true);
    buttons->addStretch(1);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(applyButton_);
    layout->addLayout(buttons);

    setFilledSubview(*containerView_, actionViewController_->view());
    actionViewController_->forceShiftDateEdition();
    // Held weakly because the controller owns the editor that stores this handler; a strong
    // capture would form a cycle and neither would be freed.
    actionViewController_->editionTypeChangeHandler = [weak = std::weak_ptr(self)] {
        if (const auto shown = weak.lock())
            shown->fitContainer();
    };
    // The handler was not yet set when shifting was forced above, so the first fit is made here.
    fitContainer();

    responder_ = makeSheetResponder(self, *window);
    const auto& responder = responder_;
    addSheetAction(*responder, self, "cancelSheet:", &UpdateDatesWindowController::cancelSheet);
    addSheetAction(*responder, self, "applySheet:", &UpdateDatesWindowController::applySheet);
    setupSheetTouchBar(dynamicTouchBar_, responder,
                       {{std::nullopt, TL("EditorPanelCancelTouchButton"), {}, {}, "cancelSheet:", {}},
                        {std::nullopt, TL("EditorPanelApplyTouchButton"), {}, {}, "applySheet:", {}}});
    dynamicTouchBar_.reloadDisplayedItems();
    cancelButton_->setEnabled(true);
    applyButton_->setEnabled(true);
    return window;
}

void UpdateDatesWindowController::fitContainer() {
    if (!containerView_)
        return;
    containerView_->setFixedHeight(actionViewController_->view()->sizeHint().height());
    if (QWidget* window = containerView_->window())
        window->adjustSize();
}

int UpdateDatesWindowController::heightConstrant() const {
    // setFixedHeight sets the minimum and maximum alike, so the minimum is the height fitContainer
    // last gave; 0 while there is no container.
    return containerView_ ? containerView_->minimumHeight() : 0;
}

void UpdateDatesWindowController::cancelSheet() {
    closeWithCode(0);
}

void UpdateDatesWindowController::applySheet() {
    QWidget* window = windowIfLoaded();
    // Without a loaded window in a running modal session there is nothing to end, and the call
    // does nothing.
    if (!window || !ModalSession::isRunning(window))
        return;
    forceEndEditing(window);
    if (const auto refusal = actionViewController_->refusal()) {
        refusalLabel_->setText(QString::fromStdString(*refusal));
        refusalLabel_->show();
        // The label lies outside the container; it is the window's adjustSize in this call that
        // makes room for the text.
        fitContainer();
        return;
    }
    closeWithCode(1);
}

bool UpdateDatesWindowController::validateUserInterfaceItem(ValidatedItem& item) const {
    return item.action == "cancelSheet:" || item.action == "applySheet:";
}

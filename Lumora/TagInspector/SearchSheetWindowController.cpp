/*
 * Builds the window of a search sheet and keeps its controls in step with the subclass's state.
 * `makeWindow` creates the responder, then the widgets, lets the subclass add its parts, and ends
 * with the first search. Later changes pass through `reloadComponents`, which asks the subclass
 * again whether it is searching and can apply. Buttons, touch bar and responder actions all lead
 * to the same methods, and closing reports 0 for Cancel or 1 for Apply.
 */
#include "Lumora/TagInspector/SearchSheetWindowController.hpp"

#include "Lumora/Kestrel/Views/Editing.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

void SearchSheetWindowController::addActions(Responder&) {}

std::optional<bool> SearchSheetWindowController::validateOwnItem(ValidatedItem&) const {
    return std::nullopt;
}

QWidget* SearchSheetWindowController::makeWindow() {
    const Setup setup = sheetSetup();
    QDialog* window = makeSheetWindow(setup.windowName, setup.windowTitleKey, setup.size);
    // From here `isLoaded()` is true although the controls are still null, so `addActions` and
    // `addContent` must not call `reloadComponents` or `setTitleText`.
    builtWindow_ = window;
    // Needs the controller to be owned by a `shared_ptr` already; the callbacks below keep only
    // weak references made from it, so the window does not keep its controller alive.
    const auto self = std::static_pointer_cast<SearchSheetWindowController>(shared_from_this());
    using Sheet = SearchSheetWindowController;

    responder_ = makeSheetResponder(self, *window);
    addSheetAction(*responder_, self, "cancelSheet:", &Sheet::cancelSheet);
    addSheetAction(*responder_, self, "applySheet:", &Sheet::applySheet);
    addSheetAction(*responder_, self, "searchString:", &Sheet::searchString);
    addActions(*responder_);

    auto [container, layout] = makeContainerView(*window);
    containerView_ = container;
    instructionsTitleField_ = makeInstructionsField();
    layout->addWidget(instructionsTitleField_);
    auto* searchRow = new QHBoxLayout;
    layout->addLayout(searchRow);
    searchField_ = makeSearchField(weakAction(self, &Sheet::searchString));
    searchRow->addWidget(searchField_, 1);
    auto* buttonRow = new QHBoxLayout;
    addContent(*searchRow, *layout, *buttonRow);
    progressIndicator_ = makeProgressIndicator();
    // Added after the subclass's controls, so the indicator stays last in the row.
    searchRow->addWidget(progressIndicator_);

    // The stretch follows the subclass's own controls, keeping those at the start and pushing
    // Cancel and Apply to the end.
    buttonRow->addStretch(1);
    cancelButton_ = makeSheetButton("PickerCancelButton", weakAction(self, &Sheet::cancelSheet));
    applyButton_ = makeSheetButton(setup.applyTitleKey, weakAction(self, &Sheet::applySheet), true);
    buttonRow->addWidget(cancelButton_);
    buttonRow->addWidget(applyButton_);
    layout->addLayout(buttonRow);
    forwardArrowKeys(*window, [weak = std::weak_ptr(self)](Qt::Key key) {
        if (const auto sheet = weak.lock())
            key == Qt::Key_Up ? sheet->moveUp() : sheet->moveDown();
    });

    // Components, touch bar, the model shown, then the first search.
    didBuildWindow();
    TouchBarButtonSettings cancel;
    cancel.width = setup.cancelTouchButtonWidth;
    cancel.title = TL("EditorPanelCancelTouchButton");
    cancel.action = "cancelSheet:";
    setupSheetTouchBar(dynamicTouchBar_, responder_, {cancel, setup.applyTouchButton});
    reloadComponents();
    searchElements();
    return window;
}

void SearchSheetWindowController::setTitleText(std::string text) {
    titleText_ = std::move(text);
    reloadComponents();
}

void SearchSheetWindowController::reloadComponents() {
    // A title set before the window exists is kept in `titleText_` and shown by the reload in
    // `makeWindow`.
    if (!isLoaded())
        return;
    showSearching(*progressIndicator_, isSearching());
    cancelButton_->setEnabled(canCancelSheet());
    applyButton_->setEnabled(canApplySheet());
    instructionsTitleField_->setText(QString::fromStdString(titleText_));
    instructionsTitleField_->setVisible(!titleText_.empty());
    reloadOwnComponents();
    dynamicTouchBar_.reloadDisplayedItems();
}

void SearchSheetWindowController::searchString() {
    if (isLoaded())
        searchElements();
}

void SearchSheetWindowController::cancelSheet() {
    closeWithCode(0);
}

void SearchSheetWindowController::applySheet() {
    QWidget* sheet = windowIfLoaded();
    // Checked here as well as on the button, since the method is public and can be called by other
    // routes. Without a running modal session for this window there is nothing to end.
    if (!canApplySheet() || !sheet || !ModalSession::isRunning(sheet))
        return;
    // Open editors must finish while the window is still up, before the result is reported.
    forceEndEditing(sheet);
    closeWithCode(1);
}

bool SearchSheetWindowController::validateUserInterfaceItem(ValidatedItem& item) const {
    if (item.action == "cancelSheet:")
        return canCancelSheet();
    if (item.action == "applySheet:")
        return canApplySheet();
    // An action the subclass gives no answer for is disabled; that includes "searchString:".
    return validateOwnItem(item).value_or(false);
}

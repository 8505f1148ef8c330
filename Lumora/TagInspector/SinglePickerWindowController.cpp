#include "Lumora/TagInspector/SinglePickerWindowController.hpp"

#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/Editing.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Shell/TL.hpp"
#include "Lumora/Shell/Views/FileTableRowView.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"
#include "Lumora/TagInspector/PickerTableModel.hpp"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

void SinglePickerWindowController::addControls(QBoxLayout&, QBoxLayout&) {}

void SinglePickerWindowController::addActions(Responder&) {}

std::optional<bool> SinglePickerWindowController::validateOwnItem(ValidatedItem&) const {
    return std::nullopt;
}

QWidget* SinglePickerWindowController::makeWindow() {
    Setup made = setup();
    QDialog* window = makeSheetWindow(made.windowName, made.windowTitleKey, QSize(520, 580));
    builtWindow_ = window;
    const auto self = std::static_pointer_cast<SinglePickerWindowController>(shared_from_this());
    const std::weak_ptr<SinglePickerWindowController> weak = self;

    responder_ = std::make_shared<Responder>();
    responder_->addAction("cancelSheet:", [weak](QObject*) {
        if (const auto sheet = weak.lock())
            sheet->cancelSheet();
    });
    responder_->addAction("applySheet:", [weak](QObject*) {
        if (const auto sheet = weak.lock())
            sheet->applySheet();
    });
    responder_->addAction("searchString:", [weak](QObject*) {
        if (const auto sheet = weak.lock())
            sheet->searchString();
    });
    addActions(*responder_);
    responder_->addValidator([weak](ValidatedItem& item) -> std::optional<bool> {
        const auto sheet = weak.lock();
        return sheet && sheet->validateUserInterfaceItem(item);
    });
    ActionRegistry::shared().attach(window, responder_);

    auto* windowLayout = new QVBoxLayout(window);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    containerView_ = new QWidget;
    windowLayout->addWidget(containerView_);
    auto* layout = new QVBoxLayout(containerView_);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);

    instructionsTitleField_ = makeInstructionsField();
    layout->addWidget(instructionsTitleField_);

    auto* searchRow = new QHBoxLayout;
    searchField_ = makeSearchField(weakAction(self, &SinglePickerWindowController::searchString));
    searchRow->addWidget(searchField_, 1);
    auto* buttonRow = new QHBoxLayout;
    addControls(*searchRow, *buttonRow);
    progressIndicator_ = makeProgressIndicator();
    searchRow->addWidget(progressIndicator_);
    layout->addLayout(searchRow);

    tableView_ = new QTableView;
    model_ = new PickerTableModel(
        made.cellType->makeTableColumn(), [this](std::size_t row) { return foundObjectValue(row); },
        [this](std::size_t row) { return isPickedRow(row); }, tableView_);
    tableView_->setModel(model_);
    FileTableRowView::install(*tableView_, {made.cellType});
    tableView_->horizontalHeader()->hide();
    tableView_->horizontalHeader()->setStretchLastSection(true);
    tableView_->horizontalHeader()->setSectionsMovable(false);
    tableView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(tableView_->selectionModel(), &QItemSelectionModel::selectionChanged, tableView_,
                     weakAction(self, &SinglePickerWindowController::tableViewSelectionDidChange));
    QObject::connect(tableView_, &QAbstractItemView::doubleClicked, tableView_,
                     weakAction(self, &SinglePickerWindowController::applySheet));
    layout->addWidget(tableView_, 1);

    buttonRow->addStretch(1);
    cancelButton_ = makeSheetButton("PickerCancelButton", weakAction(self, &SinglePickerWindowController::cancelSheet));
    applyButton_ =
        makeSheetButton(made.applyTitleKey, weakAction(self, &SinglePickerWindowController::applySheet), true);
    buttonRow->addWidget(cancelButton_);
    buttonRow->addWidget(applyButton_);
    layout->addLayout(buttonRow);
    forwardArrowKeys(*window, [weak](Qt::Key key) {
        if (const auto sheet = weak.lock())
            key == Qt::Key_Up ? sheet->moveUp() : sheet->moveDown();
    });

    // Components, touch bar, the model shown, then the first search.
    model_->reload(foundCount());
    reloadTableSelection();
    showSearching(*progressIndicator_, false);
    registerSearchCallbacks();
    TouchBarButtonSettings cancel;
    cancel.width = made.cancelTouchButtonWidth;
    cancel.title = TL("EditorPanelCancelTouchButton");
    cancel.action = "cancelSheet:";
    setupSheetTouchBar(dynamicTouchBar_, responder_, {cancel, made.applyTouchButton});
    reloadComponents();
    searchElements();
    return window;
}

void SinglePickerWindowController::setTitleText(std::string text) {
    titleText_ = std::move(text);
    reloadComponents();
}

void SinglePickerWindowController::reloadComponents() {
    if (!isLoaded())
        return;
    showSearching(*progressIndicator_, isSearching());
    cancelButton_->setEnabled(canCancelSheet());
    applyButton_->setEnabled(canApplySheet());
    tableView_->setSelectionMode(QAbstractItemView::SingleSelection);
    instructionsTitleField_->setText(QString::fromStdString(titleText_));
    instructionsTitleField_->setVisible(!titleText_.empty());
    dynamicTouchBar_.reloadDisplayedItems();
    reloadOwnComponents();
}

void SinglePickerWindowController::reloadTableSelection() {
    if (!isLoaded())
        return;
    model_->reloadFirstColumn();
    platform::IndexSet picked;
    for (std::size_t row = 0; row < static_cast<std::size_t>(model_->rowCount()); ++row)
        if (isPickedRow(row))
            picked.insert(row);
    selectOnlyRows(*tableView_, picked);
    if (!picked.empty())
        tableView_->selectionModel()->setCurrentIndex(model_->index(static_cast<int>(*picked.begin()), 0),
                                                      QItemSelectionModel::NoUpdate);
}

void SinglePickerWindowController::didFindElements() {
    if (!isLoaded())
        return;
    isUpdatingTable_ = true;
    model_->reload(foundCount());
    isUpdatingTable_ = false;
    reloadTableSelection();
    if (const auto rows = selectedRows(*tableView_); !rows.empty()) {
        centreRow(*tableView_, static_cast<int>(*rows.begin()));
    }
    reloadComponents();
}

void SinglePickerWindowController::tableViewSelectionDidChange() {
    if (isUpdatingTable_ || !isLoaded())
        return;
    if (const auto rows = selectedRows(*tableView_); !rows.empty())
        pickRow(*rows.begin());
}

void SinglePickerWindowController::cancelSheet() {
    closeWithCode(0);
}

void SinglePickerWindowController::applySheet() {
    QWidget* sheet = windowIfLoaded();
    if (!canApplySheet() || !sheet || !ModalSession::isRunning(sheet))
        return;
    forceEndEditing(sheet);
    closeWithCode(1);
}

bool SinglePickerWindowController::validateUserInterfaceItem(ValidatedItem& item) const {
    if (item.action == "cancelSheet:")
        return canCancelSheet();
    if (item.action == "applySheet:")
        return canApplySheet();
    return validateOwnItem(item).value_or(false);
}

void SinglePickerWindowController::moveUp() {
    if (isLoaded())
        moveTableSelection(*tableView_, Qt::Key_Up);
}

void SinglePickerWindowController::moveDown() {
    if (isLoaded())
        moveTableSelection(*tableView_, Qt::Key_Down);
}

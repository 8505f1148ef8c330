#include "Lumora/TagInspector/ListPickerWindowController.hpp"

#include "Lumora/Kestrel/Core/Collections.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/Editing.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/RowDragArchive.hpp"
#include "Lumora/Kestrel/Views/SystemFont.hpp"
#include "Lumora/Shell/TL.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"
#include "Lumora/TagInspector/TagItemSearchEngine.hpp"
#include "Lumora/TagInspector/TagStreamSearchEngine.hpp"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

template <class Engine>
ListPickerWindowController<Engine>::ListPickerWindowController()
    : searchEngine_(Engine::make()) {}

template <class Engine> void ListPickerWindowController<Engine>::addControls(QBoxLayout&) {}

template <class Engine> void ListPickerWindowController<Engine>::addActions(Responder&) {}

template <class Engine>
std::optional<bool> ListPickerWindowController<Engine>::validateOwnItem(ValidatedItem&) const {
    return std::nullopt;
}

template <class Engine> QTableView* ListPickerWindowController<Engine>::makeTable(Table table) {
    const bool available = table == Table::available;
    TextRowsTableModel::Source source;
    source.text = [this, available](std::size_t row) {
        const auto& list = available ? found() : chosen_;
        return row < list.size() ? "- " + rowText(list[row]) : QString();
    };
    source.font = [](std::size_t) { return systemFont(ControlSize::regular); };
    source.writeRows = [this, table](const platform::IndexSet& rows) { return writeRows(table, rows); };
    source.acceptedTypes = available ? QStringList{setup_.availableDragType}
                                     : QStringList{setup_.availableDragType, setup_.chosenDragType};
    source.validateDrop = [this, table](const QMimeData& data, std::size_t row, TableDropOperation operation) {
        return validateDrop(table, data, row, operation);
    };
    source.acceptDrop = [this, table](const QMimeData& data, std::size_t row, TableDropOperation operation) {
        return acceptDrop(table, data, row, operation);
    };

    auto* view = new QTableView;
    auto* model = new TextRowsTableModel(std::move(source), view);
    (available ? availableModel_ : chosenModel_) = model;
    view->setModel(model);
    view->setObjectName(available ? "availableTableView" : "chosenTableView");
    view->horizontalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setSectionsMovable(false);
    view->verticalHeader()->hide();
    view->setShowGrid(false);
    view->setWordWrap(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setDragDropMode(QAbstractItemView::DragDrop);
    view->setDefaultDropAction(Qt::CopyAction);
    view->setDropIndicatorShown(true);
    view->setDragDropOverwriteMode(false);
    return view;
}

template <class Engine> QWidget* ListPickerWindowController<Engine>::makeWindow() {
    setup_ = setup();
    QDialog* window = makeSheetWindow(setup_.windowName, setup_.windowTitleKey, QSize(820, 560));
    builtWindow_ = window;
    const auto self = std::static_pointer_cast<ListPickerWindowController>(shared_from_this());
    const std::weak_ptr<ListPickerWindowController> weak = self;
    const auto send = [weak](void (ListPickerWindowController::*action)()) {
        return [weak, action](QObject*) {
            if (const auto sheet = weak.lock())
                ((*sheet).*action)();
        };
    };

    responder_ = std::make_shared<Responder>();
    responder_->addAction("cancelSheet:", send(&ListPickerWindowController::cancelSheet));
    responder_->addAction("applySheet:", send(&ListPickerWindowController::applySheet));
    responder_->addAction("searchString:", send(&ListPickerWindowController::searchString));
    responder_->addAction(setup_.addAction, send(&ListPickerWindowController::addSelected));
    responder_->addAction(setup_.removeAction, send(&ListPickerWindowController::removeSelected));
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
    searchField_ = makeSearchField(weakAction(self, &ListPickerWindowController::searchString));
    searchRow->addWidget(searchField_, 1);
    addControls(*searchRow);
    progressIndicator_ = makeProgressIndicator();
    searchRow->addWidget(progressIndicator_);
    searchRow->addSpacing(120);
    layout->addLayout(searchRow);

    auto* lists = new QHBoxLayout;
    availableTableView_ = makeTable(Table::available);
    chosenTableView_ = makeTable(Table::chosen);
    lists->addWidget(availableTableView_, 1);
    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    addButton_ = makeSheetButton("ListPickerAddButton", weakAction(self, &ListPickerWindowController::addSelected));
    removeButton_ =
        makeSheetButton("ListPickerRemoveButton", weakAction(self, &ListPickerWindowController::removeSelected));
    middle->addWidget(addButton_);
    middle->addWidget(removeButton_);
    middle->addStretch(1);
    lists->addLayout(middle);
    lists->addWidget(chosenTableView_, 1);
    layout->addLayout(lists, 1);
    for (QTableView* table : {availableTableView_, chosenTableView_})
        QObject::connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, table,
                         weakAction(self, &ListPickerWindowController::reloadComponents));
    QObject::connect(availableTableView_, &QAbstractItemView::doubleClicked, availableTableView_,
                     weakAction(self, &ListPickerWindowController::addSelected));

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    cancelButton_ = makeSheetButton("PickerCancelButton", weakAction(self, &ListPickerWindowController::cancelSheet));
    applyButton_ = makeSheetButton("PickerApplyButton", weakAction(self, &ListPickerWindowController::applySheet), true);
    buttonRow->addWidget(cancelButton_);
    buttonRow->addWidget(applyButton_);
    layout->addLayout(buttonRow);
    forwardArrowKeys(*window, [weak](Qt::Key key) {
        if (const auto sheet = weak.lock())
            key == Qt::Key_Up ? sheet->moveUp() : sheet->moveDown();
    });

    // Components, touch bar, the model shown, then the first search.
    availableModel_->reload(found().size());
    chosenModel_->reload(chosen_.size());
    showSearching(*progressIndicator_, false);
    searchEngine_->registerOnStateChange(
        self, [](ListPickerWindowController& sheet) { sheet.reloadComponents(); });
    searchEngine_->registerOnTagItemChange(self, [](ListPickerWindowController& sheet) {
        if (!sheet.isLoaded())
            return;
        sheet.availableModel_->reload(sheet.found().size());
        sheet.reloadComponents();
    });
    TouchBarButtonSettings cancel{160, TL("EditorPanelCancelTouchButton"), {}, {}, "cancelSheet:", {}};
    TouchBarButtonSettings apply{160, TL("EditorPanelApplyTouchButton"), {}, "accent", "applySheet:", {}};
    setupSheetTouchBar(dynamicTouchBar_, responder_, {cancel, apply});
    reloadComponents();
    searchElements();
    return window;
}

template <class Engine> void ListPickerWindowController<Engine>::setInstructions(std::string instructions) {
    instructions_ = std::move(instructions);
    reloadComponents();
}

template <class Engine> void ListPickerWindowController<Engine>::reloadComponents() {
    if (!isLoaded())
        return;
    reloadOwnComponents();
    showSearching(*progressIndicator_, searchEngine_->isSearching());
    cancelButton_->setEnabled(canCancelSheet());
    applyButton_->setEnabled(canApplySheet());
    addButton_->setEnabled(canAddSelected());
    removeButton_->setEnabled(canRemoveSelected());
    availableTableView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    chosenTableView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    instructionsTitleField_->setText(QString::fromStdString(instructions_));
    instructionsTitleField_->setVisible(!instructions_.empty());
    dynamicTouchBar_.reloadDisplayedItems();
}

template <class Engine> void ListPickerWindowController<Engine>::setChosen(std::vector<Element> chosen) {
    if (chosen == chosen_)
        return;
    chosen_ = std::move(chosen);
    didChangeChosen();
}

template <class Engine> void ListPickerWindowController<Engine>::didChangeChosen() {
    if (!isLoaded())
        return;
    chosenModel_->reload(chosen_.size());
    reloadComponents();
}

template <class Engine>
bool ListPickerWindowController<Engine>::insertNew(const std::vector<Element>& elements, std::size_t position) {
    std::vector<Element> added;
    for (const auto& element : elements)
        if (std::find(chosen_.begin(), chosen_.end(), element) == chosen_.end() &&
            std::find(added.begin(), added.end(), element) == added.end())
            added.push_back(element);
    if (added.empty())
        return false;
    chosen_.insert(chosen_.begin() + static_cast<std::ptrdiff_t>(std::min(position, chosen_.size())), added.begin(),
                   added.end());
    didChangeChosen();
    return true;
}

template <class Engine> bool ListPickerWindowController<Engine>::canAddSelected() const {
    return isLoaded() && !selectedRows(*availableTableView_).empty();
}

template <class Engine> bool ListPickerWindowController<Engine>::canRemoveSelected() const {
    return isLoaded() && !selectedRows(*chosenTableView_).empty();
}

template <class Engine> void ListPickerWindowController<Engine>::addSelected() {
    if (!canAddSelected())
        return;
    insertNew(at(found(), selectedRows(*availableTableView_)), chosen_.size());
}

template <class Engine> void ListPickerWindowController<Engine>::removeSelected() {
    if (!canRemoveSelected())
        return;
    platform::IndexSet rows;
    for (const auto row : selectedRows(*chosenTableView_))
        if (row < chosen_.size())
            rows.insert(row);
    if (rows.empty())
        return;
    platform::removeElements(chosen_, rows);
    didChangeChosen();
}

template <class Engine> void ListPickerWindowController<Engine>::cancelSheet() {
    closeWithCode(0);
}

template <class Engine> void ListPickerWindowController<Engine>::applySheet() {
    QWidget* sheet = windowIfLoaded();
    if (!canApplySheet() || !sheet || !ModalSession::isRunning(sheet))
        return;
    forceEndEditing(sheet);
    closeWithCode(1);
}

template <class Engine> bool ListPickerWindowController<Engine>::validateUserInterfaceItem(ValidatedItem& item) const {
    if (item.action == "cancelSheet:")
        return canCancelSheet();
    if (item.action == "applySheet:")
        return canApplySheet();
    if (item.action == setup_.addAction)
        return canAddSelected();
    if (item.action == setup_.removeAction)
        return canRemoveSelected();
    return validateOwnItem(item).value_or(false);
}

template <class Engine> void ListPickerWindowController<Engine>::moveUp() {
    if (isLoaded())
        moveTableSelection(*availableTableView_, Qt::Key_Up);
}

template <class Engine> void ListPickerWindowController<Engine>::moveDown() {
    if (isLoaded())
        moveTableSelection(*availableTableView_, Qt::Key_Down);
}

template <class Engine>
std::unique_ptr<QMimeData> ListPickerWindowController<Engine>::writeRows(Table table,
                                                                         const platform::IndexSet& rows) const {
    return RowDragArchive::archive(rows, table == Table::available ? setup_.availableDragType : setup_.chosenDragType);
}

template <class Engine>
bool ListPickerWindowController<Engine>::validateDrop(Table table, const QMimeData&, std::size_t row,
                                                      TableDropOperation operation) const {
    return table == Table::chosen && operation == TableDropOperation::above && row <= chosen_.size();
}

template <class Engine>
bool ListPickerWindowController<Engine>::acceptDrop(Table table, const QMimeData& data, std::size_t row,
                                                    TableDropOperation operation) {
    if (!validateDrop(table, data, row, operation))
        return false;
    if (data.hasFormat(setup_.availableDragType)) {
        const auto rows = RowDragArchive::unarchive(data, setup_.availableDragType, found().size());
        if (!rows)
            return false;
        insertNew(at(found(), *rows), row);
        return true;
    }
    if (data.hasFormat(setup_.chosenDragType)) {
        const auto rows = RowDragArchive::unarchive(data, setup_.chosenDragType, chosen_.size());
        if (!rows)
            return false;
        auto moved = chosen_;
        platform::moveElements(moved, *rows, row);
        setChosen(std::move(moved));
        return true;
    }
    return false;
}

template class ListPickerWindowController<TagItemSearchEngine>;
template class ListPickerWindowController<TagStreamSearchEngine>;

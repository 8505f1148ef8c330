/*
 * Runs a picker sheet that edits a file sort, made of a tag name and an order, both held in
 * fileSort_. The search text and the stored tag set choice form a request to the search engine,
 * and the row methods then read the engine's found items by position. Picking a row writes the tag
 * name, and the order menu writes the order. The menus and the named actions lead to the same
 * change methods through weak references, so neither keeps the sheet alive.
 */
#include "Lumora/FileBrowser/FileSortOptionsWindowController.hpp"

#include "Lumora/FileBrowser/FileSortOptionsTableCellView.hpp"
#include "Lumora/Kestrel/Views/CaseMenus.hpp"
#include "Lumora/Shell/TL.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"
#include "Lumora/TagInspector/ReducedTagSetPopUp.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>

namespace {

using SortOrder = MetadataFileListSort::SortOrder;

} // namespace

FileSortOptionsWindowController::FileSortOptionsWindowController()
    : searchEngine_(TagItemSearchEngine::make()) {
    setTitleText(TL("FileSortOptionsInstructions"));
}

SinglePickerWindowController::Setup FileSortOptionsWindowController::setup() const {
    TouchBarButtonSettings apply;
    apply.width = 160;
    apply.title = TL("EditorPanelSortTouchButton");
    apply.bezelColor = "accent";
    apply.action = "applySheet:";
    return {"FileSortOptionsWindow", "FileSortOptionsWindowTitle", "FileSortOptionsSortButton",
            new FileSortOptionsTableCellView, apply, 160};
}

void FileSortOptionsWindowController::addControls(QBoxLayout& searchRow, QBoxLayout& buttonRow) {
    // shared_from_this needs a shared owner to exist already, so this cannot be moved into the
    // constructor.
    const auto self = std::static_pointer_cast<FileSortOptionsWindowController>(shared_from_this());
    reducedTagSetPopUpButton_ = makeReducedTagSetPopUp(weakAction(self, &FileSortOptionsWindowController::changeTagSet));
    searchRow.addWidget(reducedTagSetPopUpButton_);

    sortOrderPopUpButton_ = new QComboBox;
    sortOrderPopUpButton_->setObjectName("sortOrderPopUpButton");
    // The case list used here is also the one passed when the order is read and when it is shown,
    // which keeps menu entries and cases matched.
    setCaseList<SortOrder>(*sortOrderPopUpButton_, enumAllCases<SortOrder>(),
                           [](SortOrder order) { return localizedDescription(order); });
    // Qt sends activated only when the user chooses an entry, so setting the menu from fileSort_
    // does not come back as a change.
    QObject::connect(sortOrderPopUpButton_, &QComboBox::activated, sortOrderPopUpButton_,
                     weakAction(self, &FileSortOptionsWindowController::changeSortOrder));
    buttonRow.addWidget(sortOrderPopUpButton_);
}

void FileSortOptionsWindowController::addActions(Responder& responder) {
    const auto weak = std::weak_ptr(std::static_pointer_cast<FileSortOptionsWindowController>(shared_from_this()));
    // A strong pointer captured here could tie the sheet and its responder together; with the weak
    // one, the action does nothing once the sheet is gone.
    responder.addAction("changeSortOrder:", [weak](QObject*) {
        if (const auto sheet = weak.lock())
            sheet->changeSortOrder();
    });
    responder.addAction("changeTagSet:", [weak](QObject*) {
        if (const auto sheet = weak.lock())
            sheet->changeTagSet();
    });
}

void FileSortOptionsWindowController::setFileSort(MetadataFileListSort fileSort) {
    // An equal sort returns early, which spares reloading the table selection and the controls.
    if (fileSort == fileSort_)
        return;
    fileSort_ = std::move(fileSort);
    reloadTableSelection();
    reloadComponents();
}

void FileSortOptionsWindowController::changeSortOrder() {
    // The menu is made with the controls, so it is read only once the sheet is loaded. With no
    // entry chosen, the order becomes ascending.
    if (isLoaded())
        fileSort_.order = selectedCase(*sortOrderPopUpButton_, enumAllCases<SortOrder>()).value_or(SortOrder::ascending);
}

void FileSortOptionsWindowController::changeTagSet() {
    if (!isLoaded())
        return;
    // The choice must be stored before the search, because searchElements reads it back from the
    // store and not from the menu.
    storeReducedTagSetChoice(*reducedTagSetPopUpButton_);
    searchElements();
}

QVariant FileSortOptionsWindowController::foundObjectValue(std::size_t row) const {
    const auto& found = searchEngine_->foundTagItems();
    return row < found.size() ? PickerNameTableCellView::objectValue(found[row]) : QVariant();
}

bool FileSortOptionsWindowController::isPickedRow(std::size_t row) const {
    const auto& found = searchEngine_->foundTagItems();
    // The pick is matched by tag name, not by row, so it is found again wherever a new search puts
    // it.
    return row < found.size() && found[row].name == fileSort_.tagName;
}

void FileSortOptionsWindowController::pickRow(std::size_t row) {
    const auto& found = searchEngine_->foundTagItems();
    // A row beyond the results falls back to the file name tag: with 3 items found, rows 0 to 2
    // pick an item and row 3 picks the file name.
    fileSort_.tagName = row < found.size() ? found[row].name : TagItems::itemFileFileName().name;
    reloadTableSelection();
}

void FileSortOptionsWindowController::searchElements() {
    // Starting from the engine's own request carries over the fields that are not set here.
    auto request = searchEngine_->request();
    request.string = searchField()->text().toStdString();
    request.tagItems = tagItems(storedReducedTagSetChoice());
    searchEngine_->makeRequest(std::move(request));
}

void FileSortOptionsWindowController::reloadOwnComponents() {
    selectCase(*sortOrderPopUpButton_, enumAllCases<SortOrder>(), fileSort_.order);
    showReducedTagSetChoice(*reducedTagSetPopUpButton_);
}

std::optional<bool> FileSortOptionsWindowController::validateOwnItem(ValidatedItem& item) const {
    if (item.action == "changeSortOrder:")
        return canChangeSortOrder();
    if (item.action == "changeTagSet:")
        return canChangeTagSet();
    // No value, as distinct from false, means that this class has no say on the action.
    return std::nullopt;
}

/*
 * Fills in the file sort sheet through hooks of its picker base class and keeps the edited sort in
 * fileSort_. Picking a row changes the tag and the order pop-up changes the order, both in that
 * one field, while the tag set goes to a stored setting that each search reads back. Changes from
 * outside arrive through setFileSort, which brings the table and the pop-ups into line.
 */
#include "Lumora/TagInspector/FileSortOptionsWindowController.hpp"

#include "Lumora/Kestrel/Views/CaseMenus.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/TagInspector/FileSortOptionsTableCellView.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"
#include "Lumora/TagInspector/ReducedTagSetPopUp.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>

namespace {

using SortOrder = MetadataFileListSort::SortOrder;

} // namespace

FileSortOptionsWindowController::FileSortOptionsWindowController() {
    setTitleText(TL("FileSortOptionsInstructions"));
}

FileItemTableCellView* FileSortOptionsWindowController::makeCellType() const {
    return new FileSortOptionsTableCellView;
}

SearchSheetWindowController::Setup FileSortOptionsWindowController::sheetSetup() {
    TouchBarButtonSettings apply;
    apply.width = 160;
    apply.title = TL("EditorPanelSortTouchButton");
    apply.bezelColor = "accent";
    apply.action = "applySheet:";
    return {"FileSortOptionsWindow",
            "FileSortOptionsWindowTitle",
            QSize(520, 580),
            "FileSortOptionsSortButton",
            160,
            apply};
}

void FileSortOptionsWindowController::addControls(QBoxLayout& searchRow, QBoxLayout& buttonRow) {
    // Needs a shared_ptr that already owns the controller, so this cannot be called from the
    // constructor.
    const auto self = std::static_pointer_cast<FileSortOptionsWindowController>(shared_from_this());
    reducedTagSetPopUpButton_ =
        makeReducedTagSetPopUp(weakAction(self, &FileSortOptionsWindowController::changeTagSet));
    searchRow.addWidget(reducedTagSetPopUpButton_);

    sortOrderPopUpButton_ = new QComboBox;
    sortOrderPopUpButton_->setObjectName("sortOrderPopUpButton");
    // Filled from the same list of cases that changeSortOrder and reloadOwnComponents use, so that
    // pop-up rows and orders correspond.
    setCaseList<SortOrder>(*sortOrderPopUpButton_, enumAllCases<SortOrder>(),
                           [](SortOrder order) { return localizedDescription(order); });
    // Qt emits activated only for a choice by the user, so setting the pop-up from code does not
    // come back as a change.
    QObject::connect(sortOrderPopUpButton_, &QComboBox::activated, sortOrderPopUpButton_,
                     weakAction(self, &FileSortOptionsWindowController::changeSortOrder));
    buttonRow.addWidget(sortOrderPopUpButton_);
}

void FileSortOptionsWindowController::addActions(Responder& responder) {
    const auto self = std::static_pointer_cast<FileSortOptionsWindowController>(shared_from_this());
    // The action names must match those tested in validateOwnItem.
    addSheetAction(responder, self, "changeSortOrder:", &FileSortOptionsWindowController::changeSortOrder);
    addSheetAction(responder, self, "changeTagSet:", &FileSortOptionsWindowController::changeTagSet);
}

void FileSortOptionsWindowController::setFileSort(MetadataFileListSort fileSort) {
    if (fileSort == fileSort_)
        return;
    // Stored before the reloads, because isPicked and reloadOwnComponents read the field.
    fileSort_ = std::move(fileSort);
    reloadTableSelection();
    reloadComponents();
}

void FileSortOptionsWindowController::changeSortOrder() {
    // The pop-up pointer is null until addControls has run.
    if (isLoaded())
        fileSort_.order =
            selectedCase(*sortOrderPopUpButton_, enumAllCases<SortOrder>()).value_or(SortOrder::ascending);
}

void FileSortOptionsWindowController::changeTagSet() {
    if (!isLoaded())
        return;
    // The choice is stored before the search, since searchElements reads the stored setting and
    // not the pop-up.
    storeReducedTagSetChoice(*reducedTagSetPopUpButton_);
    searchElements();
}

void FileSortOptionsWindowController::pick(const TagItem* item) {
    fileSort_.tagName = item ? item->name : TagItems::itemFileFileName().name;
    // The mark has to move because isPicked compares each tag with the name just set.
    reloadTableSelection();
}

void FileSortOptionsWindowController::searchElements() {
    // Starts from the engine's current request, so whatever else it holds stays and only the text
    // and the tags are replaced.
    auto request = searchEngine()->request();
    request.string = searchField()->text().toStdString();
    request.tagItems = tagItems(storedReducedTagSetChoice());
    searchEngine()->makeRequest(std::move(request));
}

void FileSortOptionsWindowController::reloadOwnComponents() {
    // The order comes from fileSort_, but the tag set below comes from the stored setting.
    selectCase(*sortOrderPopUpButton_, enumAllCases<SortOrder>(), fileSort_.order);
    showReducedTagSetChoice(*reducedTagSetPopUpButton_);
}

std::optional<bool> FileSortOptionsWindowController::validateOwnItem(ValidatedItem& item) const {
    if (item.action == "changeSortOrder:")
        return canChangeSortOrder();
    if (item.action == "changeTagSet:")
        return canChangeTagSet();
    // No verdict for other actions, as opposed to false, which would refuse them.
    return std::nullopt;
}

/*
 * Fills in the tag side of the two-list picker: its identifiers, row text, search and the pop-up
 * that narrows the available tags. Choosing in the pop-up stores the shared setting and starts a
 * search, which reads that setting back. The add and remove actions stay with the base class, so
 * the overrides that extend it call it as well.
 */
#include "Lumora/TagInspector/TagNamesPickerWindowController.hpp"

#include "Lumora/TagInspector/PickerSheetParts.hpp"
#include "Lumora/TagInspector/PrivateDragType.hpp"
#include "Lumora/TagInspector/ReducedTagSetPopUp.hpp"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>

const QString& TagNamesPickerWindowController::availableItemsTableViewRowPBType() {
    // Made at the first call and then kept, so every sheet of this class uses the same type string
    // for this table during the run.
    static const QString type = makePrivateDragType("availableItemsTableViewRow");
    return type;
}

const QString& TagNamesPickerWindowController::chosenItemsTableViewRowPBType() {
    static const QString type = makePrivateDragType("chosenItemsTableViewRow");
    return type;
}

TagNamesPickerWindowController::ListSetup TagNamesPickerWindowController::listSetup() const {
    return {"TagNamesPickerWindow", "TagNamesPickerWindowTitle",        "addSelectedItems:",
            "removeSelectedItems:", availableItemsTableViewRowPBType(), chosenItemsTableViewRowPBType()};
}

QString TagNamesPickerWindowController::rowText(const TagItem& item) const {
    return QString::fromStdString(item.displayName());
}

void TagNamesPickerWindowController::searchElements() {
    // Starts from a copy of the last request, so a filter already in it is kept; only the text and
    // the tags are replaced.
    auto request = searchEngine()->request();
    request.string = searchField()->text().toStdString();
    request.tagItems = tagItems(storedReducedTagSetChoice());
    searchEngine()->makeRequest(std::move(request));
}

void TagNamesPickerWindowController::addControls(QBoxLayout& searchRow) {
    reducedTagSetPopUpButton_ =
        makeReducedTagSetPopUp(weakAction(std::static_pointer_cast<TagNamesPickerWindowController>(shared_from_this()),
                                          &TagNamesPickerWindowController::changeTagSet));
    searchRow.addWidget(reducedTagSetPopUpButton_);
}

void TagNamesPickerWindowController::addActions(Responder& responder) {
    // The base call registers the list actions; without it only `changeTagSet:` would be added
    // here.
    ListPickerWindowController::addActions(responder);
    addSheetAction(responder, std::static_pointer_cast<TagNamesPickerWindowController>(shared_from_this()),
                   "changeTagSet:", &TagNamesPickerWindowController::changeTagSet);
}

void TagNamesPickerWindowController::changeTagSet() {
    if (!isLoaded())
        return;
    // The choice must be stored before the search, which takes its tags from the stored setting.
    storeReducedTagSetChoice(*reducedTagSetPopUpButton_);
    searchElements();
}

void TagNamesPickerWindowController::reloadOwnComponents() {
    ListPickerWindowController::reloadOwnComponents();
    showReducedTagSetChoice(*reducedTagSetPopUpButton_);
}

std::optional<bool> TagNamesPickerWindowController::validateOwnItem(ValidatedItem& item) const {
    if (item.action == "changeTagSet:")
        return canChangeTagSet();
    // Any other action, such as adding or removing, is decided by the base class.
    return ListPickerWindowController::validateOwnItem(item);
}

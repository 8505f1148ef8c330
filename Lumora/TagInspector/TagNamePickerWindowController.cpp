/*
 * Runs the single-tag picker sheet: each search is built from the typed text, the stored tag set
 * choice and the caller's condition, and goes to the background engine. The picked tag is held
 * here, apart from the search results, and each change of it refreshes the table selection and the
 * components. The pop-up never feeds a search directly; its choice passes through the shared
 * setting first.
 */
#include "Lumora/TagInspector/TagNamePickerWindowController.hpp"

#include "Lumora/Shared/TL.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"
#include "Lumora/TagInspector/ReducedTagSetPopUp.hpp"
#include "Lumora/TagInspector/TagNamePickerNameTableCellView.hpp"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>

TagNamePickerWindowController::TagNamePickerWindowController() = default;

FileItemTableCellView* TagNamePickerWindowController::makeCellType() const {
    return new TagNamePickerNameTableCellView;
}

SearchSheetWindowController::Setup TagNamePickerWindowController::sheetSetup() {
    TouchBarButtonSettings apply;
    apply.title = TL("EditorPanelApplyTouchButton");
    apply.bezelColor = "accent";
    apply.action = "applySheet:";
    return {
        "TagNamePickerWindow", "TagNamePickerWindowTitle", QSize(520, 580), "PickerApplyButton", std::nullopt, apply};
}

void TagNamePickerWindowController::addControls(QBoxLayout& searchRow, QBoxLayout&) {
    // `shared_from_this()` throws unless a `shared_ptr` already owns the controller, so the
    // controls cannot be built from the constructor.
    reducedTagSetPopUpButton_ =
        makeReducedTagSetPopUp(weakAction(std::static_pointer_cast<TagNamePickerWindowController>(shared_from_this()),
                                          &TagNamePickerWindowController::changeTagSet));
    searchRow.addWidget(reducedTagSetPopUpButton_);
}

void TagNamePickerWindowController::addActions(Responder& responder) {
    addSheetAction(responder, std::static_pointer_cast<TagNamePickerWindowController>(shared_from_this()),
                   "changeTagSet:", &TagNamePickerWindowController::changeTagSet);
}

void TagNamePickerWindowController::setSelectedTagItem(std::optional<TagItem> tagItem) {
    if (tagItem == selectedTagItem_)
        return;
    selectedTagItem_ = std::move(tagItem);
    reloadTableSelection();
    reloadComponents();
}

// The condition is stored before the loaded check, so one set ahead of loading is still used by
// the first search.
void TagNamePickerWindowController::setAdditionalFiltering(Filtering filtering) {
    additionalFiltering_ = std::move(filtering);
    if (!isLoaded())
        return;
    searchElements();
    reloadComponents();
}

void TagNamePickerWindowController::changeTagSet() {
    if (!isLoaded())
        return;
    // Storing comes first because `searchElements` reads the stored choice, not the pop-up; the
    // other way round would search the previous tag set.
    storeReducedTagSetChoice(*reducedTagSetPopUpButton_);
    searchElements();
}

// A null item leaves the current pick alone; clearing it takes `setSelectedTagItem` with
// `std::nullopt`.
void TagNamePickerWindowController::pick(const TagItem* item) {
    if (item)
        setSelectedTagItem(*item);
}

void TagNamePickerWindowController::searchElements() {
    TagItemSearchRequest request(searchField()->text().toStdString());
    request.tagItems = tagItems(storedReducedTagSetChoice());
    // A copy: a later change of the condition never reaches this search.
    request.filter = additionalFiltering_;
    searchEngine()->makeRequest(std::move(request));
}

void TagNamePickerWindowController::reloadOwnComponents() {
    // The opposite direction of `changeTagSet`: the stored setting is shown in the pop-up.
    showReducedTagSetChoice(*reducedTagSetPopUpButton_);
}

std::optional<bool> TagNamePickerWindowController::validateOwnItem(ValidatedItem& item) const {
    if (item.action == "changeTagSet:")
        return canChangeTagSet();
    return std::nullopt;
}

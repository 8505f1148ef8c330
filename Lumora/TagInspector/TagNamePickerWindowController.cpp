#include "Lumora/TagInspector/TagNamePickerWindowController.hpp"

#include "Lumora/Shell/TL.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"
#include "Lumora/TagInspector/ReducedTagSetPopUp.hpp"
#include "Lumora/TagInspector/TagNamePickerNameTableCellView.hpp"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>

TagNamePickerWindowController::TagNamePickerWindowController()
    : searchEngine_(TagItemSearchEngine::make()) {}

SinglePickerWindowController::Setup TagNamePickerWindowController::setup() const {
    TouchBarButtonSettings apply;
    apply.title = TL("EditorPanelApplyTouchButton");
    apply.bezelColor = "accent";
    apply.action = "applySheet:";
    return {"TagNamePickerWindow",    "TagNamePickerWindowTitle", "PickerApplyButton", new TagNamePickerNameTableCellView,
            apply, std::nullopt};
}

void TagNamePickerWindowController::addControls(QBoxLayout& searchRow, QBoxLayout&) {
    reducedTagSetPopUpButton_ = makeReducedTagSetPopUp(weakAction(
        std::static_pointer_cast<TagNamePickerWindowController>(shared_from_this()),
        &TagNamePickerWindowController::changeTagSet));
    searchRow.addWidget(reducedTagSetPopUpButton_);
}

void TagNamePickerWindowController::addActions(Responder& responder) {
    const auto weak = std::weak_ptr(std::static_pointer_cast<TagNamePickerWindowController>(shared_from_this()));
    responder.addAction("changeTagSet:", [weak](QObject*) {
        if (const auto sheet = weak.lock())
            sheet->changeTagSet();
    });
}

void TagNamePickerWindowController::setSelectedTagItem(std::optional<TagItem> tagItem) {
    if (tagItem == selectedTagItem_)
        return;
    selectedTagItem_ = std::move(tagItem);
    reloadTableSelection();
    reloadComponents();
}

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
    storeReducedTagSetChoice(*reducedTagSetPopUpButton_);
    searchElements();
}

QVariant TagNamePickerWindowController::foundObjectValue(std::size_t row) const {
    const auto& found = searchEngine_->foundTagItems();
    return row < found.size() ? PickerNameTableCellView::objectValue(found[row]) : QVariant();
}

bool TagNamePickerWindowController::isPickedRow(std::size_t row) const {
    const auto& found = searchEngine_->foundTagItems();
    return row < found.size() && selectedTagItem_ == found[row];
}

void TagNamePickerWindowController::pickRow(std::size_t row) {
    const auto& found = searchEngine_->foundTagItems();
    if (row < found.size())
        setSelectedTagItem(found[row]);
}

void TagNamePickerWindowController::searchElements() {
    TagItemSearchRequest request(searchField()->text().toStdString());
    request.tagItems = tagItems(storedReducedTagSetChoice());
    // A copy: a later change of the condition never reaches this search.
    request.filter = additionalFiltering_;
    searchEngine_->makeRequest(std::move(request));
}

void TagNamePickerWindowController::reloadOwnComponents() {
    showReducedTagSetChoice(*reducedTagSetPopUpButton_);
}

std::optional<bool> TagNamePickerWindowController::validateOwnItem(ValidatedItem& item) const {
    if (item.action == "changeTagSet:")
        return canChangeTagSet();
    return std::nullopt;
}

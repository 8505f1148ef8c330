/*
 * Edits a tag by picking one of its fixed choices from a searchable list. A load resets the
 * editor, stores the choices, filters them into rows and then selects the loaded value; a search
 * runs the filtering again, and a click on a row records its raw choice and reports the edit. The
 * chosen value is kept apart from the list's selection, so it outlives a search that hides its
 * row. Row numbers refer to the filtered choices, so rows and `filteredChoices_` must change
 * together.
 */
#include "Lumora/ValueEditors/EnumEditionViewController.hpp"

#include "Corvane/Kit/Sources/Helpers/TextSearch.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Lumora/TagInspector/TagSearchText.hpp"
#include "Lumora/ValueEditors/ChoiceListView.hpp"
#include "Lumora/ValueEditors/CustomValueContent.hpp"
#include "Lumora/ValueEditors/EnumDescriptionTableCellView.hpp"

#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

std::string rowText(const TagItem::FilteredChoice& choice) {
    return choice.choice + ": " + choice.label;
}

} // namespace

EnumEditionViewController::Type::Type()
    : EditionViewControllerType("EnumEditionViewController", "EnumEditionView") {}

ContentValue EnumEditionViewController::Type::contentFromTagValue(const TagValueTableRowValue& row) const {
    auto content = EditionViewControllerType::contentFromTagValue(row);
    // Only a single value has a label; for several values or none the placeholder from the base
    // stays.
    if (const auto* value = singleValue(row.string))
        content.item = ContentValue::Item::text(label(row.tagItem, *value));
    return content;
}

std::vector<FlatPresetEdition> EnumEditionViewController::Type::supportedFlatPresetEditions() const {
    // Five operations are taken out: the three that change case and the two that sort.
    return allFlatPresetEditionsExcept({FlatPresetEdition::lowercaseText, FlatPresetEdition::uppercaseText,
                                        FlatPresetEdition::capitalizeText, FlatPresetEdition::sortInAscendingOrder,
                                        FlatPresetEdition::sortInDescendingOrder});
}

ContentValue EnumEditionViewController::Type::contentFromPresetEntry(const PresetEditionTableRowValue& row) const {
    auto content = EditionViewControllerType::contentFromPresetEntry(row);
    if (const auto* custom = customValue(row.edition))
        applyCustomValueText(content, label(row.tagItem, custom->value));
    return content;
}

std::shared_ptr<GenericEditionViewController> EnumEditionViewController::Type::make() const {
    return std::make_shared<EnumEditionViewController>();
}

const EnumEditionViewController::Type& EnumEditionViewController::type() {
    static const auto& type = *new Type; // never destroyed: table reloads may use it while the program exits
    return type;
}

std::string EnumEditionViewController::label(const TagItem& item, const std::string& value) {
    const auto index = shownChoice(item, value);
    const auto& labels = item.localizedChoices();
    // The index is checked against the labels too, since it comes from `shownChoice` and not from
    // this list; a choice without a label shows its raw value.
    return index && *index < labels.size() ? labels[*index] : value;
}

QWidget* EnumEditionViewController::makeInterface() {
    choiceList_ = new ChoiceListView(new EnumDescriptionTableCellView);
    choiceList_->onSearch = send(&EnumEditionViewController::searchString);
    choiceList_->onSelectionChange = send(&EnumEditionViewController::tableViewSelectionDidChange);
    return choiceList_;
}

void EnumEditionViewController::setupComponents() {
    choiceList_->onDoubleClick = [validate = send(&EnumEditionViewController::validateEdition)] { validate(nullptr); };
    // Choices loaded before the interface existed were filtered but had no list to go to; this
    // fills the rows and selects the chosen one.
    reloadFilteredChoices();
}

void EnumEditionViewController::resetComponents() {
    GenericEditionViewController::resetComponents();
    canBeEdited_ = true;
    // Cleared before the reload below, which would otherwise look for the old choice's row.
    chosen_.reset();
    originalChoices_.clear();
    filteredChoices_.clear();
    reloadFilteredChoices();
    if (choiceList_)
        choiceList_->setCanBeEdited(true);
}

void EnumEditionViewController::focusComponents() {
    if (choiceList_ && window())
        choiceList_->table()->setFocus(Qt::OtherFocusReason);
}

std::optional<std::string> EnumEditionViewController::getEditedStringValue() const {
    // No choice gives the empty text and not none, so a caller can't tell it from a choice that is
    // itself empty.
    return chosen_.value_or("");
}

void EnumEditionViewController::setPresetRowValue(const std::optional<PresetEditionTableRowValue>& row) {
    resetComponents();
    if (const auto* custom = customValue(row)) {
        // The choices must be in place first, because `selectValue` accepts only a value found
        // among them. Editions without a custom value leave the list empty.
        originalChoices_ = row->tagItem.makeFilteredChoices();
        reloadFilteredChoices();
        selectValue(custom->value);
    }
    // The selection a load makes is no change.
    clearValueChanges();
}

// Takes the choices from the value set, where a preset row makes them from its tag. Several values
// or none leave the list filled with nothing chosen.
void EnumEditionViewController::setTagValueSet(const std::optional<TagValueTableValueSet>& valueSet) {
    resetComponents();
    if (valueSet) {
        canBeEdited_ = valueSet->canBeEdited;
        originalChoices_ = valueSet->filteredChoices;
        if (choiceList_)
            choiceList_->setCanBeEdited(canBeEdited_);
        reloadFilteredChoices();
        if (choiceList_)
            choiceList_->selectOnlyRow(std::nullopt);
        if (const auto* value = singleValue(valueSet))
            selectValue(*value);
    }
    clearValueChanges();
}

void EnumEditionViewController::reloadFilteredChoices() {
    // Without a view the search is empty.
    const auto search = choiceList_ ? choiceList_->searchText() : std::string();
    // Filters from the full list each time, so a shorter search brings rows back. With the choices
    // "0: Auto" and "1: Manual", the search "man" leaves one row, and row 0 now stands for the
    // choice "1".
    filteredChoices_ = searchedElements<Choice>(
        originalChoices_, search,
        [](const Choice& choice, const std::vector<std::string>& words) { return searches(rowText(choice), words); },
        {});
    if (!choiceList_)
        return;
    std::vector<QString> rows;
    for (const auto& choice : filteredChoices_)
        rows.push_back(QString::fromStdString(rowText(choice)));
    choiceList_->setRows(std::move(rows));
    // New rows need the selection made again, as the chosen value may have moved to another row or
    // been hidden.
    showChosenRow();
}

void EnumEditionViewController::showChosenRow() {
    const auto row = chosen_ ? valueIndexFromString(*chosen_) : std::nullopt;
    if (!row || !choiceList_)
        return;
    // While this is set, `tableViewSelectionDidChange` ignores what the list reports, so selecting
    // a row from code isn't taken for an edit by the user.
    isShowingChosenRow_ = true;
    choiceList_->selectOnlyRow(row);
    isShowingChosenRow_ = false;
}

std::optional<int> EnumEditionViewController::valueIndexFromString(const std::string& text) const {
    for (std::size_t index = 0; index < filteredChoices_.size(); ++index)
        if (filteredChoices_[index].choice == text)
            return static_cast<int>(index);
    return std::nullopt;
}

std::optional<std::string> EnumEditionViewController::stringFromValueIndex(int index) const {
    // The negative test has to come before the cast, which would turn -1 into a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= filteredChoices_.size())
        return std::nullopt;
    return filteredChoices_[static_cast<std::size_t>(index)].choice;
}

void EnumEditionViewController::searchString() {
    reloadFilteredChoices();
}

void EnumEditionViewController::tableViewSelectionDidChange() {
    // A row the search hides takes its selection away, not the choice.
    const auto row = choiceList_ ? choiceList_->firstSelectedRow() : std::nullopt;
    const auto choice = row ? stringFromValueIndex(*row) : std::nullopt;
    if (!choice || isShowingChosenRow_)
        return;
    // Stored before the edit is propagated, so that `getEditedStringValue` already answers the new
    // choice to whoever asks during that call.
    chosen_ = choice;
    propagateEdition();
}

void EnumEditionViewController::selectValue(const std::string& value) {
    // Looks in the full list, so a value that the current search hides is still chosen. The raw
    // choice must match exactly: with the choices "0" and "1", a loaded "01" chooses nothing, and
    // the edited value is then the empty text.
    const bool isChoice = std::any_of(originalChoices_.begin(), originalChoices_.end(),
                                      [&](const Choice& choice) { return choice.choice == value; });
    chosen_ = isChoice ? std::optional<std::string>(value) : std::nullopt;
    showChosenRow();
}

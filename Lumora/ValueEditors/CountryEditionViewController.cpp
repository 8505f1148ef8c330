/*
 * Lets the user pick a country from a searchable list and turns the pick into a code.
 * sortedCountries is the fixed source; reloadFilteredCountries narrows it into filteredCountries_
 * and gives the choice list one text per country in the same order, so a row number is also an
 * index into that vector. Stored values come in through selectValue, which finds the row by code,
 * and go out through getEditedStringValue. opened_ holds the text a value set was loaded with, so
 * that a country left as it was keeps its spelling.
 */
#include "Lumora/ValueEditors/CountryEditionViewController.hpp"

#include "Corvane/Kit/Sources/Helpers/TextSearch.hpp"
#include "Lumora/TagInspector/TagItem+Display.hpp"
#include "Lumora/TagInspector/TagSearchText.hpp"
#include "Lumora/ValueEditors/ChoiceListView.hpp"
#include "Lumora/ValueEditors/CountryNameTableCellView.hpp"
#include "Lumora/ValueEditors/CustomValueContent.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <QTableView>

#include <algorithm>

CountryEditionViewController::Type::Type()
    : EditionViewControllerType("CountryEditionViewController", "CountryEditionView") {}

ContentValue CountryEditionViewController::Type::contentFromTagValue(const TagValueTableRowValue& row) const {
    auto content = EditionViewControllerType::contentFromTagValue(row);
    // Without a single value the base class's content stays. A value that names no country is
    // shown as it is stored.
    if (const auto* value = singleValue(row.string))
        content.item = ContentValue::Item::text(countryDescription(row.tagItem, *value).value_or(*value));
    return content;
}

std::vector<FlatPresetEdition> CountryEditionViewController::Type::supportedFlatPresetEditions() const {
    return allFlatPresetEditionsExcept({FlatPresetEdition::lowercaseText, FlatPresetEdition::uppercaseText,
                                        FlatPresetEdition::capitalizeText, FlatPresetEdition::sortInAscendingOrder,
                                        FlatPresetEdition::sortInDescendingOrder});
}

ContentValue CountryEditionViewController::Type::contentFromPresetEntry(const PresetEditionTableRowValue& row) const {
    auto content = EditionViewControllerType::contentFromPresetEntry(row);
    // Only a custom value is rewritten, and one that names no country keeps its own text.
    if (const auto* custom = customValue(row.edition))
        applyCustomValueText(content, countryDescription(row.tagItem, custom->value).value_or(custom->value));
    return content;
}

std::shared_ptr<GenericEditionViewController> CountryEditionViewController::Type::make() const {
    return std::make_shared<CountryEditionViewController>();
}

const CountryEditionViewController::Type& CountryEditionViewController::type() {
    static const auto& type = *new Type; // never destroyed: table reloads may use it while the program exits
    return type;
}

const std::vector<Country>& CountryEditionViewController::sortedCountries() {
    // Each name is fetched once and sorted along with its country, not fetched again in every
    // comparison. The stable sort keeps catalogue order among equal names. The names are those of
    // the first call; the order is not worked out again later.
    static const auto& sorted = *new std::vector<Country>([] {
        std::vector<std::pair<std::string, Country>> named;
        for (const auto& country : Country::allCases())
            named.emplace_back(country.localizedName(), country);
        std::stable_sort(named.begin(), named.end(),
                         [](const auto& left, const auto& right) { return left.first < right.first; });
        std::vector<Country> countries;
        for (auto& entry : named)
            countries.push_back(std::move(entry.second));
        return countries;
    }()); // never destroyed, as the type
    return sorted;
}

QWidget* CountryEditionViewController::makeInterface() {
    choiceList_ = new ChoiceListView(new CountryNameTableCellView);
    choiceList_->onSearch = send(&CountryEditionViewController::searchString);
    choiceList_->onSelectionChange = send(&CountryEditionViewController::tableViewSelectionDidChange);
    return choiceList_;
}

// Must run after makeInterface, because choiceList_ is used here without a check. The reload gives
// the new list its first rows.
void CountryEditionViewController::setupComponents() {
    choiceList_->onDoubleClick = [validate = send(&CountryEditionViewController::validateEdition)] {
        validate(nullptr);
    };
    reloadFilteredCountries();
}

// Both setters start here. Clearing the search matters to them: valueIndexFromString looks only at
// the filtered countries, so a search left over from before could hide the country about to be
// selected.
void CountryEditionViewController::resetComponents() {
    GenericEditionViewController::resetComponents();
    canBeEdited_ = true;
    opened_.clear();
    if (!choiceList_)
        return;
    choiceList_->setCanBeEdited(true);
    choiceList_->selectOnlyRow(std::nullopt);
    choiceList_->setSearchText("");
    // Called directly because setText emits textChanged only when the text differs; with an
    // already empty field no search would be announced.
    reloadFilteredCountries();
}

void CountryEditionViewController::focusComponents() {
    if (choiceList_ && window())
        choiceList_->table()->setFocus(Qt::OtherFocusReason);
}

// A missing list, no selected row and a row outside the list all give the empty text. If a set
// opened with "USA", its own row gives "US", which is the same country, so "USA" is returned;
// picking France gives "FR".
std::optional<std::string> CountryEditionViewController::getEditedStringValue() const {
    const auto row = choiceList_ ? choiceList_->firstSelectedRow() : std::nullopt;
    const auto code = row ? stringFromValueIndex(*row) : std::nullopt;
    if (!code)
        return std::string();
    // The country the value names is written as the file holds it ("COD" stays "COD").
    return Country::from(*code) == Country::from(opened_) ? opened_ : *code;
}

// opened_ stays cleared here, so unlike a tag's value a preset's custom code is not remembered in
// the spelling it came with.
void CountryEditionViewController::setPresetRowValue(const std::optional<PresetEditionTableRowValue>& row) {
    resetComponents();
    if (const auto* custom = customValue(row))
        selectValue(custom->value);
}

void CountryEditionViewController::setTagValueSet(const std::optional<TagValueTableValueSet>& valueSet) {
    resetComponents();
    if (!valueSet || !choiceList_)
        return;
    canBeEdited_ = valueSet->canBeEdited;
    // The user's changes can be refused before the value is selected, since selectOnlyRow forces
    // its selection past the guard. A read-only set therefore still shows its country.
    choiceList_->setCanBeEdited(canBeEdited_);
    choiceList_->selectOnlyRow(std::nullopt);
    if (const auto* value = singleValue(valueSet)) {
        // Only a single value is remembered. If it names no listed country, no row is selected and
        // the edited value is the empty text.
        opened_ = *value;
        selectValue(*value);
    }
}

void CountryEditionViewController::reloadFilteredCountries() {
    const auto search = choiceList_ ? choiceList_->searchText() : std::string();
    // Filtering keeps working without the widget: the search then counts as empty, and
    // filteredCountries_ is filled before the check for the list.
    filteredCountries_ = searchedElements<Country>(sortedCountries(), search,
                                                   [](const Country& country, const std::vector<std::string>& words) {
                                                       // Each text is tested on its own against all the
                                                       // words, so words that match partly the name and
                                                       // partly a code do not add up to a hit.
                                                       return searches(country.localizedName(), words) ||
                                                              searches(country.alpha2(), words) ||
                                                              searches(country.alpha3(), words) ||
                                                              searches(country.numeric(), words);
                                                   },
                                                   {});
    if (!choiceList_)
        return;
    std::vector<QString> rows;
    // Must keep the order of filteredCountries_, since rows are turned back into countries by
    // position alone. A row reads like "France: FR". Setting the rows also drops the selection.
    for (const auto& country : filteredCountries_)
        rows.push_back(QString::fromStdString(country.localizedName() + ": " + country.alpha2()));
    choiceList_->setRows(std::move(rows));
}

std::optional<int> CountryEditionViewController::valueIndexFromString(const std::string& text) const {
    // The text is upper-cased to match the catalogue's letter codes: "usa" becomes "USA" and is
    // found as a three-letter code. Digits are unaffected, so "840" finds the same row.
    const std::string code = uppercased(text);
    for (std::size_t index = 0; index < filteredCountries_.size(); ++index) {
        const auto& country = filteredCountries_[index];
        if (country.alpha2() == code || country.alpha3() == code || country.numeric() == code)
            return static_cast<int>(index);
    }
    return std::nullopt;
}

std::optional<std::string> CountryEditionViewController::stringFromValueIndex(int index) const {
    // The sign is tested first, as a negative index must not reach the conversion to an unsigned
    // type.
    if (index < 0 || static_cast<std::size_t>(index) >= filteredCountries_.size())
        return std::nullopt;
    return filteredCountries_[static_cast<std::size_t>(index)].alpha2();
}

void CountryEditionViewController::searchString() {
    reloadFilteredCountries();
}

// Reached only for the user's changes, because the choice list holds back the signal while
// selectOnlyRow runs. Loading a value therefore does not count as an edit.
void CountryEditionViewController::tableViewSelectionDidChange() {
    propagateEdition();
}

// An unknown code leaves the selection untouched instead of clearing it; the callers have already
// cleared it through resetComponents.
void CountryEditionViewController::selectValue(const std::string& value) {
    if (const auto row = valueIndexFromString(value); row && choiceList_)
        choiceList_->selectOnlyRow(row);
}

#pragma once

#include "Corvane/Kit/Sources/ValueModels/Country.hpp"
#include "Lumora/ValueEditors/ChoiceListView.hpp"
#include "Lumora/ValueEditors/GenericEditionViewController.hpp"

#include <QPointer>

/// The editor of country codes: a search field over every ISO 3166-1 country sorted by its localized name; a
/// stored value is found by any of its three codes, and the chosen country's two-letter code is the edited value,
/// or the code it opened with while that country is chosen. A double click confirms; a value set that cannot be
/// edited refuses every selection.
class CountryEditionViewController : public GenericEditionViewController {
public:
    class Type : public EditionViewControllerType {
    public:
        Type();
        /// The value as the country's name and two-letter code (as stored when it names no country).
        ContentValue contentFromTagValue(const TagValueTableRowValue& row) const override;
        /// No case or sort operation.
        std::vector<FlatPresetEdition> supportedFlatPresetEditions() const override;
        /// A custom value as a country, whatever its insertion.
        ContentValue contentFromPresetEntry(const PresetEditionTableRowValue& row) const override;
        std::shared_ptr<GenericEditionViewController> make() const override;
    };
    static const Type& type();
    const EditionViewControllerType& editorType() const override { return type(); }

    /// Every country by ascending localized name (equal names in catalogue order), sorted on first use.
    static const std::vector<Country>& sortedCountries();

    ChoiceListView* choiceList() const { return choiceList_; }
    const std::vector<Country>& filteredCountries() const { return filteredCountries_; }
    bool canBeEdited() const { return canBeEdited_; }

    void setupComponents() override;
    void resetComponents() override;
    void focusComponents() override;
    /// The code opened with while the first selected row is its country, else that country's two-letter code; the
    /// empty text without one.
    std::optional<std::string> getEditedStringValue() const override;
    void setPresetRowValue(const std::optional<PresetEditionTableRowValue>& row) override;
    void setTagValueSet(const std::optional<TagValueTableValueSet>& valueSet) override;

    /// The countries whose name, or else one of whose codes, holds the search words in order.
    void reloadFilteredCountries();
    /// The first shown row whose country has the text, upper-cased, as one of its three codes.
    std::optional<int> valueIndexFromString(const std::string& text) const;
    /// The two-letter code of a shown row; none outside the rows.
    std::optional<std::string> stringFromValueIndex(int index) const;
    void searchString();
    void tableViewSelectionDidChange();

protected:
    QWidget* makeInterface() override;

private:
    void selectValue(const std::string& value);

    QPointer<ChoiceListView> choiceList_;
    std::vector<Country> filteredCountries_;
    bool canBeEdited_ = false;
    std::string opened_;
};

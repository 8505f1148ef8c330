#pragma once

#include "Lumora/ValueEditors/ChoiceListView.hpp"
#include "Lumora/ValueEditors/GenericEditionViewController.hpp"

#include <QPointer>

/// The editor of tags with choices: a search field over the list of (choice, label) pairs offered for the value;
/// the chosen row's raw choice is the edited value, also while the search hides its row, a double click confirms. A
/// value set that cannot be edited shows its choice but refuses every other selection.
class EnumEditionViewController : public GenericEditionViewController {
public:
    using Choice = TagItem::FilteredChoice;

    class Type : public EditionViewControllerType {
    public:
        Type();
        /// The value's localized label (the value itself when it is no choice).
        ContentValue contentFromTagValue(const TagValueTableRowValue& row) const override;
        /// No case or sort operation.
        std::vector<FlatPresetEdition> supportedFlatPresetEditions() const override;
        /// A custom value's label, whatever its insertion.
        ContentValue contentFromPresetEntry(const PresetEditionTableRowValue& row) const override;
        std::shared_ptr<GenericEditionViewController> make() const override;
    };
    static const Type& type();
    const EditionViewControllerType& editorType() const override { return type(); }

    /// The choice's localized label for a value of the item, the value itself when it is no choice.
    static std::string label(const TagItem& item, const std::string& value);

    ChoiceListView* choiceList() const { return choiceList_; }
    const std::vector<Choice>& originalChoices() const { return originalChoices_; }
    const std::vector<Choice>& filteredChoices() const { return filteredChoices_; }
    bool canBeEdited() const { return canBeEdited_; }

    void setupComponents() override;
    void resetComponents() override;
    void focusComponents() override;
    /// The choice last chosen or loaded, shown or not; the empty text without one.
    std::optional<std::string> getEditedStringValue() const override;
    void setPresetRowValue(const std::optional<PresetEditionTableRowValue>& row) override;
    void setTagValueSet(const std::optional<TagValueTableValueSet>& valueSet) override;

    /// The choices that hold the search words in order (case, diacritics and width ignored) in "choice: label".
    void reloadFilteredChoices();
    /// The first shown row whose choice is the text exactly.
    std::optional<int> valueIndexFromString(const std::string& text) const;
    /// The choice of a shown row; none outside the rows.
    std::optional<std::string> stringFromValueIndex(int index) const;
    void searchString();
    void tableViewSelectionDidChange();

protected:
    QWidget* makeInterface() override;

private:
    /// Selects the row of the value among the shown choices, if there is one.
    void selectValue(const std::string& value);
    /// Selects the row of the chosen value when it is shown, which is no change.
    void showChosenRow();

    QPointer<ChoiceListView> choiceList_;
    std::vector<Choice> originalChoices_;
    std::vector<Choice> filteredChoices_;
    std::optional<std::string> chosen_;
    bool isShowingChosenRow_ = false;
    bool canBeEdited_ = false;
};

#pragma once

#include "Lumora/TagInspector/ListPickerWindowController.hpp"
#include "Lumora/TagInspector/TagItemSearchEngine.hpp"

class QComboBox;

/// The sheet in which the user composes a list of tags: the tags of the reduced tag set (the shared
/// "ReducedTagSetUserChoice" setting) found by the search on the left, the chosen tags in their order on the right.
/// The caller sets the title line and the current list, presents it, and reads `selectedTagItems()` after 1.
class TagNamesPickerWindowController : public ListPickerWindowController<TagItemSearchEngine> {
public:
    /// The drag types of the two tables' rows, each "private.…TableViewRow" and a UUID, made once per run.
    static const QString& availableItemsTableViewRowPBType();
    static const QString& chosenItemsTableViewRowPBType();

    QPushButton* addItemsButton() const { return addButton(); }
    QPushButton* removeItemsButton() const { return removeButton(); }
    QTableView* availableItemsTableView() const { return availableTableView(); }
    QTableView* chosenItemsTableView() const { return chosenTableView(); }
    QComboBox* reducedTagSetPopUpButton() const { return reducedTagSetPopUpButton_; }

    /// The chosen tags, in their order: the result.
    const std::vector<TagItem>& selectedTagItems() const { return chosen(); }
    /// Replaces the chosen list; the same tag names in the same order change nothing.
    void setSelectedTagItems(std::vector<TagItem> tagItems) { setChosen(std::move(tagItems)); }

    void addSelectedItems() { addSelected(); }
    void removeSelectedItems() { removeSelected(); }
    bool canAddSelectedItems() const { return canAddSelected(); }
    bool canRemoveSelectedItems() const { return canRemoveSelected(); }
    bool canChangeTagSet() const { return true; }
    /// Stores the pop-up's choice, then searches again.
    void changeTagSet();

protected:
    ListSetup listSetup() const override;
    QString rowText(const TagItem& item) const override;
    /// The search field's text over the stored choice's tags.
    void searchElements() override;
    void addControls(QBoxLayout& searchRow) override;
    void addActions(Responder& responder) override;
    void reloadOwnComponents() override;
    std::optional<bool> validateOwnItem(ValidatedItem& item) const override;

private:
    QComboBox* reducedTagSetPopUpButton_ = nullptr;
};

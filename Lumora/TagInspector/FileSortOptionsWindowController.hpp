#pragma once

#include "Lumora/FileBrowser/MetadataFileListSort.hpp"
#include "Lumora/TagInspector/SearchedSinglePicker.hpp"
#include "Lumora/TagInspector/TagItemSearchEngine.hpp"

#include <memory>

class QComboBox;

/// The sheet in which the user chooses by which tag, and in which order, the files are sorted: a searchable table
/// of the tags of the reduced tag set (the shared "ReducedTagSetUserChoice" setting, which a choice here stores at
/// once, whatever the answer) with the sort tag checked, and a pop-up of the order. It edits `fileSort()` and sorts
/// nothing; the presenter reads it after the answer 1 (Sort, or a double click on a row); 0 is Cancel.
class FileSortOptionsWindowController : public SearchedSinglePicker<TagItemSearchEngine> {
public:
    FileSortOptionsWindowController();

    QComboBox* sortOrderPopUpButton() const { return sortOrderPopUpButton_; }
    QComboBox* reducedTagSetPopUpButton() const { return reducedTagSetPopUpButton_; }
    const MetadataFileListSort& fileSort() const { return fileSort_; }
    /// Replaces the sort; the same tag and order change nothing.
    void setFileSort(MetadataFileListSort fileSort);

    bool canApplySheet() const override { return true; }
    bool canChangeSortOrder() const { return true; }
    bool canChangeTagSet() const { return true; }
    /// The order becomes the pop-up's (ascending when none is selected).
    void changeSortOrder();
    /// Stores the pop-up's choice, then searches again.
    void changeTagSet();

protected:
    Setup sheetSetup() override;
    FileItemTableCellView* makeCellType() const override;
    void addControls(QBoxLayout& searchRow, QBoxLayout& buttonRow) override;
    void addActions(Responder& responder) override;
    bool isPicked(const TagItem& item) const override { return item.name == fileSort_.tagName; }
    /// The row's tag becomes the sort tag (File:FileName for a row past the results); the order stays.
    void pick(const TagItem* item) override;
    /// The search field's text over the stored choice's tags.
    void searchElements() override;
    void reloadOwnComponents() override;
    std::optional<bool> validateOwnItem(ValidatedItem& item) const override;

private:
    QComboBox* sortOrderPopUpButton_ = nullptr;
    QComboBox* reducedTagSetPopUpButton_ = nullptr;
    MetadataFileListSort fileSort_;
};

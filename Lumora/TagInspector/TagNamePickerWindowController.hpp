#pragma once

#include "Lumora/TagInspector/SearchedSinglePicker.hpp"
#include "Lumora/TagInspector/TagItemSearchEngine.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QComboBox;

/// The sheet in which the user picks exactly one tag of the catalogue, searched by text among the tags of the
/// reduced tag set (all, the chosen or the popular ones: the shared "ReducedTagSetUserChoice" setting) that the
/// caller's extra condition accepts. The caller sets the title line and optionally a preselected tag and the
/// condition, presents it, and reads `selectedTagItem()` after the answer 1 (Apply, enabled once a tag is picked);
/// 0 is Cancel.
class TagNamePickerWindowController : public SearchedSinglePicker<TagItemSearchEngine> {
public:
    using Filtering = std::function<bool(const TagItem&)>;

    TagNamePickerWindowController();

    QComboBox* reducedTagSetPopUpButton() const { return reducedTagSetPopUpButton_; }
    const std::string& instructions() const { return titleText(); }
    void setInstructions(std::string instructions) { setTitleText(std::move(instructions)); }
    /// The picked tag: the result.
    const std::optional<TagItem>& selectedTagItem() const { return selectedTagItem_; }
    /// Picks a tag (none: no pick); a tag of the same name changes nothing.
    void setSelectedTagItem(std::optional<TagItem> tagItem);
    /// Only tags it accepts are offered (none: every tag). It runs on the engine's thread; each search applies the
    /// condition as it stood when the search was asked for.
    void setAdditionalFiltering(Filtering filtering);

    bool canApplySheet() const override { return selectedTagItem_.has_value(); }
    bool canChangeTagSet() const { return true; }
    /// Stores the pop-up's choice, then searches again.
    void changeTagSet();

protected:
    Setup sheetSetup() override;
    FileItemTableCellView* makeCellType() const override;
    void addControls(QBoxLayout& searchRow, QBoxLayout& buttonRow) override;
    void addActions(Responder& responder) override;
    bool isPicked(const TagItem& item) const override { return selectedTagItem_ == item; }
    void pick(const TagItem* item) override;
    /// The search field's text over the stored choice's tags, with the condition as it stands now.
    void searchElements() override;
    void reloadOwnComponents() override;
    std::optional<bool> validateOwnItem(ValidatedItem& item) const override;

private:
    QComboBox* reducedTagSetPopUpButton_ = nullptr;
    Filtering additionalFiltering_;
    std::optional<TagItem> selectedTagItem_;
};

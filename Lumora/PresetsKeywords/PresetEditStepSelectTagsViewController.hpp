#pragma once

#include "Lumora/PresetsKeywords/PresetEditStepViewController.hpp"
#include "Lumora/PresetsKeywords/PresetTagSearchList.hpp"

/// The entry sheet's tag step: the one tag the entry acts on, picked from a searched list of the catalogue but the
/// tags that describe a file's own picture, which no preset sets. Choosing a tag keeps the cache's action when the
/// tag's editor offers it, else turns it into keep.
class PresetEditStepSelectTagsViewController : public PresetEditStepViewController {
public:
    std::string defaultNibName() const override { return "PresetEditStepSelectTagsView"; }

    const std::shared_ptr<PresetTagSearchList>& tagList() const { return tagList_; }
    const std::optional<TagName>& selectedTagName() const { return selectedTagName_; }

    using PresetEditStepViewController::setup;
    void setup(const std::shared_ptr<PresetEditEditionWindowController>& sheet) override;
    std::optional<Step> currentPresetEditionStep() const override { return Step::tagSelection; }
    std::optional<Step> nextPresetEditionStep() const override { return Step::actionSelection; }
    bool canSavePresetEditionChangesAndContinue() const override { return selectedTagName_.has_value(); }
    void saveChangesToPresetEditionCache(bool apply) override;
    void focusEditorComponents() override;

    /// The sheet's continue (the table's double click).
    void selectAndContinue();

protected:
    QWidget* makeInterface() override;

private:
    void choose(const std::optional<TagItem>& item);
    void writeChoiceToCache() const;

    std::shared_ptr<PresetTagSearchList> tagList_;
    std::optional<TagName> selectedTagName_;
};

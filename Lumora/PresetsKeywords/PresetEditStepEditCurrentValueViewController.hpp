#pragma once

#include "Lumora/PresetsKeywords/PresetEditSettingsStepViewController.hpp"
#include "Lumora/ValueEditors/GenericEditionViewController.hpp"

#include <QComboBox>
#include <QPointer>

/// The settings of a custom value: the value editor of the tag (the date action editor for dates) and whether the
/// value replaces the current one or goes before or after it (texts and keywords only). The value saved is what
/// the editor answers when saving. In the editor host the editor starts from the selected files' value, and
/// saving applies only a value the user changed.
class PresetEditStepEditCurrentValueViewController : public PresetEditSettingsStepViewController {
public:
    using Insertion = PresetEdition::UseCustomValueSettings::Insertion;

    std::string defaultNibName() const override { return "PresetEditStepEditCurrentValueView"; }

    QComboBox* insertionPopUpButton() const { return insertionPopUpButton_; }
    QWidget* valueContainerView() const { return valueContainerView_; }
    const std::shared_ptr<GenericEditionViewController>& editionViewController() const {
        return editionViewController_;
    }
    const PresetEdition::UseCustomValueSettings& settings() const { return settings_; }
    const std::vector<Insertion>& allInsertions() const { return allInsertions_; }

    void changeInsertion();

    void setup(const std::shared_ptr<PresetEditEditionWindowController>& sheet) override;
    void saveChangesToPresetEditionCache(bool apply) override;
    void setup(const std::shared_ptr<EditorEditValuesInterfaceController>& host) override;
    void focusEditorComponents() override;
    bool hasEditorValueChanges() const override;
    /// Neither saves nor applies a value the editor refuses.
    bool canSavePresetEditionChangesAndContinue() const override;
    bool canSaveEditorEditionChangesAndContinue() const override;
    void registerValueChangesHandler(std::function<void()> handler) override;
    void saveChangesToEditorEditionCache(bool apply) override;

protected:
    QWidget* makeInterface() override;

private:
    void reloadInsertionComponents();
    void reloadInsertionSelection();
    void reloadEditionViewController();
    void readEditorValue();

    QPointer<QComboBox> insertionPopUpButton_;
    QPointer<QWidget> valueContainerView_;
    std::shared_ptr<GenericEditionViewController> editionViewController_;
    PresetEdition::UseCustomValueSettings settings_{"", Insertion::replace};
    std::vector<Insertion> allInsertions_;
};

#pragma once

#include "Lumora/SharedViews/PlaceholderTextView.hpp"
#include "Lumora/ValueEditors/EditionEditStepViewController.hpp"

#include <QLabel>
#include <QPointer>

/// The wizard's raw step: one text view with the value set's common value (empty when the files differ or have
/// none); continuing writes the whole text, unchanged, to every tag of the set once the user has edited it.
/// Undo and redo in the text view stay within the step. File tags of which one holds a comma are refused under the
/// text, and the step does not continue with them.
class EditorEditStepEditRawViewController : public EditionEditStepViewController {
public:
    std::string defaultNibName() const override { return "EditorEditStepEditRawView"; }

    PlaceholderTextView* valueTextView() const { return valueTextView_; }
    QLabel* tagTitleTextField() const { return tagTitleTextField_; }
    QLabel* tagInfoTextField() const { return tagInfoTextField_; }
    /// Shows the refusal; hidden without one.
    QLabel* refusalLabel() const { return refusalLabel_; }
    const std::optional<TagValueTableValueSet>& valueSet() const { return valueSet_; }

    void setupComponents() override;
    void reloadComponents() override;
    /// Whether the text was edited since the step loaded it.
    bool hasValueChanges() const override { return isEdited_; }
    void registerValueChangesHandler(std::function<void()> handler) override;
    void setup(const std::shared_ptr<EditorEditValuesInterfaceController>& host) override;
    void focusEditorComponents() override;
    /// Why the edited text cannot be written: for the file tags, a tag holding a comma (`fileTagsRefusal`).
    std::optional<std::string> refusal() const;
    bool canSaveEditorChangesAndContinue() const override { return !refusal(); }
    void saveEditorChangesToCache(bool apply) override;
    std::optional<Step> currentEditorEditionStep() const override { return Step::rawEdition; }
    std::optional<Step> previousEditorEditionStep() const override;

protected:
    QWidget* makeInterface() override;

private:
    void reloadValueTextView();
    void textDidChange();

    QPointer<PlaceholderTextView> valueTextView_;
    QPointer<QLabel> tagTitleTextField_;
    QPointer<QLabel> tagInfoTextField_;
    QPointer<QLabel> refusalLabel_;
    std::optional<std::string> shownRefusal_;
    std::optional<TagValueTableValueSet> valueSet_;
    std::function<void()> changesHandler_;
    bool isEdited_ = false;
    bool isReloading_ = false;
};

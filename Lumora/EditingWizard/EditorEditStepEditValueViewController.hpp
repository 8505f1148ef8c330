#pragma once

#include "Lumora/ValueEditors/EditionEditStepViewController.hpp"
#include "Lumora/ValueEditors/GenericEditionViewController.hpp"

#include <QLabel>
#include <QPointer>

/// The wizard's value step: the value editor of the current value set's first tag, with the set's title above.
/// Continuing on it hands the editor's text to the cache, only when the user changed the value and the editor does
/// not refuse it.
class EditorEditStepEditValueViewController : public EditionEditStepViewController {
public:
    std::string defaultNibName() const override { return "EditorEditStepEditValueView"; }

    QWidget* valueContainerView() const { return valueContainerView_; }
    QLabel* tagTitleTextField() const { return tagTitleTextField_; }
    QLabel* tagInfoTextField() const { return tagInfoTextField_; }
    const std::shared_ptr<GenericEditionViewController>& editionViewController() const {
        return editionViewController_;
    }
    const std::optional<TagValueTableValueSet>& valueSet() const { return valueSet_; }

    /// The set's description as title.
    void reloadComponents() override;
    bool hasValueChanges() const override;
    void registerValueChangesHandler(std::function<void()> handler) override;
    void setup(const std::shared_ptr<EditorEditValuesInterfaceController>& host) override;
    void focusEditorComponents() override;
    std::optional<Step> currentEditorEditionStep() const override { return Step::tagEdition; }
    std::optional<Step> previousEditorEditionStep() const override;
    bool canSaveEditorChangesAndContinue() const override;
    void saveEditorChangesToCache(bool apply) override;

protected:
    QWidget* makeInterface() override;

private:
    void reloadEditionViewController();

    QPointer<QWidget> valueContainerView_;
    QPointer<QLabel> tagTitleTextField_;
    QPointer<QLabel> tagInfoTextField_;
    std::shared_ptr<GenericEditionViewController> editionViewController_;
    std::optional<TagValueTableValueSet> valueSet_;
};

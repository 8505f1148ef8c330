/*
 * Hosts one value editor, chosen from the first tag of the cache's current value set, inside the
 * step's container. setup() takes the set, makes the editor, places its view and hands it the set;
 * change queries, the change handler and focus are then passed on to that editor. On saving, the
 * editor's text goes back to the cache. A missing or empty set leaves the step without an editor,
 * and the forwarding methods then do nothing or report no changes.
 */
#include "Lumora/EditingWizard/EditorEditStepEditValueViewController.hpp"

#include "Lumora/Kestrel/Views/FilledSubview.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"
#include "Lumora/ValueEditors/EditionStepParts.hpp"
#include "Lumora/ValueEditors/EditorChoice.hpp"
#include "Lumora/ValueEditors/ValueSetTitles.hpp"

#include <QLabel>
#include <QVBoxLayout>

QWidget* EditorEditStepEditValueViewController::makeInterface() {
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    tagTitleTextField_ = makeInstructionsField();
    tagInfoTextField_ = makeStepInfoField("EditorEditStepEditValueInfo");
    valueContainerView_ = new QWidget;
    layout->addWidget(tagTitleTextField_);
    layout->addWidget(tagInfoTextField_);
    layout->addWidget(valueContainerView_, 1);
    return view;
}

void EditorEditStepEditValueViewController::setup(const std::shared_ptr<EditorEditValuesInterfaceController>& host) {
    EditionEditStepViewController::setup(host);
    valueSet_ = host ? host->cache().currentValueSet() : std::nullopt;
    reloadEditionViewController();
}

// The first tag alone decides the kind of editor: a set of three tags still gets one editor, which
// receives the whole set further down.
void EditorEditStepEditValueViewController::reloadEditionViewController() {
    if (valueSet_ && !valueSet_->tagItems.empty()) {
        editionViewController_ = editionViewControllerType(valueSet_->tagItems.front()).make();
        editionViewController_->forceLoadIfNeeded();
    } else
        editionViewController_ = nullptr;
    // The container is null until makeInterface() has run; the editor is then made without being
    // placed. Passing nullptr empties the container when there is no editor.
    if (valueContainerView_) {
        if (editionViewController_)
            setFilledSubview(*valueContainerView_, editionViewController_->view());
        else
            setFilledSubview(*valueContainerView_, nullptr);
    }
    const auto host = valuesInterfaceController();
    const bool shrink = host && host->shouldShrinkContent();
    if (editionViewController_) {
        editionViewController_->setTagValueSet(valueSet_);
        editionViewController_->setShouldShrinkContent(shrink);
    }
    reloadComponents();
}

void EditorEditStepEditValueViewController::reloadComponents() {
    // A missing set shows the "cannot be edited" title, while a set without tags still shows its
    // own description.
    if (tagTitleTextField_)
        tagTitleTextField_->setText(QString::fromStdString(valueSet_ ? valueSetDescription(*valueSet_)
                                                                     : TL("EditionViewTagCannotBeEditedTitle")));
}

bool EditorEditStepEditValueViewController::hasValueChanges() const {
    return editionViewController_ && editionViewController_->hasValueChanges();
}

void EditorEditStepEditValueViewController::registerValueChangesHandler(std::function<void()> handler) {
    // The handler is not kept here. Called before setup() has made an editor it is dropped, and an
    // editor made by a later setup() needs it registered again.
    if (editionViewController_)
        editionViewController_->registerValueChangesHandler(std::move(handler));
}

void EditorEditStepEditValueViewController::focusEditorComponents() {
    focusView();
    if (editionViewController_)
        editionViewController_->focusComponents();
}

std::optional<EditionEditStepViewController::Step>
EditorEditStepEditValueViewController::previousEditorEditionStep() const {
    const auto host = valuesInterfaceController();
    return host && host->cache().shouldFilterTags() ? std::optional(Step::tagSelection) : std::nullopt;
}

bool EditorEditStepEditValueViewController::canSaveEditorChangesAndContinue() const {
    // A set that cannot be edited blocks the step whatever the editor says. Without a set and an
    // editor both tests pass, so the wizard can still move on.
    return (!valueSet_ || valueSet_->canBeEdited) &&
           !(editionViewController_ && editionViewController_->valueRefusal());
}

void EditorEditStepEditValueViewController::saveEditorChangesToCache(bool apply) {
    const auto host = valuesInterfaceController();
    if (!host || !editionViewController_)
        return;
    // An untouched editor holds what was loaded ("now" for several dates, nothing for several texts): only what
    // the user changed is applied.
    const bool changed = editionViewController_->hasValueChanges();
    const auto value = editionViewController_->getEditedStringValue();
    // Both the change flag and the text are read before this reset, so it cannot alter what is
    // stored. The reset also happens when apply is false, in which case the text is not handed to
    // the cache.
    editionViewController_->clearValueChanges();
    if (apply && changed)
        host->cache().setStringValue(value);
}

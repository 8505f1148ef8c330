/*
 * Lets the user edit the value of the whole value set as plain text and hands that text to the
 * host's cache on applying. setup() takes the value set and loads its text; from then on
 * textDidChange() tracks whether the user has edited anything and whether the text is refused, and
 * tells the registered handler. The edited flag gates both the refusal and the save, so text that
 * was merely loaded is neither refused nor written.
 */
#include "Lumora/EditingWizard/EditorEditStepEditRawViewController.hpp"

#include "Corvane/Kit/Sources/Helpers/ListText.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/SharedViews/PlaceholderTextView.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"
#include "Lumora/ValueEditors/EditionStepParts.hpp"
#include "Lumora/ValueEditors/EditionViewControllerType.hpp"
#include "Lumora/ValueEditors/EditorViews.hpp"
#include "Lumora/ValueEditors/ValueSetTitles.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"

#include <QLabel>
#include <QVBoxLayout>

#include <utility>

QWidget* EditorEditStepEditRawViewController::makeInterface() {
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    tagTitleTextField_ = makeInstructionsField();
    tagInfoTextField_ = makeStepInfoField("EditorEditStepEditRawInfo");
    valueTextView_ = new PlaceholderTextView;
    valueTextView_->setAcceptRichText(false);
    layout->addWidget(tagTitleTextField_);
    layout->addWidget(tagInfoTextField_);
    layout->addWidget(valueTextView_, 1);
    refusalLabel_ = makeRefusalLabel("EditorEditStepEditRawRefusal");
    layout->addWidget(refusalLabel_);
    const auto self = std::static_pointer_cast<EditorEditStepEditRawViewController>(shared_from_this());
    // Connected after the refusal label is made, since textDidChange() dereferences it unchecked.
    // The weak pointer keeps the connection from holding the step alive.
    QObject::connect(valueTextView_, &QTextEdit::textChanged, valueTextView_, [weak = std::weak_ptr(self)] {
        if (const auto step = weak.lock())
            step->textDidChange();
    });
    return view;
}

void EditorEditStepEditRawViewController::setupComponents() {
    valueTextView_->setPlaceholderString(TL("EditionViewEnterValueHereTitle"));
    valueTextView_->setUndoRedoEnabled(true);
    QFont font = valueTextView_->font();
    font.setPointSize(13);
    valueTextView_->setFont(font);
}

void EditorEditStepEditRawViewController::reloadComponents() {
    if (tagTitleTextField_)
        tagTitleTextField_->setText(QString::fromStdString(valueSet_ ? valueSetDescription(*valueSet_)
                                                                     : TL("EditionViewTagCannotBeEditedTitle")));
}

void EditorEditStepEditRawViewController::setup(const std::shared_ptr<EditorEditValuesInterfaceController>& host) {
    EditionEditStepViewController::setup(host);
    valueSet_ = host ? host->cache().currentValueSet() : std::nullopt;
    reloadValueTextView();
    reloadComponents();
}

void EditorEditStepEditRawViewController::reloadValueTextView() {
    if (!valueSet_ || !valueTextView_)
        return;
    const bool editable = valueSet_->canBeEdited;
    valueTextView_->setPlaceholderString(
        TL(editable ? "EditionViewEnterValueHereTitle" : "EditionViewTagCannotBeEditedTitle"));
    valueTextView_->setFrameShape(editable ? QFrame::StyledPanel : QFrame::NoFrame);
    valueTextView_->setReadOnly(!editable);
    // When there is no single value to show, the view starts empty. Leaving it untouched writes
    // nothing, because saving requires an edit.
    const auto* single = EditionViewControllerType::singleValue(valueSet_->string);
    // Text changes signalled while the value is loaded must not count as user edits, so
    // textDidChange() returns early while this is set.
    isReloading_ = true;
    valueTextView_->setSourceText(single ? *single : std::string());
    // Loading is no edit the user could undo.
    valueTextView_->document()->clearUndoRedoStacks();
    isReloading_ = false;
}

void EditorEditStepEditRawViewController::textDidChange() {
    if (isReloading_)
        return;
    // The flag has to be set before refusal() is called, which returns nothing for an unedited
    // text. exchange() gives the old flag, so flipped is true for the first edit only; later
    // keystrokes reach the handler only when the refusal changes.
    const bool flipped = !std::exchange(isEdited_, true);
    const bool refusalChanged = updateRefusalLabel(*refusalLabel_, refusal(), shownRefusal_);
    if ((flipped || refusalChanged) && changesHandler_)
        changesHandler_();
}

std::optional<std::string> EditorEditStepEditRawViewController::refusal() const {
    // Only a value set that includes the user tags can be refused; its text is then split into
    // list elements, and those are checked.
    if (!isEdited_ || !valueSet_ || !valueTextView_ || !valueSet_->includes(TagItems::itemFileMDItemUserTags().name))
        return std::nullopt;
    return fileTagsRefusal(ListText::elements(valueTextView_->sourceText()));
}

void EditorEditStepEditRawViewController::registerValueChangesHandler(std::function<void()> handler) {
    changesHandler_ = std::move(handler);
}

void EditorEditStepEditRawViewController::focusEditorComponents() {
    if (valueTextView_ && window())
        valueTextView_->setFocus(Qt::OtherFocusReason);
}

void EditorEditStepEditRawViewController::saveEditorChangesToCache(bool apply) {
    const auto host = valuesInterfaceController();
    // Without apply the edit is dropped rather than stored in the cache. A text the user has
    // emptied still counts as edited and is passed on as an empty string.
    if (!host || !apply || !isEdited_ || !valueTextView_)
        return;
    host->cache().setRawValue(valueTextView_->sourceText());
}

std::optional<EditionEditStepViewController::Step>
EditorEditStepEditRawViewController::previousEditorEditionStep() const {
    // Going back leads to whichever step the cache starts with, not to a fixed one; without a host
    // there is no previous step.
    const auto host = valuesInterfaceController();
    return host ? std::optional(host->cache().initialEditionStep()) : std::nullopt;
}

/*
 * Embeds the value editor that suits the tag and pairs its value with an insertion mode, both kept
 * in settings_. Setup loads the source tags, then the insertion pop-up, then a new editor chosen
 * by the first tag. The typed text stays in that editor until a save calls readEditorValue, so
 * settings_.value can lag behind the screen. In the entry sheet the result goes to the cache, and
 * in the editor it is applied to the host's value set.
 */
#include "Lumora/PresetsKeywords/PresetEditStepEditCurrentValueViewController.hpp"

#include "Lumora/Kestrel/Views/FilledSubview.hpp"
#include "Lumora/PresetsKeywords/PresetEditEditionWindowController.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/ValueEditors/EditionStepParts.hpp"
#include "Lumora/ValueEditors/EditorChoice.hpp"

#include <QComboBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* insertionKey(PresetEditStepEditCurrentValueViewController::Insertion insertion) {
    using Insertion = PresetEditStepEditCurrentValueViewController::Insertion;
    switch (insertion) {
    case Insertion::replace:
        return "PresetEditionUseCustomValueInsertionReplace";
    case Insertion::prepend:
        return "PresetEditionUseCustomValueInsertionPrepend";
    case Insertion::append:
        return "PresetEditionUseCustomValueInsertionAppend";
    }
    return "";
}

} // namespace

QWidget* PresetEditStepEditCurrentValueViewController::makeInterface() {
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    insertionPopUpButton_ = new QComboBox;
    valueContainerView_ = new QWidget;
    layout->addWidget(insertionPopUpButton_, 0, Qt::AlignLeft);
    layout->addWidget(valueContainerView_, 1);
    const auto weak =
        std::weak_ptr(std::static_pointer_cast<PresetEditStepEditCurrentValueViewController>(shared_from_this()));
    // The weak pointer lets the step go even if the pop-up and this connection outlive it.
    QObject::connect(insertionPopUpButton_, &QComboBox::activated, insertionPopUpButton_, [weak] {
        if (const auto step = weak.lock())
            step->changeInsertion();
    });
    return view;
}

void PresetEditStepEditCurrentValueViewController::reloadInsertionComponents() {
    allInsertions_ = PresetEdition::UseCustomValueSettings::allCases();
    // The first source tag decides. If its editor supports neither append nor prepend, one case
    // remains, the size 1 is below 2, and the pop-up is hidden as there is nothing to choose.
    if (!sourceTagItems().empty() && !actionViewControllerType(sourceTagItems().front()).supportsAppendPrependAction())
        allInsertions_ = {Insertion::replace};
    insertionPopUpButton_->setHidden(allInsertions_.size() < 2);
    // No signal blocker is needed: the pop-up is connected through activated, which Qt emits for
    // the user's choices and not for changes made in code.
    insertionPopUpButton_->clear();
    for (const auto insertion : allInsertions_)
        insertionPopUpButton_->addItem(QString::fromStdString(TL(insertionKey(insertion))));
}

void PresetEditStepEditCurrentValueViewController::reloadInsertionSelection() {
    const auto found = std::find(allInsertions_.begin(), allInsertions_.end(), settings_.insertion);
    // An insertion that is not offered gives -1, so no row is selected.
    insertionPopUpButton_->setCurrentIndex(
        found == allInsertions_.end() ? -1 : static_cast<int>(found - allInsertions_.begin()));
}

void PresetEditStepEditCurrentValueViewController::changeInsertion() {
    const int index = insertionPopUpButton_->currentIndex();
    // An index of -1 or one past the list falls back to replace. The cache is not touched until
    // the step is saved.
    settings_.insertion = index >= 0 && static_cast<std::size_t>(index) < allInsertions_.size()
                              ? allInsertions_[static_cast<std::size_t>(index)]
                              : Insertion::replace;
    reloadInsertionSelection();
}

void PresetEditStepEditCurrentValueViewController::reloadEditionViewController() {
    if (!sourceTagItems().empty()) {
        // A new editor is made on each call, so text typed into the former one and handlers
        // registered with it are lost. Without source tags the container is emptied.
        editionViewController_ = actionViewControllerType(sourceTagItems().front()).make();
        setFilledSubview(*valueContainerView_, editionViewController_->view());
    } else {
        editionViewController_ = nullptr;
        setFilledSubview(*valueContainerView_, nullptr);
    }
    if (!editionViewController_)
        return;
    if (const auto* cache = sheetCache(); cache && cache->tagItem) {
        // The editor takes its starting value as a preset entry, so one is built from the tag's
        // name and settings_. It only carries the value to the editor, and the preset itself is
        // not changed.
        const auto entry =
            std::make_shared<const PresetItem::Entry>(cache->tagItem->name, PresetEdition::useCustomValue(settings_));
        editionViewController_->setPresetRowValue(PresetEditionTableRowValue::make(entry));
    }
    if (valuesInterfaceController())
        editionViewController_->setTagValueSet(hostValueSet());
}

void PresetEditStepEditCurrentValueViewController::setup(
    const std::shared_ptr<PresetEditEditionWindowController>& sheet) {
    PresetEditSettingsStepViewController::setup(sheet);
    if (!loadSheetTags())
        return;
    // Must precede the three reloads, which all read settings_: the insertion choices, the
    // selected row and the entry handed to the editor.
    if (const auto* cache = sheetCache(); cache->customValueSettings)
        settings_ = *cache->customValueSettings;
    reloadInsertionComponents();
    reloadInsertionSelection();
    reloadEditionViewController();
    // The sheet's buttons follow whether the editor refuses its value.
    if (editionViewController_)
        editionViewController_->registerValueChangesHandler([weak = std::weak_ptr(sheet)] {
            // The sheet holds the step, the step holds the editor and the editor holds this
            // handler. A strong pointer to the sheet would close that ring and keep them all
            // alive.
            if (const auto shown = weak.lock())
                shown->reloadEditionComponents();
        });
    focusEditorComponents();
}

void PresetEditStepEditCurrentValueViewController::setup(
    const std::shared_ptr<EditorEditValuesInterfaceController>& host) {
    PresetEditSettingsStepViewController::setup(host);
    if (!loadHostTags())
        return;
    reloadInsertionComponents();
    reloadInsertionSelection();
    reloadEditionViewController();
    if (editionViewController_)
        editionViewController_->setShouldShrinkContent(host->shouldShrinkContent());
}

void PresetEditStepEditCurrentValueViewController::focusEditorComponents() {
    // Without a view in a window there is nothing to focus, so a call that comes too early does
    // nothing.
    if (!viewIfLoaded() || !window())
        return;
    // The step's view takes the focus first and the editor may then move it to a field of its own.
    // In the reverse order the view would take it away again.
    viewIfLoaded()->setFocus(Qt::OtherFocusReason);
    if (editionViewController_)
        editionViewController_->focusComponents();
}

void PresetEditStepEditCurrentValueViewController::readEditorValue() {
    if (editionViewController_)
        if (const auto value = editionViewController_->getEditedStringValue())
            settings_.value = *value;
}

void PresetEditStepEditCurrentValueViewController::saveChangesToPresetEditionCache(bool apply) {
    auto* cache = sheetCache();
    if (!cache)
        return;
    // The editor's text has to reach settings_ before the copy to the cache, or the cache would
    // get the value from the last read.
    readEditorValue();
    cache->customValueSettings = settings_;
    if (apply)
        cache->saveEdition();
}

bool PresetEditStepEditCurrentValueViewController::canSavePresetEditionChangesAndContinue() const {
    // Without an editor there is no value to refuse, so the step can be left. The sheet's Continue
    // button follows this answer.
    return !editionViewController_ || !editionViewController_->valueRefusal();
}

bool PresetEditStepEditCurrentValueViewController::canSaveEditorEditionChangesAndContinue() const {
    return canSavePresetEditionChangesAndContinue();
}

bool PresetEditStepEditCurrentValueViewController::hasEditorValueChanges() const {
    return editionViewController_ && editionViewController_->hasValueChanges();
}

void PresetEditStepEditCurrentValueViewController::registerValueChangesHandler(std::function<void()> handler) {
    // The handler is passed on, not kept, so it has to be registered after setup has made the
    // editor. Without one it is dropped.
    if (editionViewController_)
        editionViewController_->registerValueChangesHandler(std::move(handler));
}

void PresetEditStepEditCurrentValueViewController::saveChangesToEditorEditionCache(bool apply) {
    // An untouched value writes nothing to the host's tags. The last condition also proves that
    // the editor exists, so it is used below without a test.
    if (!apply || !valuesInterfaceController() || !hostValueSet() || !hasEditorValueChanges())
        return;
    readEditorValue();
    // Cleared only after the value has been read, so a second save without further typing stops at
    // the test above.
    editionViewController_->clearValueChanges();
    applyToHostValueSet(PresetEdition::useCustomValue(settings_));
}

/*
 * Lets the user pick the tag to copy from, the form of its value and the way it is inserted, all
 * held in settings_. The pop-ups and the tag list are views of settings_: each change is written
 * there first and the controls are then reloaded from it. The step serves two hosts. In the entry
 * sheet the settings are loaded from and saved to the cache, while in the editor they become an
 * edition applied to the host's value set.
 */
#include "Lumora/PresetsKeywords/PresetEditStepCopyOtherValueViewController.hpp"

#include "Lumora/PresetsKeywords/PresetEditEditionWindowController.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"
#include "Lumora/ValueEditors/EditionStepParts.hpp"
#include "Lumora/ValueEditors/EditorChoice.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Settings = PresetEdition::CopyTagValueSettings;

std::string title(Settings::Formatter formatter) {
    return TL(formatter == Settings::Formatter::raw ? "PresetEditionCopyOtherValueFormatterRaw"
                                                    : "PresetEditionCopyOtherValueFormatterPretty");
}

std::string title(Settings::Insertion insertion) {
    switch (insertion) {
    case Settings::Insertion::replace:
        return TL("PresetEditionCopyOtherValueInsertionReplace");
    case Settings::Insertion::prepend:
        return TL("PresetEditionCopyOtherValueInsertionPrepend");
    case Settings::Insertion::append:
        return TL("PresetEditionCopyOtherValueInsertionAppend");
    }
    return {};
}

// Rows are added in the order of cases, because select and chosen treat a row's index as an index
// into the same vector. Signals are blocked so that refilling is not announced as a change of row.
template <class Case> void fill(QComboBox& popUp, const std::vector<Case>& cases) {
    const QSignalBlocker blocker(popUp);
    popUp.clear();
    for (const auto value : cases)
        popUp.addItem(QString::fromStdString(title(value)));
}

template <class Case> void select(QComboBox& popUp, const std::vector<Case>& cases, Case value) {
    const QSignalBlocker blocker(popUp);
    const auto found = std::find(cases.begin(), cases.end(), value);
    // With cases {raw, pretty}, the value pretty is found at offset 1 and row 1 is selected. A
    // value that is not among the cases gives -1, which leaves the pop-up without a selection.
    popUp.setCurrentIndex(found == cases.end() ? -1 : static_cast<int>(found - cases.begin()));
}

template <class Case> Case chosen(const QComboBox& popUp, const std::vector<Case>& cases, Case fallback) {
    const int index = popUp.currentIndex();
    // The sign is tested before the cast, since -1 turned into size_t would be a huge number. With
    // no row selected the fallback is returned.
    return index >= 0 && static_cast<std::size_t>(index) < cases.size() ? cases[static_cast<std::size_t>(index)]
                                                                        : fallback;
}

} // namespace

PresetEditStepCopyOtherValueViewController::PresetEditStepCopyOtherValueViewController()
    : settings_(TagItems::itemEXIFImageDescription().name, Settings::Insertion::replace) {}

QWidget* PresetEditStepCopyOtherValueViewController::makeInterface() {
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeStepInfoField("PresetEditStepCopyOtherValueInfo"));
    auto* popUps = new QHBoxLayout;
    formatterPopUpButton_ = new QComboBox;
    insertionPopUpButton_ = new QComboBox;
    popUps->addWidget(formatterPopUpButton_);
    popUps->addWidget(insertionPopUpButton_);
    popUps->addStretch(1);
    layout->addLayout(popUps);
    const auto self = std::static_pointer_cast<PresetEditStepCopyOtherValueViewController>(shared_from_this());
    // The step owns tagList_, which holds these callbacks. A strong pointer in them would form a
    // cycle and neither object would ever be freed.
    const auto weak = std::weak_ptr(self);
    tagList_ = PresetTagSearchList::make(*layout, {[weak](const TagItem& item) {
                                                       const auto step = weak.lock();
                                                       // A row counts as chosen when its name equals
                                                       // settings_.tagName, so the list needs no selection
                                                       // state from the step beyond the settings.
                                                       return step && step->settings_.tagName == item.name;
                                                   },
                                                   [weak](const std::optional<TagItem>& item) {
                                                       if (const auto step = weak.lock())
                                                           step->choose(item);
                                                   },
                                                   {}});
    QObject::connect(formatterPopUpButton_, &QComboBox::activated, formatterPopUpButton_,
                     weakAction(self, &PresetEditStepCopyOtherValueViewController::changeFormatter));
    QObject::connect(insertionPopUpButton_, &QComboBox::activated, insertionPopUpButton_,
                     weakAction(self, &PresetEditStepCopyOtherValueViewController::changeInsertion));
    forwardArrowKeys(*view, [list = std::weak_ptr(tagList_)](Qt::Key key) {
        // Up moves up and whatever else is forwarded moves down, so this relies on receiving the
        // two vertical arrow keys only.
        if (const auto shown = list.lock())
            key == Qt::Key_Up ? shown->moveUp() : shown->moveDown();
    });
    return view;
}

void PresetEditStepCopyOtherValueViewController::reloadPopUpButtons() {
    allFormatters_ = Settings::allFormatters();
    allInsertions_ = Settings::allInsertions();
    // The first source tag decides for all of them. If its editor cannot append or prepend,
    // replace is the only choice left. The test for an empty list comes first because front()
    // needs an element.
    if (!sourceTagItems().empty() && !editionViewControllerType(sourceTagItems().front()).supportsAppendPrependAction())
        allInsertions_ = {Settings::Insertion::replace};
    fill(*formatterPopUpButton_, allFormatters_);
    fill(*insertionPopUpButton_, allInsertions_);
}

void PresetEditStepCopyOtherValueViewController::reloadPopUpSelection() {
    select(*formatterPopUpButton_, allFormatters_, settings_.formatter);
    select(*insertionPopUpButton_, allInsertions_, settings_.insertion);
}

void PresetEditStepCopyOtherValueViewController::reloadAll() {
    // Filling clears the pop-ups, so the selection has to be restored after it. Likewise the list
    // is searched first, and the chosen tag is then marked among the rows found.
    reloadPopUpButtons();
    reloadPopUpSelection();
    tagList_->searchTagItems();
    tagList_->reloadTableSelection(true);
}

void PresetEditStepCopyOtherValueViewController::changeFormatter() {
    // Read before reloadAll, which refills the pop-up. Only settings_ changes here: the cache gets
    // the new form with the next tag choice or when the step is saved.
    settings_.formatter = chosen(*formatterPopUpButton_, allFormatters_, Settings::Formatter::raw);
    reloadAll();
}

void PresetEditStepCopyOtherValueViewController::changeInsertion() {
    settings_.insertion = chosen(*insertionPopUpButton_, allInsertions_, Settings::Insertion::replace);
    reloadAll();
}

void PresetEditStepCopyOtherValueViewController::choose(const std::optional<TagItem>& item) {
    // An empty selection keeps the tag copied from.
    if (!item)
        return;
    // Set before the reload, because the list's callback compares its rows with this name.
    settings_.tagName = item->name;
    tagList_->reloadTableSelection(false);
    if (auto* cache = sheetCache())
        cache->copyTagValueSettings = settings_;
}

void PresetEditStepCopyOtherValueViewController::setup(
    const std::shared_ptr<PresetEditEditionWindowController>& sheet) {
    PresetEditSettingsStepViewController::setup(sheet);
    if (!loadSheetTags())
        return;
    // loadSheetTags has returned true, so the cache is known to exist and is used without a null
    // test. Settings stored earlier replace the defaults before reloadAll shows them.
    if (const auto* cache = sheetCache(); cache->copyTagValueSettings)
        settings_ = *cache->copyTagValueSettings;
    reloadAll();
    focusEditorComponents();
}

void PresetEditStepCopyOtherValueViewController::saveChangesToPresetEditionCache(bool apply) {
    auto* cache = sheetCache();
    if (!cache)
        return;
    // Stored before saveEdition, which gets no arguments and works from the cache. Without apply
    // the settings just wait there.
    cache->copyTagValueSettings = settings_;
    if (apply)
        cache->saveEdition();
}

void PresetEditStepCopyOtherValueViewController::setup(
    const std::shared_ptr<EditorEditValuesInterfaceController>& host) {
    PresetEditSettingsStepViewController::setup(host);
    // Nothing but the tags is taken from the host: the controls show settings_ as it stands, which
    // in a new step means the constructor's defaults.
    if (loadHostTags())
        reloadAll();
}

void PresetEditStepCopyOtherValueViewController::focusEditorComponents() {
    tagList_->focus();
}

void PresetEditStepCopyOtherValueViewController::saveChangesToEditorEditionCache(bool apply) {
    // Without apply nothing is written, and the choices stay in settings_.
    if (apply && valuesInterfaceController())
        applyToHostValueSet(PresetEdition::copyTagValue(settings_));
}

/*
 * Edits the settings of a find-and-replace operation for either of two hosts. A change in a
 * control reaches changeSettings, which copies the controls into settings_, passes them to the
 * sheet's cache if there is a sheet, and redraws the controls and the pattern error from
 * settings_. That redraw sets controls itself, so isReloading_ keeps it from being taken for user
 * input. Under the sheet the result ends up in the cache; under the editor host it becomes an
 * edition applied to the host's value set.
 */
#include "Lumora/PresetsKeywords/PresetEditStepSearchAndReplaceViewController.hpp"

#include "Corvane/Kit/Sources/Helpers/TextReplacement.hpp"
#include "Lumora/PresetsKeywords/PresetEditEditionWindowController.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/ValueEditors/EditionStepParts.hpp"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

QWidget* PresetEditStepSearchAndReplaceViewController::makeInterface() {
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeStepInfoField("PresetEditStepSearchAndReplaceInfo"));
    auto* form = new QFormLayout;
    findTextField_ = new QLineEdit;
    replaceTextField_ = new QLineEdit;
    form->addRow(localizedText("PresetEditionFindLabel"), findTextField_);
    form->addRow(localizedText("PresetEditionReplaceLabel"), replaceTextField_);
    layout->addLayout(form);
    patternErrorField_ = new QLabel;
    patternErrorField_->setObjectName("PresetEditionPatternError");
    patternErrorField_->setWordWrap(true);
    patternErrorField_->hide();
    layout->addWidget(patternErrorField_);
    ignoreCaseButton_ = new QCheckBox(localizedText("PresetEditionIgnoreCaseButton"));
    ignoreDiacriticButton_ = new QCheckBox(localizedText("PresetEditionIgnoreDiacriticButton"));
    ignoreWidthButton_ = new QCheckBox(localizedText("PresetEditionIgnoreWidthButton"));
    useRegexButton_ = new QCheckBox(localizedText("PresetEditionUseRegexButton"));
    // The signal handlers hold the controller weakly, so the connections do not keep it alive and
    // do nothing once it is gone.
    const auto weak =
        std::weak_ptr(std::static_pointer_cast<PresetEditStepSearchAndReplaceViewController>(shared_from_this()));
    const auto change = [weak] {
        if (const auto step = weak.lock())
            step->changeSettings();
    };
    for (QCheckBox* box :
         {ignoreCaseButton_.data(), ignoreDiacriticButton_.data(), ignoreWidthButton_.data(), useRegexButton_.data()}) {
        layout->addWidget(box);
        QObject::connect(box, &QCheckBox::toggled, box, change);
    }
    // Fields send their text as it is typed, so a value typed last is never lost.
    for (QLineEdit* field : {findTextField_.data(), replaceTextField_.data()})
        QObject::connect(field, &QLineEdit::textEdited, field, change);
    layout->addStretch(1);
    return view;
}

void PresetEditStepSearchAndReplaceViewController::reloadSettingsComponents() {
    // The fields are null until makeInterface has run, and again once Qt has deleted them.
    if (!findTextField_)
        return;
    // setChecked emits toggled, which would re-enter changeSettings halfway through. With
    // ignoreCase and useRegex both true and the boxes still clear, the first toggle would read
    // useRegex as false and overwrite the loaded value.
    isReloading_ = true;
    // setText moves the cursor to the end and drops the undo history. This runs after each
    // keystroke, so the text is set only when it differs; otherwise typing in the middle of a word
    // would throw the cursor to the end.
    if (findTextField_->text().toStdString() != settings_.search)
        findTextField_->setText(QString::fromStdString(settings_.search));
    if (replaceTextField_->text().toStdString() != settings_.value)
        replaceTextField_->setText(QString::fromStdString(settings_.value));
    ignoreCaseButton_->setChecked(settings_.ignoreCase);
    ignoreDiacriticButton_->setChecked(settings_.ignoreDiacritic);
    ignoreWidthButton_->setChecked(settings_.ignoreWidth);
    useRegexButton_->setChecked(settings_.useRegex);
    const auto error = patternError();
    patternErrorField_->setText(error ? QString::fromStdString(TL("PresetEditionInvalidPatternText", *error)) : "");
    patternErrorField_->setVisible(error.has_value());
    isReloading_ = false;
}

// Computed afresh from settings_, not from the fields, so settings_ must be up to date before the
// save checks are asked.
std::optional<std::string> PresetEditStepSearchAndReplaceViewController::patternError() const {
    const TextReplacement replacement{settings_.ignoreCase, settings_.ignoreDiacritic, settings_.ignoreWidth,
                                      settings_.useRegex};
    return replacement.searchError(settings_.search);
}

void PresetEditStepSearchAndReplaceViewController::registerValueChangesHandler(std::function<void()> handler) {
    valueChangesHandler_ = std::move(handler);
}

// The order matters: settings_ changes first because the redraw and the save checks read it, then
// the cache, and only then are the sheet and the registered handler told.
void PresetEditStepSearchAndReplaceViewController::changeSettings() {
    if (isReloading_)
        return;
    settings_.search = findTextField_->text().toStdString();
    settings_.value = replaceTextField_->text().toStdString();
    settings_.ignoreCase = ignoreCaseButton_->checkState() == Qt::Checked;
    settings_.ignoreDiacritic = ignoreDiacriticButton_->checkState() == Qt::Checked;
    settings_.ignoreWidth = ignoreWidthButton_->checkState() == Qt::Checked;
    settings_.useRegex = useRegexButton_->checkState() == Qt::Checked;
    // Null under the editor host, where the settings stay in this object until saving.
    if (auto* cache = sheetCache())
        cache->searchAndReplaceSettings = settings_;
    reloadSettingsComponents();
    // The hosts' buttons follow whether the pattern is valid.
    if (const auto sheet = presetWindowController())
        sheet->reloadEditionComponents();
    if (valueChangesHandler_)
        valueChangesHandler_();
}

void PresetEditStepSearchAndReplaceViewController::setup(
    const std::shared_ptr<PresetEditEditionWindowController>& sheet) {
    PresetEditSettingsStepViewController::setup(sheet);
    // A cache without such settings leaves settings_ as it was, which is empty on first use.
    if (const auto* cache = sheetCache(); cache && cache->searchAndReplaceSettings)
        settings_ = *cache->searchAndReplaceSettings;
    reloadSettingsComponents();
    focusEditorComponents();
}

void PresetEditStepSearchAndReplaceViewController::saveChangesToPresetEditionCache(bool apply) {
    auto* cache = sheetCache();
    if (!cache)
        return;
    cache->searchAndReplaceSettings = settings_;
    if (apply)
        cache->saveEdition();
}

void PresetEditStepSearchAndReplaceViewController::setup(
    const std::shared_ptr<EditorEditValuesInterfaceController>& host) {
    PresetEditSettingsStepViewController::setup(host);
    reloadSettingsComponents();
}

void PresetEditStepSearchAndReplaceViewController::focusEditorComponents() {
    if (findTextField_ && findTextField_->window())
        findTextField_->setFocus(Qt::OtherFocusReason);
}

void PresetEditStepSearchAndReplaceViewController::saveChangesToEditorEditionCache(bool apply) {
    // Without apply nothing happens, since the settings are not stored in the editor host.
    if (apply && valuesInterfaceController())
        applyToHostValueSet(PresetEdition::searchAndReplace(settings_));
}

#include "Lumora/PresetsKeywords/PresetEditStepSearchAndReplaceViewController.hpp"

#include "Lumora/PresetsKeywords/PresetEditEditionWindowController.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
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
    ignoreCaseButton_ = new QCheckBox(localizedText("PresetEditionIgnoreCaseButton"));
    ignoreDiacriticButton_ = new QCheckBox(localizedText("PresetEditionIgnoreDiacriticButton"));
    ignoreWidthButton_ = new QCheckBox(localizedText("PresetEditionIgnoreWidthButton"));
    useRegexButton_ = new QCheckBox(localizedText("PresetEditionUseRegexButton"));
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
    if (!findTextField_)
        return;
    isReloading_ = true;
    if (findTextField_->text().toStdString() != settings_.search)
        findTextField_->setText(QString::fromStdString(settings_.search));
    if (replaceTextField_->text().toStdString() != settings_.value)
        replaceTextField_->setText(QString::fromStdString(settings_.value));
    ignoreCaseButton_->setChecked(settings_.ignoreCase);
    ignoreDiacriticButton_->setChecked(settings_.ignoreDiacritic);
    ignoreWidthButton_->setChecked(settings_.ignoreWidth);
    useRegexButton_->setChecked(settings_.useRegex);
    isReloading_ = false;
}

void PresetEditStepSearchAndReplaceViewController::changeSettings() {
    if (isReloading_)
        return;
    settings_.search = findTextField_->text().toStdString();
    settings_.value = replaceTextField_->text().toStdString();
    settings_.ignoreCase = ignoreCaseButton_->checkState() == Qt::Checked;
    settings_.ignoreDiacritic = ignoreDiacriticButton_->checkState() == Qt::Checked;
    settings_.ignoreWidth = ignoreWidthButton_->checkState() == Qt::Checked;
    settings_.useRegex = useRegexButton_->checkState() == Qt::Checked;
    if (auto* cache = sheetCache())
        cache->searchAndReplaceSettings = settings_;
    reloadSettingsComponents();
}

void PresetEditStepSearchAndReplaceViewController::setup(
    const std::shared_ptr<PresetEditEditionWindowController>& sheet) {
    PresetEditSettingsStepViewController::setup(sheet);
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
    if (apply && valuesInterfaceController())
        applyToHostValueSet(PresetEdition::searchAndReplace(settings_));
}

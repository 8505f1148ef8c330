/*
 * Edits the file name value of a remote profile, which has three states: none, the original name
 * or a custom one. The switch tells none from the other two, and the radio buttons tell those
 * apart. User actions go through the two change methods, which turn the switch on and then call
 * setOriginalNameChosen to bring the radio buttons and the name field into line. Reloading uses
 * the same helper but sets the switch from the profile.
 */
#include "Lumora/Photos/RCEditImageFilenameWindowController.hpp"

#include "Lumora/Photos/RCViewParts.hpp"
#include "Lumora/Shared/TL.hpp"

#include <QButtonGroup>
#include <QGridLayout>
#include <QVBoxLayout>

RCEditImageFilenameWindowController::RCEditImageFilenameWindowController()
    : RCEditPropertyWindowController("RemoteProfileFileFilename") {
    addAction("changeSwitchValue:", [](QObject*) {});
    addAction("changeOriginalNameRadioButton:", [this](QObject*) { changeOriginalNameRadioButton(); });
    addAction("changeCustomNameValue:", [this](QObject*) { changeCustomNameValue(); });
}

QWidget* RCEditImageFilenameWindowController::makeContentView() {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    // The row hands its switch back through a plain pointer, which is then stored in the QPointer
    // member.
    SwitchButton* made = nullptr;
    layout->addWidget(makeSwitchRow("RemoteEditImageFilenameSwitch", "useCustomNameSwitch", made));
    useCustomNameSwitch_ = made;
    auto* choices = new QGridLayout;
    choices->setContentsMargins(20, 0, 0, 0);
    choices->setHorizontalSpacing(8);
    useOriginalNameRadioButton_ = new QRadioButton(QString::fromStdString(TL("RemoteEditImageFilenameOriginal")));
    useOriginalNameRadioButton_->setObjectName("useOriginalNameRadioButton");
    useCustomNameRadioButton_ = new QRadioButton(QString::fromStdString(TL("RemoteEditImageFilenameCustom")));
    useCustomNameRadioButton_->setObjectName("useCustomNameRadioButton");
    // The group makes the two radio buttons exclusive, so checking one unchecks the other.
    auto* group = new QButtonGroup(content);
    group->addButton(useOriginalNameRadioButton_);
    group->addButton(useCustomNameRadioButton_);
    customNameField_ = new QLineEdit;
    customNameField_->setObjectName("customNameField");
    customNameField_->setMinimumWidth(280);
    choices->addWidget(useOriginalNameRadioButton_, 0, 0, 1, 2);
    choices->addWidget(useCustomNameRadioButton_, 1, 0);
    choices->addWidget(customNameField_, 1, 1);
    choices->setColumnStretch(1, 1);
    layout->addLayout(choices);
    layout->addStretch(1);
    return content;
}

void RCEditImageFilenameWindowController::setupComponents() {
    // clicked and textEdited come from the user's actions and not from setChecked or setText, so a
    // reload needs no guard flag to keep the switch as it set it.
    for (QRadioButton* radio : {useOriginalNameRadioButton_.data(), useCustomNameRadioButton_.data()})
        QObject::connect(radio, &QRadioButton::clicked, radio, [this] { changeOriginalNameRadioButton(); });
    QObject::connect(customNameField_, &QLineEdit::textEdited, customNameField_, [this] { changeCustomNameValue(); });
}

void RCEditImageFilenameWindowController::setOriginalNameChosen(bool chosen) {
    // One of the two is always checked, so that the name field's own radio shows the custom choice.
    (chosen ? useOriginalNameRadioButton_ : useCustomNameRadioButton_)->setChecked(true);
    // Going back to the custom choice enables the field but does not bring back the text cleared
    // here.
    if (chosen)
        customNameField_->clear();
    customNameField_->setEnabled(!chosen);
}

void RCEditImageFilenameWindowController::changeOriginalNameRadioButton() {
    if (!useCustomNameSwitch_)
        return;
    useCustomNameSwitch_->setChecked(true);
    // Both buttons lead here, and the click has already changed their state: after a click on the
    // custom one this passes false.
    setOriginalNameChosen(useOriginalNameRadioButton_->isChecked());
}

void RCEditImageFilenameWindowController::changeCustomNameValue() {
    if (!useCustomNameSwitch_)
        return;
    useCustomNameSwitch_->setChecked(true);
    setOriginalNameChosen(false);
}

void RCEditImageFilenameWindowController::reloadPropertyComponents() {
    if (!useCustomNameSwitch_)
        return;
    using Value = PhotosRemoteProfile::FilenameValue;
    const Value value = profile() ? profile()->filenameValue() : Value::none();
    useCustomNameSwitch_->setChecked(!value.isNone());
    const bool original = std::holds_alternative<Value::UseOriginalName>(value.value);
    // With none, the custom button is checked beside an enabled, empty field while the switch
    // stays off. The field is filled after this call, which may clear it.
    setOriginalNameChosen(original);
    const auto* custom = std::get_if<Value::Custom>(&value.value);
    customNameField_->setText(custom ? QString::fromStdString(custom->name) : QString());
}

void RCEditImageFilenameWindowController::applyPropertyEdition() {
    if (!profile() || !useCustomNameSwitch_)
        return;
    using Value = PhotosRemoteProfile::FilenameValue;
    // The switch is tested first because a radio button is checked even when it is off. With the
    // custom button checked, an empty field stores a custom empty name, not none.
    if (!useCustomNameSwitch_->isChecked())
        profile()->setFilenameValue(Value::none());
    else if (useOriginalNameRadioButton_->isChecked())
        profile()->setFilenameValue(Value::useOriginalName());
    else
        profile()->setFilenameValue(Value::custom(customNameField_->text().toStdString()));
}

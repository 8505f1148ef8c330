/*
 * Shows a profile's name in a single line field and writes it back on Save, with the untitled
 * label as placeholder while the field is empty.
 */
#include "Lumora/Photos/RCEditProfileNameWindowController.hpp"

#include "Lumora/Kestrel/Core/Collections.hpp"
#include "Lumora/Shared/TL.hpp"

RCEditProfileNameWindowController::RCEditProfileNameWindowController()
    : RCEditPropertyWindowController("RemoteProfileProfileName") {}

QWidget* RCEditProfileNameWindowController::makeContentView() {
    valueTextField_ = new QLineEdit;
    valueTextField_->setObjectName("valueTextField");
    valueTextField_->setPlaceholderText(QString::fromStdString(TL("RemoteProfileUntitledConfiguration")));
    valueTextField_->setMinimumWidth(360);
    return valueTextField_;
}

void RCEditProfileNameWindowController::reloadPropertyComponents() {
    if (valueTextField_)
        valueTextField_->setText(profile() ? QString::fromStdString(profile()->name()) : QString());
}

void RCEditProfileNameWindowController::applyPropertyEdition() {
    if (!profile() || !valueTextField_)
        return;
    const std::string typed = valueTextField_->text().toStdString();
    // Surrounding spaces are not trimmed: " Trip " is stored with both spaces, while a name of
    // three spaces becomes empty.
    profile()->setName(nonBlank(typed) ? typed : std::string());
}

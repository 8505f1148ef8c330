#pragma once

#include "Lumora/Kestrel/Views/SwitchButton.hpp"
#include "Lumora/Photos/RCEditPropertyWindowController.hpp"

#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

/// The sheet of the name a remote profile gives the Photos items: a switch (off: names are left alone), then either
/// the original file name or a custom name, stored exactly as typed (the empty name included). Choosing either or
/// typing a name turns the switch on; choosing the original name empties and disables the name field.
class RCEditImageFilenameWindowController : public RCEditPropertyWindowController {
public:
    RCEditImageFilenameWindowController();

    const char* defaultNibName() const override { return "RCEditImageFilenameWindow"; }
    SwitchButton* useCustomNameSwitch() const { return useCustomNameSwitch_; }
    QRadioButton* useOriginalNameRadioButton() const { return useOriginalNameRadioButton_; }
    QRadioButton* useCustomNameRadioButton() const { return useCustomNameRadioButton_; }
    QLineEdit* customNameField() const { return customNameField_; }

    void reloadPropertyComponents() override;
    void applyPropertyEdition() override;

    /// "changeOriginalNameRadioButton:", the action of both radio buttons.
    void changeOriginalNameRadioButton();
    /// "changeCustomNameValue:", and the user's typing in the name field: the custom name is chosen.
    void changeCustomNameValue();

protected:
    QWidget* makeContentView() override;
    void setupComponents() override;

private:
    void setOriginalNameChosen(bool chosen);

    QPointer<SwitchButton> useCustomNameSwitch_;
    QPointer<QRadioButton> useOriginalNameRadioButton_;
    QPointer<QRadioButton> useCustomNameRadioButton_;
    QPointer<QLineEdit> customNameField_;
};

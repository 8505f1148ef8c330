#pragma once

#include "Lumora/Photos/RCEditPropertyWindowController.hpp"

#include <QLineEdit>
#include <QPointer>

/// The sheet of a remote profile's name: one field; a blank name is stored as the empty name, any other exactly as
/// typed.
class RCEditProfileNameWindowController : public RCEditPropertyWindowController {
public:
    RCEditProfileNameWindowController();

    const char* defaultNibName() const override { return "RCEditProfileNameWindow"; }
    QLineEdit* valueTextField() const { return valueTextField_; }

    void reloadPropertyComponents() override;
    void applyPropertyEdition() override;

protected:
    QWidget* makeContentView() override;

private:
    QPointer<QLineEdit> valueTextField_;
};

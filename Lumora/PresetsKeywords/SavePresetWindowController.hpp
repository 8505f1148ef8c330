#pragma once

#include "Lumora/FileBrowser/OptionsSheetWindowController.hpp"

#include <QLineEdit>
#include <QPointer>

#include <string>

/// The sheet that asks for the name and the description of a new preset. It ends with 1 ("saveSheet:", after the
/// field being edited is committed) or 0 ("cancelSheet:") and builds nothing: on 1 the presenter reads `name()` and
/// `detail()`, makes the preset and stores it. No default name, no check: an empty name is accepted.
class SavePresetWindowController : public OptionsSheetWindowController {
public:
    SavePresetWindowController();

    /// The texts of the two fields as typed (not trimmed); empty while the window is not loaded.
    std::string name() const;
    std::string detail() const;

    /// "saveSheet:".
    void saveSheet() { confirmSheet(); }

    QLineEdit* nameTextField() const { return nameTextField_.data(); }
    QLineEdit* detailTextField() const { return detailTextField_.data(); }

protected:
    void addControls(QGridLayout& grid) override;
    void reloadComponents() override {}
    void readComponents() override {}

private:
    QPointer<QLineEdit> nameTextField_;
    QPointer<QLineEdit> detailTextField_;
};

#pragma once

#include "Lumora/FileBrowser/OptionsSheetWindowController.hpp"

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;

/// The sheet in which the user allows one online catalogue: the switch that lets the search reach it and, for the
/// catalogues that want one, a masked field for the user's token or key. It edits what the presenter hands in and
/// reads back after the sheet ends with 1 ("applySheet:"); it stores nothing itself, since the keychain must not be
/// waited for on the main thread. Typing a key turns the switch on.
class CatalogueAccessWindowController : public OptionsSheetWindowController {
public:
    /// The sheet of the service with this identifier and display name.
    CatalogueAccessWindowController(std::string serviceIdentifier, std::string serviceName);

    /// The key of the label of the service's key field, none for a service that takes no key.
    static const char* credentialLabelKey(const std::string& serviceIdentifier);

    const std::string& serviceIdentifier() const { return serviceIdentifier_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Whether a key is stored for the service already: the field then says that typing replaces it.
    void setHasStoredCredential(bool stored);
    /// The key typed, empty when none was: the stored one stays.
    const std::string& typedCredential() const { return typedCredential_; }

    /// "applySheet:".
    void applySheet() { confirmSheet(); }

    QCheckBox* enabledButton() const { return enabledButton_; }
    /// Null for a service that takes no key.
    QLineEdit* credentialField() const { return credentialField_; }

protected:
    void addControls(QGridLayout& grid) override;
    void reloadComponents() override;
    void readComponents() override;

private:
    const std::string serviceIdentifier_;
    const std::string serviceName_;
    QCheckBox* enabledButton_ = nullptr;
    QLineEdit* credentialField_ = nullptr;
    bool enabled_ = false;
    bool hasStoredCredential_ = false;
    std::string typedCredential_;
};

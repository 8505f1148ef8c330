#pragma once

#include "Lumora/Shell/Preferences/PreferencePane.hpp"

#include <QPointer>

#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;

/// The Advanced pane: the user's decoding password for protected files, kept in the keychain (written and removed
/// on a worker, one change after the other), the debugging log, and the tool's backup folder, shown and revealed in the
/// file manager.
class AdvancedPreferencesViewController : public PreferencePane {
public:
    AdvancedPreferencesViewController();

    QPointer<QLineEdit> passwordField;
    /// Items tagged 0 (off) and 1 (on).
    QPointer<QComboBox> debuggingModePopButton;
    QPointer<QLineEdit> backupFolderPathControl;
    /// Says the password cannot be kept when the desktop has no password store.
    QPointer<QLabel> passwordStoreUnavailableLabel;

    /// The password last read from or written to the keychain; none when the keychain holds none.
    const std::optional<std::string>& lastSavedPassword() const { return lastSavedPassword_; }

    /// Stores the field's text as the password, unless it is the one stored (or being stored) already.
    void changePasswordValue();
    /// Removes the stored password (nothing when there is none, or none once the writes underway have landed).
    void restorePasswordValue();
    /// Switches the log as the pop-up says; switching on with Alt held asks for a log file first.
    void changeDebuggingMode();
    void restoreDebuggingMode();
    /// Makes the backup folder when missing and shows it in the file manager.
    void openBackupFolder();

protected:
    QWidget* makeContent() override;
    void prepareControls() override;
    void showSettings() override;
    std::vector<FollowedKey> followedKeys() override;

private:
    void showPassword();
    void showDebuggingMode();
    /// Writes `password` to the keychain (none: removes it) on the keychain's worker, after the writes asked before;
    /// the field shows the keychain again once the last one has landed.
    void storePassword(std::optional<std::string> password);

    std::optional<std::string> lastSavedPassword_;
    /// The password of the last write asked for, landed or not.
    std::optional<std::string> lastAskedPassword_;
    int writesUnderway_ = 0;
};

/*
 * Runs the advanced settings pane: the file password, debug logging and the backup folder.
 * Password changes go through storePassword(), which queues the keychain write off the main queue
 * and reports back to it; the pane shows the keychain's content again once the last queued write
 * is done. The debugging choice lives in the user defaults, and the popup is brought in line with
 * it through followedKeys(). The widgets may be gone while the pane lives on, so several methods
 * test their pointers first.
 */
#include "Lumora/Shell/Preferences/AdvancedPreferencesViewController.hpp"

#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"
#include "Lumora/Kestrel/Keychain/UserKeychain.hpp"
#include "Lumora/Kestrel/Views/CurrentEvent.hpp"
#include "Lumora/Kestrel/Views/FilePanel.hpp"
#include "Lumora/Kestrel/Views/Workspace.hpp"
#include "Lumora/Shared/BackupFolder.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Platform/MainQueue.hpp"
#include "Platform/OperationQueue.hpp"
#include "Tagwright/Kit/ExifTool/ETSettings.hpp"

#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The keychain's writes, one at a time in the order asked; one asked just before the program ends still lands.
platform::OperationQueue& keychainWriteQueue() {
    static platform::OperationQueue queue(1, "AdvancedPreferences.keychain",
                                          platform::OperationQueue::AtProgramEnd::finishQueued);
    return queue;
}

} // namespace

AdvancedPreferencesViewController::AdvancedPreferencesViewController()
    : PreferencePane("AdvancedPreferencesPanelID", TL("AdvancedPreferencesTitle"), "AdvancedPrefIcon",
                     TL("AdvancedPreferencesToolTip")) {}

QWidget* AdvancedPreferencesViewController::makeContent() {
    auto* content = new QWidget;
    QFormLayout* form = makeForm(*content);

    passwordField = new QLineEdit;
    passwordField->setObjectName("passwordField");
    passwordField->setEchoMode(QLineEdit::Password);
    // editingFinished comes on Return and again when the field loses focus, so the same text can
    // be reported twice; changePasswordValue() drops the repeat.
    QObject::connect(passwordField, &QLineEdit::editingFinished, receiver(), [this] { changePasswordValue(); });
    form->addRow(text(TL("AdvancedPreferencesPasswordLabel")),
                 makeRow({passwordField, makeRestoreButton([this] { restorePasswordValue(); },
                                                           TL("AdvancedPreferencesRemovePasswordButton"))}));
    passwordStoreUnavailableLabel = new QLabel(text(TL("AdvancedPreferencesPasswordStoreUnavailable")));
    passwordStoreUnavailableLabel->setWordWrap(true);
    passwordStoreUnavailableLabel->setMaximumWidth(420);
    passwordStoreUnavailableLabel->hide();
    form->addRow(QString(), passwordStoreUnavailableLabel);

    debuggingModePopButton = new QComboBox;
    debuggingModePopButton->setObjectName("debuggingModePopButton");
    // The number attached to each item, not its row, carries the meaning: showDebuggingMode()
    // looks it up and changeDebuggingMode() reads it, with 1 for on.
    debuggingModePopButton->addItem(text(TL("AdvancedPreferencesDebuggingOff")), 0);
    debuggingModePopButton->addItem(text(TL("AdvancedPreferencesDebuggingOn")), 1);
    // activated is sent for the user's choice only, so setting the index in showDebuggingMode()
    // does not write the setting back.
    QObject::connect(debuggingModePopButton, &QComboBox::activated, receiver(), [this] { changeDebuggingMode(); });
    form->addRow(text(TL("AdvancedPreferencesDebuggingLabel")),
                 makeRow({debuggingModePopButton, makeRestoreButton([this] { restoreDebuggingMode(); })}));

    backupFolderPathControl = new QLineEdit;
    backupFolderPathControl->setObjectName("backupFolderPathControl");
    backupFolderPathControl->setReadOnly(true);
    backupFolderPathControl->setMinimumWidth(360);
    auto* reveal = new QPushButton(text(TL("AdvancedPreferencesRevealBackupFolderButton")));
    QObject::connect(reveal, &QPushButton::clicked, receiver(), [this] { openBackupFolder(); });
    form->addRow(text(TL("AdvancedPreferencesBackupFolderLabel")), makeRow({backupFolderPathControl, reveal}));
    return content;
}

void AdvancedPreferencesViewController::prepareControls() {
    // Debugging is not carried over: the stored setting returns to off whenever the controls are
    // prepared.
    UserDefaultsKeys::enableDebuggingMode().write(false);
    passwordField->clear();
}

void AdvancedPreferencesViewController::showSettings() {
    showPassword();
    showDebuggingMode();
    backupFolderPathControl->setText(QFile::decodeName(QByteArray(ETSettings::shared().backupFolderURL().c_str())));
    // Shows the beginning of a path too long for the field instead of its end.
    backupFolderPathControl->setCursorPosition(0);
}

std::vector<PreferencePane::FollowedKey> AdvancedPreferencesViewController::followedKeys() {
    return {{UserDefaultsKeys::enableDebuggingMode().name(), [this] { showDebuggingMode(); }}};
}

// Reads the keychain afresh. When it is unavailable the field is emptied and disabled and the
// explanation appears.
void AdvancedPreferencesViewController::showPassword() {
    auto& keychain = UserKeychain::standard();
    const bool available = keychain.isAvailable();
    lastSavedPassword_ = available ? keychain.read(UserKeychain::Key::filePassword()) : std::nullopt;
    // While writes are queued the keychain may still hold an older value, so the newest request
    // stays the one that later edits are compared with.
    if (writesUnderway_ == 0)
        lastAskedPassword_ = lastSavedPassword_;
    if (QLineEdit* field = passwordField.data()) {
        field->setText(text(lastSavedPassword_.value_or(std::string())));
        field->setEnabled(available);
    }
    if (QLabel* unavailable = passwordStoreUnavailableLabel.data())
        unavailable->setVisible(!available);
}

void AdvancedPreferencesViewController::showDebuggingMode() {
    if (debuggingModePopButton)
        debuggingModePopButton->setCurrentIndex(
            debuggingModePopButton->findData(UserDefaultsKeys::enableDebuggingMode().read() ? 1 : 0));
}

// Stores the password, or removes it for none. Asking for "a" and then "b" at once raises
// writesUnderway_ to 2; the completion of "a" lowers it to 1 and leaves the field alone, and that
// of "b" lowers it to 0 and refreshes the pane.
void AdvancedPreferencesViewController::storePassword(std::optional<std::string> password) {
    // Recorded before the write runs, so a repeated request is recognised while the first is still
    // queued.
    lastAskedPassword_ = password;
    ++writesUnderway_;
    // The queued write must not keep the pane alive. It is carried out even if the pane has gone;
    // only the report back is then skipped.
    const auto weak = std::weak_ptr<AdvancedPreferencesViewController>(
        std::static_pointer_cast<AdvancedPreferencesViewController>(shared_from_this()));
    keychainWriteQueue().addOperation([weak, password] {
        const auto& key = UserKeychain::Key::filePassword();
        if (password)
            UserKeychain::standard().write(key, *password);
        else
            UserKeychain::standard().remove(key);
        // The pane's members and widgets are touched on the main queue only, so the counter needs
        // no lock.
        platform::MainQueue::async([weak, password] {
            const auto pane = weak.lock();
            if (!pane)
                return;
            pane->lastSavedPassword_ = password;
            // Refreshing after an earlier write would put an outdated password into the field
            // while a newer one is still queued.
            if (--pane->writesUnderway_ == 0)
                pane->showPassword();
        });
    });
}

void AdvancedPreferencesViewController::changePasswordValue() {
    if (!passwordField)
        return;
    const std::string password = passwordField->text().toStdString();
    if (lastAskedPassword_ != password)
        storePassword(password);
}

void AdvancedPreferencesViewController::restorePasswordValue() {
    // With nothing stored or asked for there is nothing to remove, and no write is queued.
    if (lastAskedPassword_)
        storePassword(std::nullopt);
}

void AdvancedPreferencesViewController::changeDebuggingMode() {
    const auto& key = UserDefaultsKeys::enableDebuggingMode();
    // A popup that no longer exists counts as off.
    key.write(debuggingModePopButton && debuggingModePopButton->currentData().toInt() == 1);
    if (!key.read()) {
        KitDebugger::shared().disableLog();
        return;
    }
    // Holding Option while choosing "on" asks for a log file; otherwise logging starts at once
    // without one.
    if (!CurrentEvent::isOptionKeyDown()) {
        KitDebugger::shared().enableLog(std::nullopt);
        return;
    }
    auto panel = FilePanel::savePanel();
    panel->allowedFileTypes = {"txt"};
    panel->nameFieldStringValue = "log";
    // Cancelling the panel still turns logging on, just without a file. The lambda holds the panel
    // but not the pane, so it works even if the pane has closed meanwhile.
    panel->beginSheetModal(window(), [panel](int response) {
        KitDebugger::shared().enableLog(response == 1 ? panel->url() : std::nullopt);
    });
}

// Leaves the popup alone: the write to the followed key is what brings it back to off.
void AdvancedPreferencesViewController::restoreDebuggingMode() {
    UserDefaultsKeys::enableDebuggingMode().write(false);
    KitDebugger::shared().disableLog();
}

void AdvancedPreferencesViewController::openBackupFolder() {
    const auto folder = ETSettings::shared().backupFolderURL();
    // Created first, so that the file viewer has a folder to select even before any backup was
    // made.
    createPrivateFolder(folder);
    Workspace::shared().activateFileViewerSelecting({folder});
}

#pragma once

#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"

#include <cstddef>

class QRadioButton;
class TokenField;

/// The folder import options, a sheet the editor window shows before it opens items among which are folders:
/// whether to open the files inside the folders instead of the folders, whether to take the files of subfolders
/// too, and which media types to admit. Each control stores its setting at once ("UseUnfoldFoldersImport",
/// "UseRecursiveUnfoldImport", "UnfoldImportAllowedTypes"), so the choice stays for the next opening; the controls
/// follow the settings through the defaults' did-set-key notification. The sheet ends with 1 (continue; the
/// window then imports with `FileImportOptions::current()`) or 0 (cancel).
class FileImportOptionsViewController : public ViewController {
public:
    FileImportOptionsViewController() = default;

    /// On when folders are unfolded (its partner button, off).
    QRadioButton* unfoldFoldersRadioButton() const { return unfoldFoldersRadioButton_; }
    /// On when unfolding takes the files of subfolders; enabled only while unfolding is on.
    QRadioButton* useRecursiveRadioButton() const { return useRecursiveRadioButton_; }
    /// The admitted types, one token each; enabled only while unfolding is on.
    TokenField* unfoldAllowedTypesField() const { return unfoldAllowedTypesField_; }
    /// The number of admitted types when the controls were last filled from the settings.
    std::size_t lastAllowedTypesCount() const { return lastAllowedTypesCount_; }

    /// Fills the controls from the three settings.
    void reloadComponents();
    /// Refills the controls when the key set is one of the three settings.
    void userSettingsDidSyncKey(const platform::Notification& note);

    void changeUnfoldFolders();
    void changeRecursiveUnfold();
    /// Stores the field's tokens.
    void changeUnfoldAllowedTypes();
    /// After the field's tokens changed: stores them unless their count is the one last filled in.
    void controlTextDidChange();
    /// Ends the window's editing and, when it ends, the sheet with 1.
    void continueSheetView();

protected:
    QWidget* makeView() override;

private:
    QRadioButton* keepFoldersRadioButton_ = nullptr;
    QRadioButton* unfoldFoldersRadioButton_ = nullptr;
    QRadioButton* topLevelRadioButton_ = nullptr;
    QRadioButton* useRecursiveRadioButton_ = nullptr;
    TokenField* unfoldAllowedTypesField_ = nullptr;
    QWidget* allowedTypesLabels_ = nullptr;
    std::size_t lastAllowedTypesCount_ = 0;
    NoteSubscriber userSettingsDidSyncKeySubscriber_;
};

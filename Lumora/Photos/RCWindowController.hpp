#pragma once

#include "Corvane/Kit/Sources/PhotosScripting/PhotosAppRemote.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Views/DynamicToolbar.hpp"
#include "Lumora/Kestrel/Views/DynamicTouchBar.hpp"
#include "Lumora/Kestrel/Views/Responder.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"
#include "Lumora/Photos/RCProfileEditableProperty.hpp"
#include "Lumora/Scrim/ProgressOverlay.hpp"

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QSplitter>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class RCEditPropertyWindowController;
class RCProfilesViewController;
class RCPropertiesViewController;

/// The Photos remote-control window, one per run: the list of remote profiles beside the properties of the first
/// selected one, with the commands to create, delete, import, export and apply profiles and to edit a property in
/// its sheet. The profiles, their selection and their storage are the shared manager's; the window follows its
/// notifications. Applying asks the automation permission, then confirms, then hands a copy of the first selected
/// profile to the Photos script in the background while an overlay covers the window; the other commands wait
/// until it comes back. Held by std::shared_ptr; main thread only.
class RCWindowController : public WindowController, public Responder {
public:
    static std::shared_ptr<RCWindowController> make();
    /// Makes the window the application's Photos remote control (its Window menu commands and toolbar button).
    static void registerWindow();
    /// Stores the manager's profiles; the interface ignores a failure to.
    static void saveProfiles();

    ~RCWindowController() override;

    QMainWindow* mainWindow();
    QSplitter* splitView() const { return splitView_; }
    /// Covers the lists while there is no profile at all.
    QWidget* placeholderView() const { return placeholderView_; }
    /// The line under the toolbar that counts the profiles.
    QLabel* subtitleTextField() const { return subtitleTextField_; }
    /// The menu of the toolbar's Files button.
    QMenu* toolbarItemFileMenu() const { return toolbarItemFileMenu_; }
    const std::shared_ptr<RCProfilesViewController>& profilesViewController();
    const std::shared_ptr<RCPropertiesViewController>& propertiesViewController();
    /// The property sheet shown now, if any.
    const std::shared_ptr<RCEditPropertyWindowController>& editWindowController() const {
        return editWindowController_;
    }
    const DynamicToolbar& dynamicToolbar() const { return dynamicToolbar_; }
    const DynamicTouchBar& dynamicTouchBar() const { return dynamicTouchBar_; }
    ProgressOverlay& progressOverlay() { return progressOverlay_; }

    /// Whether a profile is being applied.
    bool isApplying() const { return photosAppRemote_.has_value(); }

    /// The subtitle, the placeholder, the toolbar and the touch bar from the manager's state.
    void updateWindowState();

    bool canCreateProfile() const { return !isApplying(); }
    bool canDeleteProfiles() const;
    bool canImportProfiles() const { return !isApplying(); }
    bool canExportProfiles() const;
    bool canApplyProfile() const;
    bool canEditProperty() const;
    /// No property sheet is shown.
    bool canBeginPropertyEdition() const { return !editWindowController_; }

    /// "createProfile:": a new untitled profile at the end, alone in the selection; saved.
    void createProfile();
    /// "deleteProfiles:": the selected profiles are removed and the selection emptied; saved.
    void deleteProfiles();
    /// "importProfiles:": an open panel of profile documents, then `importProfiles(url)`.
    void importProfiles();
    /// Appends the profiles of the document in its order (the selection unchanged) and saves; an alert when the
    /// document cannot be read.
    void importProfiles(const std::filesystem::path& url);
    /// "exportProfiles:": a save panel, then `exportProfiles(url)`.
    void exportProfiles();
    /// Writes the selected profiles, in the selection's order, to a document at the URL (replacing a file there);
    /// an alert when it cannot be written.
    void exportProfiles(const std::filesystem::path& url);
    /// "applyProfile:": the permission, the confirmation, then the apply of a copy of the first selected profile.
    void applyProfile();
    /// "editProperty:": the property of the row selected in the property list.
    void editSelectedProperty();
    /// Opens the sheet of the property of the first selected profile, unless a sheet is shown; a validated sheet
    /// saves the profiles.
    void editProperty(RCProfileEditableProperty property);

protected:
    QWidget* makeWindow() override;
    void windowDidLoad() override;

private:
    RCWindowController() = default;

    std::shared_ptr<Responder> responder();
    void setupActions();
    void setupWindow();
    void setupToolbar();
    void setupTouchBar();
    void showConfirmationAlert(std::function<void(bool)> completion);
    void showApplyFailedAlert();
    void runApply();
    void finishApply(const platform::AppleScriptResult& result);
    /// An alert of the message, with the error put into the informative text.
    void showErrorAlert(const std::string& message, const std::string& error, const char* informativeKey,
                        const char* okKey);
    void propertyEditionDidEnd(int returnCode);
    void startObservations();
    void stopObservations();

    QPointer<QMainWindow> window_;
    QPointer<QSplitter> splitView_;
    QPointer<QWidget> placeholderView_;
    QPointer<QWidget> mainLeftContainerView_;
    QPointer<QWidget> mainRightContainerView_;
    QPointer<QLabel> subtitleTextField_;
    QPointer<QMenu> toolbarItemFileMenu_;
    std::shared_ptr<RCProfilesViewController> profilesViewController_;
    std::shared_ptr<RCPropertiesViewController> propertiesViewController_;
    std::shared_ptr<RCEditPropertyWindowController> editWindowController_;
    DynamicToolbar dynamicToolbar_;
    std::shared_ptr<DynamicToolbarItemSet> toolbarItemSet_;
    DynamicTouchBar dynamicTouchBar_;
    std::optional<PhotosAppRemote> photosAppRemote_;
    ProgressOverlay progressOverlay_;
    NoteSubscriber managerDidChangeProfilesSubscriber_;
};

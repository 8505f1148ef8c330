#pragma once

#include "Lumora/Kestrel/Views/Responder.hpp"
#include "Lumora/Shared/AuxiliaryWindows.hpp"
#include "Lumora/Shared/MainMenu.hpp"
#include "Lumora/Shared/MainWindowHost.hpp"
#include "Lumora/Shell/ApplicationDelegate.hpp"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// The application's controller: launches the application (settings pushed into the frameworks, the stores
/// loaded, the menus wired, the main window shown), routes opened documents, answers the application-wide menu
/// actions and asks before quitting. Closing the main window is quitting. One instance lives as long as the program.
class AppController : public ApplicationDelegate, public std::enable_shared_from_this<AppController> {
public:
    /// Posted on the default centre, with the controller as sender, just before the application quits.
    static const std::string& willTerminateNotification();

    /// `arguments`: the program's command line; "--debug-log" switches the debugging log on at launch,
    /// "--photo-library FOLDER" keeps the photo library in the folder from then on.
    explicit AppController(std::vector<std::string> arguments = {});
    ~AppController() override;
    AppController(const AppController&) = delete;
    AppController& operator=(const AppController&) = delete;

    /// The application's controller while one exists.
    static AppController* current();

    void applicationWillFinishLaunching(std::function<void()> finished) override;
    void applicationDidFinishLaunching() override;
    /// Routes the documents (see `openURLs`).
    void openFiles(const std::vector<std::filesystem::path>& files) override;
    /// Shows the main window.
    void applicationShouldHandleReopen() override;

    /// The main menu (made when launch starts; null before).
    MainMenu* mainMenu() const { return mainMenu_.get(); }
    /// The menu the Help item of every window's toolbar shows (null before launch).
    QMenu* toolbarItemHelpMenu() const { return mainMenu_ ? mainMenu_->toolbarItemHelpMenu : nullptr; }
    /// The responder of the application's actions, last in every chain.
    const std::shared_ptr<Responder>& responder() const { return responder_; }

    /// The main window's controller, made on first use.
    const std::shared_ptr<MainWindowHost>& mainWindowHost();
    const std::shared_ptr<MainWindowHost>& mainWindowHostIfMade() const { return host_; }
    /// The controller of an auxiliary window, made on first use; none while nobody registered it.
    std::shared_ptr<WindowController> auxiliaryWindow(AuxiliaryWindow window);

    /// Presets into the preset store, the first tag set into the application's tag set, everything else to the
    /// main window. Requests are handled one after the other: a new one waits until the questions of the previous
    /// one are answered.
    void openURLs(const std::vector<std::filesystem::path>& urls);

    /// Quits unless the user cancels a question: one when tasks are running, one when files have unsaved changes.
    void terminate();
    /// Ends the program once quitting is decided (the Qt application's event loop ends, status 0, by default).
    std::function<void()> terminateApplication;

    /// The application's menu validation: open commands and the preferences enabled, the window commands enabled
    /// (for a registered window) with a check mark while the window is visible; any other item disabled.
    bool validateMenuItem(ValidatedItem& item);

private:
    void setupAppMenu();
    void enableDebuggingModeIfRequested();
    void setupSectionMenus();
    void setupPresetsMenu();
    void setupActions();

    void showMetadataEditor();
    std::shared_ptr<WindowController> windowController(const std::string& name);
    void openNextRequest();
    void confirmQuitWhileProcessing(std::function<void(bool)> cancelled);
    void confirmQuitWithUnsavedChanges(std::function<void(bool)> cancelled);

    std::vector<std::string> arguments_;
    std::unique_ptr<MainMenu> mainMenu_;
    std::shared_ptr<Responder> responder_;
    std::shared_ptr<MainWindowHost> host_;
    std::map<AuxiliaryWindow, std::shared_ptr<WindowController>> auxiliaries_;
    std::deque<std::vector<std::filesystem::path>> openRequests_;
    bool openingDocuments_ = false;
    bool askingToQuit_ = false;
};

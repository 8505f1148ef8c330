/*
 * Runs the application from launch to quit by turning launch steps and menu commands into calls on
 * window controllers made on first use. Launch has two steps: the first makes the menu, registers
 * the actions and loads the stores, and the second fills the section and preset menus, registers
 * the document route and shows the main window. Opened documents pass through a queue that handles
 * one request at a time, and quitting passes through up to two questions. Callbacks that may run
 * later hold the controller weakly, so a shared_ptr has to own it before launch starts.
 */
#include "Lumora/Shell/AppController.hpp"

#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/Kestrel/Core/LaunchStatistics.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Kestrel/Views/CurrentEvent.hpp"
#include "Lumora/Kestrel/Views/MenuHelpers.hpp"
#include "Lumora/Shared/ApplicationTermination.hpp"
#include "Lumora/Shared/DocumentRoute.hpp"
#include "Lumora/Shared/MenuSources.hpp"
#include "Lumora/Shared/PhotoLibraryFolder.hpp"
#include "Lumora/Shared/Question.hpp"
#include "Lumora/Shared/SharedSettings.hpp"
#include "Lumora/Shared/StoreLoader.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Shell/DocumentImporter.hpp"
#include "Lumora/Shell/Preferences/PreferencesController.hpp"
#include "Platform/BundleInfo.hpp"
#include "Platform/NotificationCenter.hpp"
#include "Platform/UserDefaults.hpp"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>

#include <algorithm>

namespace {

// Set by the constructor and cleared by the destructor; it owns nothing. With two controllers
// alive the later one is current, and destroying the earlier one leaves it in place.
AppController* currentController = nullptr;

/// The main bundle's text under `key`, empty when it has none.
std::string mainBundleText(const std::string& key) {
    const auto info = platform::BundleInfo::main();
    const auto found = info.find(key);
    return found == info.end() ? std::string() : found->second;
}

std::string applicationName() {
    const auto name = mainBundleText("CFBundleName");
    return name.empty() ? "Application" : name;
}

// The window commands of the Window menu: show and toggle, by the window's name in the selector.
struct WindowCommand {
    const char* show;
    const char* toggle;
    const char* name;
};
constexpr WindowCommand windowCommands[] = {
    {"showMetadataEditor:", "toggleMetadataEditor:", "MetadataEditor"},
    {"showPhotosRemoteControl:", "togglePhotosRemoteControl:", "PhotosRemoteControl"},
    {"showPresetManager:", "togglePresetManager:", "PresetManager"},
    {"showKeywordManager:", "toggleKeywordManager:", "KeywordManager"},
};

// "MetadataEditor" is not in this map: windowController answers that name with the main window
// host before it looks here. A new auxiliary window needs an entry here and a row in
// windowCommands to be reached by a menu command.
const std::map<std::string, AuxiliaryWindow>& auxiliaryWindowNames() {
    static const std::map<std::string, AuxiliaryWindow> names{
        {"PhotosRemoteControl", AuxiliaryWindow::photosRemoteControl},
        {"PresetManager", AuxiliaryWindow::presetManager},
        {"KeywordManager", AuxiliaryWindow::keywordManager},
    };
    return names;
}

// Called when a window controller is made, not each time its window is shown. A null menu, as
// before launch, or a window that is not a QMainWindow is passed over and stays without the menu.
void installMainMenu(MainMenu* menu, WindowController& controller) {
    if (!menu)
        return;
    if (auto* window = qobject_cast<QMainWindow*>(controller.window()))
        menu->install(*window);
}

// Turns a close of the main window into the Quit command: nothing brings a closed window back on this desktop, so
// the window stays open unless the application quits.
class CloseQuitsApplication : public QObject {
public:
    // The window is the QObject parent, so the filter is deleted together with it. The weak
    // pointer keeps the filter from prolonging the controller's life.
    CloseQuitsApplication(QWidget& window, std::weak_ptr<AppController> controller)
        : QObject(&window)
        , controller_(std::move(controller)) {
        // showMetadataEditor recognises an installed filter by this object name, because a class
        // without Q_OBJECT cannot be looked up by its own type.
        setObjectName(name);
        window.installEventFilter(this);
    }
    static constexpr const char* name = "CloseQuitsApplication";

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent() || event->type() != QEvent::Close)
            return false;
        // Ignoring the event tells Qt that the close is refused, and returning true keeps the
        // window's own closeEvent from running and accepting it again. Both happen even when the
        // controller is gone.
        event->ignore();
        if (const auto controller = controller_.lock())
            controller->terminate();
        return true;
    }

private:
    std::weak_ptr<AppController> controller_;
};

void showAlert(std::string message, std::string informative) {
    auto alert = Alert::make();
    alert->alertStyle = Alert::Style::informational;
    alert->messageText = std::move(message);
    alert->informativeText = std::move(informative);
    alert->beginModal();
}

} // namespace

const std::string& AppController::willTerminateNotification() {
    return ApplicationTermination::willTerminateNotification();
}

AppController::AppController(std::vector<std::string> arguments)
    // Not quit(): Qt's quit closes every window first, and closing the main window asks to quit again.
    : terminateApplication([] { QCoreApplication::exit(0); })
    , arguments_(std::move(arguments))
    , responder_(std::make_shared<Responder>()) {
    // weak_from_this() is still empty here, as no shared_ptr owns the object before the
    // constructor returns. setupActions captures that pointer, so it has to run later, from
    // applicationWillFinishLaunching.
    currentController = this;
}

AppController::~AppController() {
    // If a later controller has taken over, the pointer and the document route belong to that one
    // and are left alone.
    if (currentController == this) {
        currentController = nullptr;
        DocumentRoute::registerRoute({}, {});
    }
}

AppController* AppController::current() {
    return currentController;
}

void AppController::applicationWillFinishLaunching(std::function<void()> finished) {
    LaunchStatistics::updateAtLaunch(*platform::UserDefaults::standard(), mainBundleText("CFBundleShortVersionString"),
                                     platform::Date::now());
    // Otherwise Qt would end the event loop by itself once the last window has closed, past
    // terminate and its questions.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The menu has to exist before setupAppMenu writes titles into it, and before the first window
    // controller is made, since installMainMenu passes over a null menu and is not called again
    // for that controller.
    mainMenu_ = std::make_unique<MainMenu>();
    setupActions();
    setupAppMenu();
    ::setupSharedSettings();
    // Comes before loadAll, so that the loaders start with the photo library folder already
    // settled.
    PhotoLibraryFolder::useAtLaunch(arguments_);
    // The first callback quits by way of terminate; the second switches on the log if requested
    // and then calls `finished`, which lets the launcher go on to the did-finish step.
    StoreLoader::loadAll(
        StoreLoader::launchLoaders(),
        [weak = weak_from_this()] {
            if (auto self = weak.lock())
                self->terminate();
        },
        [weak = weak_from_this(), finished = std::move(finished)] {
            if (auto self = weak.lock()) {
                self->enableDebuggingModeIfRequested();
                finished();
            }
        });
}

void AppController::applicationDidFinishLaunching() {
    // The menus are filled before showMetadataEditor runs at the end, so the window first appears
    // with their items in place.
    setupSectionMenus();
    setupPresetsMenu();
    // What the user opens in the window takes the command line's way.
    DocumentRoute::registerRoute(
        [weak = weak_from_this()](const std::vector<std::filesystem::path>& urls) {
            if (const auto self = weak.lock())
                self->openURLs(urls);
        },
        DocumentImporter::documentExtensions());
    showMetadataEditor();
}

void AppController::openFiles(const std::vector<std::filesystem::path>& files) {
    openURLs(files);
}

void AppController::applicationShouldHandleReopen() {
    showMetadataEditor();
}

void AppController::setupAppMenu() {
    const std::string name = applicationName();
    mainMenu_->appNameMenuItem->setText(QString::fromStdString(name));
    mainMenu_->aboutAppMenuItem->setText(QString::fromStdString(TL("AboutGenericMenuItem", name)));
    mainMenu_->hideAppMenuItem->setText(QString::fromStdString(TL("HideGenericMainMenuItem", name)));
    mainMenu_->quitAppMenuItem->setText(QString::fromStdString(TL("QuitGenericMainMenuItem", name)));
    mainMenu_->helpAppMenuItem->setText(QString::fromStdString(TL("HelpGenericMainMenuItem", name)));
    mainMenu_->preferencesMenuItem->setVisible(true);
}

void AppController::enableDebuggingModeIfRequested() {
    // Either the Option key, held at the moment the stores have loaded, or the argument is enough.
    // A launch with neither returns without writing false, so a setting stored earlier stays as it
    // is.
    const bool requested = CurrentEvent::isOptionKeyDown() ||
                           std::find(arguments_.begin(), arguments_.end(), "--debug-log") != arguments_.end();
    if (!requested)
        return;
    UserDefaultsKeys::enableDebuggingMode().write(true);
    KitDebugger::shared().enableLog(std::nullopt);
}

void AppController::setupSectionMenus() {
    static const std::pair<const char*, const char*> actions[] = {
        {MainMenu::copyTagsSectionMenuIdentifier, "copyChosenSection:"},
        {MainMenu::restoreTagsSectionMenuIdentifier, "restoreChosenSection:"},
        {MainMenu::clearTagsSectionMenuIdentifier, "clearChosenSection:"},
        {MainMenu::csvExportTagsSectionMenuIdentifier, "exportCSVTableWithSection:"},
    };
    // Gathers section menus at every depth, then compares their object names with the table. A
    // menu named copyTagsSectionMenuIdentifier gets "copyChosenSection:"; two menus of the same
    // name would both get it, and a menu with an unlisted name is left unchanged.
    std::vector<SectionMenu*> menus;
    for (QMenu* menu : recursiveListSubmenus(mainMenu_->root()))
        if (auto* section = dynamic_cast<SectionMenu*>(menu))
            menus.push_back(section);
    for (const auto& [identifier, action] : actions)
        for (SectionMenu* menu : menus)
            if (menu->objectName() == identifier) {
                menu->applySectionAction = action;
                menu->reloadSectionItems();
            }
}

void AppController::setupPresetsMenu() {
    // Looks at the direct entries of the root and not at deeper submenus, unlike
    // setupSectionMenus. An entry without a submenu gives a null menu(), which dynamic_cast passes
    // on as null.
    std::vector<PresetMenu*> menus;
    for (QAction* item : mainMenu_->root().actions())
        if (auto* menu = dynamic_cast<PresetMenu*>(item->menu()))
            menus.push_back(menu);
    if (menus.empty())
        return;
    auto& registry = ActionRegistry::shared();
    QAction* showManager = registry.makeAction(QString::fromStdString(TL("ShowPresetManagerTitle")),
                                               "showPresetManager:", &mainMenu_->root());
    QAction* save =
        registry.makeAction(QString::fromStdString(TL("SaveTagsAsPresetTitle")), "savePreset:", &mainMenu_->root());
    showManager->setData(-1);
    save->setData(-1);
    // Makes the main window host if it does not exist yet, so this setup has to come after
    // mainMenu_ is made. With no preset menu the return above leaves the host unmade.
    const std::shared_ptr<Responder> target = mainWindowHost()->presetTarget();
    for (PresetMenu* menu : menus) {
        // Each menu owns a separator of its own, while the two commands are shared: two preset
        // menus make two separators, but still one showManager and one save.
        auto* separator = new QAction(menu);
        separator->setSeparator(true);
        menu->bottomItems = {showManager, separator, save};
        menu->applyPresetTarget = target;
        menu->applyPresetAction = "applyPreset:";
        menu->reloadPresetItems();
    }
}

const std::shared_ptr<MainWindowHost>& AppController::mainWindowHost() {
    if (!host_) {
        // host_ is set before the menu is installed, so a call to mainWindowHost during the
        // installation gets this host instead of making a second one.
        host_ = MainWindowHost::make();
        installMainMenu(mainMenu_.get(), *host_);
    }
    return host_;
}

std::shared_ptr<WindowController> AppController::auxiliaryWindow(AuxiliaryWindow window) {
    if (const auto found = auxiliaries_.find(window); found != auxiliaries_.end())
        return found->second;
    // A null result is not stored, so the next call asks again and finds a window registered in
    // the meantime. A controller that was made is kept, and later calls return the same one.
    auto controller = AuxiliaryWindows::make(window);
    if (!controller)
        return nullptr;
    installMainMenu(mainMenu_.get(), *controller);
    auxiliaries_[window] = controller;
    return controller;
}

std::shared_ptr<WindowController> AppController::windowController(const std::string& name) {
    if (name == "MetadataEditor")
        return mainWindowHost();
    const auto found = auxiliaryWindowNames().find(name);
    return found == auxiliaryWindowNames().end() ? nullptr : auxiliaryWindow(found->second);
}

void AppController::showMetadataEditor() {
    const auto& host = mainWindowHost();
    host->showWindow();
    // This runs at launch, on reopen and before opened files are shown, so an existing filter is
    // looked for first and each window gets one. A window that replaced an earlier one has no such
    // child and gets its own.
    if (QWidget* window = host->windowIfLoaded();
        window && !window->findChild<QObject*>(CloseQuitsApplication::name, Qt::FindDirectChildrenOnly))
        new CloseQuitsApplication(*window, weak_from_this());
}

void AppController::openURLs(const std::vector<std::filesystem::path>& urls) {
    if (urls.empty())
        return;
    // Every request goes through the deque, even when nothing is being opened, so that
    // openNextRequest is the one place that takes requests out and the order of arrival is kept.
    openRequests_.push_back(urls);
    if (!openingDocuments_)
        openNextRequest();
}

void AppController::openNextRequest() {
    if (openRequests_.empty()) {
        openingDocuments_ = false;
        return;
    }
    // Set before the import starts, because a request that arrives while an alert is open has to
    // queue. If B arrives during A, this method runs three times: for A, for B when A has
    // finished, and a last time that finds the deque empty and clears the flag.
    openingDocuments_ = true;
    auto urls = std::move(openRequests_.front());
    openRequests_.pop_front();
    const std::weak_ptr<AppController> weak = weak_from_this();
    DocumentImporter::openURLs(
        urls,
        [weak](const std::vector<std::filesystem::path>& others) {
            if (auto self = weak.lock()) {
                // A request made up of presets and tag sets alone does not come here, so importing
                // those does not bring up the main window.
                self->showMetadataEditor();
                self->mainWindowHost()->openFiles(others);
            }
        },
        [weak] {
            if (auto self = weak.lock())
                self->openNextRequest();
        });
}

void AppController::terminate() {
    // A second request while a question is open, such as another try to close the window, is
    // dropped, so the same questions are not stacked on each other.
    if (askingToQuit_)
        return;
    askingToQuit_ = true;
    const std::weak_ptr<AppController> weak = weak_from_this();
    confirmQuitWhileProcessing([weak](bool processingCancelled) {
        if (auto self = weak.lock())
            self->confirmQuitWithUnsavedChanges([weak, processingCancelled](bool unsavedCancelled) {
                auto controller = weak.lock();
                if (!controller)
                    return;
                // Cleared before the answers are looked at, so that a quit the user cancelled can
                // be asked for again. True from either question means stay; false from both is the
                // one pair that quits.
                controller->askingToQuit_ = false;
                if (processingCancelled || unsavedCancelled)
                    return;
                // Posted before terminateApplication, while the event loop and the controller
                // still exist for the observers to use.
                platform::NotificationCenter::defaultCenter().post(willTerminateNotification(), controller.get());
                controller->terminateApplication();
            });
    });
}

void AppController::confirmQuitWhileProcessing(std::function<void(bool)> cancelled) {
    if (!TaskManager::shared().isRunning()) {
        cancelled(false);
        return;
    }
    // The cancel title comes first, and the callback's true stands for the first title, so true
    // means that the user stays. Swapping the two titles would turn the cancel button into the
    // quit button.
    askQuestion(TL("QuitAppWhileProcessingAlertMessageText"), TL("QuitAppWhileProcessingAlertInformativeText"),
                TL("QuitAppWhileProcessingAlertCancelButton"), TL("QuitAppWhileProcessingAlertQuitButton"),
                std::move(cancelled));
}

void AppController::confirmQuitWithUnsavedChanges(std::function<void(bool)> cancelled) {
    // A main window not made yet has no file open.
    if (!host_ || !host_->hasUnsavedChanges()) {
        cancelled(false);
        return;
    }
    askQuestion(TL("QuitAppWhileHaveUnsavedChangesAlertMessageText"),
                TL("QuitAppWhileHaveUnsavedChangesAlertInformativeText"),
                TL("QuitAppWhileHaveUnsavedChangesAlertCancelButton"),
                TL("QuitAppWhileHaveUnsavedChangesAlertQuitButton"), std::move(cancelled));
}

bool AppController::validateMenuItem(ValidatedItem& item) {
    if (item.action == "openFilesInFinder:" || item.action == "openFilesInPhotos:") {
        mainWindowHost();
        return true;
    }
    for (const WindowCommand& command : windowCommands)
        if (item.action == command.show || item.action == command.toggle) {
            // The lookup makes an auxiliary controller on first use, so merely validating the menu
            // can create one. A null controller disables the item; otherwise the show and the
            // toggle item both carry the check mark.
            const auto controller = windowController(command.name);
            if (!controller)
                return false;
            QWidget* window = controller->window();
            item.checked = window && window->isVisible();
            return true;
        }
    // Whatever matched nothing above is refused, so a new action needs a branch in this method or
    // a validator of its own.
    return item.action == "openPreferences:";
}

void AppController::setupActions() {
    const std::weak_ptr<AppController> weak = weak_from_this();
    // The stored handler holds the controller weakly. The controller owns responder_ and
    // responder_ owns the handlers, so a shared_ptr captured here would close a cycle and neither
    // would be freed. `this` is used just while setupActions runs.
    const auto action = [this, weak](const Selector& selector, std::function<void(AppController&, QObject*)> body,
                                     Responder::Validator validator = {}) {
        responder_->addAction(
            selector,
            [weak, body = std::move(body)](QObject* sender) {
                if (auto self = weak.lock())
                    body(*self, sender);
            },
            std::move(validator));
    };
    // validateMenuItem answers false for the about, help, hide and quit selectors, so these four
    // bring this validator along to stay enabled.
    const auto always = [](ValidatedItem&) { return true; };

    responder_->addValidator([weak](ValidatedItem& item) -> std::optional<bool> {
        auto self = weak.lock();
        return self ? std::optional(self->validateMenuItem(item)) : std::nullopt;
    });
    action("openPreferences:", [](AppController&, QObject*) {
        auto& preferences = PreferencesController::shared();
        preferences.showWindow();
        QWidget* window = preferences.window();
        if (!window)
            return;
        // Centres the window by moving its top left corner. On an available area of 1920 by 1040
        // at the origin, a 600 by 400 window goes to (959 - 299, 519 - 199), that is (660, 320).
        if (const QScreen* screen = window->screen())
            window->move(screen->availableGeometry().center() - window->rect().center());
    });
    action("openFilesInFinder:", [](AppController& self, QObject* sender) {
        self.showMetadataEditor();
        self.mainWindowHost()->openFilesFromFinder(sender);
    });
    action("openFilesInPhotos:", [](AppController& self, QObject* sender) {
        self.showMetadataEditor();
        self.mainWindowHost()->openFilesFromPhotos(sender);
    });
    for (const WindowCommand& command : windowCommands) {
        // The handlers keep the name and not a controller, so the controller is looked up when the
        // command runs. For a window nobody registered the command does nothing.
        const std::string name = command.name;
        action(command.show, [name](AppController& self, QObject*) {
            if (const auto controller = self.windowController(name))
                controller->showWindow();
        });
        action(command.toggle, [name](AppController& self, QObject*) {
            if (const auto controller = self.windowController(name))
                controller->toggleWindow();
        });
    }
    action(
        "orderFrontStandardAboutPanel:",
        [](AppController&, QObject*) {
            showAlert(TL("AboutAlertMessageText", applicationName(), mainBundleText("CFBundleShortVersionString")),
                      TL("AboutAlertInformativeText"));
        },
        always);
    action(
        "showHelp:",
        [](AppController&, QObject*) {
            showAlert(TL("HelpAlertMessageText", applicationName()), TL("HelpAlertInformativeText"));
        },
        always);
    action(
        "hide:",
        [](AppController&, QObject*) {
            // The flag test leaves out open menus and tooltips, which Qt also lists among the
            // top-level widgets.
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible() && window->isWindow() && !window->windowFlags().testFlag(Qt::Popup))
                    window->showMinimized();
        },
        always);
    action(
        "terminate:", [](AppController& self, QObject*) { self.terminate(); }, always);
    ActionRegistry::shared().setApplicationResponder(responder_);
}

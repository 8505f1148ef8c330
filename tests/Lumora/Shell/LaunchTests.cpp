/*
 * Runs the launch of the application in a ShellWorld and checks what it loads, sets and shows. The
 * tests first put values into the defaults or files that the stores read, script the alerts they
 * expect, and then run the launch as a whole or only its first half, willFinish, where no window
 * is needed. Because the managers and settings are shared objects, values are often cleared or set
 * to something else beforehand, so that a later match must come from the launch itself. The last
 * test uses an ApplicationLauncher to queue a document while an alert is open.
 */
#include "ShellWorld.hpp"

#include "Corvane/Kit/Sources/KeywordSupport/KeywordManager.hpp"
#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"
#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/LocationSupport/LocationManager.hpp"
#include "Corvane/Kit/Sources/PhotosScripting/PhotosRemoteManager.hpp"
#include "Corvane/Kit/Sources/PresetSupport/PresetManager.hpp"
#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"
#include "Lumora/Kestrel/Core/LaunchStatistics.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Kestrel/Views/CurrentEvent.hpp"
#include "Lumora/Shared/ApplicationGroup.hpp"
#include "Lumora/Shared/MenuSources.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Shell/ApplicationLauncher.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Tagwright/Kit/ExifTool/ETSettings.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QDialog>
#include <QLabel>
#include <QMenuBar>

#include <sys/stat.h>

namespace {

using shelltest::ShellWorld;
using testsupport::ModalScript;
using testsupport::pumpUntil;

// In the alert for a store that can't be loaded, quitting is the first button and resetting the
// second.
constexpr int quitButton = Alert::firstButtonResponse;
constexpr int resetButton = Alert::firstButtonResponse + 1;

// Gives the contents of the copies, not their names, since the part after ".damaged-" varies. A
// missing folder gives an empty list; iterating over it would throw.
std::vector<std::string> damagedCopies(const std::filesystem::path& folder, const std::string& key) {
    std::vector<std::string> copies;
    if (!std::filesystem::is_directory(folder))
        return copies;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        if (file.path().filename().string().starts_with(key + ".damaged-"))
            copies.push_back(testsupport::readFile(file.path()));
    return copies;
}

// Answers the next alert after grabbing a picture of it.
void screenshotNextAlert(const std::string& name) {
    // The lambda needs the observer that setObserver returns only after the lambda has been made,
    // so both share a holder that is filled by the assignment.
    auto previous = std::make_shared<ModalSession::Observer>();
    *previous = ModalSession::setObserver([name, previous](ModalKind kind, QWidget* window) {
        testsupport::Screenshot::write(*window, name);
        // The previous observer is put back before the alert is answered, so that an alert
        // following from the answer no longer comes here. The picture is taken before that, while
        // the alert is still open.
        ModalSession::setObserver(*previous);
        ModalScript::current().handle(kind, window);
    });
}

TEST(Launch, CorruptKeywordsAreResetToAnEmptySavedTreeTheOldValueKeptAndTheNextStoreLoads) {
    ShellWorld world;
    // A place saved before, which the location store must still load after the keywords' reset.
    KitSettings::shared().setUserDefaults(applicationGroupDefaults());
    LocationManager::shared().setItems({std::make_shared<LocationItem>("Harbour", Location(46.2, 6.15))});
    LocationManager::shared().saveToDefaults();
    // Emptied in memory only, after saving: "Harbour" can come back only by being loaded.
    LocationManager::shared().setItems({});
    const auto keywords = world.data().write("com.orvelle.lumora/LUKeywords.data", "{ not a keyword tree");

    ModalScript::current().alert(resetButton, TL("PresetLoadingFailedAlertMessageText"));
    // This handler passes the alert straight to the script, so the answer scripted on the line
    // above is still the one used.
    screenshotNextAlert("Shell-StoreLoadingFailedAlert");
    auto controller = world.makeController();
    ASSERT_TRUE(world.launch(*controller));

    EXPECT_TRUE(KeywordManager::shared().items().empty());
    const auto saved = nlohmann::json::parse(testsupport::readFile(keywords));
    EXPECT_EQ(saved["items"], nlohmann::json::array()) << "an empty tree is saved";
    // The text from before the reset is kept word for word in a single copy beside the new file.
    EXPECT_EQ(damagedCopies(keywords.parent_path(), "LUKeywords"), std::vector<std::string>{"{ not a keyword tree"});
    ASSERT_EQ(LocationManager::shared().items().size(), 1u);
    EXPECT_EQ(LocationManager::shared().items().front()->name(), "Harbour");
    EXPECT_EQ(LocationManager::shared().selectedItem(), nullptr) << "no place is selected after loading";
    EXPECT_EQ(world.terminations(), 0);
    EXPECT_EQ(LaunchStatistics::read(*platform::UserDefaults::standard()).count, 1) << "the launch is counted";
    ASSERT_TRUE(world.host());
    EXPECT_TRUE(world.mainWindow().window()->isVisible());
}

TEST(Launch, QuitInAStoreAlertEndsBeforeAnyWindowAndLoadsNothingMore) {
    ShellWorld world;
    KitSettings::shared().setUserDefaults(applicationGroupDefaults());
    // Well-formed JSON of the wrong shape: "groups" is a number, so the preset store fails to
    // decode it.
    applicationGroupDefaults()->setData(PresetManager::presetsUserDefaultsKey(), "{\"groups\": 3}");
    // The keywords are damaged too, but only one alert is scripted. If launch went on to this
    // store, its file would be reset or another alert would appear.
    const auto keywords = world.data().write("com.orvelle.lumora/LUKeywords.data", "also damaged");

    ModalScript::current().alert(quitButton, TL("PresetLoadingFailedAlertMessageText"));
    auto controller = world.makeController();
    bool finished = false;
    // The first half of the launch is called directly, because its completion has to be seen not
    // to run.
    controller->applicationWillFinishLaunching([&] { finished = true; });
    ASSERT_TRUE(pumpUntil([&] { return world.terminations() == 1; }));
    // Another round after the termination request gives any step that wrongly went on the chance
    // to show itself in the checks below.
    testsupport::pumpEvents();
    EXPECT_FALSE(finished) << "launch goes no further";
    EXPECT_EQ(controller->mainWindowHostIfMade(), nullptr) << "no window is made";
    EXPECT_EQ(testsupport::readFile(keywords), "also damaged") << "the keywords were not loaded, nor reset";
}

TEST(Launch, TheFrameworksGetTheSettingsAndTheBackupFolderIsPrivate) {
    ShellWorld world;
    auto controller = world.makeController();
    // None of these values is an expected result, so the checks further down pass only if the
    // launch overwrites them.
    ETSettings::shared().setQuickTimeKeysLevel(-1);
    ETSettings::shared().setQuickTimeItemListLevel(-1);
    ETSettings::shared().setQuickTimeUserDataLevel(-1);
    KitSettings::shared().setXmpToolkit("left from before");
    ASSERT_TRUE(world.willFinish(*controller));

    auto& tool = ETSettings::shared();
    // Nothing is stored for the three levels in this test, so these are the defaults: 2, 0 and 1.
    EXPECT_EQ(tool.quickTimeKeysLevel(), 2);
    EXPECT_EQ(tool.quickTimeItemListLevel(), 0);
    EXPECT_EQ(tool.quickTimeUserDataLevel(), 1);
    const auto backup = world.applicationSupport() / "Backup";
    EXPECT_EQ(tool.backupFolderURL(), backup);
    struct stat info {};
    ASSERT_EQ(stat(backup.c_str(), &info), 0);
    // All nine permission bits are compared, so the folder must be open to its owner in full and
    // closed to the group and others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    auto& kit = KitSettings::shared();
    EXPECT_EQ(kit.xmpToolkit(), "");
    EXPECT_EQ(kit.userDefaults()->suiteName(), applicationGroupSuiteName());
    EXPECT_FALSE(kit.supportedFileTypes().count(MediaType::typeFolder()));
    EXPECT_TRUE(kit.supportedFileTypes().count(*MediaType::type("JPEG")));
    EXPECT_FALSE(kit.supportedFileTypes().count(*MediaType::type("MP4"))) << "this build edits no video";
    EXPECT_EQ(TagSetManager::shared().tagSet(TagSetManager::Domain::application), TagSet::forImages());
}

TEST(Launch, StoredLevelsAndToolkitArePushed) {
    ShellWorld world;
    UserDefaultsKeys::userQuickTimeKeysLevel().write(0);
    UserDefaultsKeys::userQuickTimeItemListLevel().write(3);
    // A text is written past the typed key, where a number is expected. Decoding fails, and the
    // level becomes the default of 1 instead of stopping the launch.
    platform::UserDefaults::standard()->setString(UserDefaultsKeys::userQuickTimeUserDataLevel().name(), "many");
    UserDefaultsKeys::editionUserChoiceXMPToolkit().write("Lumora 1.0");
    auto controller = world.makeController();
    ASSERT_TRUE(world.willFinish(*controller));
    EXPECT_EQ(ETSettings::shared().quickTimeKeysLevel(), 0);
    EXPECT_EQ(ETSettings::shared().quickTimeItemListLevel(), 3);
    EXPECT_EQ(ETSettings::shared().quickTimeUserDataLevel(), 1) << "an undecodable value gives the default";
    EXPECT_EQ(KitSettings::shared().xmpToolkit(), "Lumora 1.0");
}

TEST(Launch, AltOrTheDebugLogOptionSwitchesTheLogOnWithoutAFile) {
    struct Case {
        bool alt;
        std::vector<std::string> arguments;
        bool logOn;
    };
    // The cases are no key and no option, the Alt key alone, and the option alone. Each gets a new
    // world, so a log switched on in one can't carry over to the next.
    for (const Case& c :
         {Case{false, {"lumora"}, false}, Case{true, {"lumora"}, true}, Case{false, {"lumora", "--debug-log"}, true}}) {
        ShellWorld world;
        CurrentEvent::script(c.alt ? Qt::KeyboardModifiers(Qt::AltModifier) : Qt::KeyboardModifiers());
        auto controller = world.makeController(c.arguments);
        ASSERT_TRUE(world.willFinish(*controller));
        EXPECT_EQ(KitDebugger::shared().isLogEnabled(), c.logOn) << c.alt << " " << c.arguments.size();
        // With the log on, the flag is stored as true; with the log off, it is left absent and not
        // written as false.
        EXPECT_EQ(UserDefaultsKeys::enableDebuggingMode().decode(*platform::UserDefaults::standard()),
                  c.logOn ? std::optional(true) : std::nullopt);
        // The scripted modifiers outlive the world, so they are cleared before the next case.
        CurrentEvent::script(std::nullopt);
    }
    ShellWorld world;
    UserDefaultsKeys::enableDebuggingMode().write(true);
    auto controller = world.makeController();
    ASSERT_TRUE(world.willFinish(*controller));
    EXPECT_FALSE(KitDebugger::shared().isLogEnabled()) << "a stored flag alone does not switch the log on";
}

TEST(Launch, ThePresetStoreLoadsWithItsFirstGroupSelected) {
    ShellWorld world;
    KitSettings::shared().setUserDefaults(applicationGroupDefaults());
    PresetManager::shared().setGroups({std::make_shared<PresetGroup>("First", "", PresetGroup::Presets{}),
                                       std::make_shared<PresetGroup>("Second", "", PresetGroup::Presets{})});
    PresetManager::shared().saveToDefaults();
    // The saved groups stay in the defaults while the managers are emptied, so the two groups seen
    // later were loaded by the launch.
    shelltest::emptyStores();
    auto controller = world.makeController();
    ASSERT_TRUE(world.willFinish(*controller));
    ASSERT_EQ(PresetManager::shared().groups().size(), 2u);
    ASSERT_EQ(PresetManager::shared().selectedItems().size(), 1u);
    // Compares pointers: the selected item has to be the very group in the list, not an equal
    // copy.
    EXPECT_EQ(PresetManager::shared().selectedItems().front(), PresetManager::shared().groups().front());
}

// Menus of the two sources that record what the application sets up.
class RecordingSectionMenu : public SectionMenu {
public:
    using SectionMenu::SectionMenu;
    int reloads = 0;
    void reloadSectionItems() override {
        ++reloads;
        // The completion is run at once, if one was set, so that whatever waits for the reload can
        // go on without the real section items.
        if (reloadCompletion)
            reloadCompletion();
    }
};

class RecordingPresetMenu : public PresetMenu {
public:
    using PresetMenu::PresetMenu;
    int reloads = 0;
    void reloadPresetItems() override { ++reloads; }
};

TEST(Launch, SectionMenusAtAnyDepthAndPresetMenusAtTheTopLevelAreWired) {
    ShellWorld world;
    // The factories have to be set before the controller builds its menus; only then are those
    // menus the recording kind that the casts below look for.
    MenuSources::setSectionMenuFactory(
        [](const QString& title, QWidget* parent) { return new RecordingSectionMenu(title, parent); });
    MenuSources::setPresetMenuFactory(
        [](const QString& title, QWidget* parent) { return new RecordingPresetMenu(title, parent); });
    auto controller = world.makeController();
    // Only the first half of the launch runs here, which leaves time to add menus by hand before
    // applicationDidFinishLaunching wires them.
    ASSERT_TRUE(world.willFinish(*controller));
    MainMenu& menu = *controller->mainMenu();
    // A section menu two levels below the Tags menu, and a presets menu below the first level.
    QMenu* nested = menu.tagsMenu->addMenu("Nested");
    auto* deepSection = new RecordingSectionMenu("Deep", nested);
    // The action goes by this object name, not by title or depth: "Deep" gets
    // "clearChosenSection:" just like the regular menu for clearing tags.
    deepSection->setObjectName(MainMenu::clearTagsSectionMenuIdentifier);
    nested->addMenu(deepSection);
    auto* deepPresets = new RecordingPresetMenu("Deep presets", menu.tagsMenu);
    menu.tagsMenu->addMenu(deepPresets);
    controller->applicationDidFinishLaunching();

    std::map<std::string, std::string> actions;
    // findChildren searches all levels below the root, so the nested menu is found along with the
    // regular ones.
    for (QMenu* found : menu.root().findChildren<QMenu*>())
        if (auto* section = dynamic_cast<RecordingSectionMenu*>(found)) {
            // Exactly one reload is expected; a menu reached twice during the wiring would show 2.
            EXPECT_EQ(section->reloads, 1) << section->objectName().toStdString();
            actions[section->title().toStdString()] = section->applySectionAction;
        }
    // Comparing the whole map also catches a section menu that was not expected, or one left
    // without its action.
    EXPECT_EQ(actions,
              (std::map<std::string, std::string>{{TL("MainMenuCopyTagsSection"), "copyChosenSection:"},
                                                  {TL("MainMenuRestoreTagsSection"), "restoreChosenSection:"},
                                                  {TL("MainMenuClearTagsSection"), "clearChosenSection:"},
                                                  {TL("MainMenuCSVExportTagsSection"), "exportCSVTableWithSection:"},
                                                  {"Deep", "clearChosenSection:"}}));

    auto* presets = dynamic_cast<RecordingPresetMenu*>(menu.presetsMenu);
    ASSERT_TRUE(presets);
    EXPECT_EQ(presets->reloads, 1);
    EXPECT_EQ(presets->applyPresetAction, "applyPreset:");
    // The menu holds its target weakly, so it is locked for the comparison and does not keep the
    // target alive.
    EXPECT_EQ(presets->applyPresetTarget.lock(), world.mainWindow().target);
    // The size is asserted first because the checks below index into the list: the manager item, a
    // separator and the item that saves the tags as a preset.
    ASSERT_EQ(presets->bottomItems.size(), 3u);
    EXPECT_EQ(presets->bottomItems[0]->text().toStdString(), TL("ShowPresetManagerTitle"));
    EXPECT_EQ(presets->bottomItems[0]->data().toInt(), -1);
    EXPECT_TRUE(presets->bottomItems[1]->isSeparator());
    EXPECT_EQ(presets->bottomItems[2]->text().toStdString(), TL("SaveTagsAsPresetTitle"));
    EXPECT_EQ(deepPresets->reloads, 0) << "a presets menu below the first level is left alone";
    EXPECT_TRUE(deepPresets->bottomItems.empty());
}

TEST(Launch, TheApplicationMenuIsTitledAfterTheBundleAndTheHelpMenuIsShared) {
    ShellWorld world;
    auto controller = world.makeController();
    ASSERT_TRUE(world.launch(*controller));
    MainMenu& menu = *controller->mainMenu();
    EXPECT_EQ(menu.appNameMenuItem->text(), "Lumora");
    EXPECT_EQ(menu.aboutAppMenuItem->text(), "About Lumora");
    EXPECT_EQ(menu.hideAppMenuItem->text(), "Hide Lumora");
    EXPECT_EQ(menu.quitAppMenuItem->text(), "Quit Lumora");
    EXPECT_EQ(menu.helpAppMenuItem->text(), "Lumora Help");
    EXPECT_TRUE(menu.preferencesMenuItem->isVisible());
    ASSERT_TRUE(controller->toolbarItemHelpMenu());
    EXPECT_EQ(controller->toolbarItemHelpMenu()->actions().front()->text(), "Lumora Help");
    // The controller makes itself available as the current one, and it must be this instance.
    EXPECT_EQ(AppController::current(), controller.get());
    auto* window = qobject_cast<QMainWindow*>(world.mainWindow().window());
    ASSERT_TRUE(window);
    // Only the number of top-level entries is compared, which is enough to show that the window's
    // bar was filled from the main menu.
    EXPECT_EQ(window->menuBar()->actions().size(), menu.root().actions().size()) << "the main window shows the menus";
    testsupport::Screenshot::write(*window, "Shell-MainWindowWithMenus");
}

TEST(Launch, AStoredRemoteProfileThatCannotBeReadIsLeftOutAndNamedAndTheOthersLoad) {
    ShellWorld world;
    KitSettings::shared().setUserDefaults(applicationGroupDefaults());
    auto home = PhotosRemoteProfile::make();
    home->setName("Home");
    auto trip = home->encode();
    trip["name"] = "Trip";
    // The latitude 46.2 lies within -90 to 90, but the longitude 186.15 is above 180, so this
    // profile is rejected while "Home", from which it was copied, stays valid.
    trip["location_value"] = {{"coordinates", {{"_0", 46.2}, {"_1", 186.15}}}};
    applicationGroupDefaults()->setData(PhotosRemoteManager::profileSetUserDefaultsKey(),
                                        nlohmann::json::array({home->encode(), trip}).dump());

    // Set from inside the alert, so it stays false if the alert never opens as well as if no label
    // names the profile and the reason.
    bool named = false;
    ModalScript::current().alert(
        Alert::firstButtonResponse, TL("StoreEntriesLeftOutAlertMessageText"), [&](QWidget& alert) {
            // Every label is searched, since the text may be in any of them; |= keeps an earlier
            // match when later labels have none.
            for (const auto* label : alert.findChildren<QLabel*>())
                named |= label->text().contains("The Photos remote profile “Trip”: The coordinates lie "
                                                "outside latitude -90...90");
            testsupport::Screenshot::write(alert, "Shell-StoreEntriesLeftOutAlert");
        });
    auto controller = world.makeController();
    ASSERT_TRUE(world.launch(*controller));
    EXPECT_TRUE(named);
    ASSERT_EQ(PhotosRemoteManager::shared().profiles().size(), 1u);
    EXPECT_EQ(PhotosRemoteManager::shared().profiles().front()->name(), "Home");
    // The remaining profile is selected too, so the rejected one leaves no trace in the selection.
    EXPECT_EQ(PhotosRemoteManager::shared().selectedProfiles(), PhotosRemoteManager::shared().profiles());
    EXPECT_EQ(world.terminations(), 0);
    ASSERT_TRUE(world.host());
    EXPECT_TRUE(world.mainWindow().window()->isVisible());
}

TEST(Launch, DocumentsOfTheCommandLineWaitUntilTheStoresAreLoaded) {
    ShellWorld world;
    KitSettings::shared().setUserDefaults(applicationGroupDefaults());
    // The list is cut off before its closing bracket, so the location store fails to load and the
    // launch stops at an alert.
    applicationGroupDefaults()->setData(LocationManager::locationsUserDefaultsKey(), "[1, 2");
    auto controller = world.makeController();
    ApplicationLauncher launcher(controller);
    bool answered = false;
    // This observer runs while the alert is open, the one moment at which the test can see that
    // the queued document has not yet made a window. It then hands the alert to the script for its
    // answer.
    ModalSession::Observer previous = ModalSession::setObserver([&](ModalKind kind, QWidget* window) {
        // The document came while the alert waits: nothing is opened yet.
        EXPECT_EQ(controller->mainWindowHostIfMade(), nullptr);
        answered = true;
        ModalScript::current().handle(kind, window);
    });
    ModalScript::current().alert(resetButton, TL("LocationLoadingFailedAlertMessageText"));
    launcher.launch();
    // The file is passed before the event loop has run again, so it arrives while the launch is
    // still unfinished and has to be kept until the stores are loaded.
    launcher.openFiles({"/photos/IMG_0001.JPG"});
    ASSERT_TRUE(pumpUntil([&] { return launcher.hasFinishedLaunching() && world.host(); }));
    // The observer refers to local variables of this test, so it has to be replaced before they go
    // out of scope.
    ModalSession::setObserver(previous);
    EXPECT_TRUE(answered);
    EXPECT_EQ(world.mainWindow().opened, std::vector<std::filesystem::path>{"/photos/IMG_0001.JPG"});
    EXPECT_TRUE(world.mainWindow().window()->isVisible());
}

} // namespace

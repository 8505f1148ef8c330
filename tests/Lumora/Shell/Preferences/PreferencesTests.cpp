/*
 * Drives the preferences window and its three panes as a user would, then checks what the controls
 * show and what reaches the user defaults, the shared tool settings, the debugging log or the
 * keychain. State that a pane must pick up when it loads, such as a stored default, an installed
 * secret store or the backup folder, is set before the Preferences object is made. Password
 * changes finish on a worker, so those tests pump events until the result is seen. Two tests use
 * the real desktop keyring with a stalled first change, and one of them starts this same program
 * as a child process.
 */
#include "HeldSecretStore.hpp"

#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"
#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Lumora/Kestrel/Keychain/LibsecretStore.hpp"
#include "Lumora/Kestrel/Keychain/MemorySecretStore.hpp"
#include "Lumora/Kestrel/Keychain/UserKeychain.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/CurrentEvent.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Shell/Preferences/AdvancedPreferencesViewController.hpp"
#include "Lumora/Shell/Preferences/EditionPreferencesViewController.hpp"
#include "Lumora/Shell/Preferences/GeneralPreferencesViewController.hpp"
#include "Lumora/Shell/Preferences/PreferencesController.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/Gate.hpp"
#include "Support/TempDir.hpp"
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"
#include "Tagwright/Kit/ExifTool/ETSettings.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QToolBar>

#include <atomic>
#include <cstdlib>
#include <set>
#include <unistd.h>

namespace {

using testsupport::pumpUntil;

/// A preferences window of the test's own, its window made.
struct Preferences {
    std::shared_ptr<PreferencesController> controller = std::make_shared<PreferencesController>();

    Preferences() { EXPECT_TRUE(controller->window()); }
    // The log is shared by the whole process, so one that a test leaves on is switched off
    // together with its window.
    ~Preferences() { KitDebugger::shared().disableLog(); }

    // Finds a pane by its type, so tests do not depend on the order of the panes. The reference is
    // valid while the controller keeps its panels. A missing pane throws, which GoogleTest reports
    // as a failure of that test.
    template <class Pane> Pane& pane() {
        for (const auto& panel : controller->panels())
            if (auto* found = dynamic_cast<Pane*>(panel.get()))
                return *found;
        throw std::logic_error("no such pane");
    }
};

// A null pop-up gives a readable text, so the comparison fails with a message instead of crashing.
std::string shown(const QComboBox* popUp) {
    return popUp ? popUp->currentText().toStdString() : std::string("(none)");
}

/// The user chooses the item at `index` of the pop-up.
void choose(QComboBox* popUp, int index) {
    // ASSERT_TRUE returns from this helper only; the calling test is marked as failed but runs on.
    ASSERT_TRUE(popUp);
    popUp->setCurrentIndex(index);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is
    // emitted by hand. It also goes out when the index is already current, just as when a user
    // picks the same item again.
    emit popUp->activated(index);
}

TEST(Preferences, ThreePanesInOrderWithTheirNamesAndIcons) {
    Preferences preferences;
    const auto& panels = preferences.controller->panels();
    ASSERT_EQ(panels.size(), 3u);
    // Each row holds the identifier, title and tool tip of the pane at that index. The title is
    // used a second time below, as the window title expected once the pane is selected.
    const std::vector<std::array<std::string, 3>> expected{
        {"GeneralPreferencesPanelID", "General", "Notifications, dates, coordinates and presets"},
        {"EditionPreferencesPanelID", "Edition", "How files are written"},
        {"AdvancedPreferencesPanelID", "Advanced", "Password, debugging log and backup folder"}};
    for (std::size_t index = 0; index < panels.size(); ++index) {
        EXPECT_EQ(panels[index]->panelIdentifier(), expected[index][0]);
        EXPECT_EQ(panels[index]->panelTitle(), expected[index][1]);
        EXPECT_EQ(panels[index]->panelToolTip(), expected[index][2]);
        EXPECT_FALSE(panels[index]->panelIcon().isNull()) << expected[index][0];
    }
    EXPECT_TRUE(preferences.controller->showToolbarAsControl);
    QWidget& window = *preferences.controller->window();
    window.resize(680, 520);
    window.show();
    const char* names[] = {"Shell-PreferencesGeneral", "Shell-PreferencesEdition", "Shell-PreferencesAdvanced"};
    for (std::size_t index = 0; index < panels.size(); ++index) {
        preferences.controller->selectPanel(index);
        EXPECT_EQ(window.windowTitle().toStdString(), expected[index][1]);
        testsupport::Screenshot::write(window, names[index]);
    }
}

TEST(Preferences, TheCloseButtonOfEveryPaneClosesTheWindow) {
    Preferences preferences;
    for (const auto& panel : preferences.controller->panels()) {
        auto* pane = dynamic_cast<PreferencePane*>(panel.get());
        ASSERT_TRUE(pane);
        // The displayed items are read after a reload, so the list reflects the pane as it is now.
        pane->dynamicTouchBar().reloadDisplayedItems();
        const auto& items = pane->dynamicTouchBar().displayedItems();
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0]->identifier(), DynamicTouchBar::flexibleSpaceIdentifier);
        ASSERT_TRUE(items[1]->button());
        EXPECT_EQ(items[1]->button()->title, "Close");
        EXPECT_EQ(items[1]->button()->width, 160);
        // The Close action of the previous round hid the window, so it is shown again for each
        // pane; without this the check for a hidden window would pass by itself.
        preferences.controller->window()->show();
        EXPECT_TRUE(ActionRegistry::shared().perform(items[1]->button()->action, pane->panelView()));
        EXPECT_FALSE(preferences.controller->window()->isVisible());
    }
}

TEST(Preferences, EscapeAndControlWCloseTheWindowFromAnyControl) {
    Preferences preferences;
    QWidget& window = *preferences.controller->window();
    auto& edition = preferences.pane<EditionPreferencesViewController>();
    // Index 1 is the Edition pane, chosen because it has a line edit. A focused text field sees
    // the keys before the window does, so it is the place where a shortcut could get lost.
    preferences.controller->selectPanel(1);
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)}) {
        // The first key closes the window, so every round has to show it anew.
        preferences.controller->showWindow();
        window.activateWindow();
        // Activation is up to the window system and arrives later. Keyboard focus is only real in
        // an active window, so the test waits before it sets the focus and types.
        ASSERT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == &window; }));
        QWidget* field = edition.panelView()->findChild<QLineEdit*>();
        ASSERT_TRUE(field);
        field->setFocus();
        QTest::keySequence(field, key);
        EXPECT_TRUE(pumpUntil([&] { return !window.isVisible(); })) << key.toString().toStdString();
    }
}

TEST(Preferences, GeneralShowsTheDefaultsAndFollowsKeysWrittenElsewhere) {
    // Stored before the window is made, so the pane meets the unknown value while it loads.
    platform::UserDefaults::standard()->setString("GeneralUserChoiceDateStyle", "gigantic");
    Preferences preferences;
    auto& general = preferences.pane<GeneralPreferencesViewController>();
    EXPECT_EQ(shown(general.notificationPopUpButton.popUp()), TL("GeneralUserChoiceAllNotifications"));
    EXPECT_EQ(shown(general.dateStylePopUpButton.popUp()), TL("GeneralUserChoiceDateStyleMedium"))
        << "an undecodable value shows the default";
    EXPECT_EQ(shown(general.timeStylePopUpButton.popUp()), TL("GeneralUserChoiceTimeStyleMedium"));
    EXPECT_EQ(shown(general.gpsFormatPopUpButton.popUp()), "Post DD°MM’SS.s");
    EXPECT_EQ(shown(general.presetGroupsPopUpButton.popUp()), TL("GeneralUserChoicePresetGroupsShow"));
    EXPECT_EQ(general.gpsFormatPopUpButton.popUp()->count(), 8);

    // No events are pumped between this write and the check, so the pop-up has to follow within
    // the write itself.
    UserDefaultsKeys::generalUserChoiceGPSFormat().write(GPSFormatGeneralUserChoice::formatISO6709);
    EXPECT_EQ(shown(general.gpsFormatPopUpButton.popUp()), "ISO6709") << "shown at once";
    UserDefaultsKeys::generalUserChoiceTimeStyle().write(TimeStyleGeneralUserChoice::full);
    EXPECT_EQ(shown(general.timeStylePopUpButton.popUp()), TL("GeneralUserChoiceTimeStyleFull"));

    choose(general.notificationPopUpButton.popUp(), 0);
    EXPECT_EQ(UserDefaultsKeys::generalUserChoiceNotification().read(), NotificationGeneralUserChoice::noNotification);
    general.restoreNotification();
    EXPECT_EQ(shown(general.notificationPopUpButton.popUp()), TL("GeneralUserChoiceAllNotifications"));

    general.restoreDateTimeStyle();
    // The raw strings are compared because the pop-up showed the medium style even while
    // "gigantic" was stored; only the stored text proves that restoring replaced it. The time
    // style goes from full to medium in the same call.
    const auto& defaults = *platform::UserDefaults::standard();
    EXPECT_EQ(defaults.stringForKey("GeneralUserChoiceDateStyle"), "medium") << "both styles are written";
    EXPECT_EQ(defaults.stringForKey("GeneralUserChoiceTimeStyle"), "medium");

    // Both keys are moved to display first, so that reading hide afterwards shows a change made by
    // the restore calls.
    UserDefaultsKeys::mapDisplayFilename().write(MapDisplayFilenameUserChoice::display);
    UserDefaultsKeys::mapDisplayOtherItems().write(MapDisplayOtherItemsUserChoice::display);
    general.restoreMapDisplayFilename();
    general.restoreMapDisplayOtherItems();
    EXPECT_EQ(UserDefaultsKeys::mapDisplayFilename().read(), MapDisplayFilenameUserChoice::hide);
    EXPECT_EQ(UserDefaultsKeys::mapDisplayOtherItems().read(), MapDisplayOtherItemsUserChoice::hide);
}

// The group, of family 1, that the tool writes an ungrouped QuickTime title into, with the levels in force.
std::set<std::string> groupsOfAWrittenTitle(const testsupport::TempDir& folder, const std::string& name) {
    // Every call writes a fresh movie under its own name, so no title from an earlier call can be
    // found in it.
    const auto movie = folder.write(name, testsupport::tinyMp4());
    ETInput input;
    input.addArguments([&](ETInput::ArgumentsMaker& maker) {
        // Without the first option ExifTool would keep a copy of the untouched movie beside it.
        // The title names only the QuickTime family, which leaves the choice of the exact group to
        // the levels.
        maker.additional = {"-overwrite_original", "-QuickTime:Title=Lumora"};
        maker.sourceURL = movie;
    });
    EXPECT_NO_THROW(ETProcess::runOnce(input).throwIfErrors());
    // Option -G1 puts the group before the tag name and -j prints an array with one object per
    // file. A key "Keys:Title" in the first object therefore yields "Keys".
    const auto read = nlohmann::json::parse(testsupport::exiftool({"-j", "-G1", "-Title", movie.string()}));
    std::set<std::string> groups;
    // Other keys, such as the source file, do not end in ":Title" and are skipped. A title written
    // to two places would give two entries, so comparing with a set of one also rules out a stray
    // second copy.
    for (const auto& [key, value] : read[0].items())
        if (key.ends_with(":Title"))
            groups.insert(key.substr(0, key.find(':')));
    return groups;
}

TEST(Preferences, EditionPushesTheLevelsOnItsOwnActionsAndTheToolWritesWhereTheyPoint) {
    Preferences preferences;
    auto& edition = preferences.pane<EditionPreferencesViewController>();
    EXPECT_EQ(shown(edition.correctionPopUpButton.popUp()), TL("EditionUserChoiceCorrectionsFix"));
    EXPECT_EQ(shown(edition.errorAlertPopUpButton.popUp()), TL("EditionUserChoiceErrorsAlertDisplay"))
        << "errors are shown as installed";
    EXPECT_EQ(shown(edition.errorSupportPopUpButton.popUp()), TL("EditionUserChoiceErrorsBehaviorContinue"));
    EXPECT_EQ(shown(edition.iptcCharSetPopUpButton.popUp()), TL("EditionUserChoiceErrorsIPTCCharSetUTF8"));
    EXPECT_EQ(shown(edition.iptcDigestPopUpButton.popUp()), TL("EditionUserChoiceIPTCDigestUpdateIfExists"));
    EXPECT_EQ(edition.quickTimeKeysPopUpButton->currentData().toInt(), 2);
    EXPECT_EQ(edition.quickTimeItemListPopUpButton->currentData().toInt(), 0);
    EXPECT_EQ(edition.quickTimeUserDataPopUpButton->currentData().toInt(), 1);
    EXPECT_EQ(edition.xmpToolkitTextField->text(), "");

    // These settings are shared by the process and may carry values from another test, so the
    // levels are set outright to those the pane shows.
    auto& tool = ETSettings::shared();
    tool.setQuickTimeKeysLevel(2);
    tool.setQuickTimeItemListLevel(0);
    tool.setQuickTimeUserDataLevel(1);
    testsupport::TempDir folder;
    // The highest level wins: Keys at 2 beats user data at 1 and the item list at 0.
    EXPECT_EQ(groupsOfAWrittenTitle(folder, "default.mp4"), std::set<std::string>{"Keys"});

    // A level written elsewhere is shown, not pushed.
    UserDefaultsKeys::userQuickTimeUserDataLevel().write(3);
    EXPECT_EQ(edition.quickTimeUserDataPopUpButton->currentData().toInt(), 3);
    EXPECT_EQ(tool.quickTimeUserDataLevel(), 1);

    // A level of -1 differs from the 2 the pane holds. Seeing 2 again after a choice in another
    // pop-up shows that the choice pushes more than its own level.
    tool.setQuickTimeKeysLevel(-1);
    // The item is looked up by its level, since a level need not equal its position in the pop-up.
    choose(edition.quickTimeItemListPopUpButton, edition.quickTimeItemListPopUpButton->findData(3));
    EXPECT_EQ(UserDefaultsKeys::userQuickTimeItemListLevel().read(), 3);
    EXPECT_EQ(tool.quickTimeKeysLevel(), 2) << "all three levels are pushed again";
    EXPECT_EQ(tool.quickTimeItemListLevel(), 3);
    // This 3 is the value written elsewhere earlier; it reaches the tool only now, with the pane's
    // own action.
    EXPECT_EQ(tool.quickTimeUserDataLevel(), 3);
    // Item list and user data now both stand at 3. Lowering user data to 1 leaves the item list
    // alone on top, with 3 over 2 and 1. The explicit sync is needed because a write to the
    // defaults is not pushed by itself.
    UserDefaultsKeys::userQuickTimeUserDataLevel().write(1);
    edition.syncQuickTimeSettings();
    EXPECT_EQ(groupsOfAWrittenTitle(folder, "itemlist.mp4"), std::set<std::string>{"ItemList"});

    // Restoring brings back 2, 0 and 1 in the shared tool settings as well as in the pop-ups.
    edition.restoreQuickTimeLocation();
    EXPECT_EQ(tool.quickTimeKeysLevel(), 2);
    EXPECT_EQ(tool.quickTimeItemListLevel(), 0);
    EXPECT_EQ(tool.quickTimeUserDataLevel(), 1);
    EXPECT_EQ(edition.quickTimeItemListPopUpButton->currentData().toInt(), 0);
}

TEST(Preferences, TheXMPToolkitTextIsWrittenAndPushedWhenItsEditEnds) {
    Preferences preferences;
    auto& edition = preferences.pane<EditionPreferencesViewController>();
    // A known text in the shared settings makes it visible whether and when the pane pushes its
    // own.
    KitSettings::shared().setXmpToolkit("before");
    edition.xmpToolkitTextField->setText("Lumora 2");
    EXPECT_EQ(KitSettings::shared().xmpToolkit(), "before") << "typing alone changes nothing";
    // setText does not send editingFinished, so the signal is emitted by hand in place of Enter or
    // leaving the field.
    emit edition.xmpToolkitTextField->editingFinished();
    EXPECT_EQ(UserDefaultsKeys::editionUserChoiceXMPToolkit().read(), "Lumora 2");
    EXPECT_EQ(KitSettings::shared().xmpToolkit(), "Lumora 2");
    edition.xmpToolkitTextField->clear();
    emit edition.xmpToolkitTextField->editingFinished();
    // decode returns an optional, which keeps a stored empty text apart from a key that was never
    // written.
    EXPECT_EQ(UserDefaultsKeys::editionUserChoiceXMPToolkit().decode(*platform::UserDefaults::standard()),
              std::optional<std::string>(""))
        << "an empty text is stored as such";
    UserDefaultsKeys::editionUserChoiceXMPToolkit().write("elsewhere");
    EXPECT_EQ(edition.xmpToolkitTextField->text(), "elsewhere");
    // The empty text is still the one pushed by the last finished edit.
    EXPECT_EQ(KitSettings::shared().xmpToolkit(), "") << "a change made elsewhere is not pushed";
    edition.restoreXMPToolkitValue();
    EXPECT_EQ(edition.xmpToolkitTextField->text(), "");
}

/// A keychain store that counts its writes and removals.
class CountingStore : public MemorySecretStore {
public:
    // The counters are atomic because the pane changes the store on a worker while the test thread
    // reads them.
    std::atomic<int> writes{0};
    std::atomic<int> removals{0};
    bool available = true;
    bool write(const std::string& label, const std::string& secret) override {
        ++writes;
        return MemorySecretStore::write(label, secret);
    }
    bool remove(const std::string& label) override {
        ++removals;
        return MemorySecretStore::remove(label);
    }
    bool isAvailable() override { return available; }
};

TEST(Preferences, ThePasswordIsWrittenOnAWorkerOnlyWhenItChanges) {
    auto store = std::make_shared<CountingStore>();
    store->write(UserKeychain::Key::filePassword().label, "secret");
    // Seeding the store went through the counting override, so the count starts again from zero.
    store->writes = 0;
    // The store has to be in place before the pane is made, because the pane shows the stored
    // password as soon as it has loaded.
    UserKeychain::standard().installStore(store);
    Preferences preferences;
    auto& advanced = preferences.pane<AdvancedPreferencesViewController>();
    EXPECT_EQ(advanced.passwordField->text(), "secret");
    EXPECT_EQ(advanced.lastSavedPassword(), "secret");
    // isVisibleTo asks whether the label would show if the pane did, so the answer is meaningful
    // although the window was never shown.
    EXPECT_FALSE(advanced.passwordStoreUnavailableLabel->isVisibleTo(advanced.panelView()));

    advanced.changePasswordValue();
    testsupport::pumpEvents();
    EXPECT_EQ(store->writes, 0) << "the same password writes nothing";

    // Three states are kept apart here: a password, an empty password and none at all. Clearing
    // the field is a write of an empty text, whereas restoring is a removal.
    advanced.passwordField->setText("");
    advanced.changePasswordValue();
    ASSERT_TRUE(pumpUntil([&] { return advanced.lastSavedPassword() == std::optional<std::string>(""); }));
    EXPECT_EQ(store->writes, 1);
    EXPECT_EQ(UserKeychain::standard().read(UserKeychain::Key::filePassword()), "") << "an empty password is kept";

    advanced.restorePasswordValue();
    ASSERT_TRUE(pumpUntil([&] { return !advanced.lastSavedPassword(); }));
    EXPECT_EQ(store->removals, 1);
    EXPECT_EQ(UserKeychain::standard().read(UserKeychain::Key::filePassword()), std::nullopt);
    // The last saved password is already absent, so a second removal must not reach the store.
    advanced.restorePasswordValue();
    testsupport::pumpEvents();
    EXPECT_EQ(store->removals, 1) << "nothing to remove";
}

/// The user types `password` into the field and leaves it (none: clicks Remove).
void askFor(AdvancedPreferencesViewController& advanced, const std::optional<std::string>& password) {
    if (!password) {
        advanced.restorePasswordValue();
        return;
    }
    advanced.passwordField->setText(QString::fromStdString(*password));
    advanced.changePasswordValue();
}

/// What leads the labels of a test's own items in the desktop keyring.
std::string labelPrefix(const std::string& test, pid_t owner) {
    return "Lumora test " + std::to_string(owner) + " " + test + ": ";
}

// scripts/test runs the suites on a private session bus with a throw-away keyring.
bool haveDesktopKeyring() {
    // The variable is tested first, so without a session bus the keyring is not asked at all.
    return std::getenv("DBUS_SESSION_BUS_ADDRESS") && LibsecretStore().isAvailable();
}

TEST(Preferences, QuickPasswordChangesLeaveTheLastOneInTheKeyring) {
    if (!haveDesktopKeyring())
        GTEST_SKIP() << "no session bus: run through scripts/test";
    // An absent `stored` means that no password exists at the start, and an absent entry in
    // `asked` stands for a removal. The last entry is what must remain at the end.
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        std::vector<std::optional<std::string>> asked;
    };
    const Case cases[] = {
        {"a change, then a removal", "old", {"new", std::nullopt}},
        {"a first password, then a removal", std::nullopt, {"first", std::nullopt}},
        {"two changes", "old", {"first", "second"}},
        {"a removal, then a change", "old", {std::nullopt, "new"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const int changes = static_cast<int>(test.asked.size());
        // The first change waits until the others have landed, or a while when they cannot overtake it.
        auto store =
            std::make_shared<HeldSecretStore>(labelPrefix(test.name, getpid()), [changes](HeldSecretStore& held) {
                // With two changes the first waits for a count of 1. Were they to run side by
                // side, the second would land during the wait and the first would then overwrite
                // it, failing the final read. Run one after the other, the count stays at 0, the
                // wait ends after its two seconds and the changes land in order.
                held.waitForFinished(changes - 1, std::chrono::seconds(2));
            });
        // A second store on the same keyring sets up and reads the item directly. Going through
        // the held store would use up its one hold and add to its count.
        LibsecretStore keyring;
        const std::string label = store->keyringLabel(UserKeychain::Key::filePassword().label);
        // A case without a stored password removes the label, and this must report success even
        // when there was nothing to remove.
        ASSERT_TRUE(test.stored ? keyring.write(label, *test.stored) : keyring.remove(label));
        UserKeychain::standard().installStore(store);
        {
            Preferences preferences;
            auto& advanced = preferences.pane<AdvancedPreferencesViewController>();
            ASSERT_EQ(advanced.lastSavedPassword(), test.stored);
            // No events are pumped between the requests, so later ones are made while the first is
            // still pending.
            for (const auto& password : test.asked)
                askFor(advanced, password);
            const auto& last = test.asked.back();
            EXPECT_TRUE(pumpUntil([&] { return store->finished() == changes; })) << store->finished();
            // The store counts a change as soon as the keyring call returns, while the pane may
            // learn of it later, so the pane's state is awaited separately. After a removal the
            // field must be empty.
            EXPECT_TRUE(pumpUntil([&] {
                return advanced.lastSavedPassword() == last &&
                       advanced.passwordField->text().toStdString() == last.value_or(std::string());
            })) << advanced.passwordField->text().toStdString();
            EXPECT_EQ(keyring.read(label), last);
        }
        // The labels live in a keyring outside this process, so each case takes its own item away.
        keyring.remove(label);
    }
}

// Of the child process of the next test: two passwords are asked for, the first held in its write until the tests
// have all run; the program must still write both, in order, before main returns.
Gate passwordTestsEnded;

// GoogleTest sends this event after the last test but before RUN_ALL_TESTS returns. The first
// write is therefore released only when the test body has ended and its preferences window is
// gone. The listener list owns the instance appended to it.
class OpenPasswordGateAtProgramEnd : public ::testing::EmptyTestEventListener {
    void OnTestProgramEnd(const ::testing::UnitTest&) override { passwordTestsEnded.open(); }
};

TEST(Preferences, DISABLED_ReturnsWhilePasswordsAreWritten) {
    // The parent test passes its own process id here, so that both processes name the same keyring
    // item. Started without it, this test fails at once.
    const char* owner = std::getenv("LUMORA_TEST_KEYRING_OWNER");
    ASSERT_TRUE(owner);
    ::testing::UnitTest::GetInstance()->listeners().Append(new OpenPasswordGateAtProgramEnd);
    UserKeychain::standard().installStore(
        std::make_shared<HeldSecretStore>(labelPrefix("quit", static_cast<pid_t>(std::atoi(owner))),
                                          [](HeldSecretStore&) { passwordTestsEnded.pass(); }));
    // This object is destroyed when the test returns, with the first write still held at the gate,
    // so the pending changes must outlive the pane that asked for them.
    Preferences preferences;
    auto& advanced = preferences.pane<AdvancedPreferencesViewController>();
    askFor(advanced, "first");
    askFor(advanced, "second");
}

TEST(Preferences, PasswordsAskedForJustBeforeTheProgramEndsLand) {
    if (!haveDesktopKeyring())
        GTEST_SKIP() << "no session bus: run through scripts/test";
    LibsecretStore keyring;
    const std::string label = labelPrefix("quit", getpid()) + UserKeychain::Key::filePassword().label;
    // Clearing the label first means that a password found later can only have come from the
    // child.
    ASSERT_TRUE(keyring.remove(label));
    QProcess child;
    // The child starts from a copy of this environment because it needs the same session bus
    // address to reach the same keyring.
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LUMORA_TEST_KEYRING_OWNER", QString::number(getpid()));
    child.setProcessEnvironment(environment);
    child.setProgram(QCoreApplication::applicationFilePath());
    // The filter picks the one test for the child, but its DISABLED_ prefix would still hold it
    // back without the first option.
    child.setArguments(
        {"--gtest_also_run_disabled_tests", "--gtest_filter=Preferences.DISABLED_ReturnsWhilePasswordsAreWritten"});
    child.start();
    // The bound turns a child that never exits into a failure instead of a hang.
    ASSERT_TRUE(pumpUntil([&] { return child.state() == QProcess::NotRunning; }, std::chrono::seconds(120)));
    const std::string errors = child.readAllStandardError().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << errors;
    EXPECT_EQ(child.exitCode(), 0) << errors;
    // Finding "first" would mean that the later change was lost or overtaken, and finding nothing
    // that the program ended before either landed.
    EXPECT_EQ(keyring.read(label), "second") << errors;
    keyring.remove(label);
}

TEST(Preferences, WithoutAPasswordStoreThePaneSaysSo) {
    auto store = std::make_shared<CountingStore>();
    // Set before the store is installed and the pane is made, so the pane finds it unavailable
    // when it loads.
    store->available = false;
    UserKeychain::standard().installStore(store);
    Preferences preferences;
    auto& advanced = preferences.pane<AdvancedPreferencesViewController>();
    EXPECT_TRUE(advanced.passwordStoreUnavailableLabel->isVisibleTo(advanced.panelView()));
    EXPECT_FALSE(advanced.passwordField->isEnabled());
    preferences.controller->window()->resize(680, 520);
    preferences.controller->selectPanel(2);
    testsupport::Screenshot::write(*preferences.controller->window(), "Shell-PreferencesAdvancedNoPasswordStore");
}

TEST(Preferences, TheDebuggingLogFollowsThePopUpAndAltAsksForAFile) {
    // Flag and log are both on before the pane exists, so the checks below can tell which of the
    // two loading resets.
    UserDefaultsKeys::enableDebuggingMode().write(true);
    KitDebugger::shared().enableLog(std::nullopt);
    Preferences preferences;
    auto& advanced = preferences.pane<AdvancedPreferencesViewController>();
    EXPECT_EQ(UserDefaultsKeys::enableDebuggingMode().read(), false) << "loading the pane clears the flag";
    EXPECT_EQ(advanced.debuggingModePopButton->currentData().toInt(), 0);
    EXPECT_TRUE(KitDebugger::shared().isLogEnabled()) << "but leaves the log alone";

    // Off is already shown, yet choosing it again must act: it stops the log that was running
    // before the pane loaded.
    choose(advanced.debuggingModePopButton, 0);
    EXPECT_FALSE(KitDebugger::shared().isLogEnabled());
    choose(advanced.debuggingModePopButton, 1);
    EXPECT_TRUE(KitDebugger::shared().isLogEnabled()) << "on without Alt: no panel";

    // Scripted once for both choices with Alt below, the cancelled panel and the saved one.
    CurrentEvent::script(Qt::AltModifier);
    advanced.restoreDebuggingMode();
    EXPECT_EQ(advanced.debuggingModePopButton->currentData().toInt(), 0);
    // The answer is queued before the choice that opens the panel. An empty queue afterwards
    // proves that the panel was asked for, and the log must come on even though it was cancelled.
    testsupport::ModalScript::current().cancelPanel();
    choose(advanced.debuggingModePopButton, 1);
    ASSERT_TRUE(pumpUntil([] { return testsupport::ModalScript::current().remaining() == 0; }));
    ASSERT_TRUE(pumpUntil([] { return KitDebugger::shared().isLogEnabled(); }));

    testsupport::TempDir folder;
    // The temporary folder is new, so the file can only appear once the log has been opened at the
    // chosen path.
    const auto log = folder / "debug.txt";
    advanced.restoreDebuggingMode();
    testsupport::ModalScript::current().savePanel(log);
    choose(advanced.debuggingModePopButton, 1);
    ASSERT_TRUE(pumpUntil([&] { return std::filesystem::exists(log); }));
    EXPECT_TRUE(KitDebugger::shared().isLogEnabled());
    EXPECT_EQ(advanced.debuggingModePopButton->currentData().toInt(), 1);
    // `folder` is declared after `preferences` and so is destroyed before it. Stopping the log
    // here ends it while its folder still exists, without relying on the destructor of
    // Preferences.
    advanced.restoreDebuggingMode();
    EXPECT_FALSE(KitDebugger::shared().isLogEnabled());
}

TEST(Preferences, RevealingTheBackupFolderMakesItFirst) {
    testsupport::TempDir folder;
    // Neither of the two folder levels exists yet, so the pane has to make the parent as well.
    const auto backup = folder / "Application Support/Backup";
    const auto previous = ETSettings::shared().backupFolderURL();
    // The setting is shared by the process, so the former folder is kept and put back at the end.
    // It is changed before the pane is made because the path is shown from the start.
    ETSettings::shared().setBackupFolderURL(backup);
    Preferences preferences;
    auto& advanced = preferences.pane<AdvancedPreferencesViewController>();
    EXPECT_EQ(advanced.backupFolderPathControl->text().toStdString(), backup.string());
    advanced.openBackupFolder();
    EXPECT_TRUE(std::filesystem::is_directory(backup));
    ETSettings::shared().setBackupFolderURL(previous);
}

} // namespace

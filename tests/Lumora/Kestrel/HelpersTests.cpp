/*
 * Exercises the small helpers between the application and Qt: collection functions, notification
 * subscribers, ending of edits, menus, key codes, file revealing and the launch sequence. Several
 * of them finish their work on a later turn of the event loop, so the tests check first what must
 * hold at once, then pump until the rest has arrived. Where a helper reaches outside the process
 * or waits for a delegate, a fake defined here records the calls in order, and the record is
 * compared as a whole.
 */
#include "Lumora/Kestrel/Core/Collections.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Views/CaseMenus.hpp"
#include "Lumora/Kestrel/Views/CurrentEvent.hpp"
#include "Lumora/Kestrel/Views/Editing.hpp"
#include "Lumora/Kestrel/Views/MenuHelpers.hpp"
#include "Lumora/Kestrel/Views/PasteboardFiles.hpp"
#include "Lumora/Kestrel/Views/SegmentedControl.hpp"
#include "Lumora/Kestrel/Views/Workspace.hpp"
#include "Lumora/Shared/UserChoices.hpp"
#include "Lumora/Shell/ApplicationLauncher.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Platform/BundleInfo.hpp"
#include "Platform/MainQueue.hpp"
#include "Platform/NotificationCenter.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QIntValidator>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStandardItemModel>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

#include <thread>

namespace {

using testsupport::pumpUntil;

TEST(Collections, IndexHelpersAndNonBlank) {
    const std::vector<std::string> list{"a", "bb", "c", "dd"};
    const auto twoLetters = indexes(list, [](const std::string& s) { return s.size() == 2; });
    EXPECT_EQ(twoLetters, (platform::IndexSet{1, 3}));
    // Index 9 lies past the four elements and is skipped, so {0, 3, 9} gives two strings and no
    // error.
    EXPECT_EQ(at(list, {0, 3, 9}), (std::vector<std::string>{"a", "dd"}));
    EXPECT_EQ(mapIndexSet({1, 2}, [](std::size_t i) { return i * 10; }), (std::vector<std::size_t>{10, 20}));
    // An empty optional drops its index: 1 and 3 are odd and stay, 2 gives nothing, so the result
    // is shorter than the input.
    EXPECT_EQ(
        compactMapIndexSet({1, 2, 3}, [](std::size_t i) { return i % 2 ? std::optional<int>(int(i)) : std::nullopt; }),
        (std::vector<int>{1, 3}));
    const auto lengths = mapEntries(list, [](const std::string& s) { return std::pair(s, s.size()); });
    EXPECT_EQ(lengths.at("dd"), 2u);
    // The no-break space and the line separator count as blank too, not just the ASCII ones. Text
    // that is not blank comes back untrimmed, as " x " shows below.
    EXPECT_EQ(nonBlank(" \t\n\u00a0\u2028"), std::nullopt);
    EXPECT_EQ(nonBlank(""), std::nullopt);
    EXPECT_EQ(nonBlank(" x "), " x ");
}

TEST(Subscribers, DeliverToTheirTargetUntilStoppedOrTheTargetIsGone) {
    platform::NotificationCenter center;
    struct Target {
        std::vector<std::string> seen;
    };
    auto target = std::make_shared<Target>();
    NoteSubscriber subscriber(center);
    int sender = 0, other = 0;
    subscriber.subscribe<Target>("Changed", &sender, NoteDelivery::postingThread, target,
                                 [](Target& t, const platform::Notification& note) { t.seen.push_back(note.name); });
    // Both the name and the sender must match. The second post has the wrong sender and the third
    // the wrong name, so one of the three is seen.
    center.post("Changed", &sender);
    center.post("Changed", &other);
    center.post("Other", &sender);
    EXPECT_EQ(target->seen.size(), 1u);

    MultiNoteSubscriber multi(center);
    std::vector<std::string> queued;
    // The empty sender accepts posts from anyone: "Added" comes without a sender and "Removed"
    // from `other`, and both are queued.
    multi.subscribe({"Added", "Removed"}, {}, NoteDelivery::mainQueue,
                    [&](const platform::Notification& note) { queued.push_back(note.name); });
    center.post("Added");
    center.post("Removed", &other);
    EXPECT_TRUE(queued.empty()) << "main-queue delivery comes on a later turn";
    ASSERT_TRUE(pumpUntil([&] { return queued.size() == 2; }));
    // Posted while still subscribed but not yet delivered. Unsubscribing before the loop turns
    // must cancel it, or the pump below would make the count 3.
    center.post("Added");
    multi.unsubscribe();
    testsupport::pumpEvents();
    EXPECT_EQ(queued.size(), 2u) << "a delivery queued before the stop is dropped";

    // The test gives up its own reference while the subscription stands, so this post finds a
    // subscriber whose target is no longer held here.
    target.reset();
    center.post("Changed", &sender);
    subscriber.unsubscribe();
    EXPECT_FALSE(subscriber.isSubscribed());

    NoteSubscriber onMain(center);
    std::vector<bool> onMainThread;
    onMain.subscribe("Set", nullptr, NoteDelivery::mainThread,
                     [&](const platform::Notification&) { onMainThread.push_back(platform::MainQueue::isMain()); });
    center.post("Set");
    EXPECT_EQ(onMainThread, std::vector<bool>{true}) << "posted on the main thread: delivered at once";
    // Joining first makes the worker's post complete before the size is read. The main loop has
    // not turned since, so the vector is not touched from two threads.
    std::thread([&] { center.post("Set"); }).join();
    EXPECT_EQ(onMainThread.size(), 1u) << "posted elsewhere: delivered on a later turn";
    ASSERT_TRUE(pumpUntil([&] { return onMainThread.size() == 2; }));
    EXPECT_TRUE(onMainThread.back());
}

TEST(Editing, EndEditingCommitsUnlessTheFieldRefuses) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new QLineEdit;
    field->setValidator(new QIntValidator(1, 100, field));
    layout->addWidget(field);
    QStandardItemModel model(2, 1);
    model.setData(model.index(0, 0), "before");
    auto* table = new QTableView;
    table->setModel(&model);
    layout->addWidget(table);
    window.show();
    // A widget gets the keyboard focus only in the active window, and activation may take some
    // turns, hence the pumping after setFocus.
    QApplication::setActiveWindow(&window);

    field->setFocus();
    ASSERT_TRUE(pumpUntil([&] { return field->hasFocus(); }));
    // setText does not enforce the validator, so the field now holds 500 although its range is 1
    // to 100. Ending the edit must then fail and leave the focus where it is; 50 lets it go.
    field->setText("500");
    EXPECT_FALSE(endEditing(&window));
    EXPECT_TRUE(field->hasFocus());
    field->setText("50");
    EXPECT_TRUE(endEditing(&window));
    EXPECT_FALSE(field->hasFocus());

    table->setCurrentIndex(model.index(0, 0));
    table->edit(model.index(0, 0));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // The assignment inside the condition is intended: it looks up the focus widget on each try,
    // so `editor` points to the cell's line edit once the wait succeeds.
    ASSERT_TRUE(pumpUntil([&] { return (editor = qobject_cast<QLineEdit*>(QApplication::focusWidget())); }));
    editor->setText("after");
    EXPECT_TRUE(endEditing(&window));
    // Typing changed just the cell's editor; the model has the new text because ending the edit
    // committed it.
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "after");
    EXPECT_TRUE(endEditing(&window)) << "nothing being edited";

    field->setFocus();
    ASSERT_TRUE(pumpUntil([&] { return field->hasFocus(); }));
    field->setText("500");
    // The same out-of-range 500 that held the focus above does not hold it here: the forced
    // variant ignores the refusal.
    forceEndEditing(&window);
    EXPECT_FALSE(field->hasFocus());
}

TEST(Menus, SubmenusCaseListsAndTags) {
    QMenu main;
    auto* edit = main.addMenu("Edit");
    auto* copy = edit->addMenu("Copy Tags");
    auto* view = main.addMenu("View");
    main.addAction("Quit");
    // The list starts with the menu itself and goes depth first, so "Copy Tags" comes before
    // "View". "Quit" is a plain action and adds nothing.
    EXPECT_EQ(recursiveListSubmenus(main), (std::vector<QMenu*>{&main, edit, copy, view}));
    EXPECT_EQ(recursiveListSubmenus(*copy), (std::vector<QMenu*>{copy}));
    QAction* item = menuItem("Show", -1, nullptr);
    EXPECT_EQ(item->data().toInt(), -1);
    // A QAction reports itself checked only when it is checkable, so that has to be set as well as
    // the state.
    setOnState(*item, true);
    EXPECT_TRUE(item->isChecked());
    delete item;

    QComboBox popUp;
    const auto cases = enumAllCases<DateStyleGeneralUserChoice>();
    setCaseList<DateStyleGeneralUserChoice>(popUp, cases,
                                            [](DateStyleGeneralUserChoice c) { return localizedDescription(c); });
    EXPECT_EQ(popUp.count(), 5);
    EXPECT_EQ(popUp.itemText(2).toStdString(), TL("GeneralUserChoiceDateStyleMedium"));
    selectCase(popUp, cases, DateStyleGeneralUserChoice::long_);
    EXPECT_EQ(selectedCase(popUp, cases), DateStyleGeneralUserChoice::long_);
    // Qt uses index -1 for no selection. It must become an empty optional and not be used as an
    // index into `cases`.
    popUp.setCurrentIndex(-1);
    EXPECT_EQ(selectedCase(popUp, cases), std::nullopt);

    SegmentedControl sections({"Preview", "Tags", "Map"});
    sections.setSelectedSegment(2);
    EXPECT_EQ(findUserSelectedTag(sections), 2);
    sections.setSelectedSegment(-1);
    EXPECT_EQ(sections.selectedSegment(), -1);
    QWidget plain;
    // A widget without a "tag" property has no tag, which differs from tag 0. The segmented
    // control above answers with the index of its selected segment.
    EXPECT_EQ(findUserSelectedTag(plain), std::nullopt);
    plain.setProperty("tag", 4);
    EXPECT_EQ(findUserSelectedTag(plain), 4);
}

TEST(Events, TheScriptedModifiersAndKeyCodes) {
    CurrentEvent::script(Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_TRUE(CurrentEvent::isOptionKeyDown());
    CurrentEvent::script(Qt::NoModifier);
    EXPECT_FALSE(CurrentEvent::isOptionKeyDown());
    // The scripted modifiers are static state that outlasts a call, so the script is cleared
    // before the test goes on.
    CurrentEvent::script(std::nullopt);
    for (const auto code :
         {EventKeyCode::space, EventKeyCode::escape, EventKeyCode::enter, EventKeyCode::delete_,
          EventKeyCode::leftArrow, EventKeyCode::rightArrow, EventKeyCode::downArrow, EventKeyCode::upArrow})
        EXPECT_EQ(eventKeyCode(qtKey(code)), code);
    EXPECT_EQ(eventKeyCode(Qt::Key_A), std::nullopt);

    QMimeData dropped;
    // The web address is left out because it names no local file, and the space in the first path
    // survives the trip through QUrl.
    dropped.setUrls({QUrl::fromLocalFile("/tmp/a b.jpg"), QUrl("https://example.invalid/x.jpg")});
    EXPECT_EQ(fileURLs(dropped), (std::vector<std::filesystem::path>{"/tmp/a b.jpg"}));
}

// Stands in for the desktop's file manager on the private session bus.
class FakeFileManager : public QDBusVirtualObject {
public:
    std::vector<QStringList> shown;
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        // Returning false tells Qt D-Bus that the message was not handled here, so a call to
        // another method is not taken for a success.
        if (message.member() != "ShowItems")
            return false;
        shown.push_back(message.arguments().value(0).toStringList());
        // A virtual object has to answer by itself; without this reply a caller that waits would
        // run into its timeout.
        connection.send(message.createReply());
        return true;
    }
};

TEST(Workspace, RevealsFilesThroughTheFileManagerService) {
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "no session bus: run through scripts/test";
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected());
    FakeFileManager manager;
    // The object goes on the bus before the name, so whoever finds the service also finds
    // something at its path. Both are withdrawn at the end, while `manager` still exists.
    ASSERT_TRUE(bus.registerVirtualObject("/org/freedesktop/FileManager1", &manager));
    ASSERT_TRUE(bus.registerService("org.freedesktop.FileManager1"));
    EXPECT_TRUE(Workspace(bus).activateFileViewerSelecting({"/tmp/Holiday 2024/IMG_0001.JPG", "/tmp/é.jpg"}));
    EXPECT_TRUE(pumpUntil([&] { return !manager.shown.empty(); }));
    ASSERT_EQ(manager.shown.size(), 1u);
    // Paths travel as file URIs: the space becomes %20 and é its two UTF-8 bytes, %C3%A9, while
    // the slashes stay.
    EXPECT_EQ(manager.shown[0], (QStringList{"file:///tmp/Holiday%202024/IMG_0001.JPG", "file:///tmp/%C3%A9.jpg"}));
    EXPECT_FALSE(Workspace(bus).activateFileViewerSelecting({}));
    bus.unregisterService("org.freedesktop.FileManager1");
    bus.unregisterObject("/org/freedesktop/FileManager1");
}

TEST(Launch, WillFinishThenDidFinishThenTheDocumentsThatWaited) {
    struct Delegate : ApplicationDelegate {
        std::vector<std::string> steps;
        ApplicationLauncher* launcher = nullptr;
        std::function<void()> finishWillLaunching;
        void applicationWillFinishLaunching(std::function<void()> finished) override {
            steps.push_back("will");
            // Both requests arrive in the middle of the launch. The callback is kept and not
            // called, so the launch stays open after this method returns.
            launcher->openFiles({"/tmp/early.jpg"});
            launcher->reopen();
            finishWillLaunching = std::move(finished);
        }
        void applicationDidFinishLaunching() override { steps.push_back("did"); }
        void openFiles(const std::vector<std::filesystem::path>& files) override {
            for (const auto& file : files)
                steps.push_back(file.string());
        }
        void applicationShouldHandleReopen() override { steps.push_back("reopen"); }
    };
    auto delegate = std::make_shared<Delegate>();
    ApplicationLauncher launcher(delegate);
    // Launcher and delegate need each other, so this pointer is filled in after construction. It
    // must be set before launch(), which runs the will-finish step at once and uses it.
    delegate->launcher = &launcher;
    launcher.launch();
    EXPECT_EQ(delegate->steps, (std::vector<std::string>{"will"}));
    launcher.openFiles({"/tmp/second.jpg"});
    // Will-finish may end on a later turn (after alerts): nothing goes on until it does.
    testsupport::pumpEvents();
    EXPECT_FALSE(launcher.hasFinishedLaunching());
    delegate->finishWillLaunching();
    ASSERT_TRUE(pumpUntil([&] { return launcher.hasFinishedLaunching(); }));
    // Files asked for during the launch are handed over after "did", in the order of asking. The
    // early reopen is not replayed: no "reopen" appears here.
    EXPECT_EQ(delegate->steps, (std::vector<std::string>{"will", "did", "/tmp/early.jpg", "/tmp/second.jpg"}));
    launcher.openFiles({"/tmp/late.jpg"});
    launcher.reopen();
    // Once launched, requests reach the delegate within the call itself, so no pumping is needed.
    EXPECT_EQ(delegate->steps, (std::vector<std::string>{"will", "did", "/tmp/early.jpg", "/tmp/second.jpg",
                                                         "/tmp/late.jpg", "reopen"}));
    EXPECT_EQ(platform::BundleInfo::mainBundleIdentifier(), "com.orvelle.lumora");

    // The program name and the option "-style" are left out. After "--" even a name with a dash is
    // a file, and a relative one is made absolute against the current folder.
    EXPECT_EQ(ApplicationLauncher::documentArguments({"lumora", "-style", "/a.jpg", "--", "-b.jpg"}),
              (std::vector<std::filesystem::path>{"/a.jpg", std::filesystem::absolute("-b.jpg")}));
}

} // namespace

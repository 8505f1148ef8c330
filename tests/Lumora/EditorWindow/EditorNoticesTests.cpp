/*
 * Runs tasks and hands errors to an editor window, then checks what the user is told: the text of
 * an alert, the overlay over the window, or a notice sent over the session bus. An alert needs its
 * answer queued in ModalScript before the call that raises it, and a handler copies what the alert
 * shows into a local. Alerts and overlays come from the event loop, so the tests pump until that
 * local or the overlay text changes and compare afterwards. Preferences written midway, such as
 * the one that turns the alert off, hold for the rest of the test.
 */
#include "EditorWorld.hpp"
#include "FileFixtures.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskNotice.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Scrim/MessageOverlay.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/GateTask.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Support/ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <sys/stat.h>

#include <stdexcept>

namespace {

using editortest::EditorWorld;
using editortest::overlayText;
using testsupport::ModalScript;
using testsupport::pumpUntil;

// Packs a text into the form that showTaskErrors takes. One text may hold several lines, which the
// alert then counts and lists one by one.
std::exception_ptr error(const std::string& text) {
    return std::make_exception_ptr(std::runtime_error(text));
}

/// The detail text of an error alert.
std::string detailOf(QWidget& alert) {
    // Found by object name. The fallback text is not empty on purpose: the waits end on a
    // non-empty detail, so a missing text view shows up in the comparison and not as a wait that
    // times out.
    const auto* detail = alert.findChild<QPlainTextEdit*>("TaskErrorAlertDetail");
    return detail ? detail->toPlainText().toStdString() : "(no detail text)";
}

TEST(EditorNotices, TheErrorAlertSaysHowManyAndShowsEveryErrorAsItIs) {
    EditorWorld world;
    auto& window = *world.window();
    // An empty list must not open an alert. The pump afterwards gives an alert that is opened on a
    // later turn the chance to appear before the count is read.
    window.showTaskErrors({});
    testsupport::pumpEvents();
    EXPECT_EQ(ModalScript::current().answered(), 0) << "no error, no alert";

    std::string detail;
    const auto keepDetail = [&](QWidget& alert) { detail = detailOf(alert); };
    // Queued before the errors are shown, since the alert is answered from this script. The
    // handler runs while the alert is still open, which is when its text can be read.
    ModalScript::current().alert(Alert::firstButtonResponse, "2 errors, listed below:", keepDetail);
    window.showTaskErrors({error("Café introuvable - /photos/Café.jpg"), error("Disque plein")});
    ASSERT_TRUE(pumpUntil([&] { return !detail.empty(); })) << "shown as installed";
    EXPECT_EQ(detail, "Café introuvable - /photos/Café.jpg\nDisque plein") << "in order, names as they are";

    ModalScript::current().alert(Alert::firstButtonResponse, "One error, listed below:", keepDetail);
    // Without the clearing, the text of the previous alert would end the next wait at once and the
    // comparison would read the old detail.
    detail.clear();
    window.showTaskErrors({error("Disque plein")});
    ASSERT_TRUE(pumpUntil([&] { return !detail.empty(); }));
    EXPECT_EQ(detail, "Disque plein");

    // Every line of a long list, in a text that scrolls.
    std::vector<std::exception_ptr> many;
    std::string expected;
    // Builds IMG_1.JPG to IMG_101.JPG. The expected text has a line break between two lines and
    // none before the first or after the last, as in the alert.
    for (int index = 1; index <= 101; ++index) {
        const std::string line = "Error: File not written - /photos/IMG_" + std::to_string(index) + ".JPG";
        many.push_back(error(line));
        expected += (expected.empty() ? "" : "\n") + line;
    }
    bool scrolls = false;
    detail.clear();
    ModalScript::current().alert(Alert::firstButtonResponse, "101 errors, listed below:", [&](QWidget& alert) {
        detail = detailOf(alert);
        // Brought to its preferred size before the scroll bar is read: the bar's maximum is above
        // 0 only when the text is taller than the space it has been given.
        alert.resize(alert.sizeHint());
        testsupport::Screenshot::write(alert, "Editor-TaskErrorAlertMany");
        if (const auto* text = alert.findChild<QPlainTextEdit*>("TaskErrorAlertDetail"))
            scrolls = text->verticalScrollBar()->maximum() > 0;
    });
    window.showTaskErrors(many);
    ASSERT_TRUE(pumpUntil([&] { return !detail.empty(); }));
    EXPECT_EQ(detail, expected);
    EXPECT_TRUE(scrolls);

    // One error of a tool job names four files: the heading counts the four lines; a file's failure that two
    // errors report is listed once.
    detail.clear();
    ModalScript::current().alert(Alert::firstButtonResponse, "4 errors, listed below:", keepDetail);
    // The three errors hold 3, 1 and 1 lines that are not blank, so 5. The empty line and the
    // closing break add nothing, and c.jpg comes twice, which leaves 4, in the order of first
    // appearance.
    window.showTaskErrors({error("Error: a - /p/a.jpg\nError: b - /p/b.jpg\n\nError: c - /p/c.jpg\n"),
                           error("Error: c - /p/c.jpg"), error("Error: d - /p/d.webp")});
    ASSERT_TRUE(pumpUntil([&] { return !detail.empty(); }));
    EXPECT_EQ(detail, "Error: a - /p/a.jpg\nError: b - /p/b.jpg\nError: c - /p/c.jpg\nError: d - /p/d.webp");

    // The tool's warnings among the errors of a save are counted apart.
    detail.clear();
    ModalScript::current().alert(Alert::firstButtonResponse,
                                 "3 errors and 1 warning, listed below:", [&](QWidget& alert) {
                                     keepDetail(alert);
                                     alert.resize(alert.sizeHint());
                                     testsupport::Screenshot::write(alert, "Editor-TaskErrorAlertWithWarning");
                                 });
    // Four lines in two errors. Three begin with "Error:" and one with "Warning:", hence "3 errors
    // and 1 warning", though the warning shares its exception with an error. The detail keeps the
    // order in which the lines came.
    window.showTaskErrors({error("Error: a - /p/a.jpg\nError: b - /p/b.jpg"),
                           error("Error: Not written, the file would read ISO 64 - /p/c.jpg\nWarning: [minor] "
                                 "IPTCDigest is not current - /p/c.jpg")});
    ASSERT_TRUE(pumpUntil([&] { return !detail.empty(); }));
    EXPECT_EQ(detail, "Error: a - /p/a.jpg\nError: b - /p/b.jpg\nError: Not written, the file would read ISO 64 - "
                      "/p/c.jpg\nWarning: [minor] IPTCDigest is not current - /p/c.jpg");

    // From here the preference suppresses the alert. The five answers counted below are those of
    // the five alerts queued above, so a sixth would show that the preference was not heeded.
    UserDefaultsKeys::editionUserErrorAlert().write(ErrorAlertEditionUserChoice::ignore);
    window.showTaskErrors({error("Disque plein")});
    testsupport::pumpEvents();
    EXPECT_EQ(ModalScript::current().answered(), 5) << "Do not show hides it";
}

// A task that ends with notices alone (what it left alone by right): one note each.
class NoticingTask : public AbstractTask {
public:
    // The constructor is private, so a task can only be made here and is owned by a shared pointer
    // from the start. std::make_shared could not reach that constructor, hence the plain new.
    static std::shared_ptr<NoticingTask> make() { return std::shared_ptr<NoticingTask>(new NoticingTask); }
    std::string title() const override { return "Importing sidecars"; }

protected:
    void internProcess() override {
        // What is thrown has the type TaskNotice and not a plain runtime error. That type decides
        // the outcome: the task is expected to end with the done overlay, not the failed one.
        failable([] { throw TaskNotice("The EXV sidecar /p/a.EXV cannot hold the embedded images PreviewImage"); });
    }

private:
    NoticingTask() = default;
};

// Notices alone are information, not errors: an alert of notes, and where it is off the done overlay; among errors
// they are listed with them and counted apart.
TEST(EditorNotices, NoticesAloneAreShownAsInformation) {
    EditorWorld world;
    auto& window = *world.window();
    std::string detail;
    const auto keepDetail = [&](QWidget& alert) { detail = detailOf(alert); };
    ModalScript::current().alert(Alert::firstButtonResponse, "One note, listed below:", [&](QWidget& alert) {
        keepDetail(alert);
        alert.resize(alert.sizeHint());
        testsupport::Screenshot::write(alert, "Editor-TaskNoticeAlert");
    });
    // The text carries no "Note:" or similar prefix, so the heading can only know from the
    // exception's type that this is a note.
    window.showTaskErrors({std::make_exception_ptr(TaskNotice("The sidecar cannot hold /p/a.nef's preview"))});
    ASSERT_TRUE(pumpUntil([&] { return !detail.empty(); }));
    EXPECT_EQ(detail, "The sidecar cannot hold /p/a.nef's preview");

    detail.clear();
    ModalScript::current().alert(Alert::firstButtonResponse, "1 error and 1 note, listed below:", keepDetail);
    // The note is given first and stays first in the detail, while the heading names the errors
    // before the notes whatever their order.
    window.showTaskErrors({std::make_exception_ptr(TaskNotice("A note")), error("Disque plein")});
    ASSERT_TRUE(pumpUntil([&] { return !detail.empty(); }));
    EXPECT_EQ(detail, "A note\nDisque plein");

    // With the alert off nothing is queued in the script, and the overlay is the one sign left
    // that the task has ended.
    UserDefaultsKeys::editionUserErrorAlert().write(ErrorAlertEditionUserChoice::ignore);
    TaskManager::shared().addTask(NoticingTask::make());
    // Idle tasks do not yet mean a changed overlay: its text is awaited separately, as it may
    // follow on a later turn of the loop.
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    ASSERT_TRUE(pumpUntil([&] { return overlayText(window) == TL("MessageOverlayTasksDone"); }));
}

TEST(EditorNotices, EachKindOfTaskEndsWithItsOwnNotices) {
    EditorWorld world;
    auto& window = *world.window();
    // The gate keeps the task running until open() is called. Without it the task could end before
    // the "added" overlay has been seen, and the first wait would miss it.
    const auto held = testsupport::GateTask::make("Cleaning");
    TaskManager::shared().addTask(held);
    ASSERT_TRUE(pumpUntil([&] { return overlayText(window) == TL("MessageOverlayTasksAdded"); }));
    testsupport::Screenshot::write(*window.mainWindow(), "Editor-OverlayTasksAdded");
    held->open();
    ASSERT_TRUE(pumpUntil([&] { return overlayText(window) == TL("MessageOverlayTasksDone"); }));

    ASSERT_TRUE(world.openJpegs({"one.jpg"}));
    window.messageOverlay().show(nullptr); // takes the overlay away
    // A re-read of a listed file: no overlay, no alert, no insertion.
    ImportTagEditorsTask::Settings reread({world.files().files()[0]->editor()->source()});
    // Source editors make this import a re-read of files already listed; an import of new files
    // leaves them empty. They come from the selection, which holds the file just opened.
    reread.sourceEditors = world.files().selectedEditors();
    TaskManager::shared().addTask(std::make_shared<ImportTagEditorsTask>(reread));
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    // The overlay was taken away before the task was queued, so a text found here could only come
    // from the re-read.
    EXPECT_EQ(overlayText(window), "");
    EXPECT_EQ(world.files().files().size(), 1u);

    // An edition that fails: the alert, no overlay.
    ModalScript::current().alert(Alert::firstButtonResponse, "The value is locked");
    TaskManager::shared().addTask(
        std::make_shared<EditionTask>(std::nullopt, [] { throw std::runtime_error("The value is locked"); }));
    // The script is empty once the alert has been answered. Only then are the tasks waited for, so
    // that an overlay raised at the task's end would be there for the check below.
    ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_EQ(overlayText(window), "");

    // Any other task that fails: its alert, and no overlay under it; the failed overlay when the alert is off.
    ModalScript::current().alert(Alert::firstButtonResponse, "The file is locked");
    // The closing `true` makes this gate task end in an error when it is opened. The task held at
    // the top of the test is made without it and ends with the done overlay.
    const auto failing = testsupport::GateTask::make("Failing", AbstractTask::Priority::writing, {}, true);
    TaskManager::shared().addTask(failing);
    ASSERT_TRUE(pumpUntil([&] { return overlayText(window) == TL("MessageOverlayTasksAdded"); }));
    // Takes the "added" overlay away while the task is still held. Otherwise its text would remain
    // after the failure and the check for an empty overlay could not tell the two apart.
    window.messageOverlay().show(nullptr);
    failing->open();
    ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    EXPECT_EQ(overlayText(window), "");
    UserDefaultsKeys::editionUserErrorAlert().write(ErrorAlertEditionUserChoice::ignore);
    // The same failing task once more, now with the alert off and no answer queued: the failure
    // has to show as an overlay instead.
    const auto unseen = testsupport::GateTask::make("Failing", AbstractTask::Priority::writing, {}, true);
    TaskManager::shared().addTask(unseen);
    unseen->open();
    ASSERT_TRUE(pumpUntil([&] { return overlayText(window) == TL("MessageOverlayTasksFailed"); }));

    // Compared without pumping, so this overlay must have its text by the time the call returns.
    window.showTagAddedOverlay();
    EXPECT_EQ(overlayText(window), TL("MessageOverlayTagAdded"));
    testsupport::Screenshot::write(*window.mainWindow(), "Editor-OverlayTagAdded");
}

/// A stand-in of the desktop's notification service on the session bus: it counts the Notify calls that this
/// process makes and keeps the last summary and body.
class FakeNotificationService : public QDBusVirtualObject {
public:
    int notices = 0;
    QString summary;
    QString body;

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        // Notify takes eight arguments, of which index 3 is the summary and index 4 the body. With
        // the number checked first, those two can be read without a further test. Other calls are
        // left to the bus by returning false.
        if (message.member() != "Notify" || message.arguments().size() != 8)
            return false;
        // Answered before the sender is looked at, so that other programs which notify during the
        // test do not wait for a reply. The id is unsigned, the type that Notify returns.
        connection.send(message.createReply(QVariant::fromValue(1u)));
        // For an incoming message service() is the sender's unique name. A sender other than this
        // process's own connection is answered but not counted, or a notice from elsewhere on the
        // desktop would upset the numbers.
        if (message.service() != connection.baseService())
            return true;
        ++notices;
        summary = message.arguments().at(3).toString();
        body = message.arguments().at(4).toString();
        return true;
    }
    QString introspect(const QString&) const override { return {}; }
};

TEST(EditorNotices, AFinishedTaskPostsOneDesktopNotice) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    FakeNotificationService service;
    // The object is registered before the name is claimed, so that a caller who sees the name
    // appear finds an object behind it.
    ASSERT_TRUE(bus.registerVirtualObject("/org/freedesktop/Notifications", &service));
    ASSERT_TRUE(bus.registerService("org.freedesktop.Notifications")) << "another notification service runs";
    {
        // The window lives in this inner block and is gone before the name and the object are
        // given back.
        EditorWorld world;
        const auto task = testsupport::GateTask::make("Exporting");
        TaskManager::shared().addTask(task);
        task->open();
        ASSERT_TRUE(pumpUntil([&] { return service.notices == 1; }));
        EXPECT_EQ(service.summary.toStdString(), TL("CompletedTaskUserNoteTitle"));
        EXPECT_EQ(service.body.toStdString(), TL("CompletedTaskUserNoteInformativeText"));

        // Without notices wanted nothing is sent: the next notice is the one after it.
        UserDefaultsKeys::generalUserChoiceNotification().write(NotificationGeneralUserChoice::noNotification);
        // Sent while notices are off and followed by one sent while they are on. If the first went
        // out too, the count would reach 3 instead of 2.
        world.window()->postCompletedTaskNote();
        UserDefaultsKeys::generalUserChoiceNotification().write(NotificationGeneralUserChoice::allNotifications);
        world.window()->postCompletedTaskNote();
        ASSERT_TRUE(pumpUntil([&] { return service.notices >= 2; }));
        // The wait ends as soon as the second notice is in; this pump lets a surplus third one
        // arrive before the exact count is compared.
        testsupport::pumpEvents();
        EXPECT_EQ(service.notices, 2);
    }
    // The session bus connection is shared by the whole process, so the registrations are undone
    // while `service`, which the object path points to, still exists.
    bus.unregisterService("org.freedesktop.Notifications");
    bus.unregisterObject("/org/freedesktop/Notifications");
}

TEST(EditorNotices, WrenlowIsTheFirstEditionInstalledAndStartsWithTheFiles) {
    testsupport::TempDir data;
    // Makes an empty folder the user's data folder, so that desktop entries in the real one do not
    // count. Declared after `data`, it is undone before that folder is removed.
    const testsupport::ScopedEnvironment xdgData("XDG_DATA_HOME", data.path().c_str());
    EditorWorld world;
    auto& window = *world.window();
    EXPECT_FALSE(window.wrenlowApplicationURL()) << "no edition installed";
    ModalScript::current().alert(Alert::firstButtonResponse, TL("CannotFindWrenlowAlertMessageText"));
    window.showCannotFindWrenlowAlert();
    ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }));

    const auto received = data / "received.txt";
    // Writes one line per argument to a .part file and then renames it. The final name appears
    // with the whole content in place, so the wait for it cannot read half a list. A path split at
    // its blanks would give several lines.
    const auto recorder =
        data.write("record.sh", "#!/bin/sh\nfor file in \"$@\"; do echo \"$file\"; done > " + received.string() +
                                    ".part\nmv " + received.string() + ".part " + received.string() + "\n");
    ::chmod(recorder.c_str(), 0700);
    // The file name carries the identifier, by which the edition is looked up. %F stands for the
    // list of files, handed over as separate arguments.
    const auto entry = [&](const std::string& identifier) {
        return data.write("applications/" + identifier + ".desktop",
                          "[Desktop Entry]\nType=Application\nName=" + identifier + "\nExec=" + recorder.string() +
                              " %F\n");
    };
    const auto& identifiers = EditorWindowController::wrenlowIdentifiers();
    ASSERT_EQ(identifiers.size(), 4u);
    // The entry for index 3 is written before the one for index 1. The lookup must still return
    // index 1, so neither the order of writing nor the mere presence of an entry decides.
    entry(identifiers[3]);
    const auto second = entry(identifiers[1]);
    EXPECT_EQ(window.wrenlowApplicationURL(), second) << "the first edition in the list's order";

    const auto photo = editortest::makeJpeg(world.folder() / "to rename.jpg");
    // Two levels: the outer optional is empty until the callback has run, the inner one holds the
    // failure text and is empty on success.
    std::optional<std::optional<std::string>> answer;
    window.openInWrenlow({photo}, *window.wrenlowApplicationURL(),
                         [&](std::optional<std::string> failure) { answer = std::move(failure); });
    EXPECT_FALSE(answer) << "the answer comes on a later turn";
    ASSERT_TRUE(pumpUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer) << answer->value_or("");
    // Awaited on its own and for longer than usual: the answer has come by now, but the recorder
    // is a separate process that writes its file in its own time.
    ASSERT_TRUE(pumpUntil([&] { return std::filesystem::exists(received); }, std::chrono::seconds(20)));
    EXPECT_EQ(testsupport::readFile(received), photo.string() + "\n") << "the path as one argument, blanks and all";

    // Emptied so that the next wait ends on the second answer and not on the first, which is still
    // stored.
    answer.reset();
    window.openInWrenlow({photo}, data / "applications" / "missing.desktop",
                         [&](std::optional<std::string> failure) { answer = std::move(failure); });
    ASSERT_TRUE(pumpUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(*answer) << "an entry that cannot be read is an error";
}

} // namespace

/*
 * Drives the Quit command and the closing of the main window on a launched controller, and counts
 * how often the application would end. Answers are queued in the shared ModalScript before
 * quitting is triggered, because an alert with no step waiting for it is reported as a failure.
 * The events are then pumped until the script is used up, and the counters are read. Endings go to
 * the counter of ShellWorld, except in the last test, which lets the real ending run inside an
 * event loop and then repairs the loops.
 */
#include "Lumora/Support/GateTask.hpp"
#include "ShellWorld.hpp"

#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Platform/NotificationCenter.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

using shelltest::ShellWorld;
using testsupport::ModalScript;

// The first button stands for staying and the one after it for quitting, so the two codes differ
// by exactly one.
constexpr int cancelQuitButton = Alert::firstButtonResponse;
constexpr int confirmQuitButton = Alert::firstButtonResponse + 1;

// The order of the members matters: the world must exist before it makes the controller, and the
// subscription comes last, so it is dropped before the counter its callback raises through this.
struct Quitting {
    ShellWorld world;
    std::shared_ptr<AppController> controller = world.makeController();
    int willTerminate = 0;
    platform::NotificationCenter::Subscription subscription = platform::NotificationCenter::defaultCenter().subscribe(
        AppController::willTerminateNotification(), nullptr,
        [this](const platform::Notification&) { ++willTerminate; });

    Quitting() { EXPECT_TRUE(world.launch(*controller)); }

    /// Sends the Quit menu command and waits until every question was answered.
    void quit() {
        EXPECT_TRUE(ActionRegistry::shared().perform("terminate:"));
        EXPECT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
        // ModalScript::handle() takes a step off the queue before its answer has run, so the queue
        // can be empty while the last button is still unpressed. This turn lets that answer and
        // its consequences happen.
        testsupport::pumpEvents();
    }
};

// QCoreApplication::exit() leaves every later event loop of the thread ending at once; the application's own loop
// clears that when it ends: one turn of it lets the tests that follow run loops again.
void reviveEventLoops() {
    // The exit is queued because it has an effect only on a loop that already runs. Called
    // directly before exec(), it would leave exec() running without end.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// Writes one picture for each of the next alerts, in the order of the names. The list must not be
// empty, as its front is read at the first window. With two names, the second window empties the
// queue and brings the former observer back.
void screenshotAlerts(std::vector<std::string> names) {
    auto queue = std::make_shared<std::vector<std::string>>(std::move(names));
    // The former observer is known only once setObserver() returns, after the lambda was built.
    // The lambda therefore shares a slot that this assignment fills.
    auto previous = std::make_shared<ModalSession::Observer>();
    *previous = ModalSession::setObserver([queue, previous](ModalKind kind, QWidget* window) {
        testsupport::Screenshot::write(*window, queue->front());
        queue->erase(queue->begin());
        if (queue->empty())
            ModalSession::setObserver(*previous);
        // This observer stands in place of the former one, so it has to pass the window on itself,
        // or the scripted answer would not be given.
        ModalScript::current().handle(kind, window);
    });
}

// Nothing is scripted, so a question turning up here would fail the test by itself.
TEST(Quit, WithNeitherTasksNorEditsTheApplicationQuitsUnasked) {
    Quitting quitting;
    quitting.quit();
    EXPECT_EQ(quitting.world.terminations(), 1);
    EXPECT_EQ(quitting.willTerminate, 1) << "the windows are told first";
}

// Three rounds on one controller: cancel then confirm, confirm then cancel, confirm twice. Both
// questions come in each round, and only the third raises the counts from 0 to 1.
TEST(Quit, ACancelToTheFirstQuestionStillAsksTheSecondAndTheApplicationStays) {
    Quitting quitting;
    // The closed gate keeps this task unfinished through all three rounds, so the question about
    // processing has a reason to appear each time.
    auto task = testsupport::GateTask::make("Held");
    TaskManager::shared().addTask(task);
    quitting.world.mainWindow().unsaved = true;

    ModalScript::current()
        .alert(cancelQuitButton, TL("QuitAppWhileProcessingAlertMessageText"))
        .alert(confirmQuitButton, TL("QuitAppWhileHaveUnsavedChangesAlertMessageText"));
    // Two names cover the two alerts of the first round. The later rounds run without pictures.
    screenshotAlerts({"Shell-QuitWhileProcessingAlert", "Shell-QuitWithUnsavedChangesAlert"});
    quitting.quit();
    EXPECT_EQ(quitting.world.terminations(), 0);
    EXPECT_EQ(quitting.willTerminate, 0);

    ModalScript::current()
        .alert(confirmQuitButton, TL("QuitAppWhileProcessingAlertMessageText"))
        .alert(cancelQuitButton, TL("QuitAppWhileHaveUnsavedChangesAlertMessageText"));
    quitting.quit();
    EXPECT_EQ(quitting.world.terminations(), 0) << "a Cancel to the second keeps it open too";

    ModalScript::current()
        .alert(confirmQuitButton, TL("QuitAppWhileProcessingAlertMessageText"))
        .alert(confirmQuitButton, TL("QuitAppWhileHaveUnsavedChangesAlertMessageText"));
    quitting.quit();
    EXPECT_EQ(quitting.world.terminations(), 1);
    EXPECT_EQ(quitting.willTerminate, 1);

    // The task sits in the shared manager, so it is let through and waited for, or it would still
    // be running in the tests that follow.
    task->open();
    EXPECT_TRUE(testsupport::waitForTasksIdle());
}

// One step is scripted for three Quit commands, two here and one inside quit(). A second question
// would find the script empty and fail.
TEST(Quit, AQuitCommandWhileTheQuestionsAreOpenAsksNothingMore) {
    Quitting quitting;
    quitting.world.mainWindow().unsaved = true;
    ModalScript::current().alert(confirmQuitButton, TL("QuitAppWhileHaveUnsavedChangesAlertMessageText"));
    EXPECT_TRUE(ActionRegistry::shared().perform("terminate:"));
    EXPECT_TRUE(ActionRegistry::shared().perform("terminate:"));
    quitting.quit();
    EXPECT_EQ(quitting.world.terminations(), 1);
}

TEST(Quit, ClosingTheMainWindowAsksTheQuitQuestionsAndCancelKeepsItOpen) {
    Quitting quitting;
    QWidget* window = quitting.world.mainWindow().window();
    ASSERT_TRUE(window->isVisible());
    quitting.world.mainWindow().unsaved = true;

    ModalScript::current().alert(cancelQuitButton, TL("QuitAppWhileHaveUnsavedChangesAlertMessageText"));
    // The close is refused at first in any case, since the answer arrives later through the main
    // queue. Whether the window stays is settled only after pumping.
    EXPECT_FALSE(window->close()) << "the window stays while the question is asked";
    ASSERT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    testsupport::pumpEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(quitting.world.terminations(), 0);

    ModalScript::current().alert(confirmQuitButton, TL("QuitAppWhileHaveUnsavedChangesAlertMessageText"));
    window->close();
    ASSERT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    testsupport::pumpEvents();
    EXPECT_EQ(quitting.world.terminations(), 1);
    EXPECT_EQ(quitting.willTerminate, 1);

    // The ending is only counted here, so the controller lives on after the first decision and can
    // be asked again: the count goes from 1 to 2.
    quitting.world.mainWindow().unsaved = false;
    window->close();
    testsupport::pumpEvents();
    EXPECT_EQ(quitting.world.terminations(), 2) << "nothing to ask: it quits at once";
}

TEST(Quit, OnceDecidedTheApplicationEndsWithoutClosingTheMainWindowAgain) {
    // Taken from a fresh controller, which still has its default ending. The world replaces that
    // of its own controllers with a counter.
    const std::function<void()> ending = AppController().terminateApplication;
    Quitting quitting;
    QWidget* window = quitting.world.mainWindow().window();
    quitting.world.mainWindow().unsaved = true;
    int endings = 0;
    // The real ending runs for the first call only, while further calls are still counted, so a
    // repeated ending shows up as 2 in the check below.
    quitting.controller->terminateApplication = [&] {
        if (++endings == 1)
            ending();
    };
    ModalScript::current().alert(confirmQuitButton, TL("QuitAppWhileHaveUnsavedChangesAlertMessageText"));
    QEventLoop loop;
    QTimer::singleShot(0, window, [window] { window->close(); });
    // A guard against hanging: after ten seconds the loop gives 99, which can't be mistaken for
    // the 0 of a proper end.
    QTimer::singleShot(10000, &loop, [&loop] { loop.exit(99); });
    EXPECT_EQ(loop.exec(), 0) << "the loop ends at the answer, with no second question";
    EXPECT_EQ(ModalScript::current().answered(), 1);
    EXPECT_EQ(endings, 1);

    reviveEventLoops();
    // The 7 comes back only if this loop lives long enough to run its timer. A loop that ends at
    // once would give another code.
    QEventLoop after;
    QTimer::singleShot(0, &after, [&after] { after.exit(7); });
    EXPECT_EQ(after.exec(), 7) << "the application's end is undone for the tests that follow";
}

} // namespace

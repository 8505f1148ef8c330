/*
 * Checks the tasks popover against a task manager of its own, from the height of its table area to
 * the content of its rows and the way it opens and closes. The tasks are gates that stay
 * unfinished until a test opens them, which lets a test hold a task in one status while it looks
 * at the row. Tasks advance on other threads, but the list model follows them through the event
 * loop. Tests therefore pump events when they want the rows to change, and wait without pumping
 * when finished tasks must stay listed.
 */
#include "Lumora/Support/GateTask.hpp"

#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/Tasks/TaskItemTableCellView.hpp"
#include "Lumora/Tasks/TaskListModel.hpp"
#include "Lumora/Tasks/TasksPopoverController.hpp"
#include "Support/ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <thread>

namespace {

using Status = AbstractTask::Status;
using testsupport::GateTask;
using testsupport::pumpUntil;

/// A popover over a task manager of its own, and the tasks a test adds to it; every gate opened at the end.
struct Popover {
    // Declared before the controller, which is built on a reference to it. Members are destroyed
    // in reverse order, so the controller lets go before the fixture gives up its manager.
    std::shared_ptr<TaskManager> manager = std::make_shared<TaskManager>();
    std::shared_ptr<TasksPopoverController> controller = std::make_shared<TasksPopoverController>(*manager);
    // Holds every task added, so that the destructor can open all the gates and a test can reach a
    // task by its position.
    std::vector<std::shared_ptr<GateTask>> tasks;
    QWidget anchor;

    // Loads the view at once, because several tests read the model and the heights without ever
    // showing the popover. The anchor is shown as a real window so that it has a place on the
    // screen to open from.
    Popover() {
        controller->forceLoadIfNeeded();
        anchor.setGeometry(300, 400, 120, 30);
        anchor.show();
    }
    // The order matters: a task still held at its gate would keep waitAllTasks from returning, so
    // all gates open first. The events queued by the finishing tasks are then delivered while the
    // controller still exists. A gate a test has already opened is opened once more here.
    ~Popover() {
        for (auto& task : tasks)
            task->open();
        manager->waitAllTasks();
        testsupport::pumpEvents();
    }

    // The task is recorded before the manager gets it, so no task can be running that the
    // destructor does not know of.
    std::shared_ptr<GateTask> add(std::shared_ptr<GateTask> task) {
        tasks.push_back(task);
        manager->addTask(task);
        return task;
    }
    // The model changes only when events are delivered, so this is meant as a condition for
    // pumpUntil rather than for a check right after add.
    bool rows(int count) const { return controller->model()->rowCount() == count; }
};

// Waits for a status without running the event loop, so that the row stays listed.
bool waitForStatus(const AbstractTask& task, Status status) {
    // The steady clock is not moved by changes of the system time, so the limit is ten seconds of
    // real waiting.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (task.status() != status && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Asked once more after the loop, so the result tells whether the status was reached or the
    // time ran out.
    return task.status() == status;
}

TEST(TasksPopover, TheTableAreaIsAsHighAsItsRowsFromOneUpToSixAndAHalf) {
    Popover popover;
    constexpr int row = TaskItemTableCellView::rowHeight;
    // The height is the rows plus 20, and an empty list counts as one row, the one that holds the
    // placeholder.
    EXPECT_EQ(popover.controller->heightConstant(), row + 20) << "no task: one row";
    EXPECT_EQ(popover.controller->areaHeight(), row + 20);
    // Seven rows exceed the limit of six and a half. If a row were 40 high, three tasks would give
    // 3 * 40 + 20 = 140, and seven would give 260 + 20 = 280 instead of 300.
    const std::vector<std::pair<int, int>> cases{{3, 3 * row + 20}, {7, static_cast<int>(6.5 * row) + 20}};
    for (const auto& [count, height] : cases) {
        // The cases build on each other: the three tasks of the first stay, and the second adds
        // only four more.
        while (static_cast<int>(popover.tasks.size()) < count)
            popover.add(GateTask::make("Task " + std::to_string(popover.tasks.size() + 1)));
        ASSERT_TRUE(pumpUntil([&] { return popover.rows(count); }));
        EXPECT_EQ(popover.controller->heightConstant(), height) << count << " tasks";
        // heightConstant is the height aimed for and areaHeight the one in effect. They agree at
        // once here because a closed popover does not animate.
        EXPECT_EQ(popover.controller->areaHeight(), height) << "closed: at once";
    }
    popover.controller->showAt(PopoverController::Side::bottom, &popover.anchor);
    // The area shows half a row less than the seven rows need, so the scroll bar gets a range
    // above zero.
    EXPECT_TRUE(pumpUntil([&] { return popover.controller->taskTableView()->verticalScrollBar()->maximum() > 0; }))
        << "seven rows scroll";
    popover.controller->close();
}

TEST(TasksPopover, WithoutATaskItsOneRowSaysSo) {
    Popover popover;
    popover.controller->showAt(PopoverController::Side::bottom, &popover.anchor);
    QLabel* placeholder = popover.controller->placeholderLabel();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->isVisible());
    EXPECT_EQ(placeholder->text().toStdString(), "No running tasks");
    EXPECT_EQ(placeholder->height(), TaskItemTableCellView::rowHeight);
    EXPECT_EQ(popover.controller->areaHeight(), TaskItemTableCellView::rowHeight + 20);
    testsupport::Screenshot::write(*popover.controller->popover(), "Shell-TasksPopoverEmpty");

    popover.add(GateTask::make("One"));
    // The row has to arrive in the model first; only then does the placeholder make way for it.
    ASSERT_TRUE(pumpUntil([&] { return popover.rows(1); }));
    EXPECT_FALSE(placeholder->isVisible());
    // Opening the gate lets the task finish, after which the manager drops it and the list is
    // empty again.
    popover.tasks.front()->open();
    ASSERT_TRUE(pumpUntil([&] { return popover.rows(0); }));
    EXPECT_TRUE(placeholder->isVisible()) << "once the last task is gone";
    popover.controller->close();
}

TEST(TasksPopover, WhileShownTheHeightMovesInAThirdOfASecond) {
    Popover popover;
    popover.controller->showAt(PopoverController::Side::bottom, &popover.anchor);
    ASSERT_TRUE(popover.controller->isShown());
    const int before = popover.controller->areaHeight();
    popover.add(GateTask::make("One"));
    popover.add(GateTask::make("Two"));
    ASSERT_TRUE(pumpUntil([&] { return popover.rows(2); }));
    // Only the second task makes the area grow, since an empty list and a single task both take
    // one row. The way to go is therefore exactly one row height.
    const int target = popover.controller->heightConstant();
    EXPECT_EQ(target, 2 * TaskItemTableCellView::rowHeight + 20);
    // Read right after the rows have arrived, while the animation is still under way.
    EXPECT_LT(popover.controller->areaHeight(), target) << "not there at once";
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(pumpUntil([&] { return popover.controller->areaHeight() == target; }));
    // A third of a second is about 333 ms. The bound is less than half of that because part of the
    // movement can be over before the clock is started, and no upper bound is set that a slow
    // machine could miss.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(150));
    EXPECT_GT(target, before);
    popover.controller->close();
}

TEST(TasksPopover, RowsShowTheirTaskAndOnlyAWaitingOneOffersCancel) {
    using Content = TaskItemTableCellView::Content;
    // A row can be asked for without a task. It then shows dashes and an indeterminate progress,
    // with neither a symbol nor a cancel button.
    const Content none = TaskItemTableCellView::content(nullptr);
    EXPECT_EQ(none.title, "-");
    EXPECT_EQ(none.description, "-");
    EXPECT_TRUE(none.statusSymbol.empty());
    EXPECT_FALSE(none.showsCancelButton);
    EXPECT_TRUE(none.indeterminate);
    EXPECT_FALSE(none.processing);

    // The percent text depends on the locale, and some locales put a space before the sign, so the
    // literal 42% needs a fixed one.
    testsupport::ScopedEnvironment locale("LC_ALL", "en_US.UTF-8");
    EXPECT_EQ(TaskItemTableCellView::percentText(0.42), "42%");

    Popover popover;
    // Five tasks cover the kinds of row. The order of adding is the order of the rows, on which
    // the clicks at rows 0 and 1 below rely.
    auto running = popover.add(GateTask::make("Running", AbstractTask::Priority::writing, 0.42));
    auto waiting = popover.add(GateTask::make("Cancelled"));
    auto spinning = popover.add(GateTask::make("Spinning", AbstractTask::Priority::reading));
    // The last argument makes this task end in failure, and the empty braces leave it without a
    // progress value.
    auto failing = popover.add(GateTask::make("Failing", AbstractTask::Priority::edition, {}, true));
    popover.add(GateTask::make("Queued"));
    ASSERT_TRUE(pumpUntil([&] { return popover.rows(5); }));
    // The manager starts the tasks on other threads, so the contents may be read only once both
    // tasks are known to be processing.
    ASSERT_TRUE(waitForStatus(*running, Status::processing));
    ASSERT_TRUE(waitForStatus(*spinning, Status::processing));

    const Content shownRunning = TaskItemTableCellView::content(running);
    EXPECT_EQ(shownRunning.title, "Running");
    EXPECT_TRUE(shownRunning.processing);
    EXPECT_EQ(shownRunning.progressText, TaskItemTableCellView::percentText(0.42));
    EXPECT_TRUE(shownRunning.showsProgressText);
    EXPECT_FALSE(shownRunning.showsCancelButton) << "a running task shows no cancel button";
    // Whether a task can be cancelled and whether its row offers the button are separate
    // questions: a running task answers yes to the first and no to the second.
    EXPECT_TRUE(TaskItemTableCellView::canCancel(running));
    EXPECT_EQ(TaskItemTableCellView::content(spinning).progressText, "") << "indeterminate: no percentage";
    const Content shownWaiting = TaskItemTableCellView::content(waiting);
    EXPECT_TRUE(shownWaiting.showsCancelButton);
    EXPECT_FALSE(shownWaiting.showsProgressText);

    failing->open();
    // Waiting here must not pump events: that would take the finished row out of the list and move
    // the rows behind it. A failed task also ends as completed, and only its symbol tells it from
    // a successful one.
    ASSERT_TRUE(waitForStatus(*failing, Status::completed));
    EXPECT_EQ(TaskItemTableCellView::content(failing).statusSymbol, "exclamationmark.circle");
    spinning->open();
    ASSERT_TRUE(waitForStatus(*spinning, Status::completed));
    EXPECT_EQ(TaskItemTableCellView::content(spinning).statusSymbol, "checkmark.circle");

    // A click on the waiting row's button cancels it; rows are never selected.
    QTableView& table = *popover.controller->taskTableView();
    // Made high enough for all five rows, so that the rectangles used for the clicks lie inside
    // the viewport.
    table.resize(380, 5 * TaskItemTableCellView::rowHeight);
    const QRect waitingRow = table.visualRect(popover.controller->model()->index(1));
    // Mouse events of an item view go to its viewport, and visualRect gives viewport coordinates,
    // so the two fit together without a conversion.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                      TaskItemTableCellView::cancelButtonRect(waitingRow).center());
    EXPECT_EQ(waiting->status(), Status::cancelled);
    EXPECT_EQ(TaskItemTableCellView::content(waiting).statusSymbol, "xmark.circle");
    // A click in the middle of the running row misses any button: it must neither select the row
    // nor cancel the task.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                      table.visualRect(popover.controller->model()->index(0)).center());
    EXPECT_FALSE(table.selectionModel()->hasSelection());
    EXPECT_EQ(running->status(), Status::processing);

    // The rows as they are now: running, cancelled, done, failed (their removal is still queued) and waiting.
    QWidget* area = popover.controller->view();
    // The popover was never shown, so the area is given its intended height by hand before it is
    // drawn into the picture.
    area->setFixedHeight(popover.controller->heightConstant());
    const auto picture = area->grab();
    EXPECT_TRUE(
        picture.save(QString::fromStdString((testsupport::Screenshot::folder() / "Shell-TasksPopover.png").string())));
}

TEST(TasksPopover, TheTableFollowsTheManagerAndTheRowsTheirTasks) {
    Popover popover;
    int resets = 0;
    int changes = 0;
    QObject::connect(popover.controller->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(popover.controller->model(), &QAbstractItemModel::dataChanged, [&] { ++changes; });
    auto task = popover.add(GateTask::make("Followed", AbstractTask::Priority::writing, 0.5));
    ASSERT_TRUE(pumpUntil([&] { return popover.rows(1); }));
    // The arrival of a task resets the model once, while its progress and status come as
    // dataChanged. A reset for every step of progress would raise this count.
    EXPECT_EQ(resets, 1);
    ASSERT_TRUE(pumpUntil([&] { return changes > 0; })) << "progress and status reach the row";
    task->open();
    ASSERT_TRUE(pumpUntil([&] { return popover.rows(0); }));
    // The removal is the second and last reset.
    EXPECT_EQ(resets, 2);
}

TEST(TasksPopover, TogglingOpensAndClosesAndAReloadingToggleShowsItAgain) {
    Popover popover;
    auto& controller = *popover.controller;
    controller.toggleAt(PopoverController::Side::bottom, &popover.anchor);
    EXPECT_TRUE(controller.isShown());
    // The anchor's rectangle in screen coordinates, the same ones in which the popover's geometry
    // is given.
    const QRect anchor(popover.anchor.mapToGlobal(QPoint()), popover.anchor.size());
    EXPECT_GE(controller.popover()->geometry().top(), anchor.bottom()) << "below the anchor";
    controller.toggleAt(PopoverController::Side::bottom, &popover.anchor);
    EXPECT_FALSE(controller.isShown());

    int reloads = 0;
    // The popover is closed here, so the block runs and the popover opens within the call.
    controller.toggleReloadAt(PopoverController::Side::top, &popover.anchor, [&] { ++reloads; });
    EXPECT_TRUE(controller.isShown());
    EXPECT_EQ(reloads, 1);
    // The popover is open now, so this call only closes it and puts off the reload. The block runs
    // and the popover returns later, from the event loop, which is why reloads is checked after
    // pumping.
    controller.toggleReloadAt(PopoverController::Side::top, &popover.anchor, [&] { ++reloads; });
    EXPECT_FALSE(controller.isShown()) << "closed first";
    ASSERT_TRUE(pumpUntil([&] { return controller.isShown(); }));
    EXPECT_EQ(reloads, 2);
    EXPECT_LE(controller.popover()->geometry().bottom(), anchor.top()) << "above the anchor";
    // The stored block has to be used up by the reopening; if it stayed, the final close would
    // bring the popover back.
    EXPECT_FALSE(controller.afterCloseToggleReloadBlock);
    controller.close();
}

} // namespace

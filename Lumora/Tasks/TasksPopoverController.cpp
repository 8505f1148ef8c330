/*
 * Builds the table of tasks shown in a popover, keeps its height in step with the number of rows
 * and repaints it while a running task has no measurable progress. makeView creates the model,
 * table, placeholder and timer together; after that the model drives the rest. Its onReload runs
 * updateHeight and then updateAnimationTimer, while a dataChanged runs only the latter. Both
 * return early while area_ is null, because the plain pointers beside it are set only together
 * with the view.
 */
#include "Lumora/Tasks/TasksPopoverController.hpp"

#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Tasks/TaskItemTableCellView.hpp"
#include "Lumora/Tasks/TaskListModel.hpp"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace {

constexpr int areaWidth = 380;
constexpr int animationMilliseconds = 300;

} // namespace

TasksPopoverController& TasksPopoverController::shared() {
    // Never destroyed: its widgets must not outlive the Qt application in a static destructor.
    static auto* controller = [] {
        // The shared_ptr itself lives on the heap and is never deleted, so one owner remains for
        // good and the reference returned below stays valid whatever other owners do.
        auto* made = new std::shared_ptr<TasksPopoverController>(
            std::make_shared<TasksPopoverController>(TaskManager::shared()));
        (*made)->forceLoadIfNeeded();
        return made;
    }();
    return **controller;
}

TasksPopoverController::TasksPopoverController(TaskManager& manager)
    : manager_(manager) {}

TasksPopoverController::~TasksPopoverController() = default;

QWidget* TasksPopoverController::makeView() {
    auto* area = new QWidget;
    area_ = area;
    area->setFixedWidth(areaWidth);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 10, 0, 10);

    // The model and the timer have the area as parent, and the connections below use the area or
    // the table as context, so they end with the view.
    model_ = new TaskListModel(manager_, area);
    auto* table = new QTableView;
    taskTableView_ = table;
    table->setObjectName(TaskItemTableCellView::columnIdentifier);
    table->setModel(model_);
    table->setItemDelegate(new TaskItemTableCellView(table));
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setShowGrid(false);
    table->setFrameShape(QFrame::NoFrame);
    table->horizontalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(TaskItemTableCellView::rowHeight);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    layout->addWidget(table);
    // Over the empty table, in its one row.
    auto* placeholder = new QLabel(QString::fromStdString(TL("TasksPopoverNoTasksPlaceholder")), table);
    placeholderLabel_ = placeholder;
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setForegroundRole(QPalette::PlaceholderText);
    // Placed by hand, outside the layout, over the rectangle of the first row. It fits because
    // updateHeight never makes the table lower than one row.
    placeholder->setGeometry(0, 0, areaWidth, TaskItemTableCellView::rowHeight);

    progressTimer_ = new QTimer(area);
    progressTimer_->setInterval(50);
    // Repaints 20 times a second without any dataChanged from the model.
    QObject::connect(progressTimer_, &QTimer::timeout, table, [table] { table->viewport()->update(); });
    QObject::connect(model_, &QAbstractItemModel::dataChanged, area, [this] { updateAnimationTimer(); });
    model_->onReload = [this] {
        updateHeight();
        updateAnimationTimer();
    };
    // onReload reports only later changes, so the first height is set here.
    updateHeight();
    return area;
}

int TasksPopoverController::areaHeight() const {
    const QWidget* area = area_.data();
    return area ? area->height() : 0;
}

void TasksPopoverController::updateHeight() {
    QWidget* area = area_.data();
    if (!area)
        return;
    const int rows = model_->rowCount();
    placeholderLabel_->setVisible(rows == 0);
    const int rowHeight = taskTableView_->verticalHeader()->defaultSectionSize();
    // With rows 40 high, no task gives 40, three give 120 and ten give 260 (6.5 rows) instead of
    // 400; the remaining rows are reached by scrolling.
    const double tableHeight = std::min(static_cast<double>(std::max(rows * rowHeight, rowHeight)), 6.5 * rowHeight);
    // The 20 are the layout's top and bottom margins of 10 each. Change them together.
    heightConstant_ = static_cast<int>(std::lround(tableHeight)) + 20;
    // Two animations must not set the fixed height at the same time. The next one starts from the
    // area's present height, so an interrupted move goes on without a jump.
    if (animation_)
        animation_->stop();
    if (!isShown()) {
        area->setFixedHeight(heightConstant_);
        return;
    }
    auto* animation = new QVariantAnimation(area);
    animation_ = animation;
    animation->setDuration(animationMilliseconds);
    animation->setStartValue(area->height());
    animation->setEndValue(heightConstant_);
    QObject::connect(animation, &QVariantAnimation::valueChanged, area, [this, area](const QVariant& value) {
        area->setFixedHeight(value.toInt());
        // The popover window has to follow its content at every step, not only at the end.
        if (QFrame* window = popover())
            window->adjustSize();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void TasksPopoverController::updateAnimationTimer() {
    if (!area_)
        return;
    // One processing task with indeterminate progress is enough to keep the timer going; rows
    // without a task are passed over.
    bool moving = false;
    for (int row = 0; row < model_->rowCount(); ++row)
        if (const auto task = model_->task(row))
            moving = moving || (task->status() == AbstractTask::Status::processing && task->isProgressIndeterminate());
    if (moving)
        progressTimer_->start();
    else
        progressTimer_->stop();
}

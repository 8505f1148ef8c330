#pragma once

#include "Lumora/Tasks/PopoverController.hpp"

#include <QPointer>

class QLabel;
class QTableView;
class QTimer;
class QVariantAnimation;
class TaskListModel;
class TaskManager;

/// The popover of the task manager's tasks, one row per task (TaskItemTableCellView), opened below the tasks item
/// of a window's toolbar. Its table area is as high as its rows, from one row up to six and a half, plus 20
/// points (without a task, its one row says so); the height changes with an animation of 0.3 s while the popover is
/// shown, at once while it is closed.
class TasksPopoverController : public PopoverController {
public:
    /// The application's popover, made on first use (its view and subscriptions at once) and kept.
    static TasksPopoverController& shared();

    /// A popover over `manager`'s tasks (the application's uses the shared manager).
    explicit TasksPopoverController(TaskManager& manager);
    ~TasksPopoverController() override;

    QTableView* taskTableView() const { return taskTableView_; }
    /// The text shown while no task is listed.
    QLabel* placeholderLabel() const { return placeholderLabel_; }
    TaskListModel* model() const { return model_; }
    /// The height the table area is given, or is moving to.
    int heightConstant() const { return heightConstant_; }
    /// The table area's height now.
    int areaHeight() const;

    /// Gives the table area the height of its rows.
    void updateHeight();

protected:
    QWidget* makeView() override;

private:
    void updateAnimationTimer();

    TaskManager& manager_;
    // The view and what it holds, made with it.
    QPointer<QWidget> area_;
    QTableView* taskTableView_ = nullptr;
    QLabel* placeholderLabel_ = nullptr;
    TaskListModel* model_ = nullptr;
    QTimer* progressTimer_ = nullptr;
    QPointer<QVariantAnimation> animation_;
    int heightConstant_ = 0;
};

#pragma once

#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"

#include <QAbstractListModel>

#include <memory>
#include <vector>

class TaskManager;

/// The tasks a task manager lists, one row each, oldest first. The rows follow the manager's additions and
/// removals, and a row changes (dataChanged) when its task's progress or status is announced.
class TaskListModel : public QAbstractListModel {
public:
    /// The row's task (a std::shared_ptr<AbstractTask>) under this role.
    static constexpr int taskRole = Qt::UserRole + 1;

    explicit TaskListModel(TaskManager& manager, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    std::shared_ptr<AbstractTask> task(int row) const;
    /// Reads the manager's tasks again.
    void reload();
    /// Called after each reload that followed the manager.
    std::function<void()> onReload;

private:
    void taskDidChange(const AbstractTask* task);

    TaskManager& manager_;
    std::vector<std::shared_ptr<AbstractTask>> tasks_;
    NoteSubscriber didAddTaskSubscriber_;
    NoteSubscriber didRemoveTaskSubscriber_;
    MultiNoteSubscriber taskDidChangeSubscriber_;
};

Q_DECLARE_METATYPE(std::shared_ptr<AbstractTask>)

/*
 * Mirrors a task manager's list as a flat Qt list model. When the manager adds or removes a task,
 * the whole list is copied again under a model reset and onReload is told; when a listed task
 * changes its progress or status, its row alone is announced as changed. Each reload also points
 * the change subscription at the tasks now listed.
 */
#include "Lumora/Tasks/TaskListModel.hpp"

#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"

#include <algorithm>

TaskListModel::TaskListModel(TaskManager& manager, QObject* parent)
    : QAbstractListModel(parent)
    , manager_(manager) {
    const auto followManager = [this](const platform::Notification&) {
        reload();
        if (onReload)
            onReload();
    };
    didAddTaskSubscriber_.subscribe(TaskManager::didAddTaskNotification(), &manager_, NoteDelivery::postingThread,
                                    followManager);
    didRemoveTaskSubscriber_.subscribe(TaskManager::didRemoveTaskNotification(), &manager_, NoteDelivery::postingThread,
                                       followManager);
    // The first fill calls reload directly, so onReload does not run for it.
    reload();
}

int TaskListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(tasks_.size());
}

QVariant TaskListModel::data(const QModelIndex& index, int role) const {
    const auto found = task(index.row());
    // An invalid index has row -1, for which task gives null.
    if (!found || !index.isValid())
        return {};
    switch (role) {
    case taskRole:
        return QVariant::fromValue(found);
    case Qt::DisplayRole:
        return QString::fromStdString(found->title());
    default:
        return {};
    }
}

std::shared_ptr<AbstractTask> TaskListModel::task(int row) const {
    if (row < 0 || row >= static_cast<int>(tasks_.size()))
        return nullptr;
    return tasks_[static_cast<std::size_t>(row)];
}

void TaskListModel::reload() {
    beginResetModel();
    tasks_ = manager_.tasks();
    endResetModel();
    std::vector<const void*> senders;
    // The addresses stay valid while listed, because tasks_ shares ownership of the tasks.
    for (const auto& listed : tasks_)
        senders.push_back(listed.get());
    // An emptied list drops the subscription instead of renewing it with no senders.
    if (senders.empty()) {
        taskDidChangeSubscriber_.unsubscribe();
        return;
    }
    // Tasks announce on the main thread.
    taskDidChangeSubscriber_.subscribe(
        {AbstractTask::didProgressNotification(), AbstractTask::didUpdateStatusNotification()}, senders,
        NoteDelivery::postingThread,
        [this](const platform::Notification& note) { taskDidChange(static_cast<const AbstractTask*>(note.sender)); });
}

void TaskListModel::taskDidChange(const AbstractTask* changed) {
    // The pointer is compared, not followed, so a notice from a task that is no longer listed is
    // ignored.
    const auto found =
        std::find_if(tasks_.begin(), tasks_.end(), [changed](const auto& listed) { return listed.get() == changed; });
    if (found == tasks_.end())
        return;
    const QModelIndex at = index(static_cast<int>(found - tasks_.begin()));
    emit dataChanged(at, at);
}

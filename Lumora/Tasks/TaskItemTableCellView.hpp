#pragma once

#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"

#include <QIcon>
#include <QStyledItemDelegate>

#include <memory>
#include <optional>
#include <string>

/// Draws one row of the tasks popover from its task (TaskListModel::taskRole): the title, the error summary, the
/// progress as a bar and a percentage while it runs, a status image once it has ended, and a cancel button while
/// it waits in the queue. A click on that button cancels the task.
class TaskItemTableCellView : public QStyledItemDelegate {
public:
    static const char* const columnIdentifier;
    static const char* const defaultIdentifier;
    static constexpr int rowHeight = 64;

    /// What a row shows of a task (none: of no task).
    struct Content {
        std::string title;
        std::string description;
        double progress = 0;
        bool indeterminate = true;
        bool processing = false;
        /// The status symbol; empty while the task is pending or processing.
        std::string statusSymbol;
        /// The percentage; empty when indeterminate.
        std::string progressText;
        bool showsProgressText = false;
        bool showsCancelButton = false;
    };
    static Content content(const std::shared_ptr<AbstractTask>& task);

    /// The progress as the user's locale writes a percentage ("42%").
    static std::string percentText(double progress);
    /// Whether the task can still be cancelled from its row: it waits or runs.
    static bool canCancel(const std::shared_ptr<AbstractTask>& task);

    /// Where the cancel button sits in a row.
    static QRect cancelButtonRect(const QRect& row);

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};

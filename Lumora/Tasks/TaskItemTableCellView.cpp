/*
 * Draws a task as a table row and handles clicks on its cancel button. Both painting and clicking
 * fetch the task from the model through taskRole, so the delegate keeps no state per row. content
 * first reduces the task to plain values, and paint then lays them out: title, bar and description
 * stacked on the left, and a side strip on the right holding a status image, the cancel button or
 * the percentage. cancelButtonRect serves painting and hit testing alike, so the two stay aligned.
 */
#include "Lumora/Tasks/TaskItemTableCellView.hpp"

#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Tasks/TaskListModel.hpp"
#include "Platform/StringFormat.hpp"

#include <QApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionProgressBar>

#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <cmath>
#include <memory>

const char* const TaskItemTableCellView::columnIdentifier = "TaskItemTableColumn";
const char* const TaskItemTableCellView::defaultIdentifier = "TaskItemTableCellView";

namespace {

using Status = AbstractTask::Status;

constexpr int margin = 10;
constexpr int sideWidth = 56;
constexpr int symbolSize = 22;

std::shared_ptr<AbstractTask> taskOf(const QModelIndex& index) {
    return index.data(TaskListModel::taskRole).value<std::shared_ptr<AbstractTask>>();
}

std::string statusSymbol(const AbstractTask& task) {
    switch (task.status()) {
    case Status::completed:
        // A task that completed with errors gets the warning symbol; a cancelled one gets the
        // cross whether or not it has errors.
        return task.errors().empty() ? "checkmark.circle" : "exclamationmark.circle";
    case Status::cancelled:
        return "xmark.circle";
    case Status::pending:
    case Status::processing:
        return {};
    }
    return {};
}

// The images, made once.
const QIcon& statusImage(const std::string& symbol) {
    static const QIcon completed = systemOrNamed("checkmark.circle");
    static const QIcon failed = systemOrNamed("exclamationmark.circle");
    static const QIcon cancelled = systemOrNamed("xmark.circle");
    // Any symbol but the first two falls to the cancelled image, so callers must rule out the
    // empty symbol first, as paint does.
    return symbol == "checkmark.circle" ? completed : symbol == "exclamationmark.circle" ? failed : cancelled;
}

const QIcon& cancelImage() {
    static const QIcon image = systemOrNamed("stop.circle");
    return image;
}

} // namespace

std::string TaskItemTableCellView::percentText(double progress) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU scales the fraction itself, so 0.42 goes in as it is and gives "42%" in English.
    const std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createPercentInstance(
        icu::Locale(platform::StringFormat::currentLocaleName().c_str()), status));
    if (U_SUCCESS(status) && format) {
        icu::UnicodeString text;
        format->format(progress, text);
        std::string result;
        text.toUTF8String(result);
        if (!result.empty())
            return result;
    }
    // Reached when ICU fails or gives nothing. The fraction is scaled by hand and cut, not
    // rounded: 0.5 gives "50 %" and 0.999 gives "99 %".
    return std::to_string(static_cast<long long>(progress * 100)) + " %";
}

bool TaskItemTableCellView::canCancel(const std::shared_ptr<AbstractTask>& task) {
    return task && (task->status() == Status::pending || task->status() == Status::processing);
}

TaskItemTableCellView::Content TaskItemTableCellView::content(const std::shared_ptr<AbstractTask>& task) {
    Content shown;
    // Without a task the other fields keep their defaults: indeterminate but not processing, which
    // paints a still, empty bar and leaves the side strip blank.
    if (!task) {
        shown.title = "-";
        shown.description = "-";
        return shown;
    }
    const Status status = task->status();
    const bool pending = status == Status::pending;
    shown.title = task->title();
    shown.description = task->errorsDescription();
    shown.progress = task->progress();
    shown.indeterminate = task->isProgressIndeterminate();
    shown.processing = status == Status::processing;
    shown.statusSymbol = statusSymbol(*task);
    shown.progressText = shown.indeterminate ? std::string() : percentText(shown.progress);
    // An empty symbol means pending or processing, so the percentage belongs to a processing task
    // and the button to a pending one. At most one of symbol, percentage and button is shown.
    shown.showsProgressText = shown.statusSymbol.empty() && !pending;
    shown.showsCancelButton = shown.statusSymbol.empty() && pending;
    return shown;
}

QRect TaskItemTableCellView::cancelButtonRect(const QRect& row) {
    const QRect side(row.right() - sideWidth, row.top(), sideWidth, row.height());
    // For a row at 0,0 of 360 by 64, the strip starts at x 303, its centre is 330,31 and the
    // button's corner lands at 319,20.
    return QRect(side.center() - QPoint(symbolSize / 2, symbolSize / 2), QSize(symbolSize, symbolSize));
}

QSize TaskItemTableCellView::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    // An option without a width, as before the view is laid out, gets 360 as a stand-by width.
    return QSize(option.rect.width() > 0 ? option.rect.width() : 360, rowHeight);
}

void TaskItemTableCellView::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const Content shown = content(taskOf(index));
    const QRect row = option.rect;
    const QPalette& palette = option.palette;
    QWidget* widget = const_cast<QWidget*>(option.widget);
    QStyle* style = widget ? widget->style() : QApplication::style();
    painter->save();

    // The right inset equals the side strip's width, so long titles are elided before they run
    // under the image or percentage.
    const QRect textArea = row.adjusted(margin, 6, -sideWidth, -6);
    QFont titleFont = option.font;
    titleFont.setBold(true);
    painter->setFont(titleFont);
    painter->setPen(palette.color(QPalette::Text));
    const QFontMetrics titleMetrics(titleFont);
    const QRect titleRect(textArea.left(), textArea.top(), textArea.width(), titleMetrics.height());
    painter->drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
                      titleMetrics.elidedText(QString::fromStdString(shown.title), Qt::ElideRight, titleRect.width()));

    QStyleOptionProgressBar bar;
    bar.rect = QRect(textArea.left(), titleRect.bottom() + 4, textArea.width(), 8);
    bar.state = QStyle::State_Enabled | QStyle::State_Horizontal;
    bar.minimum = 0;
    bar.maximum = shown.indeterminate ? 0 : 1000;
    // The style option takes whole numbers, so progress is clamped and scaled to thousandths:
    // 0.4217 becomes 422, and 1.3 becomes 1000.
    bar.progress = shown.indeterminate ? 0 : static_cast<int>(std::lround(std::clamp(shown.progress, 0.0, 1.0) * 1000));
    bar.textVisible = false;
    bar.palette = palette;
    if (shown.indeterminate || bar.progress == 0)
        // Still or moving by itself (below): the groove alone.
        style->drawControl(QStyle::CE_ProgressBarGroove, &bar, painter, widget);
    else
        style->drawControl(QStyle::CE_ProgressBar, &bar, painter, widget);
    if (shown.indeterminate && shown.processing) {
        // A moving stretch while the work runs without a known end.
        const int width = bar.rect.width() / 4;
        // The position comes from the clock, so no animation state is kept and each repaint shows
        // the stretch where it should be in a 1500 ms cycle.
        const qint64 phase = QDateTime::currentMSecsSinceEpoch() % 1500;
        // The stretch starts fully left of the bar and leaves fully on the right. For a bar 294
        // wide it is 73 wide and travels 367: phase 0 puts it at -73 from the bar's left edge,
        // phase 750 at 110. The clip hides what overhangs.
        const int x = bar.rect.left() + static_cast<int>((bar.rect.width() + width) * phase / 1500) - width;
        painter->setClipRect(bar.rect);
        painter->setBrush(palette.color(QPalette::Highlight));
        painter->setPen(Qt::NoPen);
        painter->drawRoundedRect(QRect(x, bar.rect.top(), width, bar.rect.height()), 3, 3);
        painter->setClipping(false);
    }

    QFont small = option.font;
    small.setPointSizeF(small.pointSizeF() * 0.9);
    painter->setFont(small);
    painter->setPen(palette.color(QPalette::PlaceholderText));
    const QFontMetrics smallMetrics(small);
    const QRect descriptionRect(textArea.left(), bar.rect.bottom() + 4, textArea.width(), smallMetrics.height());
    painter->drawText(
        descriptionRect, Qt::AlignLeft | Qt::AlignVCenter,
        smallMetrics.elidedText(QString::fromStdString(shown.description), Qt::ElideRight, descriptionRect.width()));

    const QRect side(row.right() - sideWidth, row.top(), sideWidth, row.height());
    // The symbol is tested first, since an ended task shows neither button nor percentage. An
    // indeterminate running task reaches the last branch with an empty text, which draws nothing.
    if (!shown.statusSymbol.empty()) {
        statusImage(shown.statusSymbol).paint(painter, cancelButtonRect(row));
    } else if (shown.showsCancelButton) {
        cancelImage().paint(painter, cancelButtonRect(row));
    } else if (shown.showsProgressText) {
        painter->setPen(palette.color(QPalette::Text));
        painter->drawText(side.adjusted(0, 0, -margin, 0), Qt::AlignRight | Qt::AlignVCenter,
                          QString::fromStdString(shown.progressText));
    }
    painter->setPen(palette.color(QPalette::Midlight));
    painter->drawLine(row.bottomLeft(), row.bottomRight());
    painter->restore();
}

bool TaskItemTableCellView::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) {
    // The click acts on release, and the type check is what makes the cast to QMouseEvent below
    // valid.
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton || !cancelButtonRect(option.rect).contains(mouse->position().toPoint()))
        return false;
    const auto task = taskOf(index);
    // Only a waiting task shows the button.
    if (!task || task->status() != Status::pending)
        return false;
    task->cancel();
    return true;
}

/*
 * Filters the events of the view, which is also its parent and so deletes it along with itself.
 */
#include "Lumora/Map/DoubleClickRecognizer.hpp"

#include <QMouseEvent>
#include <QWidget>

DoubleClickRecognizer::DoubleClickRecognizer(QWidget& view, std::function<void(DoubleClickRecognizer&)> action)
    : QObject(&view)
    , action_(std::move(action)) {
    view.installEventFilter(this);
}

bool DoubleClickRecognizer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() == Qt::LeftButton) {
            // Stored before the action runs, so that the action can read it through location().
            location_ = click->position();
            if (action_)
                action_(*this);
        }
    }
    return QObject::eventFilter(watched, event);
}

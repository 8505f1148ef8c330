/*
 * Filters its parent's key presses: a listed key runs the step and is swallowed by returning true,
 * others pass on. Holding a key down repeats the step, as auto-repeat sends further presses.
 */
#include "Lumora/Kestrel/Views/KeyInterceptor.hpp"

#include <QKeyEvent>

#include <algorithm>

KeyInterceptor::KeyInterceptor(QObject& watched, std::vector<int> keys, std::function<void()> step)
    : QObject(&watched)
    , keys_(std::move(keys))
    , step_(std::move(step)) {
    watched.installEventFilter(this);
}

bool KeyInterceptor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || watched != parent())
        return QObject::eventFilter(watched, event);
    if (std::find(keys_.begin(), keys_.end(), static_cast<QKeyEvent*>(event)->key()) == keys_.end())
        return false;
    step_();
    return true;
}

/*
 * Installs itself as an event filter on its parent, so the step runs before the parent handles the
 * event.
 */
#include "Lumora/Kestrel/Views/EventWatcher.hpp"

EventWatcher::EventWatcher(QObject* watched, QEvent::Type type, std::function<void()> step)
    : QObject(watched)
    , type_(type)
    , step_(std::move(step)) {
    watched->installEventFilter(this);
}

bool EventWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == type_ && watched == parent())
        step_();
    return QObject::eventFilter(watched, event);
}

#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

/// Runs a step each time the watched object receives an event of one type (after the watcher is made, and as long
/// as the object lives: the watcher is its child). The event goes on to the object as before.
class EventWatcher : public QObject {
public:
    EventWatcher(QObject* watched, QEvent::Type type, std::function<void()> step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QEvent::Type type_;
    std::function<void()> step_;
};

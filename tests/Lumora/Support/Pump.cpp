#include "Lumora/Support/Pump.hpp"

#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Platform/MainQueue.hpp"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <memory>

namespace testsupport {

void pumpEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool pumpUntil(const std::function<bool()>& predicate, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    QTimer wake;
    wake.start(10);
    while (!predicate()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return predicate();
        // Returns once something ran, at the latest at the next tick of the wake timer.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool waitForTasksIdle(std::chrono::milliseconds timeout) {
    if (!pumpUntil([] { return TaskManager::shared().tasks().empty(); }, timeout))
        return false;
    // A task's end is announced on the main queue just before it leaves the list: a call queued now runs after
    // every announcement. A pass of the loop alone may leave posted calls for the next one.
    auto reached = std::make_shared<bool>(false);
    platform::MainQueue::async([reached] { *reached = true; });
    if (!pumpUntil([&] { return *reached; }, timeout))
        return false;
    pumpEvents();
    return true;
}

} // namespace testsupport

#include "Lumora/Kestrel/Core/QtMainQueueBackend.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace {

// Qt hands an event to the loop's thread under its own locks, which ThreadSanitizer cannot see (Qt is not built
// with it): the poster releases the event, the receiver acquires it.
void handOver(void* event) {
#if defined(__SANITIZE_THREAD__)
    __tsan_release(event);
#else
    (void)event;
#endif
}

void takeOver(void* event) {
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(event);
#else
    (void)event;
#endif
}

const QEvent::Type functionEventType = static_cast<QEvent::Type>(QEvent::registerEventType());

// The event owns the function: the loop deletes it after delivery, on the receiver's thread.
class FunctionEvent : public QEvent {
public:
    explicit FunctionEvent(std::function<void()> function_)
        : QEvent(functionEventType)
        , function(std::move(function_)) {}

    std::function<void()> function;
};

class FunctionReceiver : public QObject {
public:
    bool event(QEvent* event) override {
        takeOver(event);
        if (event->type() != functionEventType)
            return QObject::event(event);
        static_cast<FunctionEvent*>(event)->function();
        return true;
    }
};

} // namespace

QtMainQueueBackend::QtMainQueueBackend(QObject* context)
    : context_(context) {
    if (!context)
        return;
    auto* receiver = new FunctionReceiver;
    receiver->moveToThread(context->thread());
    receiver->setParent(context);
    receiver_ = receiver;
}

void QtMainQueueBackend::post(std::function<void()> function) {
    if (QObject* receiver = receiver_.data()) {
        auto* event = new FunctionEvent(std::move(function));
        handOver(event);
        QCoreApplication::postEvent(receiver, event);
    }
}

bool QtMainQueueBackend::isMainThread() const {
    const QObject* context = context_.data();
    return context && QThread::currentThread() == context->thread();
}

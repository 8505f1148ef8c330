#include "Lumora/Kestrel/Core/QtMainQueueBackend.hpp"

#include <QMetaObject>
#include <QThread>

QtMainQueueBackend::QtMainQueueBackend(QObject* context)
    : context_(context) {}

void QtMainQueueBackend::post(std::function<void()> function) {
    if (QObject* context = context_.data())
        QMetaObject::invokeMethod(context, std::move(function), Qt::QueuedConnection);
}

bool QtMainQueueBackend::isMainThread() const {
    const QObject* context = context_.data();
    return context && QThread::currentThread() == context->thread();
}

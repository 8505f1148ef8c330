#pragma once

#include "Platform/MainQueueBackend.hpp"

#include <QObject>
#include <QPointer>

/// The main queue on Qt's event loop: posted functions run as posted events on the thread of the application
/// object, in the order posted, and are released there (with what they captured), never on the posting thread.
/// Functions posted after the application object is gone are dropped.
class QtMainQueueBackend : public platform::MainQueueBackend {
public:
    /// Posts to the thread of `context` (the application object).
    explicit QtMainQueueBackend(QObject* context);

    void post(std::function<void()> function) override;
    bool isMainThread() const override;

private:
    QPointer<QObject> context_;
    /// Runs the posted functions; a child of the context, on its thread.
    QPointer<QObject> receiver_;
};

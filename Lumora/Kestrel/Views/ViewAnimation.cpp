#include "Lumora/Kestrel/Views/ViewAnimation.hpp"

#include <QGraphicsOpacityEffect>
#include <QVariantAnimation>
#include <QWidget>

namespace {

constexpr const char* fadeName = "lumoraVisibilityFade";
constexpr const char* hidesProperty = "lumoraHides";

QVariantAnimation* runningFade(const QWidget& view) {
    return view.findChild<QVariantAnimation*>(fadeName, Qt::FindDirectChildrenOnly);
}

} // namespace

bool isHiddenOrHiding(const QWidget& view) {
    const QVariantAnimation* fade = runningFade(view);
    return fade ? fade->property(hidesProperty).toBool() : view.isHidden();
}

void setWithAnimation(QWidget& view, std::chrono::milliseconds duration, bool isHidden) {
    if (isHiddenOrHiding(view) == isHidden)
        return;
    if (QVariantAnimation* running = runningFade(view)) {
        running->stop();
        delete running;
        view.setGraphicsEffect(nullptr);
    }
    if (duration.count() <= 0 || !view.window()->isVisible()) {
        view.setHidden(isHidden);
        return;
    }
    auto* effect = new QGraphicsOpacityEffect(&view);
    effect->setOpacity(isHidden ? 1.0 : 0.0);
    view.setGraphicsEffect(effect);
    view.setVisible(true);
    auto* fade = new QVariantAnimation(&view);
    fade->setObjectName(fadeName);
    fade->setProperty(hidesProperty, isHidden);
    fade->setDuration(static_cast<int>(duration.count()));
    fade->setStartValue(isHidden ? 1.0 : 0.0);
    fade->setEndValue(isHidden ? 0.0 : 1.0);
    QObject::connect(fade, &QVariantAnimation::valueChanged, effect,
                     [effect](const QVariant& value) { effect->setOpacity(value.toDouble()); });
    QObject::connect(fade, &QVariantAnimation::finished, &view, [view = &view, fade, isHidden] {
        fade->deleteLater();
        fade->setObjectName({});
        view->setGraphicsEffect(nullptr);
        view->setHidden(isHidden);
    });
    fade->start();
}

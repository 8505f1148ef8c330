/*
 * Gives a widget an opacity by way of a graphics effect, made on first use and then reused.
 */
#include "Vellum/ViewAlpha.hpp"

#include <QGraphicsOpacityEffect>
#include <QWidget>

void setAlphaValue(QWidget& view, double alpha) {
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(view.graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(&view);
        // A widget has one graphics effect at a time: Qt deletes an effect of another kind here.
        view.setGraphicsEffect(effect);
    }
    effect->setOpacity(alpha);
}

double alphaValue(const QWidget& view) {
    const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(view.graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

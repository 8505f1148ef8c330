/*
 * Builds a rounded panel as a child of the top-level window, lets a geometry helper centre it, and
 * leaves a timer to start the fade that ends in its deletion. The panel is held by a guarded
 * pointer, which turns null however the panel goes: by the fade, with its window, or replaced by
 * the next message. The timer and the animation are tied to the panel, so neither outlives it.
 */
#include "Lumora/Scrim/MessageOverlay.hpp"

#include "Lumora/Scrim/OverlayGeometry.hpp"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The image drawn in white, as the overlay's dark backdrop wants it.
QPixmap whitened(const QIcon& icon, int size) {
    QPixmap pixmap = icon.pixmap(size, size);
    // An empty icon gives a null pixmap, which cannot be painted on.
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    // SourceIn keeps the alpha already in the pixmap, so the white fill takes the icon's shape
    // instead of filling the square.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), Qt::white);
    return pixmap;
}

} // namespace

MessageOverlay::~MessageOverlay() {
    delete view_.data();
}

bool MessageOverlay::isShown() const {
    return view_ && view_->isVisible();
}

void MessageOverlay::show(QWidget* window) {
    // Done before the window is checked, so a call with no window still removes the message on
    // show.
    delete view_.data();
    if (!window)
        return;
    auto* view = new QWidget(window->window());
    // Clicks pass through to the window beneath; the message does not hold up work.
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    view->setAttribute(Qt::WA_StyledBackground);
    view->setObjectName("MessageOverlay");
    view->setStyleSheet("#MessageOverlay { background-color: rgba(30, 30, 30, 200); border-radius: 18px; }"
                        "QLabel { color: white; background: transparent; }");
    view->setMinimumSize(180, 180);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(20, 24, 20, 20);
    auto* picture = new QLabel;
    picture->setPixmap(whitened(image, 72));
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture, 1);
    auto* text = new QLabel(QString::fromStdString(message));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    QFont font = text->font();
    font.setPointSizeF(font.pointSizeF() * 1.25);
    font.setBold(true);
    text->setFont(font);
    layout->addWidget(text);
    // Made after the contents, because the centred placement reads the panel's size hint. The
    // panel owns the helper.
    new OverlayGeometry(view, OverlayGeometry::Placement::centre);
    view->show();
    view_ = view;

    auto* effect = new QGraphicsOpacityEffect(view);
    effect->setOpacity(1.0);
    view->setGraphicsEffect(effect);
    // The panel is the timer's context object: if it is deleted first, the callback never runs. A
    // duration of 1.0 waits 1000 ms.
    QTimer::singleShot(static_cast<int>(displayDuration * 1000), view, [view, effect] {
        auto* fade = new QPropertyAnimation(effect, "opacity", view);
        fade->setDuration(300);
        // With no start value set, the fade begins at the current opacity, 1.0.
        fade->setEndValue(0.0);
        // The animation is a child of the panel and is still emitting here, so the deletion waits
        // for the event loop.
        QObject::connect(fade, &QPropertyAnimation::finished, view, [view] { view->deleteLater(); });
        fade->start();
    });
}

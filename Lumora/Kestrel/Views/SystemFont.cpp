#include "Lumora/Kestrel/Views/SystemFont.hpp"

#include <QGuiApplication>

qreal systemFontSize(ControlSize size) {
    const qreal regular = QGuiApplication::font().pointSizeF();
    return size == ControlSize::small ? regular * 11 / 13 : regular;
}

QFont systemFont(qreal pointSize, QFont::Weight weight) {
    QFont font = QGuiApplication::font();
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}

QFont systemFont(ControlSize size) {
    return systemFont(systemFontSize(size));
}

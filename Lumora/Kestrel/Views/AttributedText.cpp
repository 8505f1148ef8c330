#include "Lumora/Kestrel/Views/AttributedText.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace {

// The line width of a box without width, and the height of a box without height: far inside the range of Qt's
// fixed-point layout numbers.
constexpr qreal unboundedLength = 1'000'000;
// Rounding slack when a line is tested against the box's height.
constexpr qreal heightTolerance = 0.001;

QString laidOutString(const AttributedText& text, qreal width) {
    QString string = text.string;
    const QChar lineBreak(text.lineBreak == AttributedText::LineBreak::wordWrap ? u'\u2028' : u' ');
    string.replace(QStringLiteral("\r\n"), lineBreak);
    string.replace(u'\r', lineBreak);
    string.replace(u'\n', lineBreak);
    if (text.lineBreak == AttributedText::LineBreak::truncateTail && width > 0)
        string = QFontMetricsF(text.font).elidedText(string, Qt::ElideRight, width);
    return string;
}

// The text laid out in the box, and how many of its lines fit the box's height.
struct Layout {
    QTextLayout layout;
    int lineCount = 0;
    QSizeF size;

    Layout(const AttributedText& text, QSizeF box, bool usesFontLeading)
        : layout(laidOutString(text, box.width()), text.font) {
        QTextOption option(text.alignment);
        option.setWrapMode(text.lineBreak == AttributedText::LineBreak::wordWrap
                               ? QTextOption::WrapAtWordBoundaryOrAnywhere
                               : QTextOption::NoWrap);
        layout.setTextOption(option);
        const qreal width = box.width() > 0 ? box.width() : unboundedLength;
        qreal height = 0;
        qreal widest = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(usesFontLeading);
            line.setLineWidth(width);
            if (height + line.height() > box.height() + heightTolerance)
                break;
            line.setPosition(QPointF(0, height));
            height += line.height();
            widest = std::max(widest, line.naturalTextWidth());
            ++lineCount;
        }
        layout.endLayout();
        size = QSizeF(widest, height);
    }
};

} // namespace

QSizeF AttributedText::boundingSize(QSizeF size, bool usesFontLeading) const {
    if (string.isEmpty())
        return {0, 0};
    return Layout(*this, size, usesFontLeading).size;
}

QSizeF AttributedText::size() const {
    return boundingSize(QSizeF(0, unboundedLength));
}

void AttributedText::draw(QPainter& painter, const QRectF& rect) const {
    if (string.isEmpty() || rect.width() <= 0)
        return;
    const Layout laidOut(*this, rect.size(), false);
    painter.save();
    painter.setPen(color);
    for (int index = 0; index < laidOut.lineCount; ++index)
        laidOut.layout.lineAt(index).draw(&painter, rect.topLeft());
    painter.restore();
}

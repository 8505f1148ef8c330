#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

/// A text in one style (font, colour, alignment, line breaks), measured and drawn line by line over QTextLayout:
/// what views that draw their own texts lay out. Line breaks in the text start new lines.
struct AttributedText {
    enum class LineBreak {
        /// Lines break between words, inside a word only when it is longer than the line.
        wordWrap,
        /// One line, cut at its end with an ellipsis when too long.
        truncateTail,
    };

    QString string;
    QFont font;
    QColor color;
    Qt::Alignment alignment = Qt::AlignLeft;
    LineBreak lineBreak = LineBreak::wordWrap;

    /// The size the text takes laid out from the top of a box of `size`: the widest line and the sum of the line
    /// heights, each line with the font's leading when `usesFontLeading`. Only lines that fit the box's height
    /// whole are laid out; a box without width lays lines out without wrapping.
    QSizeF boundingSize(QSizeF size, bool usesFontLeading = false) const;
    /// The size of the text on lines broken only at its line breaks.
    QSizeF size() const;
    /// Draws the lines that fit in `rect`, from its top, aligned in its width.
    void draw(QPainter& painter, const QRectF& rect) const;
};

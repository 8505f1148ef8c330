#pragma once

#include "Lumora/Kestrel/Views/AttributedText.hpp"
#include "Lumora/TagInspector/ContentValue.hpp"

#include <QPalette>
#include <QRectF>

#include <optional>
#include <string>
#include <vector>

class QPainter;

/// Draws and measures the value column of a content value row: a text (right-aligned), a boxed text with an
/// optional heading strip, or word tokens with an optional heading strip. A painter: it draws the value it holds
/// into the rectangle it is given.
class ContentValueView {
public:
    /// The most height a value ever asks for.
    static constexpr qreal maximalHeight = 100'000;

    /// Where one word token goes: its rounded fill and the rectangle its text is drawn in.
    struct Token {
        QRectF fill;
        QRectF textRect;
        AttributedText text;
    };

    static qreal regularFontSize();
    static qreal smallFontSize();

    const std::optional<ContentValue>& contentValue() const { return contentValue_; }
    void setContentValue(std::optional<ContentValue> contentValue) { contentValue_ = std::move(contentValue); }

    /// The text of a text item as shown: right-aligned, secondary when so marked, framed in italics for a
    /// placeholder.
    std::optional<AttributedText> textValueText(const QPalette& palette = {}) const;
    /// The heading of an action or words item, when it has a non-empty one: small and semibold.
    std::optional<AttributedText> headingText(const QPalette& palette = {}) const;
    /// The body of an action item, when not empty.
    std::optional<AttributedText> bodyText(const QPalette& palette = {}) const;
    /// The text of one word token: one line, cut at its tail.
    static AttributedText tokenText(const std::string& word, const QPalette& palette = {});

    /// The size the value needs within `bounds` (its height at most `maximalHeight`); the width of `bounds` for
    /// action and words items.
    QSizeF contentSize(const QRectF& bounds) const;
    /// The word tokens of a words item laid out in `bounds`, in order, line by line; none for other items.
    std::vector<Token> tokens(const QRectF& bounds, const QPalette& palette = {}) const;
    void draw(QPainter& painter, const QRectF& bounds, const QPalette& palette) const;

private:
    /// The area under the heading strip, after drawing the strip when there is a heading.
    QRectF drawHeading(QPainter& painter, const QRectF& bounds, const QPalette& palette) const;
    /// The height of the heading strip: the heading's height plus 8, 0 without heading.
    qreal headingStripHeight(const QRectF& bounds) const;

    std::optional<ContentValue> contentValue_;
};

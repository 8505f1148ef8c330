/*
 * Draws and measures one content value, either as plain text or as a rounded box holding a heading
 * strip, a body or word tokens. Nothing measured is kept: contentSize and draw both build their
 * texts again from contentValue_, so a new value takes effect at the next call. The two agree
 * because they share the same helpers, textArea for the insets, headingStripHeight for the strip
 * and tokenLines for the line breaks. A change to a gap or inset in one of them has to be matched
 * in the other, or rows get a height that does not fit what is drawn.
 */
#include "Lumora/TagInspector/ContentValueView.hpp"

#include "Lumora/Kestrel/Views/SystemColors.hpp"
#include "Lumora/Kestrel/Views/SystemFont.hpp"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

using Mode = ContentValue::Mode;

// The inset of texts in boxes, horizontally and vertically.
constexpr qreal textInsetX = 8;
// Counted twice, above and below a text, so a heading 14 high makes a strip of 22.
constexpr qreal textInsetY = 4;
// Space around and between tokens and their lines.
constexpr qreal tokenPadding = 4;
// Doubles as the two paddings inside a token's fill (4 + 4) and as the gap to the next fill. The
// sums below use it for both, so they hold only while it is twice tokenPadding.
constexpr qreal tokenSpacing = 8;
constexpr qreal lineSpacing = 2;
constexpr qreal boxRadius = 4;
constexpr qreal tokenRadius = 2;

QRectF textArea(const QRectF& box) {
    return box.adjusted(textInsetX, textInsetY, -textInsetX, -textInsetY);
}

QPainterPath roundedPath(const QRectF& rect, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// One line of word tokens: the natural size of each of its tokens, in order, and its height, that of its tallest
// token (a word drawn in a fallback font, a Japanese one among Latin words, may take a taller line than the others).
struct TokenLine {
    std::vector<QSizeF> sizes;
    qreal height = 0;
};

// The words broken into lines of the width: a new line once the line holds a token and the next one no longer fits.
std::vector<TokenLine> tokenLines(const std::vector<std::string>& words, qreal lineWidth) {
    std::vector<TokenLine> lines;
    qreal remaining = 0;
    for (const auto& word : words) {
        const QSizeF natural = ContentValueView::tokenText(word).size();
        if (lines.empty() || natural.width() + tokenSpacing > remaining) {
            lines.emplace_back();
            remaining = lineWidth;
        }
        lines.back().sizes.push_back(natural);
        lines.back().height = std::max(lines.back().height, natural.height());
        remaining -= natural.width() + 2 * tokenSpacing;
    }
    return lines;
}

// Returns a reference into the item, so the item must outlive its use; the static empty value
// gives the other kinds of item something lasting to refer to.
const std::optional<std::string>& headingOf(const ContentValue::Item& item) {
    static const std::optional<std::string> none;
    if (const auto* action = item.asAction())
        return action->heading;
    if (const auto* words = item.asWords())
        return words->heading;
    return none;
}

} // namespace

qreal ContentValueView::regularFontSize() {
    return systemFontSize(ControlSize::regular);
}

qreal ContentValueView::smallFontSize() {
    return systemFontSize(ControlSize::small);
}

std::optional<AttributedText> ContentValueView::textValueText(const QPalette& palette) const {
    if (!contentValue_)
        return std::nullopt;
    // A value without shown text gives none here, which is what sends contentSize and draw on to
    // the boxed layout.
    const auto shown = contentValue_->shownText();
    if (!shown)
        return std::nullopt;
    AttributedText text;
    text.string = QString::fromStdString(*shown);
    text.font = systemFont(regularFontSize());
    text.font.setItalic(contentValue_->mode.contains(Mode::placeholder()));
    text.color = contentValue_->mode.contains(Mode::secondary()) ? SystemColors::secondaryLabel(palette)
                                                                 : SystemColors::label(palette);
    text.alignment = Qt::AlignRight;
    return text;
}

std::optional<AttributedText> ContentValueView::headingText(const QPalette& palette) const {
    if (!contentValue_)
        return std::nullopt;
    const auto& heading = headingOf(contentValue_->item);
    if (!heading || heading->empty())
        return std::nullopt;
    AttributedText text;
    text.string = QString::fromStdString(*heading);
    text.font = systemFont(smallFontSize(), QFont::DemiBold);
    text.color = SystemColors::label(palette);
    return text;
}

std::optional<AttributedText> ContentValueView::bodyText(const QPalette& palette) const {
    const auto* action = contentValue_ ? contentValue_->item.asAction() : nullptr;
    if (!action || action->body.empty())
        return std::nullopt;
    AttributedText text;
    text.string = QString::fromStdString(action->body);
    text.font = systemFont(regularFontSize());
    text.color = SystemColors::label(palette);
    return text;
}

AttributedText ContentValueView::tokenText(const std::string& word, const QPalette& palette) {
    AttributedText text;
    text.string = QString::fromStdString(word);
    text.font = systemFont(regularFontSize());
    text.color = SystemColors::label(palette);
    text.lineBreak = AttributedText::LineBreak::truncateTail;
    return text;
}

qreal ContentValueView::headingStripHeight(const QRectF& bounds) const {
    // The default palette will do, since only the size is used and the palette sets nothing but
    // the colour.
    const auto heading = headingText();
    return heading ? heading->boundingSize(textArea(bounds).size()).height() + 2 * textInsetY : 0;
}

QSizeF ContentValueView::contentSize(const QRectF& bounds) const {
    if (!contentValue_)
        return {0, 0};
    QSizeF size;
    if (const auto text = textValueText()) {
        // Plain text has no box, so it is measured in the full bounds without insets, just as draw
        // hands it the full bounds.
        size = text->boundingSize(bounds.size());
    } else {
        const qreal strip = headingStripHeight(bounds);
        qreal height = strip + 2 * textInsetY;
        if (const auto body = bodyText())
            height += body->boundingSize(textArea(bounds).size()).height() + lineSpacing;
        if (const auto* words = contentValue_->item.asWords()) {
            const auto lines = tokenLines(words->words, textArea(bounds).width());
            for (const auto& line : lines)
                height += line.height + lineSpacing;
            if (!lines.empty())
                height -= lineSpacing;
        }
        size = QSizeF(bounds.width(), height);
    }
    // Only the height is capped; the width passes through as measured.
    return {size.width(), std::min(size.height(), maximalHeight)};
}

std::vector<ContentValueView::Token> ContentValueView::tokens(const QRectF& bounds, const QPalette& palette) const {
    const auto* words = contentValue_ ? contentValue_->item.asWords() : nullptr;
    if (!words)
        return {};
    std::vector<Token> laidOut;
    // The strip is taken off here, so callers pass the whole bounds, not the area under the
    // heading.
    const QRectF area = textArea(bounds.adjusted(0, headingStripHeight(bounds), 0, 0));
    qreal top = area.top();
    // Each token's text in a box as high as its line, which its text fits whole; the first token of a line stays on
    // it, cut at its tail when too wide.
    for (const auto& line : tokenLines(words->words, area.width())) {
        qreal remaining = area.width();
        for (const QSizeF& natural : line.sizes) {
            // The count of tokens laid out so far is the index of the next word, which relies on
            // tokenLines keeping one size per word in the order of the words.
            AttributedText text = tokenText(words->words[laidOut.size()], palette);
            // The fill of a line's first token starts 4 inside the bounds and its text 8 inside,
            // in line with the heading and body. After a word 30 wide the fill runs from 4 to 42,
            // and the next one starts at 4 + 46 = 50, leaving a gap of 8.
            const QRectF box(bounds.x() + area.width() - remaining + tokenPadding, top, remaining, line.height);
            const QSizeF measured = text.boundingSize(box.size());
            laidOut.push_back({QRectF(box.x(), box.y(), measured.width() + 2 * tokenPadding, measured.height()),
                               box.translated(tokenPadding, 0), std::move(text)});
            remaining -= natural.width() + 2 * tokenSpacing;
        }
        top += line.height + lineSpacing;
    }
    return laidOut;
}

QRectF ContentValueView::drawHeading(QPainter& painter, const QRectF& bounds, const QPalette& palette) const {
    const auto heading = headingText(palette);
    if (!heading)
        return bounds;
    const qreal strip = headingStripHeight(bounds);
    painter.fillRect(QRectF(bounds.x(), bounds.y(), bounds.width(), strip), SystemColors::windowBackground(palette));
    // The whole bounds serve as the text's rectangle, as they do when headingStripHeight measures
    // it.
    heading->draw(painter, textArea(bounds));
    painter.setPen(QPen(SystemColors::separator(palette), 0.5));
    painter.drawLine(QPointF(bounds.left(), bounds.top() + strip), QPointF(bounds.right(), bounds.top() + strip));
    return bounds.adjusted(0, strip, 0, 0);
}

void ContentValueView::draw(QPainter& painter, const QRectF& bounds, const QPalette& palette) const {
    if (!contentValue_)
        return;
    if (const auto text = textValueText(palette)) {
        text->draw(painter, bounds);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The clip rounds the corners of the strip and body fills, which are plain rectangles.
    painter.setClipPath(roundedPath(bounds, boxRadius));
    const QRectF below = drawHeading(painter, bounds, palette);
    if (const auto body = bodyText(palette)) {
        painter.fillRect(below, SystemColors::controlBackground(palette));
        body->draw(painter, textArea(below));
    }
    // Takes the full bounds instead of the area below, since tokens leaves out the strip itself;
    // passing the smaller area would count the strip twice.
    for (const auto& token : tokens(bounds, palette)) {
        painter.fillPath(roundedPath(token.fill, tokenRadius), SystemColors::selectedControl(palette));
        token.text.draw(painter, token.textRect);
    }
    painter.setClipping(false);
    painter.setPen(QPen(SystemColors::separator(palette), 1));
    painter.setBrush(Qt::NoBrush);
    // The outline is drawn last, over the fills. Moving it in by half a unit keeps its stroke of
    // width 1 within the bounds.
    painter.drawPath(roundedPath(bounds.adjusted(0.5, 0.5, -0.5, -0.5), boxRadius));
    painter.restore();
}

/*
 * Turns a content value into styled title and subtitle texts, then measures or draws them as a
 * stack. Measuring and drawing both go through titleText and subtitleText, so they agree on
 * strings and fonts; the palette affects only colours, which is why measuring can leave it at its
 * default. The value has to be set first, since without one nothing is drawn.
 */
#include "Lumora/TagInspector/ContentLabelView.hpp"

#include "Lumora/Kestrel/Views/SystemColors.hpp"
#include "Lumora/Kestrel/Views/SystemFont.hpp"
#include "Lumora/TagInspector/MeasuringHeight.hpp"

#include <cmath>

namespace {

constexpr qreal subtitleSpacing = 2;
constexpr qreal noValueInset = 12;

} // namespace

qreal ContentLabelView::regularFontSize() {
    return systemFontSize(ControlSize::regular);
}

qreal ContentLabelView::smallFontSize() {
    return systemFontSize(ControlSize::small);
}

std::optional<AttributedText> ContentLabelView::titleText(const QPalette& palette) const {
    if (!contentValue_)
        return std::nullopt;
    const bool edited = contentValue_->mode.contains(ContentValue::Mode::edited());
    AttributedText text;
    text.string = QString::fromStdString(contentValue_->title);
    text.font = systemFont(regularFontSize(), edited ? QFont::Medium : QFont::Normal);
    text.color = edited ? SystemColors::controlAccent(palette) : SystemColors::label(palette);
    return text;
}

std::optional<AttributedText> ContentLabelView::subtitleText(const QPalette& palette) const {
    if (!contentValue_ || !contentValue_->subtitle)
        return std::nullopt;
    const bool edited = contentValue_->mode.contains(ContentValue::Mode::edited());
    AttributedText text;
    text.string = QString::fromStdString(*contentValue_->subtitle);
    text.font = systemFont(smallFontSize());
    text.color = edited ? SystemColors::controlAccent(palette) : SystemColors::secondaryLabel(palette);
    return text;
}

QSizeF ContentLabelView::intrinsicContentSize() const {
    return contentSize(QSizeF(labelWidth, measuringHeight));
}

QSizeF ContentLabelView::contentSize(const QSizeF& bounds) const {
    const auto title = titleText();
    // Without a value the given box is returned 12 narrower and at its full height, so callers
    // have to limit the height themselves.
    if (!title)
        return {bounds.width() - noValueInset, bounds.height()};
    QSizeF size = title->boundingSize(bounds, true);
    if (const auto subtitle = subtitleText()) {
        const QSizeF below = subtitle->boundingSize(bounds, true);
        // The wider text sets the width and the heights add up: a title of 100 × 16 over a
        // subtitle of 150 × 13 gives 150 × (16 + 2 + 13) = 150 × 31.
        size = QSizeF(std::max(size.width(), below.width()), size.height() + subtitleSpacing + below.height());
    }
    return {std::ceil(size.width()), std::ceil(size.height())};
}

void ContentLabelView::draw(QPainter& painter, const QRectF& bounds, const QPalette& palette) const {
    const auto title = titleText(palette);
    if (!title)
        return;
    // Measured at the width being drawn to, so a title that grows taller pushes the subtitle down
    // instead of running into it.
    const qreal titleHeight = title->boundingSize(bounds.size()).height();
    title->draw(painter, bounds);
    if (const auto subtitle = subtitleText(palette))
        subtitle->draw(painter, bounds.adjusted(0, titleHeight + subtitleSpacing, 0, 0));
}

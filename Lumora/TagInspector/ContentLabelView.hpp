#pragma once

#include "Lumora/Kestrel/Views/AttributedText.hpp"
#include "Lumora/TagInspector/ContentValue.hpp"

#include <QPalette>
#include <QSizeF>

#include <optional>

class QPainter;

/// Draws and measures the label column of a content value row: the title and, 2 points under it, the subtitle.
/// A painter: it draws the value it holds into the rectangle it is given.
class ContentLabelView {
public:
    /// The width the label is measured at when no bounds are given.
    static constexpr qreal labelWidth = 220;

    static qreal regularFontSize();
    static qreal smallFontSize();

    const std::optional<ContentValue>& contentValue() const { return contentValue_; }
    void setContentValue(std::optional<ContentValue> contentValue) { contentValue_ = std::move(contentValue); }

    /// The title, in the label colour (the accent colour and medium weight when edited); none without a value.
    std::optional<AttributedText> titleText(const QPalette& palette = {}) const;
    /// The subtitle when there is one, small, in the secondary label colour (the accent colour when edited).
    std::optional<AttributedText> subtitleText(const QPalette& palette = {}) const;

    /// The size the texts need at the full label width, the fonts' leading included, rounded up; without a value,
    /// the measuring box less 12 (208 × 1,000,000).
    QSizeF intrinsicContentSize() const;
    /// The same, measured in `bounds` instead.
    QSizeF contentSize(const QSizeF& bounds) const;
    /// Draws the title from the top of `bounds` and the subtitle under it.
    void draw(QPainter& painter, const QRectF& bounds, const QPalette& palette) const;

private:
    std::optional<ContentValue> contentValue_;
};

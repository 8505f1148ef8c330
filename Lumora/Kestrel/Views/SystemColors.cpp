/*
 * Maps each named colour to a palette role at the time of the call, so a changed palette shows at
 * the next drawing. Only `selectedControl` is computed, by `blended` from two of the others.
 */
#include "Lumora/Kestrel/Views/SystemColors.hpp"

#include <QPalette>

#include <algorithm>

QColor SystemColors::label(const QPalette& palette) {
    return palette.color(QPalette::Text);
}

QColor SystemColors::secondaryLabel(const QPalette& palette) {
    return palette.color(QPalette::PlaceholderText);
}

QColor SystemColors::controlAccent(const QPalette& palette) {
    return palette.color(QPalette::Highlight);
}

QColor SystemColors::separator(const QPalette& palette) {
    return palette.color(QPalette::Midlight);
}

QColor SystemColors::windowBackground(const QPalette& palette) {
    return palette.color(QPalette::Window);
}

QColor SystemColors::controlBackground(const QPalette& palette) {
    return palette.color(QPalette::Base);
}

QColor SystemColors::selectedControl(const QPalette& palette) {
    // The fraction counts towards the background, so 35% of the accent remains: a channel of 0
    // over a background of 255 becomes about 166.
    return blended(controlAccent(palette), 0.65, controlBackground(palette));
}

QColor SystemColors::unemphasizedSelectedTextBackground(const QPalette& palette) {
    return palette.color(QPalette::Mid);
}

bool SystemColors::isDarkAppearance(const QPalette& palette) {
    // Lightness runs from 0 to 255, so this splits it in the middle; 128 itself counts as light.
    return windowBackground(palette).lightness() < 128;
}

QColor SystemColors::blended(const QColor& color, qreal fraction, const QColor& other) {
    // Fractions outside the range give one of the two colours unchanged, and the channels stay
    // within what `fromRgbF` accepts.
    const qreal amount = std::clamp(fraction, 0.0, 1.0);
    // Each channel moves in a straight line, not weighted by alpha: from 0.2 to 0.6 at 0.25 gives
    // 0.3.
    const auto mix = [amount](qreal from, qreal to) { return from + (to - from) * amount; };
    return QColor::fromRgbF(
        static_cast<float>(mix(color.redF(), other.redF())), static_cast<float>(mix(color.greenF(), other.greenF())),
        static_cast<float>(mix(color.blueF(), other.blueF())), static_cast<float>(mix(color.alphaF(), other.alphaF())));
}

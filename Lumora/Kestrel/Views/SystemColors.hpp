#pragma once

#include <QColor>

class QPalette;

/// The named colours views draw with, taken from a palette's roles.
class SystemColors {
public:
    SystemColors() = delete;

    /// Text.
    static QColor label(const QPalette& palette);
    /// Text of less importance: the palette's placeholder text (the text colour at half strength).
    static QColor secondaryLabel(const QPalette& palette);
    /// The highlight colour.
    static QColor controlAccent(const QPalette& palette);
    /// Thin lines between and around contents.
    static QColor separator(const QPalette& palette);
    static QColor windowBackground(const QPalette& palette);
    /// The background of content areas (lists, text views).
    static QColor controlBackground(const QPalette& palette);
    /// The fill of selected or highlighted control parts: the accent softened towards the control background.
    static QColor selectedControl(const QPalette& palette);
    /// The background of a selection in a view that does not have the keyboard focus.
    static QColor unemphasizedSelectedTextBackground(const QPalette& palette);

    /// Whether the palette is a dark one (a dark window background).
    static bool isDarkAppearance(const QPalette& palette);
    /// `color` moved by `fraction` (0 … 1) towards `other`, alpha included.
    static QColor blended(const QColor& color, qreal fraction, const QColor& other);
};

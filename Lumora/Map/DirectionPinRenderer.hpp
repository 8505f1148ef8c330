#pragma once

#include <QColor>
#include <QImage>

#include <optional>

class QPainter;

/// The image of a location pin: a coloured dot on a white disc at the centre of a square and, when a direction is
/// known, a grey wedge of 36 degrees reaching 0.4 × `edge` towards it (0 up, 90 right), with its heading line.
struct DirectionPinRenderer {
    /// Kestrel's red.
    static QColor red();

    double edge = 320;
    QColor color = red();
    std::optional<double> direction;

    /// The pin on a transparent RGBA square whose side is `edge` truncated; none when `edge` is not finite or below 1.
    std::optional<QImage> cgImage() const;
    /// The same image, for image views.
    std::optional<QImage> nsImage() const;

    /// Draws the pin into a `width` by `height` square of the painter, the wedge sized by `edge` as it is.
    static void drawPin(QPainter& painter, const QColor& color, const std::optional<double>& direction, int width,
                        int height, double edge);
};

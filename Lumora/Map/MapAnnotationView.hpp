#pragma once

#include <QColor>
#include <QImage>

#include <string>

/// How a map shows one annotation: a marker balloon whose tip is the point, or an image centred on it. A marker
/// that overlaps a shown marker of higher display priority is hidden.
struct MapAnnotationView {
    enum class Kind { marker, image };
    enum class TitleVisibility { hidden, adaptive };

    static constexpr float priorityRequired = 1000;
    static constexpr float priorityHigh = 750;
    static constexpr float priorityLow = 250;

    Kind kind = Kind::marker;
    std::string reuseIdentifier;
    QColor markerTintColor = QColor(255, 59, 48);
    float displayPriority = priorityRequired;
    /// Adaptive: the title is drawn under the marker where it overlaps nothing shown.
    TitleVisibility titleVisibility = TitleVisibility::adaptive;
    /// The image of an image view; its centre sits on the point.
    QImage image;

    static MapAnnotationView marker(std::string reuseIdentifier, QColor tint, float displayPriority,
                                    TitleVisibility titleVisibility);
    static MapAnnotationView picture(std::string reuseIdentifier, QImage image);
};

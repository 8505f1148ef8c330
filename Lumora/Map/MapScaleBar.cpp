/*
 * Works out a round distance that fits a given width and paints it as a labelled bar. draw() picks
 * the units from the locale and the greatest width from the bounds, and scale() turns them into a
 * length in pixels and a text. A length of 0 pixels means that there is nothing to draw.
 */
#include "Lumora/Map/MapScaleBar.hpp"

#include "Lumora/Shared/TL.hpp"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QRectF>

#include <cmath>

namespace {

constexpr double metersPerFoot = 0.3048;
constexpr double feetPerMile = 5280;

// The largest 1, 2 or 5 times a power of ten not above `value`.
double roundDown(double value) {
    // For 340 the logarithm is about 2.53, so the power is 100; 500 is too large, 200 fits. The
    // value must be above 0, or the logarithm is not finite.
    const double power = std::pow(10, std::floor(std::log10(value)));
    for (const double step : {5.0, 2.0, 1.0})
        if (step * power <= value)
            return step * power;
    // Reached when floating-point rounding leaves the power slightly above the value.
    return power;
}

QString number(double value) {
    return QLocale().toString(value, 'g', 12);
}

} // namespace

MapScaleBar::Scale MapScaleBar::scale(double metersPerPixel, double maximumPixels, bool imperial) {
    // Written as negations so that NaN is turned away as well.
    if (!(metersPerPixel > 0) || !(maximumPixels > 0))
        return {};
    const double meters = metersPerPixel * maximumPixels;
    if (imperial) {
        const double feet = meters / metersPerFoot;
        // At 20 metres a pixel, 100 pixels are 2000 m or about 1.24 miles: the label says 1 mile
        // and the bar is 1609.344 / 20, about 80 pixels.
        if (feet >= feetPerMile) {
            const double miles = roundDown(feet / feetPerMile);
            return {miles * feetPerMile * metersPerFoot / metersPerPixel,
                    QString::fromStdString(TL("MapScaleMiles", number(miles).toStdString()))};
        }
        const double rounded = roundDown(feet);
        return {rounded * metersPerFoot / metersPerPixel,
                QString::fromStdString(TL("MapScaleFeet", number(rounded).toStdString()))};
    }
    if (meters >= 1000) {
        const double kilometers = roundDown(meters / 1000);
        return {kilometers * 1000 / metersPerPixel,
                QString::fromStdString(TL("MapScaleKilometers", number(kilometers).toStdString()))};
    }
    const double rounded = roundDown(meters);
    return {rounded / metersPerPixel, QString::fromStdString(TL("MapScaleMeters", number(rounded).toStdString()))};
}

void MapScaleBar::draw(QPainter& painter, const QRectF& bounds, double metersPerPixel) {
    // Both the US and the UK system count as imperial here.
    const bool imperial = QLocale().measurementSystem() != QLocale::MetricSystem;
    const Scale scaled = scale(metersPerPixel, std::min(100.0, bounds.width() / 3), imperial);
    if (scaled.pixels <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QFont font = painter.font();
    // A font sized in pixels reports a point size of -1 and keeps its size.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 0.85);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const QPointF origin(bounds.left() + 10, bounds.bottom() - 10);
    const QRectF bar(origin.x(), origin.y() - 4, scaled.pixels, 4);
    const QRectF back =
        bar.united(QRectF(origin.x(), bar.top() - metrics.height() - 2,
                          std::max(scaled.pixels, metrics.horizontalAdvance(scaled.label)), metrics.height()))
            .adjusted(-4, -3, 4, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 190));
    painter.drawRoundedRect(back, 4, 4);
    painter.setBrush(QColor(60, 60, 60));
    painter.drawRect(bar);
    painter.setPen(QColor(40, 40, 40));
    // The point given is the text's baseline, so the descent is taken off to keep letters clear of
    // the bar.
    painter.drawText(QPointF(origin.x(), bar.top() - 3 - metrics.descent()), scaled.label);
    painter.restore();
}

#pragma once

#include <QObject>
#include <QPointF>

#include <functional>

class QWidget;

/// Watches a widget for double clicks of the left button: keeps where the last one fell, in the widget's
/// coordinates, and calls its action then; the widget still gets the clicks.
class DoubleClickRecognizer : public QObject {
public:
    DoubleClickRecognizer(QWidget& view, std::function<void(DoubleClickRecognizer&)> action);

    QPointF location() const { return location_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(DoubleClickRecognizer&)> action_;
    QPointF location_;
};

#pragma once

#include <QObject>
#include <QWidget>

/// Keeps an overlay laid over its window as the window is resized: covering it all, or centred at its own size.
class OverlayGeometry : public QObject {
public:
    enum class Placement { cover, centre };

    OverlayGeometry(QWidget* overlay, Placement placement);
    bool eventFilter(QObject* watched, QEvent* event) override;

    void place();

private:
    QWidget* overlay_;
    Placement placement_;
};

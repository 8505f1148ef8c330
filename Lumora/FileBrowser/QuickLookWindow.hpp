#pragma once

#include <QWidget>

#include <functional>

/// The Quick Look window itself: a frameless floating tool window, movable by its background, that hands its keys,
/// its loss of activation and its closing to its controller.
class QuickLookWindow : public QWidget {
public:
    struct Handlers {
        /// Answers whether it took the key.
        std::function<bool(int key)> keyDown;
        std::function<void()> didResignKey;
        std::function<void()> willClose;
    };

    explicit QuickLookWindow(Handlers handlers);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Handlers handlers_;
    QPoint dragOffset_;
};

#pragma once

#include <QMainWindow>

#include <functional>

/// The keyword manager's window: a main window that hands its keys, its loss of activation and its closing to its
/// controller. Closing hides it.
class KeywordManagerWindow : public QMainWindow {
public:
    struct Handlers {
        /// Answers whether it took the key.
        std::function<bool(int key)> keyDown;
        std::function<void()> didResignKey;
        std::function<void()> willClose;
    };

    explicit KeywordManagerWindow(Handlers handlers);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Handlers handlers_;
};

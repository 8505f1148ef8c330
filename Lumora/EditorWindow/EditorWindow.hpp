#pragma once

#include <QMainWindow>
#include <QTimer>

#include <memory>

class EditorWindowController;

/// The editor window itself: it hands its controller the keys that reach it unhandled and the start and end of
/// each resize (a resize ends once the size has not changed for a moment). Ctrl+W closes it.
class EditorWindow : public QMainWindow {
public:
    explicit EditorWindow(const std::shared_ptr<EditorWindowController>& controller);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::weak_ptr<EditorWindowController> controller_;
    QTimer resizeEnd_;
    bool resizing_ = false;
};

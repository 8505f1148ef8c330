#pragma once

#include "Lumora/Kestrel/Views/TokenField.hpp"

#include <QLineEdit>

#include <functional>

/// A text field that acts as a button: a click runs `action` and never starts editing or selecting; it never
/// takes the focus.
class ClickTextField : public QLineEdit {
public:
    explicit ClickTextField(QWidget* parent = nullptr);

    std::function<void()> action;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

/// A token field that acts as a button, as ClickTextField: its tokens are shown, never edited.
class ClickTokenField : public TokenField {
public:
    explicit ClickTokenField(QWidget* parent = nullptr);

    std::function<void()> action;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

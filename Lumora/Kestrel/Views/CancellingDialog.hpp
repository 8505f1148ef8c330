#pragma once

#include <QDialog>

#include <functional>

/// A sheet's dialog whose Escape (and every other rejection) asks its owner to cancel instead of closing it.
class CancellingDialog : public QDialog {
public:
    explicit CancellingDialog(std::function<void()> cancel)
        : cancel_(std::move(cancel)) {}

    void reject() override { cancel_(); }

private:
    std::function<void()> cancel_;
};

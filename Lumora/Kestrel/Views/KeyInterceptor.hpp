#pragma once

#include <QObject>

#include <functional>
#include <vector>

/// Takes the presses of a few keys from a widget, whatever modifiers are held, and runs a step for each instead of
/// letting the widget see them; other events go on as before. It lives as long as the widget (its child).
class KeyInterceptor : public QObject {
public:
    KeyInterceptor(QObject& watched, std::vector<int> keys, std::function<void()> step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<int> keys_;
    std::function<void()> step_;
};

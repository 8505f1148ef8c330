#pragma once

#include "Lumora/Kestrel/Views/DynamicTouchBar.hpp"
#include "Lumora/Kestrel/Views/Responder.hpp"

#include <Qt>

#include <functional>
#include <memory>
#include <vector>

class QAbstractItemView;
class QDialog;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSize;
class QWidget;

// The parts the sheets of tags and streams are built of.

/// `action` of the controller, run only while the controller lives.
template <class Controller>
std::function<void()> weakAction(const std::shared_ptr<Controller>& controller, void (Controller::*action)()) {
    return [weak = std::weak_ptr<Controller>(controller), action] {
        if (const auto strong = weak.lock())
            ((*strong).*action)();
    };
}

/// A sheet's window: a dialog, which Escape cancels, titled by the key.
QDialog* makeSheetWindow(const char* objectName, const char* titleKey, const QSize& size);
/// The bold title line of a sheet.
QLabel* makeInstructionsField();
/// A search field whose every change runs `search`.
QLineEdit* makeSearchField(std::function<void()> search);
/// A spinning indicator, hidden until `showSearching` shows it.
QProgressBar* makeProgressIndicator();
/// Shows the indicator, spinning, while a search runs; hides it otherwise.
void showSearching(QProgressBar& indicator, bool searching);
/// A button titled by the key; a click runs `action`. Return presses it only when it is the `default` one.
QPushButton* makeSheetButton(const char* titleKey, std::function<void()> action, bool isDefault = false);

/// One always-enabled item set: a flexible space, the buttons (each enabled while the responder validates its
/// action; the responder is their target) and a flexible space.
void setupSheetTouchBar(DynamicTouchBar& touchBar, const std::shared_ptr<Responder>& responder,
                        std::vector<TouchBarButtonSettings> buttons);

/// Runs `move` with each up or down arrow key that reaches the window without a control taking it.
void forwardArrowKeys(QWidget& window, std::function<void(Qt::Key key)> move);
/// Hands the arrow key to the table as if it had the focus, which moves its selection by one row.
void moveTableSelection(QAbstractItemView& table, Qt::Key key);

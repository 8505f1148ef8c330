#pragma once

#include "Lumora/Kestrel/Views/ModalSession.hpp"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QDialog;
class QPushButton;
class QWidget;

/// A message with up to a few buttons, shown as a sheet on a window or modal to the application, never blocking.
/// The pressed button answers: 1000 for the first button added, 1001 for the second, and so on. Without buttons an
/// alert shows one button, "OK" or the program's own word for it. Escape presses nothing; Return presses the first
/// button.
class Alert : public std::enable_shared_from_this<Alert> {
public:
    enum class Style { warning, informational, critical };
    static constexpr int firstButtonResponse = 1000;
    /// The property of each button of an alert's window that holds the response it answers.
    static const char* const responseProperty;

    static std::shared_ptr<Alert> make() { return std::shared_ptr<Alert>(new Alert); }
    virtual ~Alert();
    Alert(const Alert&) = delete;
    Alert& operator=(const Alert&) = delete;

    std::string messageText;
    std::string informativeText;
    Style alertStyle = Style::warning;

    void addButton(const std::string& title);
    const std::vector<std::string>& buttonTitles() const { return buttonTitles_; }
    /// A widget shown below the texts; the alert owns it.
    void setAccessoryView(QWidget* view);

    /// A sheet on `window`; nothing is shown, and the completion never runs, without a window.
    void beginSheetModal(QWidget* window, ModalSession::Completion completion = {});
    /// A sheet on `window`, or modal to the application when there is no window.
    void safeBeginSheetModal(QWidget* window, ModalSession::Completion completion = {});
    /// Modal to the application.
    void beginModal(ModalSession::Completion completion = {});

    /// The alert's window, made on the first presentation (null before).
    QDialog* dialog() const;
    /// The button that answers `response` in the shown alert, if any.
    QPushButton* button(int response) const;

protected:
    Alert() = default;
    /// Builds the window from the fields; subclasses add their own parts to the accessory area.
    virtual QDialog* makeDialog();

private:
    void present(QWidget* host, ModalSession::Completion completion);

    std::vector<std::string> buttonTitles_;
    QPointer<QWidget> accessory_;
    QPointer<QDialog> dialog_;
    std::vector<QPushButton*> buttons_;
};

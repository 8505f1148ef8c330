#pragma once

#include "Lumora/Kestrel/Views/WindowController.hpp"

#include <QString>

#include <memory>
#include <optional>

class QDateTimeEdit;
class QLineEdit;

namespace testsupport {

/// Replaces what a field holds by typing, as a user does.
void retype(QLineEdit& field, const QString& text);
/// Clicks once between the two digits of the month of a picker showing "yyyy-MM-dd …".
void clickInMonth(QDateTimeEdit& picker);

/// A plain shown window for tests to present sheets on, as the editor window presents them.
class SheetHost : public WindowController {
public:
    /// A shown host.
    static std::shared_ptr<SheetHost> make();

    /// Presents `sheet` and pumps the event loop until it ends; gives the code it ended with (none: it never did).
    std::optional<int> answerOf(const std::shared_ptr<WindowController>& sheet);
    std::optional<int> answerOf(const std::shared_ptr<ViewController>& sheet);

protected:
    QWidget* makeWindow() override;
};

} // namespace testsupport

#pragma once

#include <QPointer>
#include <QWidget>

#include <variant>

class QLineEdit;
class QToolButton;

/// Two arrow buttons, one above the other at a fixed size, that step the number of a text field by `incrementValue`:
/// the field's number is first rounded to `places` decimal places, then stepped, then kept within the limits of the
/// field's QDoubleValidator (when it has one); the field shows the result and then reports an ended edit
/// (editingFinished), as when the user types it. A whole number stepped by a whole increment is stepped as a 64-bit
/// integer, which holds its digits, and only to a number the field's validator accepts. A missing or disabled field is
/// not stepped.
class IncrementStepper : public QWidget {
public:
    enum class Direction { up, down };

    explicit IncrementStepper(QWidget* parent = nullptr);

    /// The field whose number is stepped.
    QPointer<QLineEdit> control;
    /// Decimal places kept.
    int places = 2;
    double incrementValue = 0.1;

    /// What a click on an arrow does.
    void performIncrement(Direction direction);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

private:
    void stepWhole(QLineEdit& field, std::variant<qlonglong, qulonglong> number, Direction direction);

    QToolButton* up_;
    QToolButton* down_;
};

/*
 * Steps the number in a text field when an arrow is clicked. A click reaches performIncrement,
 * which reads the field's text afresh, as the stepper keeps no number of its own, and picks one of
 * two paths: 64-bit integers when the text and the increment are both whole, rounded doubles
 * otherwise. Both paths write the text in the field's locale and then emit editingFinished
 * themselves, because setText does not. At a limit the two differ: the double path clamps, the
 * integer path leaves the field as it was.
 */
#include "Lumora/SharedViews/IncrementStepper.hpp"

#include <QDoubleValidator>
#include <QLineEdit>
#include <QLocale>
#include <QSizePolicy>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

QToolButton* makeArrow(Qt::ArrowType arrow) {
    auto* button = new QToolButton;
    button->setArrowType(arrow);
    // While an arrow is held down, each repeat is a click of its own and so a full step with its
    // own editingFinished.
    button->setAutoRepeat(true);
    button->setFixedSize(18, 11);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

/// The field's whole number, none when it holds another text.
std::optional<std::variant<qlonglong, qulonglong>> wholeNumberOf(const QLineEdit& field) {
    // Within a locale the signed reading comes first, so the unsigned alternative is returned just
    // for numbers above 9223372036854775807. `stepped` relies on this.
    for (const QLocale& locale : {field.locale(), QLocale::c()}) {
        bool ok = false;
        if (const qlonglong number = locale.toLongLong(field.text().trimmed(), &ok); ok)
            return number;
        if (const qulonglong number = locale.toULongLong(field.text().trimmed(), &ok); ok)
            return number;
    }
    return std::nullopt;
}

/// The whole number one step further, none past the range of the 64-bit integers.
std::optional<std::variant<qlonglong, qulonglong>> stepped(std::variant<qlonglong, qulonglong> number, qulonglong step,
                                                           bool up) {
    // An unsigned number is past the signed range here and the caller keeps the step below 2^53,
    // so the subtraction cannot wrap below 0.
    if (const auto* value = std::get_if<qulonglong>(&number)) {
        if (up)
            return *value <= std::numeric_limits<qulonglong>::max() - step ? std::optional(*value + step)
                                                                           : std::nullopt;
        return *value - step;
    }
    const qlonglong value = std::get<qlonglong>(number);
    // The step is taken off the limit's side of the comparison, because value - step could itself
    // overflow.
    if (!up)
        return value >= std::numeric_limits<qlonglong>::min() + static_cast<qlonglong>(step)
                   ? std::optional(value - static_cast<qlonglong>(step))
                   : std::nullopt;
    if (value < 0 || value <= std::numeric_limits<qlonglong>::max() - static_cast<qlonglong>(step))
        return value + static_cast<qlonglong>(step);
    // Past the signed maximum the count goes on unsigned: 9223372036854775807 stepped up by 1
    // gives 9223372036854775808.
    return static_cast<qulonglong>(value) + step;
}

// Text that neither the field's locale nor the C locale reads counts as 0, so an empty field
// stepped up by 0.1 shows 0.1 to its decimal places.
double numberOf(const QLineEdit& field) {
    bool ok = false;
    const double number = field.locale().toDouble(field.text(), &ok);
    if (ok)
        return number;
    const double plain = field.text().toDouble(&ok);
    return ok ? plain : 0;
}

} // namespace

IncrementStepper::IncrementStepper(QWidget* parent)
    : QWidget(parent)
    , up_(makeArrow(Qt::UpArrow))
    , down_(makeArrow(Qt::DownArrow)) {
    // As tall as its two arrows: a taller row centres it beside its field instead of pulling the arrows apart.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    connect(up_, &QToolButton::clicked, this, [this] { performIncrement(Direction::up); });
    connect(down_, &QToolButton::clicked, this, [this] { performIncrement(Direction::down); });
}

void IncrementStepper::performIncrement(Direction direction) {
    QLineEdit* field = control.data();
    if (!field || !field->isEnabled())
        return;
    const auto whole = wholeNumberOf(*field);
    // A fractional or negative increment, or one below 1, takes the double path. The upper bound
    // also keeps the casts of the step to a signed integer in `stepped` within range.
    if (whole && incrementValue >= 1 && incrementValue < 9007199254740992.0 &&
        std::floor(incrementValue) == incrementValue) {
        stepWhole(*field, *whole, direction);
        return;
    }
    const double scale = std::pow(10.0, places);
    // Rounded before the step: with 2 places, 1.239 becomes 1.24 and one step up by 0.1 gives
    // 1.34.
    double value = std::round(numberOf(*field) * scale) / scale;
    value += direction == Direction::up ? incrementValue : -incrementValue;
    if (const auto* limits = qobject_cast<const QDoubleValidator*>(field->validator())) {
        value = std::min(value, limits->top());
        value = std::max(value, limits->bottom());
    }
    field->setText(field->locale().toString(value, 'f', places));
    emit field->editingFinished();
}

// Works without doubles, which cannot hold every whole number from 2^53 on: 9007199254740993 steps
// up by 1 to 9007199254740994, where a double would have started from 9007199254740992.
void IncrementStepper::stepWhole(QLineEdit& field, std::variant<qlonglong, qulonglong> number, Direction direction) {
    const auto next = stepped(number, static_cast<qulonglong>(incrementValue), direction == Direction::up);
    if (!next)
        return;
    QString text = std::visit([&](auto integer) { return field.locale().toString(integer); }, *next);
    // Held at the limits the field's validator sets, which it checks without rounding.
    int position = static_cast<int>(text.size());
    // An Intermediate result refuses the step too, since a validator may give that for a number
    // outside its limits. validate takes both arguments by reference and may change them, hence
    // the local copies.
    if (field.validator() && field.validator()->validate(text, position) != QValidator::Acceptable)
        return;
    field.setText(text);
    emit field.editingFinished();
}

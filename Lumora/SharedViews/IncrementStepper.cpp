#include "Lumora/SharedViews/IncrementStepper.hpp"

#include <QDoubleValidator>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QToolButton* makeArrow(Qt::ArrowType arrow) {
    auto* button = new QToolButton;
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFixedSize(18, 11);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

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
    const double scale = std::pow(10.0, places);
    double value = std::round(numberOf(*field) * scale) / scale;
    value += direction == Direction::up ? incrementValue : -incrementValue;
    if (const auto* limits = qobject_cast<const QDoubleValidator*>(field->validator())) {
        value = std::min(value, limits->top());
        value = std::max(value, limits->bottom());
    }
    field->setText(field->locale().toString(value, 'f', places));
    emit field->editingFinished();
}

#pragma once

#include "Lumora/Kestrel/Core/NumberFormatter.hpp"

#include <QDoubleValidator>

/// A field's check of typed numbers by a number formatter: a text the formatter reads is accepted, one still being
/// typed (a lone sign, a trailing separator) is let through, anything else is refused (a fraction in a whole-number
/// field, a number beyond the bounds). Its double bounds are the formatter's, for the steppers that keep a field's
/// number within them; the check itself compares whole numbers exactly.
class NumberFormatterValidator : public QDoubleValidator {
public:
    explicit NumberFormatterValidator(NumberFormatter formatter, QObject* parent = nullptr);

    const NumberFormatter& formatter() const { return formatter_; }

    State validate(QString& input, int& position) const override;

private:
    NumberFormatter formatter_;
};

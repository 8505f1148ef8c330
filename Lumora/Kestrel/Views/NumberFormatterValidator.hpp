#pragma once

#include "Lumora/Kestrel/Core/NumberFormatter.hpp"

#include <QDoubleValidator>

/// A field's check of typed numbers by a number formatter: a text the formatter reads is accepted, one still being
/// typed (a lone sign, a trailing separator) is let through, anything else is refused (a fraction in a whole-number
/// field, a number beyond the bounds). Its double bounds are the formatter's, for the steppers that keep a field's
/// number within them; the check itself compares whole numbers exactly. A field of fractions also takes two numbers
/// of the formatter joined by "/", the second above 0.
class NumberFormatterValidator : public QDoubleValidator {
public:
    explicit NumberFormatterValidator(NumberFormatter formatter, QObject* parent = nullptr,
                                      bool acceptsFractions = false);

    const NumberFormatter& formatter() const { return formatter_; }

    State validate(QString& input, int& position) const override;

private:
    State validateNumber(const QString& input) const;

    NumberFormatter formatter_;
    bool acceptsFractions_ = false;
};

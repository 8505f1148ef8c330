/*
 * Grades typed text by the formatter instead of the base class's own parsing; the base holds only
 * the double bounds and the locale. A text with a slash is split when fractions are accepted, each
 * side is graded by `validateNumber`, and the worse grade counts. In a field of fractions, "1/2"
 * is acceptable, "1/" intermediate and "1/2/3" invalid.
 */
#include "Lumora/Kestrel/Views/NumberFormatterValidator.hpp"

#include <QLocale>

#include <algorithm>
#include <limits>

NumberFormatterValidator::NumberFormatterValidator(NumberFormatter formatter, QObject* parent, bool acceptsFractions)
    : QDoubleValidator(parent)
    , formatter_(std::move(formatter))
    , acceptsFractions_(acceptsFractions) {
    // A bound the formatter lacks becomes the largest finite double of that sign, which leaves
    // that side open.
    setBottom(formatter_.minimum ? NumberFormatter::doubleValue(*formatter_.minimum)
                                 : -std::numeric_limits<double>::max());
    setTop(formatter_.maximum ? NumberFormatter::doubleValue(*formatter_.maximum) : std::numeric_limits<double>::max());
    const std::string name = formatter_.effectiveLocaleName();
    setLocale(name == "C" ? QLocale::c() : QLocale(QString::fromStdString(name)));
}

QValidator::State NumberFormatterValidator::validate(QString& input, int&) const {
    const auto slash = input.indexOf(QLatin1Char('/'));
    if (!acceptsFractions_ || slash < 0)
        return validateNumber(input);
    const State numerator = validateNumber(input.left(slash));
    const QString below = input.mid(slash + 1);
    if (numerator == Invalid || below.contains(QLatin1Char('/')))
        return Invalid;
    if (below.trimmed().isEmpty())
        return Intermediate;
    const State denominator = validateNumber(below);
    const auto number = formatter_.number(below.toStdString());
    // A zero below the slash is not refused outright, as typing may go on: "1/0" can become
    // "1/0.5" where floats are allowed.
    if (denominator == Acceptable && number && NumberFormatter::doubleValue(*number) == 0)
        return Intermediate;
    // The states are ordered Invalid, Intermediate, Acceptable, so the minimum is the worse of the
    // two.
    return std::min(numerator, denominator);
}

QValidator::State NumberFormatterValidator::validateNumber(const QString& input) const {
    // Checked before the formatter is asked, so a decimal point in a whole-number field is refused
    // at once, not treated as unfinished.
    if (!formatter_.allowsFloats && input.contains(locale().decimalPoint()))
        return Invalid;
    const std::string text = input.toStdString();
    if (formatter_.number(text))
        return Acceptable;
    return formatter_.isPartial(text) ? Intermediate : Invalid;
}

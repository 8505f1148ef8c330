#include "Lumora/Kestrel/Views/NumberFormatterValidator.hpp"

#include <QLocale>

#include <limits>

NumberFormatterValidator::NumberFormatterValidator(NumberFormatter formatter, QObject* parent)
    : QDoubleValidator(parent)
    , formatter_(std::move(formatter)) {
    setBottom(formatter_.minimum ? NumberFormatter::doubleValue(*formatter_.minimum)
                                 : -std::numeric_limits<double>::max());
    setTop(formatter_.maximum ? NumberFormatter::doubleValue(*formatter_.maximum) : std::numeric_limits<double>::max());
    const std::string name = formatter_.effectiveLocaleName();
    setLocale(name == "C" ? QLocale::c() : QLocale(QString::fromStdString(name)));
}

QValidator::State NumberFormatterValidator::validate(QString& input, int&) const {
    if (!formatter_.allowsFloats && input.contains(locale().decimalPoint()))
        return Invalid;
    const std::string text = input.toStdString();
    if (formatter_.number(text))
        return Acceptable;
    return formatter_.isPartial(text) ? Intermediate : Invalid;
}

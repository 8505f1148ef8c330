/*
 * Turns stored angles into text. A public form method first copies the latitude or longitude into
 * an Angle together with that axis's padding and precision, so that one formatter per notation
 * serves both axes. The formatter rounds, carries and pads the numbers, then lettered() sets the
 * letter before them, after them or not at all; the ISO form skips that step. Coordinate overloads
 * write the two halves separately and put them together. The settings are read on each call and
 * never changed here.
 */
#include "Corvane/Kit/Sources/ValueModels/CoordinateWriter.hpp"

#include "Corvane/Kit/Sources/Helpers/NumberText.hpp"

#include <cmath>
#include <cstdint>

namespace {

// Zero counts as not negative, so it gets a plus or nothing.
std::string signOf(double value, bool plus) {
    if (value < 0)
        return "-";
    return plus ? "+" : "";
}

// The rounded decimal text of |value|, zero-filled to at least `width` digits before the point.
std::string paddedNumber(double value, int width, int decimals) {
    // The sign is left out here and put in front by dec() and whole(), so the zeros land between
    // sign and digits: -6.5 at width 3 becomes -006.50000.
    std::string digits = NumberText::fixed(std::fabs(value), decimals);
    const auto point = digits.find('.');
    const auto integerDigits = static_cast<int>(point == std::string::npos ? digits.size() : point);
    // The test also keeps the count from going negative, which would turn into a huge size_t; 120
    // at width 1 stays 120.
    if (width > integerDigits)
        digits.insert(0, static_cast<size_t>(width - integerDigits), '0');
    return digits;
}

std::string dec(bool plus, double value, int width, int decimals) {
    return signOf(value, plus) + paddedNumber(value, width, decimals);
}

std::string whole(bool plus, int64_t value, int width) {
    return signOf(static_cast<double>(value), plus) + paddedNumber(static_cast<double>(value), width, 0);
}

// A part rounded to the decimals it is printed with, so that a part that prints as 60 can be carried.
double roundedTo(double value, int decimals) {
    // Going through the text makes the later comparison see the printed digits: 59.96 at one
    // decimal reads back as 60. If the text can't be parsed, the value is used unrounded.
    return NumberText::parseDouble(NumberText::fixed(value, decimals)).value_or(value);
}

} // namespace

// The braces fill Angle in field order, and its four leading doubles could be swapped without a
// compile error.
CoordinateWriter::Angle CoordinateWriter::angle(const Latitude& l) const {
    return {l.value,         l.degrees,        l.minutes, l.seconds, Latitude::rawValue(l.reference),
            latitudePadding, latitudePrecision};
}

CoordinateWriter::Angle CoordinateWriter::angle(const Longitude& l) const {
    return {l.value,          l.degrees,         l.minutes, l.seconds, Longitude::rawValue(l.reference),
            longitudePadding, longitudePrecision};
}

std::string CoordinateWriter::joined(const std::string& latitude, const std::string& longitude) const {
    return latitude + (displaysSeparator ? separator : "") + longitude;
}

// blank() stands between letter and numbers, so turning spaces off closes this gap too.
std::string CoordinateWriter::lettered(const Angle& a, Letter letter, const std::string& numbers) const {
    switch (letter) {
    case Letter::before:
        return a.letter + blank() + numbers;
    case Letter::after:
        return numbers + blank() + a.letter;
    case Letter::none:
        break;
    }
    return numbers;
}

std::string CoordinateWriter::decimalDegrees(const Angle& a, Letter letter) const {
    // The letter already tells the hemisphere, so the minus is dropped beside it: -6.5 prints as
    // 6.50000° with a letter and as -6.50000° without.
    const double value = letter == Letter::none ? a.value : std::fabs(a.value);
    return lettered(a, letter, dec(displaysSymbol, value, a.padding, a.precision) + unit(degUnit));
}

// Prints the minutes with their fraction and never reads a.seconds, so a.minutes must already
// include them.
std::string CoordinateWriter::degreesMinutes(const Angle& a, Letter letter) const {
    auto degrees = static_cast<int64_t>(std::trunc(a.degrees));
    // Rounding comes before the test: 45 degrees and 59.9996 minutes round to 60, carry, and print
    // as 46° 00.000' instead of 45° 60.000'.
    double minutes = roundedTo(a.minutes, 3);
    if (minutes >= 60) {
        minutes = 0;
        ++degrees;
    }
    return lettered(a, letter,
                    whole(displaysSymbol, degrees, a.padding) + unit(degUnit) + blank() +
                        dec(displaysSymbol, minutes, 2, 3) + unit(minUnit));
}

std::string CoordinateWriter::degreesMinutesSeconds(const Angle& a, Letter letter) const {
    auto degrees = static_cast<int64_t>(std::trunc(a.degrees));
    // The fraction of a minute is dropped because the seconds hold it.
    auto minutes = static_cast<int64_t>(std::trunc(a.minutes));
    double seconds = roundedTo(a.seconds, 1);
    // Seconds carry before the minutes are tested, so one overflow can run through both: 45° 59'
    // 59.96" becomes 46° 00' 00.0".
    if (seconds >= 60) {
        seconds = 0;
        ++minutes;
    }
    if (minutes >= 60) {
        minutes = 0;
        ++degrees;
    }
    return lettered(a, letter,
                    whole(displaysSymbol, degrees, a.padding) + unit(degUnit) + blank() +
                        whole(displaysSymbol, minutes, 2) + unit(minUnit) + blank() +
                        dec(displaysSymbol, seconds, 2, 1) + unit(secUnit));
}

// The plus is always written, since the sign alone marks the hemisphere here. Units, spaces and
// letters are left out whatever the settings, but the precision still applies.
std::string CoordinateWriter::isoAngle(const Angle& a, int width) const {
    return dec(true, a.value, width, a.precision);
}

std::string CoordinateWriter::DDddddd(const Latitude& l) const {
    return decimalDegrees(angle(l), Letter::none);
}
std::string CoordinateWriter::DDddddd(const Longitude& l) const {
    return decimalDegrees(angle(l), Letter::none);
}
std::string CoordinateWriter::DDddddd(const Coordinate& c) const {
    return joined(DDddddd(c.latitude), DDddddd(c.longitude));
}
std::string CoordinateWriter::preDDddddd(const Latitude& l) const {
    return decimalDegrees(angle(l), Letter::before);
}
std::string CoordinateWriter::preDDddddd(const Longitude& l) const {
    return decimalDegrees(angle(l), Letter::before);
}
std::string CoordinateWriter::preDDddddd(const Coordinate& c) const {
    return joined(preDDddddd(c.latitude), preDDddddd(c.longitude));
}
std::string CoordinateWriter::postDDddddd(const Latitude& l) const {
    return decimalDegrees(angle(l), Letter::after);
}
std::string CoordinateWriter::postDDddddd(const Longitude& l) const {
    return decimalDegrees(angle(l), Letter::after);
}
std::string CoordinateWriter::postDDddddd(const Coordinate& c) const {
    return joined(postDDddddd(c.latitude), postDDddddd(c.longitude));
}
std::string CoordinateWriter::preDDMMmmm(const Latitude& l) const {
    return degreesMinutes(angle(l), Letter::before);
}
std::string CoordinateWriter::preDDMMmmm(const Longitude& l) const {
    return degreesMinutes(angle(l), Letter::before);
}
std::string CoordinateWriter::preDDMMmmm(const Coordinate& c) const {
    return joined(preDDMMmmm(c.latitude), preDDMMmmm(c.longitude));
}
std::string CoordinateWriter::postDDMMmmm(const Latitude& l) const {
    return degreesMinutes(angle(l), Letter::after);
}
std::string CoordinateWriter::postDDMMmmm(const Longitude& l) const {
    return degreesMinutes(angle(l), Letter::after);
}
std::string CoordinateWriter::postDDMMmmm(const Coordinate& c) const {
    return joined(postDDMMmmm(c.latitude), postDDMMmmm(c.longitude));
}
std::string CoordinateWriter::preDDMMSSs(const Latitude& l) const {
    return degreesMinutesSeconds(angle(l), Letter::before);
}
std::string CoordinateWriter::preDDMMSSs(const Longitude& l) const {
    return degreesMinutesSeconds(angle(l), Letter::before);
}
std::string CoordinateWriter::preDDMMSSs(const Coordinate& c) const {
    return joined(preDDMMSSs(c.latitude), preDDMMSSs(c.longitude));
}
std::string CoordinateWriter::postDDMMSSs(const Latitude& l) const {
    return degreesMinutesSeconds(angle(l), Letter::after);
}
std::string CoordinateWriter::postDDMMSSs(const Longitude& l) const {
    return degreesMinutesSeconds(angle(l), Letter::after);
}
std::string CoordinateWriter::postDDMMSSs(const Coordinate& c) const {
    return joined(postDDMMSSs(c.latitude), postDDMMSSs(c.longitude));
}
// Two digits hold a latitude up to 90, so 6.5 is written +06.50000 whatever latitudePadding says.
std::string CoordinateWriter::iso6709(const Latitude& l) const {
    return isoAngle(angle(l), 2);
}
// Three digits hold a longitude up to 180, so 6.5 is written +006.50000.
std::string CoordinateWriter::iso6709(const Longitude& l) const {
    return isoAngle(angle(l), 3);
}
// Bypasses joined(), because the sign of the longitude already separates the two numbers.
std::string CoordinateWriter::iso6709(const Coordinate& c) const {
    return iso6709(c.latitude) + iso6709(c.longitude) + "/";
}

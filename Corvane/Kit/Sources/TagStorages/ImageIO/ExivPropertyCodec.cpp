/*
 * Translates between exiv2's typed values and the engine's NativeValue, guided by the shape of
 * each property. Reading walks the property table and decodes EXIF and IPTC here, while XMP goes
 * to its own codec. Writing checks the texts of a value first, then puts it into exiv2's text form
 * and lets a value of the chosen exiv2 type parse that text. Merging changes the image's metadata
 * in memory only, and an exception halfway leaves the earlier changes in place. The setup of the
 * message handler and the XMP lock runs once for the process, however often it is asked for.
 */
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ExivPropertyCodec.hpp"

#include "Corvane/Kit/Sources/TagStorages/ImageIO/ExivMessages.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ExivProperty.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ExivValueText.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ExivXmpCodec.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageWriteRefusal.hpp"
#include "Platform/ClassicLocale.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exiv2/webpimage.hpp>
#include <limits>
#include <locale>
#include <mutex>
#include <sstream>
#include <vector>

namespace {

using Shape = ExivPropertyShape;

bool isRationalType(Exiv2::TypeId type) {
    return type == Exiv2::unsignedRational || type == Exiv2::signedRational;
}

bool isFloatType(Exiv2::TypeId type) {
    return type == Exiv2::tiffFloat || type == Exiv2::tiffDouble;
}

// Undefined bytes and directory offsets count as integers too, so plainValue() shows them as
// numbers instead of giving none.
bool isIntegerType(Exiv2::TypeId type) {
    switch (type) {
    case Exiv2::unsignedByte:
    case Exiv2::unsignedShort:
    case Exiv2::unsignedLong:
    case Exiv2::signedByte:
    case Exiv2::signedShort:
    case Exiv2::signedLong:
    case Exiv2::tiffIfd:
    case Exiv2::undefined:
        return true;
    default:
        return false;
    }
}

// Reads one number of a value, with none for a rational whose denominator is 0 or a float whose
// text does not parse. Callers treat none as an unusable value, so no infinity reaches a property.
std::optional<double> element(const Exiv2::Value& value, long index) {
    if (isRationalType(value.typeId())) {
        const auto rational = value.toRational(index);
        if (rational.second == 0)
            return std::nullopt;
        return static_cast<double>(rational.first) / rational.second;
    }
    if (isFloatType(value.typeId())) {
        std::istringstream stream(value.toString(index));
        // The classic locale makes the stream take a point as the decimal separator, whatever the
        // global locale is.
        stream.imbue(std::locale::classic());
        double number = 0;
        if (!(stream >> number))
            return std::nullopt;
        return number;
    }
    return static_cast<double>(value.toLong(index));
}

// Keeps the text before the first NUL, so a padded "ab\0\0" becomes "ab"; text without a NUL
// passes unchanged.
std::string cutAtNul(std::string text) {
    if (const auto end = text.find('\0'); end != std::string::npos)
        text.resize(end);
    return text;
}

// Texts stay texts, a single number becomes an integer or a double, and several numbers become one
// text joined with spaces. An empty value, a type not handled here or one unusable number in an
// array gives none for the whole value.
std::optional<NativeValue> plainValue(const Exiv2::Value& value) {
    const auto type = value.typeId();
    const long count = value.count();
    if (type == Exiv2::asciiString || type == Exiv2::string || type == Exiv2::xmpText)
        return NativeValue(cutAtNul(value.toString()));
    if (type == Exiv2::date) {
        auto text = value.toString();
        // 2021-05-03 becomes 2021:05:03; exivText() turns the colons back into hyphens on writing.
        for (auto& character : text)
            if (character == '-')
                character = ':';
        return NativeValue(text);
    }
    if (type == Exiv2::time)
        return NativeValue(value.toString());
    if (type == Exiv2::comment)
        return NativeValue(dynamic_cast<const Exiv2::CommentValue&>(value).comment());
    if (!isIntegerType(type) && !isRationalType(type) && !isFloatType(type))
        return std::nullopt;
    if (count < 1)
        return std::nullopt;
    if (count == 1) {
        const auto number = element(value, 0);
        if (!number)
            return std::nullopt;
        // Taken from toLong() instead of the double, so that an integer tag yields an integer
        // NativeValue.
        if (isIntegerType(type))
            return NativeValue(static_cast<int64_t>(value.toLong(0)));
        return NativeValue(*number);
    }
    std::string text;
    for (long index = 0; index < count; ++index) {
        const auto number = element(value, index);
        if (!number)
            return std::nullopt;
        text += (index ? " " : "") + numberText(*number);
    }
    return NativeValue(text);
}

// The bytes of a value of bytes (undefined or byte types).
std::vector<uint8_t> bytesOf(const Exiv2::Value& value) {
    std::vector<uint8_t> bytes;
    // The mask keeps the bit pattern of signed bytes: -1 becomes 255.
    for (long index = 0; index < value.count(); ++index)
        bytes.push_back(static_cast<uint8_t>(value.toLong(index) & 0xFF));
    return bytes;
}

// Columns and rows in big-endian order, or in little-endian order where only that matches the cells.
std::optional<NativeValue> cfaPatternValue(const Exiv2::Value& value) {
    const auto bytes = bytesOf(value);
    if (bytes.size() < 4)
        return std::nullopt;
    const size_t cells = bytes.size() - 4;
    size_t columns = bytes[0] << 8 | bytes[1], rows = bytes[2] << 8 | bytes[3];
    // The bytes 0 2 0 2 0 1 1 2 have four cells and 2 * 2 fits, which gives "2 2 0 1 1 2". A
    // header of 2 0 2 0 reads as 512 by 512 at first, so the swapped order is tried and gives 2 by
    // 2.
    if (columns * rows != cells) {
        columns = bytes[1] << 8 | bytes[0];
        rows = bytes[3] << 8 | bytes[2];
        if (columns * rows != cells)
            return std::nullopt;
    }
    std::string text = std::to_string(columns) + " " + std::to_string(rows);
    for (size_t index = 4; index < bytes.size(); ++index)
        text += " " + std::to_string(bytes[index]);
    return NativeValue(text);
}

// The low five bits hold the fraction and the rest whole steps, in 1/32 EV. For 44 the fraction is
// 0x0c, so the result is (32 + 32/3) / 32, or 1 1/3 EV.
double canonEv(long code) {
    const double sign = code < 0 ? -1 : 1;
    // The sign is taken off before the bits are masked. In two's complement the low five bits of
    // -12 are 0x14, which would read as two thirds instead of one.
    code = std::labs(code);
    const long fraction = code & 0x1f;
    double part = static_cast<double>(fraction);
    if (fraction == 0x0c)
        part = 32.0 / 3;
    else if (fraction == 0x14)
        part = 64.0 / 3;
    return sign * (static_cast<double>(code - fraction) + part) / 32;
}

// The reverse of canonEv(): 1.3333 splits into 1 and 0.3333, which gives 32 + 0x0c = 44. The sign
// is put back last, so -0.5 gives -16.
long canonEvCode(double ev) {
    const double sign = ev < 0 ? -1 : 1;
    ev = std::abs(ev);
    const double whole = std::floor(ev), fraction = ev - whole;
    // Rounds to the nearest 1/32; a fraction of 0.99 rounds to 32, which carries into the next
    // whole EV through the sum below.
    double code = std::floor(fraction * 32 + 0.5);
    // Fractions within 0.05 of a third or two thirds take the special codes, so rounded inputs
    // such as 0.3 and 0.33 both become 0x0c.
    if (std::abs(fraction - 0.33) < 0.05)
        code = 0x0c;
    else if (std::abs(fraction - 0.67) < 0.05)
        code = 0x14;
    return static_cast<long>(sign * (whole * 32 + code));
}

// Decodes an EXIF value into the form the engine shows. None means that the value is too short or
// holds an unusable number, and the property is then left out of the result.
std::optional<NativeValue> shapedValue(const Exiv2::Value& value, Shape shape) {
    switch (shape) {
    case Shape::plain:
    case Shape::imageComment:
    case Shape::unsignedLong:
    case Shape::rational:
    default: // XMP shapes have their own codec
        return plainValue(value);
    case Shape::cfaPattern:
        return cfaPatternValue(value);
    case Shape::nikonEv: {
        const auto bytes = bytesOf(value);
        if (bytes.size() < 3)
            return std::nullopt;
        const auto factor = static_cast<int8_t>(bytes[0]);
        // The bytes 254 1 6 give -2 * (1/6), about -0.33 EV. A divisor of 0 yields 0 EV instead of
        // a division by zero.
        return NativeValue(bytes[2] ? factor * (static_cast<double>(bytes[1]) / bytes[2]) : 0.0);
    }
    case Shape::canonEv: {
        if (value.count() < 1)
            return std::nullopt;
        // The low 16 bits are read as signed, so 65524 from an unsigned tag becomes -12, which is
        // minus a third EV.
        return NativeValue(canonEv(static_cast<int16_t>(value.toLong(0) & 0xFFFF)));
    }
    case Shape::canonMeasuredEv:
        if (value.count() < 1)
            return std::nullopt;
        // A code of 64 gives 64 / 32 + 5 = 7 EV.
        return NativeValue(static_cast<int16_t>(value.toLong(0) & 0xFFFF) / 32.0 + 5);
    case Shape::nikonDistance:
        if (value.count() < 1)
            return std::nullopt;
        // A byte of 80 gives 0.01 * 10^2, or 1 metre.
        return NativeValue(0.01 * std::pow(10.0, static_cast<double>(value.toLong(0)) / 40));
    case Shape::firstElement:
        if (value.count() < 1 || !isIntegerType(value.typeId()))
            return std::nullopt;
        return NativeValue(static_cast<int64_t>(value.toLong(0)));
    case Shape::gpsCoordinate: {
        double degrees = 0;
        // Fewer than three parts are accepted, so a file that keeps decimal degrees in one
        // rational is read too; parts beyond the third are ignored.
        const long count = std::min(value.count(), 3L);
        for (long index = 0; index < count; ++index) {
            const auto number = element(value, index);
            if (!number)
                return std::nullopt;
            // Divides by 1, 60 and 3600 in turn: 48, 30 and 36 give 48 + 0.5 + 0.01 = 48.51. The
            // result has no sign from the hemisphere, which is not part of this value.
            degrees += *number / std::pow(60.0, static_cast<double>(index));
        }
        // An empty value must give none, as 0 would be a real place on the equator or the prime
        // meridian.
        return count ? std::optional<NativeValue>(degrees) : std::nullopt;
    }
    case Shape::gpsTime: {
        if (value.count() < 3)
            return std::nullopt;
        const auto hours = element(value, 0), minutes = element(value, 1), seconds = element(value, 2);
        if (!hours || !minutes || !seconds)
            return std::nullopt;
        char buffer[64];
        // Whole seconds are padded by the format. Other seconds go through numberText(), which has
        // no field width here, so a zero is put before values below 10 by hand.
        if (*seconds == std::floor(*seconds))
            std::snprintf(buffer, sizeof buffer, "%02.0f:%02.0f:%02.0f", *hours, *minutes, *seconds);
        else
            std::snprintf(buffer, sizeof buffer, "%02.0f:%02.0f:%s%s", *hours, *minutes, *seconds < 10 ? "0" : "",
                          numberText(*seconds).c_str());
        return NativeValue(std::string(buffer));
    }
    case Shape::version: {
        // The bytes are character codes: 48 50 51 50 become "0232".
        std::string text;
        for (long index = 0; index < value.count(); ++index)
            text += static_cast<char>(value.toLong(index));
        return NativeValue(cutAtNul(text));
    }
    case Shape::comment:
        if (value.typeId() == Exiv2::comment)
            return plainValue(value);
        return NativeValue(Exiv2::CommentValue(value.toString()).comment());
    case Shape::apexShutter: {
        const auto apex = element(value, 0);
        if (!apex)
            return std::nullopt;
        // The exposure time is 2 to the power of minus the APEX value, so 8 gives 1/256 s and -1
        // gives 2 s. Magnitudes of 100 and more are shown as 0 instead of an absurdly small or
        // large time.
        return NativeValue(std::abs(*apex) < 100 ? std::pow(2.0, -*apex) : 0.0);
    }
    case Shape::apexAperture: {
        const auto apex = element(value, 0);
        if (!apex)
            return std::nullopt;
        // The f-number is 2 to the power of half the APEX value, so 4 gives f/4.
        return NativeValue(std::pow(2.0, *apex / 2));
    }
    }
    return std::nullopt;
}

bool isPng(const Exiv2::Image& image) {
    return image.mimeType() == "image/png";
}

// Gathers the readable values of a dataset in the order of the data and skips those that
// plainValue() cannot show. When none is readable, the dataset counts as absent.
std::optional<NativeValue> iptcValue(const Exiv2::IptcData& data, const Exiv2::IptcKey& key) {
    std::vector<std::string> texts;
    std::optional<NativeValue> first;
    for (const auto& datum : data) {
        if (datum.tag() != key.tag() || datum.record() != key.record())
            continue;
        const auto value = plainValue(datum.value());
        if (!value)
            continue;
        if (!first)
            first = value;
        texts.push_back(value->description());
    }
    if (!first)
        return std::nullopt;
    // A repeatable dataset gives a list even for a single value, so its form does not depend on
    // how many there are. Other datasets keep the first value and ignore repeats.
    if (Exiv2::IptcDataSets::dataSetRepeatable(key.tag(), key.record()))
        return NativeValue(texts);
    return first;
}

// Writes the numbers in the form exiv2 parses for the type, separated by spaces. One part that is
// no number or does not fit rejects the whole value, and so does a value without parts.
std::optional<std::string> numbersText(const NativeValue& value, Exiv2::TypeId type) {
    std::string text;
    for (const auto& part : parts(value, true)) {
        const auto number = numberOf(part);
        if (!number)
            return std::nullopt;
        std::optional<std::string> item;
        // Integer types take whole numbers only, so 2.5 is refused and not rounded. The bound of
        // 1e15 also turns away infinity, which equals its own floor, and keeps the cast to long
        // long in range.
        if (isRationalType(type))
            item = rationalText(*number, type == Exiv2::signedRational);
        else if (isFloatType(type))
            item = numberText(*number);
        else if (*number == std::floor(*number) && std::abs(*number) < 1e15)
            item = std::to_string(static_cast<long long>(*number));
        if (!item)
            return std::nullopt;
        text += (text.empty() ? "" : " ") + *item;
    }
    if (text.empty())
        return std::nullopt;
    return text;
}

// Splits decimal degrees into three unsigned rationals: 48.51 gives 48 degrees, 30 minutes from
// 0.51 * 60 = 30.6, and 0.6 * 60 = 36 seconds. The sign is dropped, since the hemisphere is not
// expressed in this text.
std::optional<std::string> gpsCoordinateText(const NativeValue& value) {
    const auto degrees = numberOf(value);
    if (!degrees || !std::isfinite(*degrees))
        return std::nullopt;
    const double magnitude = std::abs(*degrees);
    const double whole = std::floor(magnitude);
    const double minutes = std::floor((magnitude - whole) * 60);
    const double seconds = ((magnitude - whole) * 60 - minutes) * 60;
    const auto secondsText = rationalText(seconds, false);
    // The whole degrees become the numerator of an unsigned 32-bit rational, so a larger number
    // cannot be stored.
    if (!secondsText || whole > std::numeric_limits<uint32_t>::max())
        return std::nullopt;
    return numberText(whole) + "/1 " + numberText(minutes) + "/1 " + *secondsText;
}

std::optional<std::string> gpsTimeText(const NativeValue& value) {
    unsigned hours = 0, minutes = 0;
    double seconds = 0;
    char rest = 0;
    // Must be in place before sscanf, whose %lf takes its decimal separator from the current C
    // locale.
    const platform::ClassicLocale::Scope classic;
    // The final %c catches trailing text: "10:20:30" converts three fields and passes, while
    // "10:20:30Z" converts four and is refused.
    if (std::sscanf(textOf(value).c_str(), "%u:%u:%lf%c", &hours, &minutes, &seconds, &rest) != 3)
        return std::nullopt;
    const auto secondsText = rationalText(seconds, false);
    if (!secondsText)
        return std::nullopt;
    return std::to_string(hours) + "/1 " + std::to_string(minutes) + "/1 " + *secondsText;
}

// Undoes the APEX steps of shapedValue(): 1/256 s gives 8, and f/4 gives 2 * log2(4) = 4. Zero and
// negative numbers have no usable logarithm and give none.
std::optional<std::string> apexText(const NativeValue& value, Shape shape) {
    const auto number = numberOf(value);
    if (!number || *number <= 0)
        return std::nullopt;
    // Shutter values are asked for as signed, because exposures above one second have a negative
    // APEX value: 2 s gives -1.
    if (shape == Shape::apexShutter)
        return rationalText(-std::log2(*number), true);
    return rationalText(2 * std::log2(*number), false);
}

bool isAscii(const std::string& text) {
    for (const unsigned char character : text)
        if (character >= 0x80)
            return false;
    return true;
}

// exiv2's text form of a value for a property of the given type; none when it does not fit.
std::optional<std::string> exivText(const NativeValue& value, Exiv2::TypeId type, Shape shape) {
    // Shapes with a layout of their own return from the switch. The rest fall out of it and are
    // written by exiv2 type alone, so unsignedLong and rational differ from plain only in the type
    // that mergeExif() passes.
    switch (shape) {
    case Shape::gpsCoordinate:
        return gpsCoordinateText(value);
    case Shape::gpsTime:
        return gpsTimeText(value);
    case Shape::apexShutter:
    case Shape::apexAperture:
        return apexText(value, shape);
    case Shape::version: {
        std::string bytes;
        // exiv2 parses undefined bytes from decimal numbers, so "0232" becomes "48 50 51 50".
        for (const unsigned char character : textOf(value))
            bytes += (bytes.empty() ? "" : " ") + std::to_string(character);
        return bytes;
    }
    case Shape::comment: {
        const auto text = textOf(value);
        // CommentValue takes the character set from this prefix when it parses the text, so a
        // single non-ASCII byte moves the whole comment to Unicode.
        return std::string(isAscii(text) ? "charset=Ascii " : "charset=Unicode ") + text;
    }
    case Shape::cfaPattern: {
        std::vector<long> numbers;
        for (const auto& part : parts(value, true)) {
            const auto number = numberOf(part);
            if (!number || *number < 0 || *number > 255 || *number != std::floor(*number))
                return std::nullopt;
            numbers.push_back(static_cast<long>(*number));
        }
        // "2 2 0 1 1 2" holds six numbers, and 2 * 2 equals the four left after the sizes. The
        // count must agree, since cfaPatternValue() rejects a pattern whose cells do not fill it.
        if (numbers.size() < 2 || static_cast<size_t>(numbers[0] * numbers[1]) != numbers.size() - 2)
            return std::nullopt;
        // Columns and rows were limited to 255 above, so the high byte of both big-endian shorts
        // is 0.
        std::string bytes = "0 " + std::to_string(numbers[0]) + " 0 " + std::to_string(numbers[1]);
        for (size_t index = 2; index < numbers.size(); ++index)
            bytes += " " + std::to_string(numbers[index]);
        return bytes;
    }
    case Shape::nikonEv: {
        const auto number = numberOf(value);
        if (!number || !std::isfinite(*number))
            return std::nullopt;
        // Stored in sixths of an EV: -0.33 rounds to -2 and becomes "254 1 6 0", which
        // shapedValue() reads back as -2 * (1/6). The count must fit a signed byte, which allows
        // about 21 EV either way.
        const long sixths = std::lround(*number * 6);
        if (sixths < -128 || sixths > 127)
            return std::nullopt;
        return std::to_string(sixths & 0xFF) + " 1 6 0";
    }
    case Shape::canonEv: {
        const auto number = numberOf(value);
        if (!number || !std::isfinite(*number) || std::abs(*number) > 1000)
            return std::nullopt;
        // The limit of 1000 EV keeps the code within 32000, so it fits a signed short. The mask
        // gives the unsigned form of a negative code: -16 becomes 65520.
        return std::to_string(canonEvCode(*number) & 0xFFFF);
    }
    case Shape::canonMeasuredEv: {
        const auto number = numberOf(value);
        if (!number || !std::isfinite(*number) || std::abs(*number - 5) > 1000)
            return std::nullopt;
        // Reverses the offset of 5 EV: 7 EV gives (7 - 5) * 32 = 64. The limit on the difference
        // keeps the code inside a signed short.
        return std::to_string(std::lround((*number - 5) * 32) & 0xFFFF);
    }
    case Shape::plain:
    case Shape::imageComment:
    case Shape::firstElement:
    case Shape::nikonDistance:
    case Shape::unsignedLong:
    case Shape::rational:
    default:
        break;
    }
    if (isIntegerType(type) || isRationalType(type) || isFloatType(type))
        return numbersText(value, type);
    if (type == Exiv2::date || type == Exiv2::time) {
        auto text = textOf(value);
        if (type == Exiv2::date) {
            for (auto& character : text)
                if (character == ':')
                    character = '-';
        } else if (text.size() == 8) {
            // Eight characters are a bare "HH:MM:SS", which gets a zero offset from UTC; a longer
            // text that names its own offset is left as it is.
            text += "+00:00";
        }
        return text;
    }
    return textOf(value);
}

// Removes repeats of the tag as well. The search starts again after each removal, so no iterator
// is used once its datum is gone.
void eraseExif(Exiv2::ExifData& data, const Exiv2::ExifKey& key) {
    for (auto position = data.findKey(key); position != data.end(); position = data.findKey(key))
        data.erase(position);
}

void eraseIptc(Exiv2::IptcData& data, const Exiv2::IptcKey& key) {
    for (auto position = data.findKey(key); position != data.end(); position = data.findKey(key))
        data.erase(position);
}

// Sets one EXIF tag, or removes it when there is no value. The type is settled first, because it
// decides both how exivText() writes the value and how exiv2 parses it.
void mergeExif(Exiv2::ExifData& data, const ExivProperty& property, const std::optional<NativeValue>& value) {
    const Exiv2::ExifKey key{std::string(property.exivKey)};
    auto type = key.defaultTypeId();
    // Limited to plain properties: the other shapes are written for the key's default type or for
    // one of the fixed types below.
    if (const auto found = data.findKey(key); found != data.end() && property.shape == Shape::plain)
        type = found->typeId(); // the file's own form of the tag
    if (property.shape == Shape::comment)
        type = Exiv2::comment;
    if (property.shape == Shape::unsignedLong)
        type = Exiv2::unsignedLong;
    if (property.shape == Shape::rational)
        type = Exiv2::unsignedRational;
    if (!value) {
        eraseExif(data, key);
        return;
    }
    const auto text = exivText(*value, type, property.shape);
    auto exivValue = Exiv2::Value::create(type);
    // Tested before the data is touched, so a value that does not fit the type throws while the
    // old one is still in place.
    if (!text || exivValue->read(*text) != 0)
        throw Exiv2::Error(Exiv2::kerInvalidTypeValue);
    // Replaced in place: an element of a maker-note array keeps its place in the array.
    const auto found = data.findKey(key);
    if (found == data.end()) {
        data.add(key, exivValue.get());
        return;
    }
    found->setValue(exivValue.get());
    // Later data with the same key are dropped, so the new value does not stand beside a stale
    // one. erase() returns the next position, hence no increment in the loop header.
    for (auto later = std::next(found); later != data.end();)
        later = later->key() == key.key() ? data.erase(later) : std::next(later);
}

// Replaces the whole dataset: the old values go first, then the new ones are added in order. An
// empty list, or one of empty texts only, leaves the dataset absent.
void mergeIptc(Exiv2::IptcData& data, const ExivProperty& property, const std::optional<NativeValue>& value) {
    const Exiv2::IptcKey key{std::string(property.exivKey)};
    eraseIptc(data, key);
    if (!value)
        return;
    const auto type = Exiv2::IptcDataSets::dataSetType(key.tag(), key.record());
    const bool repeatable = Exiv2::IptcDataSets::dataSetRepeatable(key.tag(), key.record());
    // A dataset that may not repeat takes the value as one element, so only one datum is added for
    // it.
    const auto elements = repeatable ? parts(*value, false) : std::vector<NativeValue>{*value};
    bool needsUnicode = false;
    for (const auto& element : elements) {
        const auto text = exivText(element, type, property.shape);
        if (!text || text->empty())
            continue;
        auto exivValue = Exiv2::Value::create(type);
        if (exivValue->read(*text) != 0)
            throw Exiv2::Error(Exiv2::kerInvalidTypeValue);
        needsUnicode = needsUnicode || !isAscii(*text);
        data.add(key, exivValue.get());
    }
    const Exiv2::IptcKey charset("Iptc.Envelope.CharacterSet");
    // Text beyond ASCII needs a declared character set for readers to decode it. A declaration
    // that is already in the data is kept, even when it names another set.
    if (needsUnicode && data.findKey(charset) == data.end())
        data[charset.key()] = std::string("\x1b%G");
}

// JPEG, its EXV sidecar, TIFF (with DNG and the raws built on it: NEF, PEF, ARW, SR2, SRW), the other camera raws
// exiv2 reads (CRW, MRW, CR2, RAF, ORF, RW2), PNG, WebP, Photoshop, JPEG 2000 and XMP sidecars. Left out: exiv2's
// video and audio parsers (QuickTime, RIFF, ASF, Matroska), which crafted files crash, and formats without metadata
// of ours.
constexpr std::array servedImageTypes = {
    Exiv2::ImageType::jpeg, Exiv2::ImageType::exv, Exiv2::ImageType::crw, Exiv2::ImageType::tiff, Exiv2::ImageType::mrw,
    Exiv2::ImageType::png,  Exiv2::ImageType::cr2, Exiv2::ImageType::raf, Exiv2::ImageType::orf,  Exiv2::ImageType::xmp,
    Exiv2::ImageType::psd,  Exiv2::ImageType::jp2, Exiv2::ImageType::rw2, Exiv2::ImageType::webp};

// Atomic, so that images read on several threads are counted without a lock.
std::atomic<std::uint64_t> metadataReadCount = 0;

// Throws when a text of the value cannot go into the property: a NUL would cut it short, and exiv2's XMP toolkit
// drops a text that is not UTF-8.
void checkTexts(const ExivProperty& property, const NativeValue& value) {
    // Lists are checked element by element, at any depth; values that are neither lists nor texts
    // pass without a check.
    if (const auto* list = value.get<NativeValueList>()) {
        for (const auto& element : *list)
            checkTexts(property, element);
        return;
    }
    const auto* text = value.get<std::string>();
    if (!text)
        return;
    const std::string key(property.exivKey);
    if (text->find('\0') != std::string::npos)
        throw ImageWriteRefusal(ImageWriteRefusal::Reason::nulCharacter, key);
    // The UTF-8 rule holds for XMP keys alone, so EXIF and IPTC texts are checked for NUL only.
    if (std::string_view(property.exivKey).starts_with("Xmp.") && !isValidUTF8(*text))
        throw ImageWriteRefusal(ImageWriteRefusal::Reason::invalidUTF8, key);
}

/// Serialises the XMP toolkit's namespace registrations, which parsing a packet with a new namespace makes.
void lockXmpToolkit(void* mutex, bool lock) {
    // The pointer is the one that prepareExiv2() hands to the toolkit, so the cast must match the
    // mutex type there.
    auto* toolkitMutex = static_cast<std::mutex*>(mutex);
    if (lock)
        toolkitMutex->lock();
    else
        toolkitMutex->unlock();
}

} // namespace

void prepareExiv2() {
    static std::once_flag once;
    // Static, because the toolkit goes on using the pointer after initialize() has returned.
    // call_once makes other threads that arrive during the first call wait until the setup is
    // done.
    static std::mutex toolkitMutex;
    std::call_once(once, [] {
        ExivMessages::install();
        Exiv2::XmpParser::initialize(lockXmpToolkit, &toolkitMutex);
    });
}

// An exact match against the list above, so a type that exiv2 could open but that is not listed
// gives false.
bool isServedImageType(int exivImageType) {
    return std::find(servedImageTypes.begin(), servedImageTypes.end(), exivImageType) != servedImageTypes.end();
}

void readExivMetadata(Exiv2::Image& image) {
    // Counted before the read, so a read that throws is counted as well.
    ++metadataReadCount;
    image.readMetadata();
}

std::uint64_t exivMetadataReadCount() {
    return metadataReadCount;
}

// Builds the properties from metadata that the image already holds, so readExivMetadata() has to
// come first. The pixel size is entered for each image, even one without metadata.
ImageProperties readExivProperties(const Exiv2::Image& image) {
    ImageProperties properties;
    properties.values.insert_or_assign("PixelWidth", NativeValue(static_cast<int64_t>(image.pixelWidth())));
    properties.values.insert_or_assign("PixelHeight", NativeValue(static_cast<int64_t>(image.pixelHeight())));
    const auto& exif = image.exifData();
    const auto& iptc = image.iptcData();
    for (const auto& property : ExivProperties()) {
        std::optional<NativeValue> value;
        if (property.shape == Shape::imageComment) {
            // Only a PNG's comment is a property; the comment of another format is passed over,
            // and an empty one counts as absent.
            if (isPng(image) && !image.comment().empty())
                value = NativeValue(image.comment());
        } else if (std::string_view(property.exivKey).starts_with("Iptc.")) {
            value = iptcValue(iptc, Exiv2::IptcKey(std::string(property.exivKey)));
        } else if (std::string_view(property.exivKey).starts_with("Xmp.")) {
            value = readXmpProperty(image.xmpData(), property);
        } else {
            const auto found = exif.findKey(Exiv2::ExifKey(std::string(property.exivKey)));
            if (found != exif.end())
                value = shapedValue(found->value(), property.shape);
        }
        // Properties without a value make no entry, so a dictionary without values does not appear
        // at all. Should two rows share a dictionary and key, the later one with a value wins.
        if (value)
            properties.dictionaries[std::string(property.dictionary)].insert_or_assign(std::string(property.key),
                                                                                       std::move(*value));
    }
    return properties;
}

// Applies the changes one by one, where a key without a value asks for removal. Unknown and
// read-only properties are skipped without an error, so a caller may pass back a full set that it
// has read.
void mergeExivProperties(Exiv2::Image& image, const ImagePropertyChanges& changes) {
    for (const auto& [dictionary, values] : changes) {
        for (const auto& [key, value] : values) {
            const auto* property = exivProperty(dictionary, key);
            if (!property || !property->isWritable)
                continue;
            // Runs before the property is changed, so a refused text leaves its old value
            // standing; a removal has no text to check.
            if (value)
                checkTexts(*property, *value);
            if (property->shape == Shape::imageComment) {
                // Mirrors the reading side: the comment of another format is neither set nor
                // cleared.
                if (!isPng(image))
                    continue;
                if (value)
                    image.setComment(textOf(*value));
                else
                    image.clearComment();
            } else if (std::string_view(property->exivKey).starts_with("Iptc.")) {
                mergeIptc(image.iptcData(), *property, value);
            } else if (std::string_view(property->exivKey).starts_with("Xmp.")) {
                mergeXmpProperty(image.xmpData(), *property, value);
            } else {
                mergeExif(image.exifData(), *property, value);
            }
        }
    }
}

/*
 * Reads and merges single XMP properties whose paths may run through lists of structures, written
 * with "[]" where an index stands. Both entry points split the path into segments and find the
 * matching entries among exiv2's flat keys. Reading turns each leaf into texts and then native
 * values; merging erases the old leaves, adds the new ones with the containers they need, and
 * prunes last. The flat key order matters: containers are added ahead of what they hold, and are
 * removed after it.
 */
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ExivXmpCodec.hpp"

#include "Corvane/Kit/Sources/TagStorages/ImageIO/ExivValueText.hpp"
#include "Platform/ASCIIText.hpp"
#include "Platform/ClassicLocale.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Shape = ExivPropertyShape;

constexpr std::string_view everyElement = "[]";

bool isListLeaf(Shape shape) {
    return shape == Shape::xmpBag || shape == Shape::xmpSeq;
}

// The parts of a path between its "[]" marks.
std::vector<std::string> pathSegments(std::string_view path) {
    // A path without a mark gives one segment, and a path ending in "[]" gives an empty last one,
    // so there is one segment more than there are marks. Other functions rely on this: more than
    // one segment means the path runs through a list.
    std::vector<std::string> segments;
    for (size_t start = 0;;) {
        const auto mark = path.find(everyElement, start);
        segments.emplace_back(
            path.substr(start, mark == std::string_view::npos ? std::string_view::npos : mark - start));
        if (mark == std::string_view::npos)
            return segments;
        start = mark + everyElement.size();
    }
}

// Whether a key is the path with an index ("[3]") in place of each "[]".
bool matches(const std::string& key, const std::vector<std::string>& segments) {
    // The segments "Xmp.a.B" and "/x:C" match "Xmp.a.B[3]/x:C": after the first segment the
    // position is on "[", the digits are checked, and the second segment must then use up the key.
    // The final comparison of lengths keeps keys below the path from matching.
    size_t position = 0;
    for (size_t index = 0; index < segments.size(); ++index) {
        if (key.compare(position, segments[index].size(), segments[index]) != 0)
            return false;
        position += segments[index].size();
        if (index + 1 == segments.size())
            break;
        if (position >= key.size() || key[position] != '[')
            return false;
        const auto close = key.find(']', position);
        if (close == std::string::npos || close == position + 1)
            return false;
        for (auto digit = position + 1; digit < close; ++digit)
            if (!platform::ASCIIText::isDigit(key[digit]))
                return false;
        position = close + 1;
    }
    return position == key.size();
}

// The stored texts of one leaf. A language alternative gives a single text, its "x-default" or
// else the first language in the map's order, and an empty one gives none. An array gives one text
// per item.
std::vector<std::string> leafTexts(const Exiv2::Value& value) {
    if (const auto* alternative = dynamic_cast<const Exiv2::LangAltValue*>(&value)) {
        const auto found = alternative->value_.find("x-default");
        if (found != alternative->value_.end())
            return {found->second};
        if (!alternative->value_.empty())
            return {alternative->value_.begin()->second};
        return {};
    }
    if (dynamic_cast<const Exiv2::XmpArrayValue*>(&value)) {
        std::vector<std::string> texts;
        for (long index = 0; index < value.count(); ++index)
            texts.push_back(value.toString(index));
        return texts;
    }
    return {value.toString()};
}

// "2021-05-03T10:00:00+02:00" as "2021:05:03 10:00:00+02:00", and back.
std::string toolDate(std::string text) {
    // Just the date part, the first ten characters, is rewritten, so the minus of a zone such as
    // "-05:00" survives.
    for (size_t index = 0; index < std::min<size_t>(text.size(), 10); ++index)
        if (text[index] == '-')
            text[index] = ':';
    if (text.size() > 10 && text[10] == 'T')
        text[10] = ' ';
    return text;
}

// The inverse of toolDate, with the same ten-character limit, which keeps the colons of the time:
// "2021:05:03 10:00:00" becomes "2021-05-03T10:00:00".
std::string xmpDate(std::string text) {
    for (size_t index = 0; index < std::min<size_t>(text.size(), 10); ++index)
        if (text[index] == ':')
            text[index] = '-';
    if (text.size() > 10 && text[10] == ' ')
        text[10] = 'T';
    return text;
}

std::optional<double> rationalNumber(const std::string& text) {
    long long numerator = 0, denominator = 0;
    char rest = 0;
    // The trailing %c catches leftovers: "28/10" fills two fields and gives 2.8, while "28/10x"
    // fills three and falls through to numberOf, which rejects it. A zero denominator gives no
    // number; a text without a slash, such as "2.8", is left to numberOf.
    if (std::sscanf(text.c_str(), "%lld/%lld%c", &numerator, &denominator, &rest) == 2)
        return denominator ? std::optional<double>(static_cast<double>(numerator) / denominator) : std::nullopt;
    return numberOf(NativeValue(text));
}

// "12,30.5N" or "12,30,30N" as decimal degrees, negative to the south and west.
std::optional<double> coordinateNumber(const std::string& text) {
    if (text.size() < 2)
        return std::nullopt;
    const char direction = platform::ASCIIText::upper(text.back());
    if (direction != 'N' && direction != 'S' && direction != 'E' && direction != 'W')
        return std::nullopt;
    double degrees = 0, minutes = 0, seconds = 0;
    char rest = 0;
    const auto body = text.substr(0, text.size() - 1);
    // sscanf takes its decimal point from the C locale; with a decimal comma in force, "30.5"
    // would stop at 30.
    const platform::ClassicLocale::Scope classic;
    // The form with seconds is tried first, and the extra %c makes trailing characters fail either
    // form. "12,30.5" fills two fields in the first scan, so seconds stays 0 and the second scan
    // accepts it: 12 + 30.5 / 60 = 12.50833.
    if (std::sscanf(body.c_str(), "%lf,%lf,%lf%c", &degrees, &minutes, &seconds, &rest) != 3 &&
        std::sscanf(body.c_str(), "%lf,%lf%c", &degrees, &minutes, &rest) != 2)
        return std::nullopt;
    const double value = degrees + minutes / 60 + seconds / 3600;
    if (!std::isfinite(value))
        return std::nullopt;
    return direction == 'S' || direction == 'W' ? -value : value;
}

// Writes degrees and decimal minutes, with the sign carried by the letter: latitude -33.8568 has
// 33 whole degrees and 0.8568 * 60 = 51.408 minutes, giving "33,51.408S".
std::optional<std::string> coordinateText(const NativeValue& value, Shape shape) {
    const auto number = numberOf(value);
    if (!number || !std::isfinite(*number) || std::abs(*number) > 180)
        return std::nullopt;
    const double magnitude = std::abs(*number);
    const double degrees = std::floor(magnitude);
    // Rounding to eight decimals removes the binary residue that the subtraction leaves, which
    // would otherwise show up in the text.
    const double minutes = std::round((magnitude - degrees) * 60 * 1e8) / 1e8;
    const char direction = shape == Shape::xmpLatitude ? (*number < 0 ? 'S' : 'N') : (*number < 0 ? 'W' : 'E');
    return numberText(degrees) + "," + numberText(minutes) + direction;
}

// XMP's truth words are recognised before the shape is looked at and come out in lower case. A
// rational or coordinate that cannot be parsed falls through to its raw text, so a malformed value
// is still shown.
NativeValue elementValue(const std::string& text, Shape shape) {
    if (text == "True" || text == "False")
        return NativeValue(std::string(text == "True" ? "true" : "false"));
    switch (shape) {
    case Shape::xmpDate:
        return NativeValue(toolDate(text));
    case Shape::xmpRational:
        if (const auto number = rationalNumber(text))
            return NativeValue(*number);
        break;
    case Shape::xmpLatitude:
    case Shape::xmpLongitude:
        if (const auto number = coordinateNumber(text))
            return NativeValue(*number);
        break;
    default:
        break;
    }
    return NativeValue(text);
}

// The counterpart of elementValue for writing. A truth value becomes XMP's "True" or "False"
// whatever the shape; nullopt means the value has no form in this shape, and the caller skips the
// element.
std::optional<std::string> elementText(const NativeValue& value, Shape shape) {
    if (const auto* flag = value.get<bool>())
        return std::string(*flag ? "True" : "False");
    switch (shape) {
    case Shape::xmpDate:
        return xmpDate(textOf(value));
    case Shape::xmpRational: {
        const auto number = numberOf(value);
        return number ? rationalText(*number, true) : std::nullopt;
    }
    case Shape::xmpLatitude:
    case Shape::xmpLongitude:
        return coordinateText(value, shape);
    default:
        return textOf(value);
    }
}

// exiv2 lists a structure or a list of structures as an entry of its own, with an empty text and a
// type mark. A simple array is an XmpArrayValue, so the cast fails and it counts as a leaf.
bool isContainer(const Exiv2::Xmpdatum& datum) {
    const auto* text = dynamic_cast<const Exiv2::XmpTextValue*>(&datum.value());
    return text && text->value_.empty() &&
           (text->xmpStruct() != Exiv2::XmpValue::xsNone || text->xmpArrayType() != Exiv2::XmpValue::xaNone);
}

// Compares whole keys by a linear scan, so the container entry itself must be present; an entry
// below it does not count.
bool hasKey(const Exiv2::XmpData& data, const std::string& key) {
    for (const auto& datum : data)
        if (datum.key() == key)
            return true;
    return false;
}

bool hasDescendant(const Exiv2::XmpData& data, const std::string& key) {
    for (const auto& datum : data) {
        const auto other = datum.key();
        // The character after the shared prefix must open a child or an index; without this test
        // "Xmp.a.Bc" would pass as lying below "Xmp.a.B".
        if (other.size() > key.size() && other.compare(0, key.size(), key) == 0 &&
            (other[key.size()] == '/' || other[key.size()] == '['))
            return true;
    }
    return false;
}

// An empty array element is kept while a later element of its array exists, so that indices stay contiguous.
bool hasLaterSibling(const Exiv2::XmpData& data, const std::string& key) {
    const auto open = key.rfind('[');
    if (key.empty() || key.back() != ']' || open == std::string::npos)
        return false;
    // For "B[2]" this looks up "B[3]"; strtol stops at the closing bracket. With contiguous
    // indices the next element is enough to check, and empty ones at the end are removed from the
    // last backwards.
    const auto index = std::strtol(key.c_str() + open + 1, nullptr, 10);
    return hasKey(data, key.substr(0, open) + "[" + std::to_string(index + 1) + "]");
}

// Removes one empty container per pass and starts again, because erasing invalidates the iterator
// and may leave the parent empty. Once the last leaf below "B[1]" is gone, the first pass removes
// "B[1]" and the next removes "B". The root limits the work to keys beginning with the merged
// property's top name.
void pruneEmptyContainers(Exiv2::XmpData& data, const std::string& root) {
    for (bool pruned = true; pruned;) {
        pruned = false;
        for (auto position = data.begin(); position != data.end(); ++position) {
            const auto key = position->key();
            if (key.compare(0, root.size(), root) != 0 || !isContainer(*position) || hasDescendant(data, key) ||
                hasLaterSibling(data, key))
                continue;
            data.erase(position);
            pruned = true;
            break;
        }
    }
}

// Adds the structures and lists above a filled path that are missing: an index mark follows a list (a bag of
// structures), and each "/" ends a structure.
void addContainers(Exiv2::XmpData& data, const std::string& key) {
    // Walks the key from left to right, so a parent is added before its children. For
    // "Xmp.a.B[1]/x:C" the "[" adds "Xmp.a.B" as a bag and the "/" adds "Xmp.a.B[1]" as a
    // structure. Containers already there keep their own type.
    for (size_t position = key.find_first_of("[/"); position != std::string::npos;
         position = key.find_first_of("[/", position + 1)) {
        const auto container = key.substr(0, position);
        if (hasKey(data, container))
            continue;
        Exiv2::XmpTextValue marker;
        if (key[position] == '[')
            marker.setXmpArrayType(Exiv2::XmpValue::xaBag);
        else
            marker.setXmpStruct();
        data.add(Exiv2::XmpKey(container), &marker);
    }
}

// Needs at least one text, since the shapes that hold a single value take the front one without a
// check. The containers go in first so that the leaf follows them in the data.
void addLeaf(Exiv2::XmpData& data, const std::string& key, const std::vector<std::string>& texts, Shape shape) {
    addContainers(data, key);
    if (shape == Shape::xmpLangAlt) {
        Exiv2::LangAltValue value;
        value.value_["x-default"] = texts.front();
        data.add(Exiv2::XmpKey(key), &value);
    } else if (isListLeaf(shape)) {
        Exiv2::XmpArrayValue value(shape == Shape::xmpSeq ? Exiv2::xmpSeq : Exiv2::xmpBag);
        // Each read appends one item to the array instead of replacing what it holds.
        for (const auto& text : texts)
            value.read(text);
        data.add(Exiv2::XmpKey(key), &value);
    } else {
        const Exiv2::XmpTextValue value(texts.front());
        data.add(Exiv2::XmpKey(key), &value);
    }
}

// The path with its last "[]" as the index and the others as the first element.
std::string filledPath(const std::vector<std::string>& segments, long index) {
    // With the segments "Xmp.a.B", "/x:C" and "/x:D" and index 2, the result is
    // "Xmp.a.B[1]/x:C[2]/x:D". A single segment is returned unchanged and the index is not used.
    std::string key;
    for (size_t part = 0; part < segments.size(); ++part) {
        key += segments[part];
        if (part + 1 < segments.size())
            key += "[" + std::to_string(part + 2 == segments.size() ? index : 1) + "]";
    }
    return key;
}

} // namespace

std::optional<NativeValue> readXmpProperty(const Exiv2::XmpData& data, const ExivProperty& property) {
    const auto segments = pathSegments(property.exivKey);
    NativeValueList elements;
    for (const auto& datum : data) {
        // A container with a matching key must be skipped, or its empty text would be reported as
        // a value.
        if (!matches(datum.key(), segments) || isContainer(datum))
            continue;
        for (const auto& text : leafTexts(datum.value()))
            elements.push_back(elementValue(text, property.shape));
    }
    if (elements.empty())
        return std::nullopt;
    // A simple property gives its value; a list gives its elements' texts, one element standing alone, as the tool
    // shows them.
    if (segments.size() == 1 && !isListLeaf(property.shape))
        return elements.front();
    // Numbers become texts here so that lists hold one kind of element; a simple property has
    // already returned with its number intact.
    for (auto& element : elements)
        if (const auto* number = element.get<double>())
            element = NativeValue(numberText(*number));
    if (elements.size() == 1)
        return elements.front();
    return NativeValue(std::move(elements));
}

// Replaces by erasing and adding anew, so an absent value needs no path of its own: it stops after
// the erasure and the pruning. Other fields of the same structures have different keys and stay.
void mergeXmpProperty(Exiv2::XmpData& data, const ExivProperty& property, const std::optional<NativeValue>& value) {
    const auto segments = pathSegments(property.exivKey);
    for (auto position = data.begin(); position != data.end();)
        position = matches(position->key(), segments) ? data.erase(position) : std::next(position);
    // The name of the outermost property, without what lies below it: "Xmp.a.S/x:T" gives
    // "Xmp.a.S".
    const auto root = segments.front().substr(0, segments.front().find_first_of("[/"));
    if (value) {
        const bool isList = segments.size() > 1 || isListLeaf(property.shape);
        std::vector<std::string> texts;
        // For lists, text is not split, so "a, b" stays one element; for a simple property a list
        // is handed on whole and textOf joins it. Empty texts are left out, and if none remain the
        // property stays removed.
        for (const auto& element : isList ? parts(*value, false) : std::vector<NativeValue>{*value})
            if (auto text = elementText(element, property.shape); text && !text->empty())
                texts.push_back(std::move(*text));
        if (!texts.empty() && segments.size() > 1 && !isListLeaf(property.shape)) {
            // Indices count the texts that were kept, so a skipped one leaves no gap: "a" and "b"
            // go to "[1]" and "[2]".
            for (size_t index = 0; index < texts.size(); ++index)
                addLeaf(data, filledPath(segments, static_cast<long>(index) + 1), {texts[index]}, property.shape);
        } else if (!texts.empty()) {
            addLeaf(data, filledPath(segments, 1), texts, property.shape);
        }
    }
    // Pruning comes after the adding, so that structures which have just been refilled keep their
    // place and their other fields.
    pruneEmptyContainers(data, root);
}

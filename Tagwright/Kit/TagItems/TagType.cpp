/*
 * Maps each tag type to its raw text and back, and answers what kind of value a type holds and
 * within which number bounds. One table, typeNames, serves both directions and the list of all
 * cases, while bounds() serves the minimum and the maximum. The predicates are plain membership
 * tests over fixed lists, some naming the types that qualify and some the types that do not, so a
 * new enum case has to be checked against each of them.
 */
#include "Tagwright/Kit/TagItems/TagType.hpp"

#include "Tagwright/Kit/TagItems/TagText.hpp"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <utility>

namespace {

struct TypeName {
    TagType type;
    std::string_view raw;
};

// The rows must stand in the declaration order of TagType, because rawValue uses the enum value as
// an index: TagType::string is 1 and finds row 1. A case added to the enum needs its row at the
// same position, and the size 56 has to follow here and in TagTypeAllCases.
constexpr std::array<TypeName, 56> typeNames{{
    {TagType::unknown, "unknown"},
    {TagType::string, "string"},
    {TagType::pstring, "pstring"},
    {TagType::longstring, "longstring"},
    {TagType::note, "note"},
    {TagType::date, "date"},
    {TagType::datetime, "datetime"},
    {TagType::datetimez, "datetimez"},
    {TagType::imagedata, "imagedata"},
    {TagType::int8u, "int8u"},
    {TagType::int8s, "int8s"},
    {TagType::int16u, "int16u"},
    {TagType::int16urev, "int16urev"},
    {TagType::int16s, "int16s"},
    {TagType::int32u, "int32u"},
    {TagType::int32urev, "int32urev"},
    {TagType::int32s, "int32s"},
    {TagType::int64u, "int64u"},
    {TagType::int64s, "int64s"},
    {TagType::integer, "integer"},
    {TagType::float_, "float"},
    {TagType::double_, "double"},
    {TagType::fixed16s, "fixed16s"},
    {TagType::fixed32u, "fixed32u"},
    {TagType::fixed32s, "fixed32s"},
    {TagType::var_ue7, "var_ue7"},
    {TagType::var_int16u, "var_int16u"},
    {TagType::var_string, "var_string"},
    {TagType::var_ustr32, "var_ustr32"},
    {TagType::var_pstr32, "var_pstr32"},
    {TagType::real, "real"},
    {TagType::rational, "rational"},
    {TagType::rational32u, "rational32u"},
    {TagType::rational32s, "rational32s"},
    {TagType::rational64u, "rational64u"},
    {TagType::rational64s, "rational64s"},
    {TagType::speed, "speed"},
    {TagType::digits, "digits"},
    {TagType::boolean, "boolean"},
    {TagType::lang_alt, "lang-alt"},
    {TagType::country3166a3, "country3166a3"},
    {TagType::partialdate, "partialdate"},
    {TagType::partialtime, "partialtime"},
    {TagType::digitstime, "digitstime"},
    {TagType::digitsdate, "digitsdate"},
    {TagType::extended, "extended"},
    {TagType::binary, "binary"},
    {TagType::structure, "struct"},
    {TagType::vt_filetime, "vt_filetime"},
    {TagType::utf8, "utf8"},
    {TagType::unsigned_, "unsigned"},
    {TagType::signed_, "signed"},
    {TagType::unicode, "unicode"},
    {TagType::guid, "guid"},
    {TagType::resize, "resize"},
    {TagType::image_b64, "image_b64"},
}};

bool isOneOf(TagType type, std::initializer_list<TagType> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// lowest() rather than min(), since for float and double min() is the smallest positive value. The
// returned variant holds exactly T, so int8u gives a uint8_t and not a wider integer.
template <class T> TagNumberValue lowest() {
    return std::numeric_limits<T>::lowest();
}

template <class T> TagNumberValue highest() {
    return std::numeric_limits<T>::max();
}

using Bounds = std::pair<TagNumberValue, TagNumberValue>;

// The fixed types share the bounds of the integer of their width, and the "rev" types those of
// their plain form: int16urev runs from 0 to 65535 like int16u. A type with no case here, such as
// string or digits, has no bounds at all.
std::optional<Bounds> bounds(TagType type) {
    using T = TagType;
    switch (type) {
    case T::int8u:
        return Bounds{lowest<uint8_t>(), highest<uint8_t>()};
    case T::int8s:
        return Bounds{lowest<int8_t>(), highest<int8_t>()};
    case T::int16u:
    case T::int16urev:
    case T::var_int16u:
        return Bounds{lowest<uint16_t>(), highest<uint16_t>()};
    case T::int16s:
    case T::fixed16s:
        return Bounds{lowest<int16_t>(), highest<int16_t>()};
    case T::int32u:
    case T::int32urev:
    case T::fixed32u:
        return Bounds{lowest<uint32_t>(), highest<uint32_t>()};
    case T::int32s:
    case T::fixed32s:
        return Bounds{lowest<int32_t>(), highest<int32_t>()};
    case T::integer:
        return Bounds{lowest<int64_t>(), highest<int32_t>()};
    case T::int64u:
        return Bounds{lowest<uint64_t>(), highest<uint64_t>()};
    case T::int64s:
        return Bounds{lowest<int64_t>(), highest<int64_t>()};
    case T::float_:
    case T::real:
    case T::rational:
    case T::rational32s:
        return Bounds{lowest<float>(), highest<float>()};
    case T::rational32u:
        return Bounds{0.0, highest<float>()};
    case T::double_:
    case T::rational64s:
        return Bounds{lowest<double>(), highest<double>()};
    case T::rational64u:
    case T::speed:
        return Bounds{0.0, highest<double>()};
    default:
        return std::nullopt;
    }
}

} // namespace

// The view points into the static table's string literals, so it stays valid for the whole run.
std::string_view rawValue(TagType type) {
    return typeNames[static_cast<std::size_t>(type)].raw;
}

// Works from the raw text and not the enum's name: lang_alt gives "lang_alt", but structure gives
// "struct".
std::string constantName(TagType type) {
    std::string name(rawValue(type));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// A linear search that is case-sensitive: "int16u" is found, "INT16U" gives nullopt.
std::optional<TagType> TagTypeFromRaw(std::string_view text) {
    for (const auto& entry : typeNames)
        if (entry.raw == text)
            return entry.type;
    return std::nullopt;
}

// Lower-casing the input is enough because the raw texts in the table are all lower case. "INT16U"
// finds int16u; " int16u" with its leading space finds nothing.
std::optional<TagType> TagTypeFromText(std::string_view text) {
    return TagTypeFromRaw(TagText::lowercased(text));
}

const std::array<TagType, 56>& TagTypeAllCases() {
    // Filled on the first call, which the language makes thread-safe for a local static; later
    // calls return the same array.
    static const std::array<TagType, 56> cases = [] {
        std::array<TagType, 56> all{};
        std::transform(typeNames.begin(), typeNames.end(), all.begin(),
                       [](const TypeName& entry) { return entry.type; });
        return all;
    }();
    return cases;
}

bool isShortString(TagType type) {
    using T = TagType;
    return isOneOf(type, {T::string, T::digits, T::lang_alt, T::pstring, T::var_ustr32, T::var_pstr32, T::var_string});
}

bool isLongString(TagType type) {
    return type == TagType::longstring;
}

bool isString(TagType type) {
    return isShortString(type) || isLongString(type);
}

bool isInteger(TagType type) {
    using T = TagType;
    return isOneOf(type, {T::int8u, T::int8s, T::int16u, T::int16urev, T::int16s, T::int32u, T::int32urev, T::int32s,
                          T::int64u, T::int64s, T::integer, T::fixed16s, T::fixed32s, T::fixed32u, T::var_int16u});
}

bool isFloat(TagType type) {
    using T = TagType;
    return isOneOf(type, {T::real, T::float_, T::double_, T::rational, T::rational32u, T::rational32s, T::rational64u,
                          T::rational64s, T::speed});
}

bool isNumber(TagType type) {
    return isInteger(type) || isFloat(type);
}

// Each type listed here is in isFloat too, speed included.
bool isRational(TagType type) {
    using T = TagType;
    return isOneOf(type, {T::rational, T::rational32u, T::rational32s, T::rational64u, T::rational64s, T::speed});
}

// Agrees with bounds(): the types listed have a negative minimum. A false answer does not mean an
// unsigned number, since string gives false as well.
bool isSigned(TagType type) {
    using T = TagType;
    return isOneOf(type, {T::int8s, T::int16s, T::int32s, T::int64s, T::integer, T::float_, T::double_, T::fixed16s,
                          T::fixed32s, T::real, T::rational, T::rational32s, T::rational64s});
}

// Names the types that refuse fractions, so the rest give true, even those that are not numbers.
// fixed16s is an integer for isInteger, yet allows floats here.
bool allowsFloats(TagType type) {
    using T = TagType;
    return !isOneOf(type, {T::int8u, T::int8s, T::int16u, T::int16urev, T::int16s, T::int32u, T::int32s, T::int64u,
                           T::int64s, T::integer});
}

bool isDateTime(TagType type) {
    return isOneOf(type, {TagType::date, TagType::datetime, TagType::datetimez});
}

bool isDateOnly(TagType type) {
    return isOneOf(type, {TagType::partialdate, TagType::digitsdate});
}

bool isTimeOnly(TagType type) {
    return isOneOf(type, {TagType::partialtime, TagType::digitstime});
}

// The three groups do not overlap. `date` belongs to isDateTime, not to isDateOnly.
bool isDateTimeOrPartial(TagType type) {
    return isDateTime(type) || isDateOnly(type) || isTimeOnly(type);
}

// TagType::imagedata is not meant here; it counts as forced and as not supported.
bool isImageData(TagType type) {
    return type == TagType::image_b64;
}

bool isForced(TagType type) {
    return isOneOf(type, {TagType::imagedata, TagType::binary});
}

// Lists the exceptions, so a new type counts as supported until it is added here.
bool isSupported(TagType type) {
    using T = TagType;
    return !isOneOf(type, {T::unknown, T::note, T::imagedata, T::extended, T::binary, T::var_ue7, T::structure,
                           T::vt_filetime, T::utf8, T::signed_, T::unsigned_, T::unicode, T::guid, T::resize});
}

// Minimum and maximum come from one pair, so a type has both or neither.
std::optional<TagNumberValue> minimumNumberValue(TagType type) {
    if (auto range = bounds(type))
        return range->first;
    return std::nullopt;
}

std::optional<TagNumberValue> maximumNumberValue(TagType type) {
    if (auto range = bounds(type))
        return range->second;
    return std::nullopt;
}

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// The value type of a tag, named as ExifTool names it in its tag tables ("string", "int16u", "lang-alt").
/// It decides how values are treated through the predicates and number bounds below.
enum class TagType {
    unknown,
    string,
    pstring,
    longstring,
    note,
    date,
    datetime,
    datetimez,
    imagedata,
    int8u,
    int8s,
    int16u,
    int16urev,
    int16s,
    int32u,
    int32urev,
    int32s,
    int64u,
    int64s,
    integer,
    float_,
    double_,
    fixed16s,
    fixed32u,
    fixed32s,
    var_ue7,
    var_int16u,
    var_string,
    var_ustr32,
    var_pstr32,
    real,
    rational,
    rational32u,
    rational32s,
    rational64u,
    rational64s,
    speed,
    digits,
    boolean,
    lang_alt,
    country3166a3,
    partialdate,
    partialtime,
    digitstime,
    digitsdate,
    extended,
    binary,
    structure,
    vt_filetime,
    utf8,
    unsigned_,
    signed_,
    unicode,
    guid,
    resize,
    image_b64
};

/// A number bound that keeps its storage kind (8 to 64-bit integers, single or double precision).
using TagNumberValue =
    std::variant<uint8_t, int8_t, uint16_t, int16_t, uint32_t, int32_t, uint64_t, int64_t, float, double>;

/// The tool's text of the type ("lang-alt" for `lang_alt`, "struct" for `structure`).
std::string_view rawValue(TagType type);
/// `rawValue` with every "-" replaced by "_".
std::string constantName(TagType type);
/// The case whose raw text equals the text exactly (case-sensitive).
std::optional<TagType> TagTypeFromRaw(std::string_view text);
/// The case whose raw text equals the text after full Unicode lower-casing; no trimming.
std::optional<TagType> TagTypeFromText(std::string_view text);
/// The 56 cases in declaration order.
const std::array<TagType, 56>& TagTypeAllCases();

bool isShortString(TagType type);
bool isLongString(TagType type);
bool isString(TagType type);
bool isInteger(TagType type);
bool isFloat(TagType type);
bool isNumber(TagType type);
bool isRational(TagType type);
bool isSigned(TagType type);
bool allowsFloats(TagType type);
bool isDateTime(TagType type);
bool isDateOnly(TagType type);
bool isTimeOnly(TagType type);
bool isDateTimeOrPartial(TagType type);
bool isImageData(TagType type);
bool isForced(TagType type);
bool isSupported(TagType type);

std::optional<TagNumberValue> minimumNumberValue(TagType type);
std::optional<TagNumberValue> maximumNumberValue(TagType type);

/// JSON: one string, the raw text; decoding lower-cases it and yields `unknown` for a text that names no type.
template <class Json> void to_json(Json& json, TagType type) {
    json = std::string(rawValue(type));
}

template <class Json> void from_json(const Json& json, TagType& type) {
    type = TagTypeFromText(json.template get<std::string>()).value_or(TagType::unknown);
}

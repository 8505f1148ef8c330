#include "Corvane/Kit/Sources/SidecarSupport/JSONSidecarReader.hpp"

#include "Corvane/Kit/Sources/TagStorages/ValueGroup.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagStream+CV.hpp"
#include "Platform/ClassicLocale.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace {

/// The library's document builder, keeping each floating-point number as the text it is written in ("2.50"), as a
/// JSON string, and noting where the text fails and which group or tag it gives twice.
class LexemeKeepingBuilder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    using Base = nlohmann::detail::json_sax_dom_parser<nlohmann::json>;

    LexemeKeepingBuilder(nlohmann::json& document, std::string_view data)
        : Base(document, false)
        , data_(data) {}

    /// The place and kind of the fault that stopped the parse.
    const std::string& fault() const { return fault_; }
    /// The groups and tags given twice ("EXIF:IFD0:Artist"), the last of each being taken.
    const std::vector<std::string>& repeated() const { return repeated_; }

    bool number_float(double, const std::string& lexeme) {
        std::string text = lexeme;
        return string(text);
    }

    bool start_object(std::size_t length) {
        if (++depth_ <= keys_.size())
            keys_[depth_ - 1].clear();
        return Base::start_object(length);
    }

    bool end_object() {
        --depth_;
        return Base::end_object();
    }

    bool start_array(std::size_t length) {
        ++depth_;
        return Base::start_array(length);
    }

    bool end_array() {
        --depth_;
        return Base::end_array();
    }

    // Only the groups and their tags are looked at: a deeper object carries no value.
    bool key(std::string& key) {
        if (depth_ >= 1 && depth_ <= keys_.size()) {
            if (!keys_[depth_ - 1].insert(key).second)
                repeated_.push_back(depth_ == 1 ? key : group_ + ":" + key);
            if (depth_ == 1)
                group_ = key;
        }
        return Base::key(key);
    }

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
        fault_ = placeOf(position) + ": " + kindOf(error.what());
        return Base::parse_error(position, token, error);
    }

private:
    /// The line and column of a byte position, counted from 1.
    std::string placeOf(std::size_t position) const {
        const auto before = data_.substr(0, std::min(position, data_.size()));
        const auto lineStart = before.rfind('\n');
        const auto line = 1 + std::count(before.begin(), before.end(), '\n');
        const auto column = lineStart == std::string_view::npos ? before.size() : before.size() - lineStart - 1;
        return "line " + std::to_string(line) + ", column " + std::to_string(std::max<std::size_t>(column, 1));
    }

    /// The library's message without its error number and its own place; the text it quotes may be no UTF-8.
    static std::string kindOf(std::string_view message) {
        if (message.starts_with('['))
            if (const auto end = message.find("] "); end != std::string_view::npos)
                message.remove_prefix(end + 2);
        if (message.starts_with("parse error"))
            if (const auto end = message.find(": "); end != std::string_view::npos)
                message.remove_prefix(end + 2);
        return repairedUTF8(message);
    }

    std::string_view data_;
    std::size_t depth_ = 0;
    std::array<std::set<std::string>, 2> keys_;
    std::string group_;
    std::string fault_;
    std::vector<std::string> repeated_;
};

/// The tool text of a tag's value: a text (a floating-point number's included) or an integer where the tag keeps
/// it as it is, else the converter's text of the value.
OptionalText toolText(const ValueConverter& converter, const nlohmann::json& value, const NativeValue& native) {
    if (const auto* text = value.get_ptr<const std::string*>())
        return converter.importedStringValue(*text);
    if (value.is_number_integer())
        if (auto kept = converter.keptStringValueFromStringValue(value.dump()); kept == value.dump())
            return kept;
    return converter.stringValueFromNativeValue(native);
}

/// A number, text or truth value as the converters take it; none for a null, an object or an array.
std::optional<NativeValue> scalarValue(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::string:
        return NativeValue(value.get<std::string>());
    case nlohmann::json::value_t::boolean:
        return NativeValue(value.get<bool>());
    case nlohmann::json::value_t::number_integer:
        return NativeValue(value.get<std::int64_t>());
    case nlohmann::json::value_t::number_unsigned:
        return NativeValue(value.get<std::uint64_t>());
    case nlohmann::json::value_t::number_float:
        return NativeValue(value.get<double>());
    default:
        return std::nullopt;
    }
}

/// A tag's value as the converters take it: a scalar, or an array of the scalars among its elements. A null or an
/// object carries no value, nor does an element that is not a scalar (which also bounds the nesting of a document
/// from outside), nor an array of such elements only; `dropsElements` tells whether an element was left out.
std::optional<NativeValue> nativeValue(const nlohmann::json& value, bool& dropsElements) {
    dropsElements = false;
    if (!value.is_array())
        return scalarValue(value);
    // The elements of a list are texts, as the tool's are: an integer of a list of floating-point numbers is
    // written as it is.
    NativeValueList elements;
    for (const auto& element : value)
        if (element.is_number_integer())
            elements.emplace_back(element.dump());
        else if (auto scalar = scalarValue(element))
            elements.push_back(std::move(*scalar));
        else
            dropsElements = dropsElements || !element.is_null();
    if (elements.empty() && !value.empty())
        return std::nullopt;
    return NativeValue(std::move(elements));
}

/// Whether a text of the value, or of one of its elements, holds a NUL character.
bool holdsNUL(const nlohmann::json& value) {
    if (const auto* text = value.get_ptr<const std::string*>())
        return text->find('\0') != std::string::npos;
    if (value.is_array())
        return std::any_of(value.begin(), value.end(), [](const auto& element) {
            const auto* text = element.template get_ptr<const std::string*>();
            return text && text->find('\0') != std::string::npos;
        });
    return false;
}

} // namespace

std::string JSONSidecarReader::ReadErrorMessages::rawValue(ReadErrorCase errorCase) {
    return errorCase == ReadErrorCase::stringDecodingFailed ? "String decoding failed" : "Data decoding failed";
}

std::vector<JSONSidecarReader::ReadErrorCase> JSONSidecarReader::ReadErrorMessages::allCases() {
    return {ReadErrorCase::stringDecodingFailed, ReadErrorCase::dataDecodingFailed};
}

SidecarReading JSONSidecarReader::readData(std::string_view data) const {
    nlohmann::json document;
    LexemeKeepingBuilder builder(document, data);
    {
        const platform::ClassicLocale::Scope classic;
        if (!nlohmann::json::sax_parse(data, &builder))
            throw ReadError(ReadErrorCase::dataDecodingFailed, "it is no valid JSON text (" + builder.fault() + ")");
    }
    if (!document.is_object())
        throw ReadError(ReadErrorCase::dataDecodingFailed,
                        std::string("it holds a JSON ") + document.type_name() +
                            " instead of an object of groups, each an object of tags");
    for (const auto& [stream, keys] : document.items())
        if (!keys.is_object())
            throw ReadError(ReadErrorCase::dataDecodingFailed, "its group \"" + stream + "\" holds a JSON " +
                                                                   keys.type_name() + " instead of an object of tags");
    SidecarReading reading;
    for (const auto& place : builder.repeated())
        reading.remarks.push_back(place + " is given twice: the last one is taken");
    for (const auto& [group, keys] : document.items()) {
        const auto place = ValueGroup::fromRaw(group);
        if (!place || !isG0Stream(place->stream)) {
            reading.leaveOutUnknown(group);
            continue;
        }
        if (place->isOtherImage())
            continue;
        for (const auto& [key, value] : keys.items()) {
            const TagName name(place->stream, TagKey(key));
            const auto* tagItem = item(name);
            if (!tagItem) {
                reading.leaveOutUnknown(group + ":" + key);
                continue;
            }
            if (holdsNUL(value))
                throw ReadError(ReadErrorCase::dataDecodingFailed,
                                "the value of " + group + ":" + key + " holds a NUL character, which no tag can keep");
            bool dropsElements = false;
            const auto native = nativeValue(value, dropsElements);
            if (value.is_structured() && (!native || dropsElements))
                reading.remarks.push_back(
                    "the value of " + group + ":" + key + " is " +
                    (native ? "a list with elements that are objects or lists: they are left out"
                            : std::string("a JSON ") + value.type_name() + ", which no tag holds: it is left out"));
            if (!native)
                continue;
            if (auto text = toolText(*converter(*tagItem), value, *native)) {
                reading.take(name, std::move(*text), place->group);
            } else {
                const auto* given = value.get_ptr<const std::string*>();
                reading.refused[name] = given ? *given : value.dump();
            }
        }
    }
    return reading;
}

SidecarReading JSONSidecarReader::readString(const std::string& string) const {
    if (!isValidUTF8(string))
        throw ReadError(ReadErrorCase::stringDecodingFailed, "it is no UTF-8 text");
    return readData(string);
}

/*
 * Turns JSON text into ETJSONValue trees through the SAX interface of nlohmann::json, whose events
 * bring a floating number's lexeme and the members in document order. parseSequence() repairs the
 * text and gives each top-level value a fresh LexemeBuilder that reads on from the same stream. A
 * container waits on the builder's stack until its end event, then enters its parent through the
 * same add() as a plain value. description() walks the finished tree back into text.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETJSONValue.hpp"

#include "Platform/ClassicLocale.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <nlohmann/json.hpp>
#include <sstream>

namespace {

/// Builds the tree from the library's events, keeping the lexeme of each number.
class LexemeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    ETJSONValue root;

    bool null() override { return add(ETJSONValue{}); }
    bool boolean(bool value) override {
        ETJSONValue v;
        v.kind = ETJSONValue::Kind::boolean;
        v.boolean = value;
        v.text = value ? "true" : "false";
        return add(std::move(v));
    }
    bool number_integer(number_integer_t value) override {
        ETJSONValue v;
        v.kind = ETJSONValue::Kind::integer;
        v.integer = value;
        // The event of an integer brings no lexeme, so the text is made from the value; JSON
        // allows no leading zeros or plus sign that this could lose.
        v.text = std::to_string(value);
        return add(std::move(v));
    }
    bool number_unsigned(number_unsigned_t value) override {
        ETJSONValue v;
        v.kind = ETJSONValue::Kind::unsignedInteger;
        v.unsignedInteger = value;
        v.text = std::to_string(value);
        return add(std::move(v));
    }
    bool number_float(number_float_t value, const string_t& lexeme) override {
        ETJSONValue v;
        v.kind = ETJSONValue::Kind::floating;
        v.floating = value;
        // Text made from the double would turn "1.10" into "1.1". Integers too large for 64 bits
        // also arrive as this event and keep their digits here.
        v.text = lexeme;
        return add(std::move(v));
    }
    bool string(string_t& value) override {
        ETJSONValue v;
        v.kind = ETJSONValue::Kind::string;
        v.text = std::move(value);
        return add(std::move(v));
    }
    bool binary(binary_t&) override { return add(ETJSONValue{}); }
    bool start_object(std::size_t) override { return open(ETJSONValue::Kind::object); }
    bool key(string_t& value) override {
        pendingKey_ = std::move(value);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(ETJSONValue::Kind::array); }
    bool end_array() override { return close(); }
    // Throwing the reference as it is would copy only the base exception; the casts throw the
    // concrete type, so that a caller can catch parse_error or out_of_range.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        // The library reports syntax errors as parse errors (ids 1xx) and too large numbers as range errors (4xx).
        if (error.id >= 400)
            throw static_cast<const nlohmann::json::out_of_range&>(error);
        throw static_cast<const nlohmann::json::parse_error&>(error);
    }

private:
    // A container whose end has not been read yet, with the key it will have in its parent; in an
    // array, or at the top, that key goes unused.
    struct Open {
        ETJSONValue value;
        std::string key;
    };

    bool add(ETJSONValue value) {
        if (stack_.empty()) {
            root = std::move(value);
            return true;
        }
        auto& parent = stack_.back().value;
        if (parent.kind == ETJSONValue::Kind::array)
            parent.elements.push_back(std::move(value));
        else
            parent.members.emplace_back(std::move(pendingKey_), std::move(value));
        return true;
    }
    bool open(ETJSONValue::Kind kind) {
        // Checked before the push, so 64 open containers are accepted and the 65th throws. The
        // limit also bounds the recursion of description().
        if (stack_.size() >= ETJSONValue::maximumDepth)
            throw ETJSONValue::TooDeep("JSON nested more than " + std::to_string(ETJSONValue::maximumDepth) +
                                       " levels deep");
        Open opened{ETJSONValue{}, std::move(pendingKey_)};
        opened.value.kind = kind;
        stack_.push_back(std::move(opened));
        return true;
    }
    bool close() {
        // The container must leave the stack before add() runs, so that add() finds its parent on
        // top, or an empty stack for the root. Its key is put back first, as inner keys have
        // replaced it: in {"a":{"b":1}}, "a" waits in Open while "b" is used for 1.
        Open closed = std::move(stack_.back());
        stack_.pop_back();
        pendingKey_ = std::move(closed.key);
        return add(std::move(closed.value));
    }

    std::vector<Open> stack_;
    std::string pendingKey_;
};

// Skips blanks first, so that a line feed after the last value does not start another parse.
bool onlyBlanksFollow(std::istream& stream) {
    stream >> std::ws;
    return stream.peek() == std::char_traits<char>::eof();
}

} // namespace

const ETJSONValue* ETJSONValue::member(std::string_view key) const {
    for (const auto& [name, value] : members)
        if (name == key)
            return &value;
    return nullptr;
}

std::string ETJSONValue::description() const {
    switch (kind) {
    case Kind::null:
        return "null";
    case Kind::string:
        // The library does the quoting and escaping; its replace handler writes U+FFFD for bytes
        // that are not UTF-8, where the default would throw.
        return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    case Kind::array: {
        std::string out = "[";
        for (size_t i = 0; i < elements.size(); ++i)
            out += (i ? "," : "") + elements[i].description();
        return out + "]";
    }
    case Kind::object: {
        std::string out = "{";
        for (size_t i = 0; i < members.size(); ++i)
            out += (i ? "," : "") +
                   nlohmann::json(members[i].first).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                   ":" + members[i].second.description();
        return out + "}";
    }
    default:
        return text;
    }
}

std::vector<ETJSONValue> ETJSONValue::parseSequence(std::string_view text) {
    // The tool prints names it does not check, such as a namespace prefix that is not UTF-8 inside a group name.
    std::istringstream stream{repairedUTF8(text)};
    std::vector<ETJSONValue> values;
    // The library's lexer writes the thread's decimal point into each number's lexeme.
    const platform::ClassicLocale::Scope classic;
    // The body runs before the end is tested, so empty text reaches the parser and throws instead
    // of giving an empty list.
    do {
        LexemeBuilder builder;
        // The last argument, false, lets further text follow the value, as in "[1] [2]". The
        // result needs no check: each handler returns true or throws, and parse_error() throws.
        nlohmann::json::sax_parse(stream, &builder, nlohmann::json::input_format_t::json, false);
        values.push_back(std::move(builder.root));
    } while (!onlyBlanksFollow(stream));
    return values;
}

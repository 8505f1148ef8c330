/*
 * Parses JSON text with nlohmann::json and reads typed values out of the result, reporting what
 * does not fit as DecodingError. Both parse overloads translate the library's exceptions. The
 * typed readers check through require() and take the path of their value only to put it in the
 * error. The references that member(), object() and array() return point into the caller's
 * document, which must outlive them.
 */
#include "Platform/JSONDecoding.hpp"

#include "Platform/ClassicLocale.hpp"
#include "Platform/DecodingError.hpp"

#include <nlohmann/json.hpp>

namespace platform {

namespace {

// Thrown from the parser callback to stop at once. It is no nlohmann exception, so the catch
// clauses can tell excess depth from bad syntax.
struct TooDeep {};

DecodingError notJSON(const nlohmann::json::exception& error) {
    return DecodingError(DecodingError::Kind::dataCorrupted, {},
                         std::string("The given data was not valid JSON. ") + error.what());
}

// Null is refused before `matches` counts: where a string is wanted, null gives valueNotFound and
// 5 gives typeMismatch.
void require(const nlohmann::json& value, bool matches, const char* expected, const JSONDecoding::Path& path) {
    if (value.is_null())
        throw DecodingError(DecodingError::Kind::valueNotFound, path,
                            std::string("Expected ") + expected + " value but found null instead.");
    if (!matches)
        throw DecodingError(DecodingError::Kind::typeMismatch, path,
                            std::string("Expected to decode ") + expected + " but found " + value.type_name() +
                                " instead.");
}

} // namespace

nlohmann::json JSONDecoding::parse(const std::string& text) {
    const ClassicLocale::Scope classic;
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw notJSON(error);
    }
}

nlohmann::json JSONDecoding::parse(const std::string& text, int maximumDepth) {
    const auto limit = [maximumDepth](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        // The outermost value has depth 0 and its members depth 1, so [[1]] passes with a maximum
        // of 2 but fails with 1, at the number.
        if (depth > maximumDepth)
            throw TooDeep{};
        // False would silently drop the element from the result.
        return true;
    };
    const ClassicLocale::Scope classic;
    try {
        return nlohmann::json::parse(text, limit);
    } catch (const TooDeep&) {
        throw DecodingError(DecodingError::Kind::dataCorrupted, {},
                            "The given data nests deeper than " + std::to_string(maximumDepth) + " levels.");
    } catch (const nlohmann::json::exception& error) {
        throw notJSON(error);
    }
}

JSONDecoding::Path JSONDecoding::appending(const Path& path, const std::string& key) {
    auto longer = path;
    longer.push_back(key);
    return longer;
}

const nlohmann::json& JSONDecoding::member(const nlohmann::json& object, const std::string& key, const Path& path) {
    JSONDecoding::object(object, path);
    const auto found = object.find(key);
    // The error carries the object's path, with the key only in the message. A member that is
    // present but null is returned; a typed reader then refuses it.
    if (found == object.end())
        throw DecodingError(DecodingError::Kind::keyNotFound, path, "No value associated with key \"" + key + "\".");
    return *found;
}

const nlohmann::json& JSONDecoding::object(const nlohmann::json& value, const Path& path) {
    require(value, value.is_object(), "object", path);
    return value;
}

const nlohmann::json& JSONDecoding::array(const nlohmann::json& value, const Path& path) {
    require(value, value.is_array(), "array", path);
    return value;
}

std::string JSONDecoding::string(const nlohmann::json& value, const Path& path) {
    require(value, value.is_string(), "string", path);
    return value.get<std::string>();
}

double JSONDecoding::number(const nlohmann::json& value, const Path& path) {
    require(value, value.is_number(), "number", path);
    // Integers are accepted too, so 3 gives 3.0; beyond 2^53 they may lose their last digits.
    return value.get<double>();
}

bool JSONDecoding::boolean(const nlohmann::json& value, const Path& path) {
    require(value, value.is_boolean(), "Bool", path);
    return value.get<bool>();
}

std::vector<std::string> JSONDecoding::strings(const nlohmann::json& value, const Path& path) {
    std::vector<std::string> texts;
    // The loop condition calls array(), so a value of another type throws before an element is
    // touched. A wrong second element of a list at path "tags" is reported at "tags", "1".
    for (std::size_t index = 0; index < array(value, path).size(); ++index)
        texts.push_back(string(value[index], appending(path, std::to_string(index))));
    return texts;
}

} // namespace platform

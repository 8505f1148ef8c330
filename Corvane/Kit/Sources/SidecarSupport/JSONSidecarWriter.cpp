/*
 * Builds one JSON object in memory from the storage's current values, checks it, then serializes
 * it. The visitor fills it group by group, the check for finite numbers walks the finished tree,
 * and the dump comes last. A failure at any step throws, so no partial text is returned.
 */
#include "Corvane/Kit/Sources/SidecarSupport/JSONSidecarWriter.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

/// JSON has no infinities and no not-a-number; the serializer would print them as null.
bool holdsOnlyFiniteNumbers(const nlohmann::json& value) {
    if (value.is_number_float())
        return std::isfinite(value.get<double>());
    // Groups and lists are both structured, so the recursion also reaches a number inside an
    // array; an empty one passes.
    if (value.is_structured())
        for (const auto& element : value)
            if (!holdsOnlyFiniteNumbers(element))
                return false;
    return true;
}

} // namespace

std::string JSONSidecarWriter::WriteErrorMessages::rawValue(WriteErrorCase errorCase) {
    return errorCase == WriteErrorCase::dataEncodingFailed ? "Data encoding failed" : "Data validation failed";
}

std::vector<JSONSidecarWriter::WriteErrorCase> JSONSidecarWriter::WriteErrorMessages::allCases() {
    return {WriteErrorCase::dataEncodingFailed, WriteErrorCase::dataValidationFailed};
}

std::string JSONSidecarWriter::data(const TagStorage& storage) const {
    // Starting as an object rather than null makes a storage without values give {}.
    auto document = nlohmann::json::object();
    forEachCurrentValue(storage, [&](const std::string& group, const std::string& key, const ValueConverter& converter,
                                     const NativeValue& text) {
        // A text the converter cannot express (Canon's "n/a", Nikon's "undef") travels as it stands.
        document[group][key] =
            converter.jsonValueFromNativeValue(text).value_or(nlohmann::json(*text.get<std::string>()));
    });
    if (!holdsOnlyFiniteNumbers(document))
        throw WriteError(WriteErrorCase::dataValidationFailed);
    // With its default error handler, dump() throws type_error for a string that is not UTF-8.
    try {
        return document.dump(2);
    } catch (const nlohmann::json::type_error&) {
        throw WriteError(WriteErrorCase::dataEncodingFailed);
    }
}

/*
 * Describes a converter as a short text that tests can compare. Plain converters are found by
 * their exact class in a table; date and list converters carry settings, so they are recognised by
 * cast and those settings become part of the text.
 */
#include "ConverterKind.hpp"

#include "Corvane/Kit/Sources/Converters/ArrayValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/BoolValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/CountryValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/DateTimeValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/NoneValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/SIntValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/StringValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/UDoubleValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/UIntValueConverter.hpp"

#include <typeindex>
#include <unordered_map>

std::string testsupport::converterKind(const ValueConverter& converter) {
    static const std::unordered_map<std::type_index, std::string> kinds{
        {typeid(StringValueConverter), "string"},   {typeid(SDoubleValueConverter), "sdouble"},
        {typeid(UDoubleValueConverter), "udouble"}, {typeid(SIntValueConverter), "sint"},
        {typeid(UIntValueConverter), "uint"},       {typeid(BoolValueConverter), "bool"},
        {typeid(CountryValueConverter), "country"}, {typeid(NoneValueConverter), "none"},
    };
    // Applied to a reference, typeid gives the runtime class, and only an exact match counts: a
    // class derived from a listed one falls through to the casts.
    if (const auto kind = kinds.find(typeid(converter)); kind != kinds.end())
        return kind->second;
    if (const auto* date = dynamic_cast<const DateTimeValueConverter*>(&converter))
        return "date " + date->dateFormat;
    // Recurses into the element converter, so strings split at ";" give "array ';' string".
    if (const auto* array = dynamic_cast<const ArrayValueConverter*>(&converter))
        return "array '" + array->separator() + "' " + converterKind(array->valueConverter());
    // This name is implementation-defined, so it suits failure output more than an exact
    // expectation.
    return typeid(converter).name();
}

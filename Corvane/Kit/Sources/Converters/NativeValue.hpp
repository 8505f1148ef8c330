#pragma once

#include "Corvane/Kit/Sources/ValueModels/Country.hpp"
#include "Corvane/Kit/Sources/ValueModels/PartialDate.hpp"
#include "Corvane/Kit/Sources/ValueModels/PartialTime.hpp"
#include "Platform/Date.hpp"

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

struct NativeValue;
using NativeValueList = std::vector<NativeValue>;

/// Any other value of the system, known to the converters by its text description only.
struct DescribedValue {
    std::string description;
    friend bool operator==(const DescribedValue&, const DescribedValue&) = default;
};

/// A value held with its kind: the typed value of the converters, and also their object value (numbers, texts and
/// lists as controls show them). Booleans, integers and floating-point numbers are the number objects.
struct NativeValue {
    using Storage = std::variant<bool, int64_t, uint64_t, double, std::string, NativeValueList, platform::Date,
                                 PartialDate, PartialTime, Country, DescribedValue>;
    Storage storage;

    NativeValue(bool value)
        : storage(value) {}
    template <std::signed_integral T>
    requires(!std::same_as<T, bool>) NativeValue(T value)
        : storage(static_cast<int64_t>(value)) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) NativeValue(T value)
        : storage(static_cast<uint64_t>(value)) {}
    NativeValue(double value)
        : storage(value) {}
    NativeValue(std::string value)
        : storage(std::move(value)) {}
    NativeValue(const char* value)
        : storage(std::string(value)) {}
    NativeValue(NativeValueList values)
        : storage(std::move(values)) {}
    NativeValue(const std::vector<std::string>& texts);
    NativeValue(platform::Date value)
        : storage(value) {}
    NativeValue(PartialDate value)
        : storage(value) {}
    NativeValue(PartialTime value)
        : storage(value) {}
    NativeValue(Country value)
        : storage(std::move(value)) {}
    NativeValue(DescribedValue value)
        : storage(std::move(value)) {}

    template <class T> const T* get() const { return std::get_if<T>(&storage); }
    /// True for booleans, integers and floating-point numbers.
    bool isNumber() const;
    /// The text the value prints: "true", "12", "2.5", the text itself, "[a, b]", a date as "2021-05-03 10:34:56
    /// +0000".
    std::string description() const;

    friend bool operator==(const NativeValue&, const NativeValue&) = default;
};

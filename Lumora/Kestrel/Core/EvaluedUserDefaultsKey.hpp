#pragma once

#include "Platform/UserDefaults.hpp"

#include <optional>
#include <string>
#include <utility>

/// A typed setting: the name it is stored under, its default, and the coder that fixes its stored form. Reading
/// gives the default when nothing readable is stored (nothing is written back); writing stores the coded value, and
/// the suite then posts its did-set-key notification with the name.
template <class Coder> class EvaluedUserDefaultsKey {
public:
    using Value = typename Coder::Value;

    EvaluedUserDefaultsKey(std::string name, Value value)
        : name_(std::move(name))
        , defaultValue_(std::move(value)) {}

    const std::string& name() const { return name_; }
    const Value& defaultValue() const { return defaultValue_; }

    /// The stored value, none when absent or unreadable.
    std::optional<Value> decode(const platform::UserDefaults& defaults) const { return Coder::decode(defaults, name_); }
    /// The stored value or the default.
    Value read(const platform::UserDefaults& defaults) const { return decode(defaults).value_or(defaultValue_); }
    /// Reads the standard suite.
    Value read() const { return read(*platform::UserDefaults::standard()); }

    /// Stores the value (none: removes the key); gives whether the suite took it.
    bool write(const std::optional<Value>& value, platform::UserDefaults& defaults) const {
        return Coder::encode(value, defaults, name_);
    }
    /// Writes to the standard suite.
    bool write(const std::optional<Value>& value) const { return write(value, *platform::UserDefaults::standard()); }

private:
    std::string name_;
    Value defaultValue_;
};

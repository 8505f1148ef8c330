#pragma once

#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"

#include <optional>
#include <string>
#include <utility>
#include <variant>

/// The edit given to a typed setter of the tag editor: a new value of the model type, clear or restore.
template <class T> class TypedTagValue {
public:
    struct Value {
        T value;
    };
    struct Clear {};
    struct Restore {};
    std::variant<Value, Clear, Restore> storage;

    static TypedTagValue value(T value) { return TypedTagValue(Value{std::move(value)}); }
    static TypedTagValue clear() { return TypedTagValue(Clear{}); }
    static TypedTagValue restore() { return TypedTagValue(Restore{}); }
    /// A present value gives `value`, an absent one `clear` (never `restore`).
    static TypedTagValue optional(std::optional<T> value) {
        return value ? TypedTagValue::value(std::move(*value)) : clear();
    }

    /// The carried value; none for `clear` and `restore`.
    const T* valueIfPresent() const {
        const Value* carried = std::get_if<Value>(&storage);
        return carried ? &carried->value : nullptr;
    }
    bool isClear() const { return std::holds_alternative<Clear>(storage); }
    bool isRestore() const { return std::holds_alternative<Restore>(storage); }

    /// The text to set into each covered tag: `text` of the value, `TagValueClear()` or `TagValueRestore()`.
    template <class ToText> std::optional<std::string> text(ToText&& toText) const {
        if (const T* carried = valueIfPresent())
            return std::forward<ToText>(toText)(*carried);
        return isClear() ? TagValueClear() : TagValueRestore();
    }

private:
    explicit TypedTagValue(std::variant<Value, Clear, Restore> storage_)
        : storage(std::move(storage_)) {}
};

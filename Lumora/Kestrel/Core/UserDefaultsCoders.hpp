#pragma once

#include "Lumora/Kestrel/Core/RawEnum.hpp"
#include "Platform/UserDefaults.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The coders of typed settings. Each one fixes how a value type is stored in a user-defaults suite:
// `decode(from, key)` gives none when the key is absent or holds something it cannot read, and `encode(value, to,
// key)` stores a value, or removes the key for none; it gives whether the suite took the change.

/// A Boolean stored as a Boolean.
struct BoolUDC {
    using Value = bool;
    static std::optional<bool> decode(const platform::UserDefaults& from, const std::string& key) {
        return from.boolForKey(key);
    }
    static bool encode(const std::optional<bool>& value, platform::UserDefaults& to, const std::string& key) {
        return value ? to.setBool(key, *value) : to.removeObject(key);
    }
};

/// An integer stored as an integer.
struct IntUDC {
    using Value = std::int64_t;
    static std::optional<Value> decode(const platform::UserDefaults& from, const std::string& key) {
        return from.integerForKey(key);
    }
    static bool encode(const std::optional<Value>& value, platform::UserDefaults& to, const std::string& key) {
        return value ? to.setInteger(key, *value) : to.removeObject(key);
    }
};

/// A floating-point number stored as a number (an integer reads as a number too).
struct CGFloatUDC {
    using Value = double;
    static std::optional<double> decode(const platform::UserDefaults& from, const std::string& key) {
        return from.doubleForKey(key);
    }
    static bool encode(const std::optional<double>& value, platform::UserDefaults& to, const std::string& key) {
        return value ? to.setDouble(key, *value) : to.removeObject(key);
    }
};

/// A text stored as a text.
struct StringUDC {
    using Value = std::string;
    static std::optional<std::string> decode(const platform::UserDefaults& from, const std::string& key) {
        return from.stringForKey(key);
    }
    static bool encode(const std::optional<std::string>& value, platform::UserDefaults& to, const std::string& key) {
        return value ? to.setString(key, *value) : to.removeObject(key);
    }
};

/// A list of texts stored as a list of texts.
struct StringArrayUDC {
    using Value = std::vector<std::string>;
    static std::optional<Value> decode(const platform::UserDefaults& from, const std::string& key) {
        return from.stringArrayForKey(key);
    }
    static bool encode(const std::optional<Value>& value, platform::UserDefaults& to, const std::string& key) {
        return value ? to.setStringArray(key, *value) : to.removeObject(key);
    }
};

/// A case of a text enumeration stored as its raw text; a text that names no case (letter case counts) is none.
template <RawEnum E> struct EnumStringUDC {
    using Value = E;
    static std::optional<E> decode(const platform::UserDefaults& from, const std::string& key) {
        const auto text = from.stringForKey(key);
        return text ? enumFromRaw<E>(*text) : std::nullopt;
    }
    static bool encode(const std::optional<E>& value, platform::UserDefaults& to, const std::string& key) {
        return value ? to.setString(key, rawText(*value)) : to.removeObject(key);
    }
};

/// How JSONCodableUDC turns a value into JSON and back: through the type's `toJSON()` and static `fromJSON(json)`
/// when it has them, else through nlohmann's to_json/from_json. Decoding throws for a value it cannot read.
template <class T> struct JSONCoding {
    static nlohmann::json encode(const T& value) {
        if constexpr (requires { value.toJSON(); })
            return nlohmann::json(value.toJSON());
        else
            return nlohmann::json(value);
    }
    static T decode(const nlohmann::json& json) {
        if constexpr (requires { T::fromJSON(json); })
            return T::fromJSON(json);
        else
            return json.get<T>();
    }
};

/// A value stored as its JSON encoding; a stored value it cannot decode is none.
template <class T> struct JSONCodableUDC {
    using Value = T;
    static std::optional<T> decode(const platform::UserDefaults& from, const std::string& key) {
        const auto json = from.objectForKey(key);
        if (!json)
            return std::nullopt;
        try {
            return JSONCoding<T>::decode(*json);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    static bool encode(const std::optional<T>& value, platform::UserDefaults& to, const std::string& key) {
        return value ? to.setObject(key, JSONCoding<T>::encode(*value)) : to.removeObject(key);
    }
};

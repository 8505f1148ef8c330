#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// One value for a printf-style format: a text, a signed or unsigned integer, or a floating-point number.
class FormatArgument {
public:
    using Value = std::variant<std::string, std::int64_t, std::uint64_t, double>;

    FormatArgument(std::string text)
        : value_(std::move(text)) {}
    FormatArgument(std::string_view text)
        : value_(std::string(text)) {}
    FormatArgument(const char* text)
        : value_(std::string(text ? text : "")) {}
    template <std::signed_integral T>
    FormatArgument(T number)
        : value_(static_cast<std::int64_t>(number)) {}
    template <std::unsigned_integral T>
    FormatArgument(T number)
        : value_(static_cast<std::uint64_t>(number)) {}
    template <std::floating_point T>
    FormatArgument(T number)
        : value_(static_cast<double>(number)) {}

    const Value& value() const { return value_; }

private:
    Value value_;
};

/// Our printf-style formatter: "%@" and "%s" (any value as text), "%d", "%i", "%u", "%x", "%o", "%f", "%e", "%g"
/// with flags, width, precision and length modifiers, positional forms such as "%2$@", and "%%".
/// A placeholder without a matching argument is copied unchanged; no argument beyond the list is ever read.
class StringFormat {
public:
    /// Numbers as tools read them: "." as decimal separator, no grouping.
    static std::string c(std::string_view format, const std::vector<FormatArgument>& arguments);

    /// Numbers with the decimal and grouping separators of a locale ("de_DE", "fr_FR.UTF-8"); an empty name is the
    /// user's current locale (LC_ALL, LC_NUMERIC, LANG); "C" and "POSIX" format as `c`.
    static std::string localized(std::string_view format, const std::vector<FormatArgument>& arguments,
                                 const std::string& locale = {});

    /// The name of the user's current locale for numbers, without encoding or modifier ("de_DE"; "C" when unset).
    static std::string currentLocaleName();
};

} // namespace platform

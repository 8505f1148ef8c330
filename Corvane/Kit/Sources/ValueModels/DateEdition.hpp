#pragma once

#include "Corvane/Kit/Sources/ValueModels/DateValues.hpp"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

/// One change of a date tag's value: set a whole date, replace some components, shift by amounts, bring the read
/// value back, or remove the tag. Text form (also its coded form): "SELECT(YY: 2021, MM: 3)", "SHIFT(hh: -1)",
/// "UPDATE(...)", "RESTORE()", "REMOVE()".
class DateEdition {
public:
    struct Select {
        DateValues values;
    };
    struct Update {
        DateValues values;
    };
    struct Shift {
        DateValues values;
    };
    struct Restore {};
    struct Remove {};
    using Value = std::variant<Select, Update, Shift, Restore, Remove>;

    /// The error of a coded edition whose text is no text form.
    class DecodingError : public std::runtime_error {
    public:
        static constexpr const char* notParsableInput = "Not parsable input";
        DecodingError()
            : std::runtime_error(notParsableInput) {}
        /// The error of its message; none for any other text.
        static std::optional<DecodingError> fromRaw(const std::string& text) {
            return text == notParsableInput ? std::optional<DecodingError>(DecodingError()) : std::nullopt;
        }
        std::string rawValue() const { return what(); }
    };

    static DateEdition select(DateValues values) { return DateEdition(Select{values}); }
    static DateEdition update(DateValues values) { return DateEdition(Update{values}); }
    static DateEdition shift(DateValues values) { return DateEdition(Shift{values}); }
    static DateEdition restore() { return DateEdition(Restore{}); }
    static DateEdition remove() { return DateEdition(Remove{}); }

    /// The edition of a text form; the keyword is read without regard to case. None for no text, a text of another
    /// shape, another keyword, or components that do not read ("SHIFT(nonsense)"); "SELECT()" reads as an empty select.
    static std::optional<DateEdition> fromDescription(const std::optional<std::string>& text);

    const Value& value() const { return value_; }
    /// The components of a select, update or shift; none for restore and remove.
    const DateValues* values() const;

    std::string description() const;
    /// The localized name of the change, then the components in parentheses for select, update and shift.
    std::string localizedDescription() const;

    /// The date after the edition: a select composes its values (none when it has none); an update or shift needs a
    /// date; restore gives the date back unchanged; remove gives none.
    std::optional<platform::Date> apply(const std::optional<platform::Date>& date) const;

    /// The coded form: one JSON text, the text form.
    nlohmann::json encoded() const;
    /// Throws DecodingError for a text that is no text form, std::runtime_error for a value that is no text.
    static DateEdition decoded(const nlohmann::json& json);

    friend bool operator==(const DateEdition& a, const DateEdition& b);

private:
    explicit DateEdition(Value value)
        : value_(std::move(value)) {}
    Value value_;
};

#pragma once

#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

/// The value of one tag over several files as a table shows it: no value, one value shared by all, or several.
class MultiValuedString {
public:
    struct Single {
        std::string value;
        friend bool operator==(const Single&, const Single&) = default;
    };
    struct Multiple {
        std::vector<std::string> values; ///< sorted
        friend bool operator==(const Multiple&, const Multiple&) = default;
    };
    struct None {
        friend bool operator==(const None&, const None&) = default;
    };
    using Value = std::variant<Single, Multiple, None>;

    static MultiValuedString single(std::string value) { return MultiValuedString(Single{std::move(value)}); }
    static MultiValuedString multiple(std::vector<std::string> values);
    static MultiValuedString none() { return MultiValuedString(None{}); }
    /// None for no text or the empty text alone; single for one text; multiple (sorted) for two or more.
    static MultiValuedString fromValues(const std::set<std::string>& values);

    const Value& value() const { return value_; }

    /// Single: its text; multiple: none; none: the empty text.
    std::optional<std::string> pastableValue() const;
    /// True when one of the texts holds every blank-separated piece of the search text, in order (case, diacritic
    /// marks and width ignored); a search text of blanks matches any value; none never matches.
    bool searches(const std::string& string) const;
    /// True when the regular expression matches somewhere in one of the texts; an invalid pattern matches nothing.
    bool matches(const std::string& pattern) const;

    friend bool operator==(const MultiValuedString&, const MultiValuedString&) = default;

private:
    explicit MultiValuedString(Value value)
        : value_(std::move(value)) {}
    Value value_;
};

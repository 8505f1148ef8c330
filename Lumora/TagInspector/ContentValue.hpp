#pragma once

#include <any>
#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// The display record of one value row of the content tables (the tag table, preset entries, remote-control
/// properties): what the row's label and value views draw. A value, copied wherever it goes.
struct ContentValue {
    /// What the value column shows: a plain text, a boxed text with an optional heading, or word tokens with an
    /// optional heading.
    struct Item {
        struct Text {
            std::string text;
            bool operator==(const Text&) const = default;
        };
        struct Action {
            std::optional<std::string> heading;
            std::string body;
            bool operator==(const Action&) const = default;
        };
        struct Words {
            std::optional<std::string> heading;
            std::vector<std::string> words;
            bool operator==(const Words&) const = default;
        };

        std::variant<Text, Action, Words> value;

        static Item text(std::string text) { return {Text{std::move(text)}}; }
        static Item action(std::optional<std::string> heading, std::string body) {
            return {Action{std::move(heading), std::move(body)}};
        }
        static Item words(std::optional<std::string> heading, std::vector<std::string> words) {
            return {Words{std::move(heading), std::move(words)}};
        }

        const Text* asText() const { return std::get_if<Text>(&value); }
        const Action* asAction() const { return std::get_if<Action>(&value); }
        const Words* asWords() const { return std::get_if<Words>(&value); }

        bool operator==(const Item&) const = default;
    };

    /// Display flags. `secondary` and `placeholder` act on text items only.
    class Mode {
    public:
        constexpr Mode() = default;
        constexpr explicit Mode(int rawValue)
            : rawValue_(rawValue) {}
        /// The union of the members; the empty set for none.
        constexpr Mode(std::initializer_list<Mode> members) {
            for (const auto member : members)
                rawValue_ |= member.rawValue_;
        }

        /// Title and subtitle in the accent colour, the title in medium weight.
        static constexpr Mode edited() { return Mode(1); }
        /// A text item in the secondary label colour.
        static constexpr Mode secondary() { return Mode(2); }
        /// A text item in italics, framed as "- " + text + " -".
        static constexpr Mode placeholder() { return Mode(4); }

        constexpr int rawValue() const { return rawValue_; }
        constexpr bool isEmpty() const { return rawValue_ == 0; }
        constexpr bool contains(Mode other) const { return (rawValue_ & other.rawValue_) == other.rawValue_; }
        constexpr void insert(Mode other) { rawValue_ |= other.rawValue_; }
        constexpr void remove(Mode other) { rawValue_ &= ~other.rawValue_; }

        constexpr Mode operator|(Mode other) const { return Mode(rawValue_ | other.rawValue_); }
        constexpr Mode operator&(Mode other) const { return Mode(rawValue_ & other.rawValue_); }
        constexpr Mode operator^(Mode other) const { return Mode(rawValue_ ^ other.rawValue_); }
        constexpr bool operator==(const Mode&) const = default;

    private:
        int rawValue_ = 0;
    };

    std::string title;
    /// The row's second name (for a tag: stream, colon, key); not drawn.
    std::optional<std::string> alternateTitle;
    std::optional<std::string> subtitle;
    Item item = Item::text("");
    /// A longer explanation, opened from the row's information button.
    std::optional<std::string> notes;
    Mode mode;
    /// The model row the value was built from, for its owner; empty when none.
    std::any source;

    /// A row with this title, an empty text item and nothing else.
    explicit ContentValue(std::string title_)
        : title(std::move(title_)) {}

    /// The title, a space, then the text, the action's body or the words joined by spaces; headings are left out.
    std::string searchDescription() const;
    /// The text of a text item as it is shown: framed as "- " + text + " -" in the placeholder mode. None for
    /// action and words items.
    std::optional<std::string> shownText() const;
};

#pragma once

#include "Platform/IndexSet.hpp"

#include <cstddef>
#include <string>
#include <variant>

/// One change of a selectable list, as its owner announces it: rows inserted, one row replaced, rows removed or
/// moved, a new selection, or everything reloaded with a selection. Index sets count rows before the change.
struct SelectableArrayEdition {
    struct Insert {
        std::size_t count = 0;
        std::size_t index = 0; ///< of the first inserted row
        bool operator==(const Insert&) const = default;
    };
    struct Replace {
        std::size_t index = 0;
        bool operator==(const Replace&) const = default;
    };
    struct Remove {
        platform::IndexSet indexes;
        bool operator==(const Remove&) const = default;
    };
    struct Move {
        platform::IndexSet indexes;
        std::size_t destination = 0; ///< the row before which they go, counted before the move
        bool operator==(const Move&) const = default;
    };
    struct Select {
        platform::IndexSet selection;
        bool operator==(const Select&) const = default;
    };
    struct Reload {
        platform::IndexSet selection;
        bool operator==(const Reload&) const = default;
    };
    using Change = std::variant<Insert, Replace, Remove, Move, Select, Reload>;

    Change change;

    static SelectableArrayEdition insert(std::size_t count, std::size_t index) { return {Insert{count, index}}; }
    static SelectableArrayEdition replace(std::size_t index) { return {Replace{index}}; }
    static SelectableArrayEdition remove(platform::IndexSet indexes) { return {Remove{std::move(indexes)}}; }
    static SelectableArrayEdition move(platform::IndexSet indexes, std::size_t destination) {
        return {Move{std::move(indexes), destination}};
    }
    static SelectableArrayEdition select(platform::IndexSet selection) { return {Select{std::move(selection)}}; }
    static SelectableArrayEdition reload(platform::IndexSet selection) { return {Reload{std::move(selection)}}; }

    /// The key of an edition (a SelectableArrayEdition) in a notification's user info.
    static const std::string& editionKey();

    bool operator==(const SelectableArrayEdition&) const = default;
};

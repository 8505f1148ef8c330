#pragma once

#include "Platform/IndexSet.hpp"

#include <optional>
#include <variant>

/// The kind of a reload of the tag inspector: rows recomputed in place (at the indexes, or anywhere when none are
/// given), the rows list rebuilt, or only the selection and the value set changed.
struct TagValueTableReloadType {
    struct Values {
        std::optional<platform::IndexSet> indexes;
        bool operator==(const Values&) const = default;
    };
    struct Entries {
        bool operator==(const Entries&) const = default;
    };
    struct Selection {
        bool operator==(const Selection&) const = default;
    };

    std::variant<Values, Entries, Selection> value;

    static TagValueTableReloadType values(std::optional<platform::IndexSet> indexes) {
        return {Values{std::move(indexes)}};
    }
    static TagValueTableReloadType entries() { return {Entries{}}; }
    static TagValueTableReloadType selection() { return {Selection{}}; }

    bool operator==(const TagValueTableReloadType&) const = default;
};

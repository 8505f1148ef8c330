#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

/// The metadata engines the framework may use, as a bit set. Any raw value is kept, also bits that name no engine.
struct EngineOption {
    std::int64_t rawValue = 0;

    constexpr EngineOption() = default;
    constexpr explicit EngineOption(std::int64_t raw)
        : rawValue(raw) {}
    /// The union of the members; the empty list is raw value 0.
    constexpr EngineOption(std::initializer_list<EngineOption> members) {
        for (EngineOption member : members)
            rawValue |= member.rawValue;
    }

    /// The ExifTool child process may read and write metadata.
    static constexpr EngineOption exifTool() { return EngineOption(1); }
    /// The image-properties engine may read and write metadata.
    static constexpr EngineOption coreImage() { return EngineOption(2); }
    /// Kept in the set; nothing tests it.
    static constexpr EngineOption avFoundation() { return EngineOption(4); }
    static constexpr EngineOption all() { return EngineOption(7); }

    constexpr bool isEmpty() const { return rawValue == 0; }
    /// Whether every bit of `member` is set (so `all` is contained only when all three bits are).
    constexpr bool contains(EngineOption member) const { return isSuperset(member); }
    constexpr bool isSubset(EngineOption other) const { return (rawValue & ~other.rawValue) == 0; }
    constexpr bool isSuperset(EngineOption other) const { return other.isSubset(*this); }
    constexpr bool isDisjoint(EngineOption other) const { return (rawValue & other.rawValue) == 0; }

    constexpr EngineOption unionWith(EngineOption other) const { return EngineOption(rawValue | other.rawValue); }
    constexpr EngineOption intersection(EngineOption other) const { return EngineOption(rawValue & other.rawValue); }
    constexpr EngineOption symmetricDifference(EngineOption other) const {
        return EngineOption(rawValue ^ other.rawValue);
    }
    constexpr EngineOption subtracting(EngineOption other) const { return EngineOption(rawValue & ~other.rawValue); }

    /// Adds the member; gives whether it was missing, and the member as it is in the set afterwards.
    constexpr std::pair<bool, EngineOption> insert(EngineOption member) {
        if (contains(member))
            return {false, member};
        rawValue |= member.rawValue;
        return {true, member};
    }
    /// Removes the member's bits; gives the bits of it that were set, or none when none was.
    constexpr std::optional<EngineOption> remove(EngineOption member) {
        const EngineOption removed = intersection(member);
        rawValue &= ~member.rawValue;
        if (removed.isEmpty())
            return std::nullopt;
        return removed;
    }
    /// Adds the member; gives the bits of it that were set before, or none when none was.
    constexpr std::optional<EngineOption> update(EngineOption member) {
        const EngineOption before = intersection(member);
        rawValue |= member.rawValue;
        if (before.isEmpty())
            return std::nullopt;
        return before;
    }

    constexpr bool operator==(const EngineOption&) const = default;
};

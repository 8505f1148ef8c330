#pragma once

#include "Corvane/Kit/Sources/Kit/AtomicPropertyQueue.hpp"
#include "Corvane/Kit/Sources/PresetSupport/PresetItem.hpp"
#include "Corvane/Kit/Sources/Utilities/EquatableObject.hpp"

#include "Platform/IndexSet.hpp"
#include "Platform/JSONDecoding.hpp"
#include "Platform/Notification.hpp"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// A named, ordered list of presets. Equal only to itself; every change of its own fields is announced on the
/// default centre, synchronously on the changing thread, with the group as sender (changes inside its presets are
/// announced by the presets). JSON: {"name", "detail", "presets": [preset...]}, all three required.
class PresetGroup : public EquatableObject {
public:
    using Presets = std::vector<std::shared_ptr<PresetItem>>;

    /// What a change of the preset list was.
    struct PresetEdition {
        /// The new presets stand at these positions.
        struct InsertPresets {
            platform::IndexSet indexes;
            bool operator==(const InsertPresets&) const = default;
        };
        /// The presets that stood at these positions are gone.
        struct RemovePresets {
            platform::IndexSet indexes;
            bool operator==(const RemovePresets&) const = default;
        };
        struct ReloadPresets {
            bool operator==(const ReloadPresets&) const = default;
        };
        std::variant<InsertPresets, RemovePresets, ReloadPresets> value;

        static PresetEdition insertPresets(platform::IndexSet indexes) { return {InsertPresets{std::move(indexes)}}; }
        static PresetEdition removePresets(platform::IndexSet indexes) { return {RemovePresets{std::move(indexes)}}; }
        static PresetEdition reloadPresets() { return {ReloadPresets{}}; }
        bool operator==(const PresetEdition&) const = default;
    };

    static const std::string& didChangeInfoNotification();
    static const std::string& didChangePresetsNotification();
    static const std::string& presetEditionKey();
    /// The edition a notification carries, or none.
    static std::optional<PresetEdition> presetGroupEdition(const platform::Notification& note);

    PresetGroup(std::string name, std::string detail, Presets presets);
    /// A new group with the same name and detail and a copy of every preset (new presets sharing the entries).
    static std::shared_ptr<PresetGroup> copy(const PresetGroup& presetGroup);

    /// Throws the first error met: a missing or mistyped key, or a preset's error.
    static std::shared_ptr<PresetGroup> fromJSON(const nlohmann::json& json,
                                                 const platform::JSONDecoding::Path& path = {});
    nlohmann::ordered_json toJSON() const;

    std::string name() const;
    /// Stores and posts didChangeInfoNotification() when the text differs.
    void setName(std::string name);
    std::string detail() const;
    void setDetail(std::string detail);
    Presets presets() const;
    /// An empty list changes nothing; any other list is stored and posts reloadPresets.
    void setPresets(Presets presets);
    /// Inserts before `position` (0 up to the count) and posts insertPresets; an empty list does nothing. Throws
    /// std::out_of_range, changing nothing, for a position outside the list.
    void insertPresets(const Presets& presets, std::size_t position);
    /// Removes the presets at the positions and posts removePresets; an empty set does nothing. Throws
    /// std::out_of_range, changing nothing, for a position outside the list.
    void removePresets(const platform::IndexSet& indexes);

    void informsDidChangePresets(const PresetEdition& edition) const;

private:
    AtomicPropertyQueue atomic_;
    std::string privateName_;
    std::string privateDetail_;
    Presets privatePresets_;
};

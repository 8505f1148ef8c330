#pragma once

#include "Corvane/Kit/Sources/Kit/AtomicPropertyQueue.hpp"
#include "Corvane/Kit/Sources/PresetSupport/PresetEdition.hpp"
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

/// A preset: a named, ordered list of entries, each the edition applied to one tag. Equal only to itself. Every
/// change is announced on the default centre, synchronously on the changing thread, with the preset as sender.
/// The fields are guarded, so readers on other threads (the tag tables' queues) read consistent snapshots.
/// JSON: {"name", "detail", "entries": [entry...]}; entries written as an object keyed by tag name, or as a list
/// alternating tag names and editions, are read too and come out sorted by tag name.
class PresetItem : public EquatableObject {
public:
    /// One tag and what the preset does to it; immutable, so lists may share entries.
    class Entry {
    public:
        Entry(TagName tagName, PresetEdition edition)
            : tagName_(std::move(tagName))
            , edition_(std::move(edition)) {}

        const TagName& tagName() const { return tagName_; }
        const PresetEdition& edition() const { return edition_; }

        /// {"tag_name", "edition"}.
        nlohmann::ordered_json toJSON() const;
        /// Both keys required; what the tag name or edition decoding throws is passed on.
        static std::shared_ptr<const Entry> fromJSON(const nlohmann::json& json,
                                                     const platform::JSONDecoding::Path& path = {});

        bool operator==(const Entry&) const = default;

    private:
        TagName tagName_;
        PresetEdition edition_;
    };
    using EntryPointer = std::shared_ptr<const Entry>;
    using Entries = std::vector<EntryPointer>;

    /// What a change of the entry list was.
    struct EntryEdition {
        /// The new entries stand at these positions.
        struct InsertEntries {
            platform::IndexSet indexes;
            bool operator==(const InsertEntries&) const = default;
        };
        /// The entries that stood at these positions are gone.
        struct RemoveEntries {
            platform::IndexSet indexes;
            bool operator==(const RemoveEntries&) const = default;
        };
        struct ReloadEntries {
            bool operator==(const ReloadEntries&) const = default;
        };
        std::variant<InsertEntries, RemoveEntries, ReloadEntries> value;

        static EntryEdition insertEntries(platform::IndexSet indexes) { return {InsertEntries{std::move(indexes)}}; }
        static EntryEdition removeEntries(platform::IndexSet indexes) { return {RemoveEntries{std::move(indexes)}}; }
        static EntryEdition reloadEntries() { return {ReloadEntries{}}; }
        bool operator==(const EntryEdition&) const = default;
    };

    static const std::string& didChangeInfoNotification();
    static const std::string& didChangeEntriesNotification();
    static const std::string& entryEditionKey();
    /// The edition a notification carries, or none.
    static std::optional<EntryEdition> entryEdition(const platform::Notification& note);

    PresetItem(std::string name, std::string detail, Entries entries);
    /// A new preset with the same name, detail and entry objects.
    static std::shared_ptr<PresetItem> copy(const PresetItem& presetItem);

    /// Throws what the decoding of "name", "detail" or the entry list throws (the last form's error).
    static std::shared_ptr<PresetItem> fromJSON(const nlohmann::json& json,
                                                const platform::JSONDecoding::Path& path = {});
    /// The current form.
    nlohmann::ordered_json toJSON() const;

    std::string name() const;
    /// Stores and posts didChangeInfoNotification() when the text differs.
    void setName(std::string name);
    std::string detail() const;
    void setDetail(std::string detail);
    /// A snapshot of the entries, safe from any thread.
    Entries entries() const;
    /// An empty list changes nothing; any other list is stored and posts reloadEntries.
    void setEntries(Entries entries);
    /// Inserts before `position` (0 up to the count) and posts insertEntries; an empty list does nothing. Throws
    /// std::out_of_range, changing nothing, for a position outside the list.
    void insertEntries(const Entries& entries, std::size_t position);
    /// Removes the entries at the positions and posts removeEntries; an empty set does nothing. Throws
    /// std::out_of_range, changing nothing, for a position outside the list.
    void removeEntries(const platform::IndexSet& indexes);

    void informsDidChangeEntries(const EntryEdition& edition) const;

private:
    void informsDidChangeInfo() const;

    AtomicPropertyQueue atomic_;
    std::string privateName_;
    std::string privateDetail_;
    Entries privateEntries_;
};

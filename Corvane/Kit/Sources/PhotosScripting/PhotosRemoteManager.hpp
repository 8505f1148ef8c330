#pragma once

#include "Corvane/Kit/Sources/Kit/AtomicPropertyQueue.hpp"
#include "Corvane/Kit/Sources/PhotosScripting/PhotosRemoteProfile.hpp"

#include "Platform/IndexSet.hpp"
#include "Platform/Notification.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// The process-wide ordered list of Photos remote profiles and the user's selection among them, stored in the kit's
/// user defaults. Every change posts didChangeProfilesNotification() synchronously on the calling thread, with the
/// manager as sender and a ProfileEdition under profileEditionKey() saying what changed.
class PhotosRemoteManager {
public:
    using Profiles = std::vector<std::shared_ptr<PhotosRemoteProfile>>;

    /// What a change notification says.
    struct ProfileEdition {
        /// Profiles now stand at these positions.
        struct InsertProfiles {
            platform::IndexSet indexes;
            bool operator==(const InsertProfiles&) const = default;
        };
        /// The profiles that stood at these positions are gone.
        struct RemoveProfiles {
            platform::IndexSet indexes;
            bool operator==(const RemoveProfiles&) const = default;
        };
        /// The profiles at these positions were moved before the one at `destination` (counted before the move).
        struct MoveProfiles {
            platform::IndexSet indexes;
            std::int64_t destination = 0;
            bool operator==(const MoveProfiles&) const = default;
        };
        struct ReloadProfiles {
            bool operator==(const ReloadProfiles&) const = default;
        };
        struct ReloadSelection {
            bool operator==(const ReloadSelection&) const = default;
        };
        std::variant<InsertProfiles, RemoveProfiles, MoveProfiles, ReloadProfiles, ReloadSelection> value;

        static ProfileEdition insertProfiles(platform::IndexSet indexes) {
            return {InsertProfiles{std::move(indexes)}};
        }
        static ProfileEdition removeProfiles(platform::IndexSet indexes) {
            return {RemoveProfiles{std::move(indexes)}};
        }
        static ProfileEdition moveProfiles(platform::IndexSet indexes, std::int64_t destination) {
            return {MoveProfiles{std::move(indexes), destination}};
        }
        static ProfileEdition reloadProfiles() { return {ReloadProfiles{}}; }
        static ProfileEdition reloadSelection() { return {ReloadSelection{}}; }
        bool operator==(const ProfileEdition&) const = default;
    };

    static PhotosRemoteManager& shared();

    static const std::string& didChangeProfilesNotification();
    static const std::string& profileEditionKey();
    static const std::string& profileSetUserDefaultsKey();
    /// The edition a notification carries, or none.
    static std::optional<ProfileEdition> profileEdition(const platform::Notification& note);

    /// An empty manager of its own (the application uses shared()).
    PhotosRemoteManager() = default;
    PhotosRemoteManager(const PhotosRemoteManager&) = delete;
    PhotosRemoteManager& operator=(const PhotosRemoteManager&) = delete;

    Profiles profiles() const;
    /// Replaces the list and posts reloadProfiles; an empty list changes and posts nothing.
    void setProfiles(Profiles profiles);
    Profiles selectedProfiles() const;
    /// Replaces the selection and posts reloadSelection, unless it holds the same profiles in the same order.
    void setSelectedProfiles(Profiles profiles);
    /// Selects one profile, or nothing.
    void selectProfile(std::shared_ptr<PhotosRemoteProfile> profile);

    /// Inserts the profiles, in order, before the one at `position` (0 up to the count); posts insertProfiles.
    /// Throws std::out_of_range, changing nothing, for a position outside the list.
    void insertProfiles(Profiles profiles, std::int64_t position);
    /// Removes the profiles at the positions (the selection is left alone); posts removeProfiles. Throws
    /// std::out_of_range, changing nothing, for a position outside the list.
    void removeProfiles(const platform::IndexSet& indexes);
    /// Moves the profiles at the positions before the one at `destination`; posts moveProfiles. Throws
    /// std::out_of_range, changing nothing, for positions outside the list.
    void moveProfiles(const platform::IndexSet& indexes, std::int64_t destination);

    /// Reads the profiles stored in KitSettings' user defaults; nothing stored, or an empty list, changes nothing.
    /// A stored profile that cannot be read (a location out of range) is left out, the others kept; gives one line
    /// per profile left out, naming it and why. Throws platform::DecodingError, changing nothing, for stored data
    /// that is not a list.
    std::vector<std::string> loadFromDefaults();
    /// Stores the profiles (not the selection) as a pretty-printed JSON array. A stored value that cannot be read is
    /// first kept beside the defaults (see StoreDefaults). Throws std::runtime_error when nothing could be stored.
    void saveToDefaults() const;

private:
    void informsDidChangeProfiles(const ProfileEdition& edition) const;

    AtomicPropertyQueue atomic_;
    Profiles privateProfiles_;
    Profiles privateSelectedProfiles_;
};

/*
 * Keeps the profile list and the selection behind atomic_: reads return copies of the vectors, and
 * writes run in a block. Each change is made first and announced after its block has ended,
 * through informsDidChangeProfiles(), so observers find the new state. Loading goes through
 * setProfiles() and so announces itself too, while saving works on a snapshot of the list.
 */
#include "Corvane/Kit/Sources/PhotosScripting/PhotosRemoteManager.hpp"

#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/Kit/StoreDefaults.hpp"

#include "Platform/DecodingError.hpp"
#include "Platform/JSONDecoding.hpp"
#include "Platform/NotificationCenter.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>

PhotosRemoteManager& PhotosRemoteManager::shared() {
    static PhotosRemoteManager manager;
    return manager;
}

const std::string& PhotosRemoteManager::didChangeProfilesNotification() {
    static const std::string name = "PhotoAppRemoteManagerDidChangeProfilesNotification";
    return name;
}

const std::string& PhotosRemoteManager::profileEditionKey() {
    static const std::string key = "ProfileEdition";
    return key;
}

const std::string& PhotosRemoteManager::profileSetUserDefaultsKey() {
    static const std::string key = "LUKPhotosAppRemoteProfiles";
    return key;
}

std::optional<PhotosRemoteManager::ProfileEdition>
PhotosRemoteManager::profileEdition(const platform::Notification& note) {
    // A notification without an edition under the key gives a null pointer here, hence no edition.
    if (const auto* edition = note.value<ProfileEdition>(profileEditionKey()))
        return *edition;
    return std::nullopt;
}

PhotosRemoteManager::Profiles PhotosRemoteManager::profiles() const {
    return atomic_.read([&] { return privateProfiles_; });
}

void PhotosRemoteManager::setProfiles(Profiles profiles) {
    if (profiles.empty())
        return;
    atomic_.write([&] { privateProfiles_ = std::move(profiles); });
    informsDidChangeProfiles(ProfileEdition::reloadProfiles());
}

PhotosRemoteManager::Profiles PhotosRemoteManager::selectedProfiles() const {
    return atomic_.read([&] { return privateSelectedProfiles_; });
}

void PhotosRemoteManager::setSelectedProfiles(Profiles profiles) {
    const bool changed = atomic_.write([&] {
        // Compares pointers, not contents: a copy of a selected profile counts as a different
        // selection and is announced.
        if (profiles == privateSelectedProfiles_)
            return false;
        privateSelectedProfiles_ = std::move(profiles);
        return true;
    });
    if (changed)
        informsDidChangeProfiles(ProfileEdition::reloadSelection());
}

void PhotosRemoteManager::selectProfile(std::shared_ptr<PhotosRemoteProfile> profile) {
    // A null pointer must become an empty selection, since a vector built from it would hold one
    // null entry.
    setSelectedProfiles(profile ? Profiles{std::move(profile)} : Profiles{});
}

void PhotosRemoteManager::insertProfiles(Profiles profiles, std::int64_t position) {
    if (profiles.empty())
        return;
    const auto count = profiles.size();
    atomic_.write([&] {
        // The check runs in the same block as the insertion, so the list cannot change size
        // between them. The sign is tested before the cast, which would turn -1 into a huge
        // position. A position equal to the size appends.
        if (position < 0 || static_cast<std::size_t>(position) > privateProfiles_.size())
            throw std::out_of_range("Insertion position outside the list of profiles");
        privateProfiles_.insert(privateProfiles_.begin() + position, profiles.begin(), profiles.end());
    });
    // Inserting 3 profiles at position 2 announces the range that starts at 2 with length 3, the
    // places they now hold.
    informsDidChangeProfiles(
        ProfileEdition::insertProfiles(platform::indexRange(static_cast<std::size_t>(position), count)));
}

void PhotosRemoteManager::removeProfiles(const platform::IndexSet& indexes) {
    if (indexes.empty())
        return;
    atomic_.write([&] { platform::removeElements(privateProfiles_, indexes); });
    informsDidChangeProfiles(ProfileEdition::removeProfiles(indexes));
}

void PhotosRemoteManager::moveProfiles(const platform::IndexSet& indexes, std::int64_t destination) {
    if (indexes.empty())
        return;
    // Has to come before the cast to an unsigned type, which would make a negative destination a
    // very large one.
    if (destination < 0)
        throw std::out_of_range("Destination outside the list of profiles");
    atomic_.write([&] { platform::moveElements(privateProfiles_, indexes, static_cast<std::size_t>(destination)); });
    informsDidChangeProfiles(ProfileEdition::moveProfiles(indexes, destination));
}

std::vector<std::string> PhotosRemoteManager::loadFromDefaults() {
    const auto data = KitSettings::shared().userDefaults()->dataForKey(profileSetUserDefaultsKey());
    if (!data)
        return {};
    auto decoded = PhotosRemoteProfile::decodeEach(platform::JSONDecoding::parse(*data), {});
    // When every stored profile was left out, the decoded list is empty and setProfiles() keeps
    // the present one; the lines about the left-out profiles are returned all the same.
    setProfiles(std::move(decoded.profiles));
    return decoded.leftOut;
}

void PhotosRemoteManager::saveToDefaults() const {
    // The `replace` handler writes a replacement character for invalid UTF-8 in a name or text,
    // where the default handler would throw and nothing would be saved.
    const auto data =
        PhotosRemoteProfile::encodeArray(profiles()).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    StoreDefaults::save(*KitSettings::shared().userDefaults(), profileSetUserDefaultsKey(), data,
                        StoreDefaults::decodes([](const std::string& bytes) {
                            // Uses the strict decodeArray(), not decodeEach(): a single unreadable
                            // profile makes the stored value count as unreadable, so it is kept
                            // aside before the save overwrites what loading left out.
                            return PhotosRemoteProfile::decodeArray(platform::JSONDecoding::parse(bytes), {});
                        }));
}

void PhotosRemoteManager::informsDidChangeProfiles(const ProfileEdition& edition) const {
    platform::NotificationCenter::defaultCenter().post(didChangeProfilesNotification(), this,
                                                       {{profileEditionKey(), edition}});
}

#pragma once

#include "Platform/UserDefaults.hpp"

#include <exception>
#include <filesystem>
#include <functional>
#include <string>

/// Saving the JSON value of one of the framework's stores so that a stored value the store could not read is never
/// lost: before it is replaced, such a value is kept as `<key>.damaged-<UTC time>` (mode 0600) beside the file that
/// held it, for the application's reset to point at.
struct StoreDefaults {
    /// Whether stored bytes decode as the store's value.
    using Check = std::function<bool(const std::string& bytes)>;

    /// The check that `decode(bytes)` throws nothing.
    template <class Decode> static Check decodes(Decode decode) {
        return [decode](const std::string& bytes) {
            try {
                decode(bytes);
                return true;
            } catch (const std::exception&) {
                return false;
            }
        };
    }

    /// Stores `bytes` as data under `key`. Throws std::runtime_error, storing nothing, when a damaged value cannot be
    /// kept or the defaults refuse the write.
    static void save(platform::UserDefaults& defaults, const std::string& key, const std::string& bytes,
                     const Check& isReadable);
    /// As `save`, but into the key's preference file, and into the defaults only when no preference file can be
    /// written; the damaged value checked is the one a load reads (the file first).
    static void saveInPreferenceFile(platform::UserDefaults& defaults, const std::string& key, const std::string& bytes,
                                     const Check& isReadable);
    /// Writes `bytes` to a new `<key>.damaged-<time>` file in `folder` (never replacing one) and gives its path;
    /// throws std::system_error when it cannot.
    static std::filesystem::path keepDamaged(const std::filesystem::path& folder, const std::string& key,
                                             const std::string& bytes);
};

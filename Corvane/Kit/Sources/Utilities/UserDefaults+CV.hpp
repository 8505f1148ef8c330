#pragma once

#include "Platform/UserDefaults.hpp"

#include <filesystem>
#include <optional>
#include <string>

// Preference files: a value too large for the user defaults kept in a file of its own, named after its defaults
// key, in the application's data folder. The file holds the bytes exactly as given.

/// `<Application Support>/<main bundle identifier>/<key>.data`; none without a main bundle identifier, or for a key
/// that cannot name a file (empty, holding "/" or NUL, or starting with ".").
std::optional<std::filesystem::path> preferenceFileURL(const std::string& key);

/// Replaces the key's file with `data` (atomically, mode 0600) and removes the key from `defaults`; without data,
/// deletes the file and removes the key. Gives false, leaving `defaults` untouched, when there is no location or
/// the file cannot be written; a failed write also removes the old file (best effort), so that it does not hide
/// the copy the caller then keeps in `defaults`.
bool writeFileData(platform::UserDefaults& defaults, const std::optional<std::string>& data, const std::string& key);

/// The key's value: the whole file when it can be read, else the data stored under the key in `defaults`.
std::optional<std::string> readFileData(const platform::UserDefaults& defaults, const std::string& key);

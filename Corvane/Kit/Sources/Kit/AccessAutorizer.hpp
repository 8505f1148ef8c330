#pragma once

#include <filesystem>
#include <string>

/// Tells whether the process may read the user's protected files, by reading a probe file in the user's real home
/// folder, also from inside a sandbox. This system has no full-disk-access setting, so opening it does nothing.
class AccessAutorizer {
public:
    enum class AuthorizationStatus { denied, authorized, notDetermined };

    /// The home folder as the platform reports it; inside a sandbox (APP_SANDBOX_CONTAINER_ID set) the real
    /// user's home folder from the password database, when it has one. Empty when there is no home folder.
    AccessAutorizer();

    const std::filesystem::path& userHomeFolderURL() const { return userHomeFolderURL_; }

    /// Worked out anew at each call from "Library/Safari/CloudTabs.db" in the home folder: no such file gives
    /// `notDetermined` (so does having no home folder), a file that reads whole `authorized`, one that does not
    /// `denied`.
    AuthorizationStatus fullDiskAccessAuthorizationStatus() const;

    /// Does nothing, since no settings pane grants such access here; gives the text that tells the user so.
    std::string openFullDiskAccessPreferencePanel() const;

private:
    std::filesystem::path userHomeFolderURL_;
};

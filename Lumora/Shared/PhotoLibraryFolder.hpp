#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The folder the user keeps the application's photo library in: stored under "PhotoLibraryFolder"; while one is
/// in use, the shared photo library is a folder library over it, with access granted, which asks the user about its
/// library file when a look at the folder finds it damaged (`DamagedRecordsQuestion`).
class PhotoLibraryFolder {
public:
    PhotoLibraryFolder() = delete;

    /// The command-line option that names the folder ("--photo-library FOLDER").
    static constexpr const char* option = "--photo-library";

    /// The folder in use; none while the shared library is not one of these.
    static std::optional<std::filesystem::path> current();
    /// Makes the existing folder (absolute, normalised) the shared library and stores it; false (nothing changed)
    /// when it is no folder.
    static bool use(const std::filesystem::path& folder);
    /// At launch: the folder of the command line when it names one, else the stored one when it still exists;
    /// otherwise the shared library stays as it is.
    static void useAtLaunch(const std::vector<std::string>& arguments);
    /// The folder the command line names after the option, absolute; none without the option or its value.
    static std::optional<std::filesystem::path> argument(const std::vector<std::string>& arguments);
};

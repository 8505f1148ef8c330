#pragma once

#include <exception>
#include <filesystem>
#include <string>

/// The texts of the alert for a preset file that was not imported: they name the file and say in plain words whether
/// it could not be read or is not a preset file; the reader's own text follows as a detail.
struct PresetImportFailure {
    std::string messageText;
    std::string informativeText;

    /// The texts for the error that importing the file at `url` raised.
    static PresetImportFailure of(const std::filesystem::path& url, const std::exception& error);
    /// The texts for a preset file that holds no group or preset (`[]`): nothing is imported from it.
    static PresetImportFailure ofEmptyFile(const std::filesystem::path& url);
};

/*
 * Reads the folder import settings into a plain value, turning type names into media types, and
 * copies that value into an import task's settings.
 */
#include "Lumora/FileBrowser/FileImportOptions.hpp"

#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Platform/UserDefaults.hpp"

FileImportOptions FileImportOptions::current(const platform::UserDefaults& defaults) {
    FileImportOptions options;
    // The result is a snapshot: a setting changed later does not reach options already read.
    options.unfoldFolders = UserDefaultsKeys::useUnfoldFoldersImport().read(defaults);
    options.unfoldRecursively = UserDefaultsKeys::useRecursiveUnfoldImport().read(defaults);
    options.allowedTypes = mediaTypes(UserDefaultsKeys::unfoldImportAllowedTypes().read(defaults));
    return options;
}

FileImportOptions FileImportOptions::current() {
    return current(*platform::UserDefaults::standard());
}

std::optional<std::unordered_set<MediaType>> FileImportOptions::mediaTypes(const std::vector<std::string>& names) {
    std::unordered_set<MediaType> types;
    for (const auto& name : names) {
        // A leading dot (".jpg") is no part of the extension; the empty text would name the folder row.
        const std::string_view extension = name.starts_with('.') ? std::string_view(name).substr(1) : name;
        // ".jpg" is looked up as "jpg", and a lone "." becomes empty and is skipped. Just one dot
        // is removed.
        if (!extension.empty())
            if (auto type = MediaType::type(extension))
                types.insert(std::move(*type));
    }
    // A list whose names were all dropped gives the same result as an empty list: no restriction.
    return types.empty() ? std::nullopt : std::optional(std::move(types));
}

void FileImportOptions::apply(ImportTagEditorsTask::Settings& settings) const {
    // Overwrites these three settings and leaves the task's others alone.
    settings.unfoldFolders = unfoldFolders;
    settings.unfoldRecursively = unfoldRecursively;
    settings.allowedTypes = allowedTypes;
}

#pragma once

#include "Platform/AtomicQueue.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

/// The resource folder of one of our shared libraries and its localisation tables
/// (`<folder>/Localization/<language>/<table>.json`, each a flat JSON object of key to text).
class ResourceBundle {
public:
    /// The table used when a lookup names none.
    static constexpr const char* defaultTable = "Localizable";

    /// A bundle over the given folder, with texts in `language`, or in the user's preferred language when the
    /// folder carries it, else "en".
    explicit ResourceBundle(std::filesystem::path resourceFolder, std::optional<std::string> language = {});

    /// `<directory of the library holding address>/<name>.resources`, or the folder named by the environment
    /// variable when it is set and not empty; empty when the library cannot be found.
    static std::filesystem::path resourceFolderOfLibrary(const void* address, const std::string& name,
                                                         const std::string& environmentVariable);
    /// The directory of the library (or program) holding `address`; empty when it cannot be found.
    static std::filesystem::path folderOfLibrary(const void* address);

    /// The user's preferred language: the language part of LC_ALL, LC_MESSAGES or LANG ("de" for "de_DE.UTF-8"),
    /// or "en" when none is set or it is "C" or "POSIX".
    static std::string preferredLanguage();

    const std::filesystem::path& resourceFolder() const { return resourceFolder_; }
    const std::string& language() const { return language_; }

    /// The text for `key` in `table` (the default table when absent); the key itself when the table or the entry
    /// is missing. Tables are read once, on first use; safe to call from any thread.
    std::string localizedString(const std::string& key, const std::optional<std::string>& table = {}) const;

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    /// A table read by the first thread that asks for it, while the others asking wait.
    struct Slot {
        std::once_flag once;
        std::shared_ptr<const Table> table;
    };

    std::shared_ptr<const Table> table(const std::string& name) const;

    std::filesystem::path resourceFolder_;
    std::string language_;
    mutable AtomicQueue atomic_;
    mutable std::map<std::string, std::shared_ptr<Slot>, std::less<>> tables_;
};

} // namespace platform

/*
 * Looks up texts in JSON tables kept per language, and finds the folder they lie in. The
 * constructor fixes folder and language; a lookup then goes through a slot for the table's name,
 * whose file is read outside the queue that guards the map of slots. A missing file, malformed
 * JSON or an unknown key raises no error: the lookup gives back the key.
 */
#include "Platform/ResourceBundle.hpp"

#include "Platform/ClassicLocale.hpp"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <dlfcn.h>
#include <fstream>

namespace platform {

namespace {

std::shared_ptr<const std::map<std::string, std::string, std::less<>>> loadTable(const std::filesystem::path& file) {
    auto table = std::make_shared<std::map<std::string, std::string, std::less<>>>();
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return table;
    const ClassicLocale::Scope classic;
    // With exceptions off, malformed JSON gives a discarded value, which is not an object, so it
    // ends as an empty table just like a missing file. The result is never null, and
    // localizedString relies on that.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object())
        return table;
    for (const auto& [key, value] : json.items())
        if (value.is_string())
            table->emplace(key, value.get<std::string>());
    return table;
}

} // namespace

ResourceBundle::ResourceBundle(std::filesystem::path resourceFolder, std::optional<std::string> language)
    : resourceFolder_(std::move(resourceFolder)) {
    if (language) {
        language_ = *language;
        return;
    }
    const std::string preferred = preferredLanguage();
    std::error_code error;
    language_ = std::filesystem::is_directory(resourceFolder_ / "Localization" / preferred, error) ? preferred : "en";
}

std::filesystem::path ResourceBundle::resourceFolderOfLibrary(const void* address, const std::string& name,
                                                              const std::string& environmentVariable) {
    if (const char* overridden = std::getenv(environmentVariable.c_str()); overridden && *overridden)
        return std::filesystem::path(overridden);
    const auto folder = folderOfLibrary(address);
    // An empty folder is passed on as it is; appending the name to it would give a path relative
    // to the working directory.
    return folder.empty() ? folder : folder / (name + ".resources");
}

std::filesystem::path ResourceBundle::folderOfLibrary(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr || *info.dli_fname == '\0')
        return {};
    std::error_code error;
    // Resolves symbolic links, so the folder is that of the real library file and not of a link to
    // it.
    auto library = std::filesystem::canonical(info.dli_fname, error);
    if (error)
        library = std::filesystem::absolute(info.dli_fname, error);
    return library.parent_path();
}

std::string ResourceBundle::preferredLanguage() {
    // The first variable that is set and not empty decides: LC_ALL as "C.UTF-8" is cut to "C" and
    // gives "en", whatever LANG says.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        std::string language(value);
        if (const auto cut = language.find_first_of("_.@"); cut != std::string::npos)
            language.erase(cut);
        if (language.empty() || language == "C" || language == "POSIX")
            return "en";
        return language;
    }
    return "en";
}

std::string ResourceBundle::localizedString(const std::string& key, const std::optional<std::string>& table) const {
    const auto entries = this->table(table.value_or(defaultTable));
    const auto found = entries->find(key);
    return found == entries->end() ? key : found->second;
}

std::shared_ptr<const ResourceBundle::Table> ResourceBundle::table(const std::string& name) const {
    auto slot = atomic_.read([&]() -> std::shared_ptr<Slot> {
        const auto found = tables_.find(name);
        return found == tables_.end() ? nullptr : found->second;
    });
    if (!slot)
        slot = atomic_.write([&] {
            // Two threads can both miss in the read above, so the slot is made only if it is still
            // absent.
            auto& held = tables_[name];
            if (!held)
                held = std::make_shared<Slot>();
            return held;
        });
    // Reading here, outside the queue, keeps a slow file from holding up lookups in other tables.
    // After call_once the slot's table no longer changes and needs no lock; if loading throws, the
    // next caller tries again.
    std::call_once(slot->once,
                   [&] { slot->table = loadTable(resourceFolder_ / "Localization" / language_ / (name + ".json")); });
    return slot->table;
}

} // namespace platform

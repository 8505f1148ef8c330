/*
 * Replaces a store's saved value in two ordered steps: the old bytes are checked and, if
 * unreadable, copied to a side file, and then the new bytes are written. A failed copy throws
 * before the write, so the old value is still in place. The two save functions differ in where the
 * old bytes come from and where the new ones go.
 */
#include "Corvane/Kit/Sources/Kit/StoreDefaults.hpp"

#include "Corvane/Kit/Sources/Utilities/UserDefaults+CV.hpp"

#include "Platform/AtomicFile.hpp"
#include "Platform/DamagedFileName.hpp"
#include "Platform/FileContents.hpp"

#include <stdexcept>
#include <system_error>

namespace {

void keepWhenDamaged(const std::filesystem::path& folder, const std::string& key,
                     const std::optional<std::string>& stored, const StoreDefaults::Check& isReadable) {
    // An absent or empty value holds nothing worth keeping, and the check is not called for
    // either.
    if (!stored || stored->empty() || isReadable(*stored))
        return;
    // Errors from creating the folder arrive here too, since filesystem_error is a system_error;
    // callers of both save functions then see a runtime_error that names the key.
    try {
        StoreDefaults::keepDamaged(folder, key, *stored);
    } catch (const std::system_error& error) {
        throw std::runtime_error("The unreadable value of \"" + key + "\" could not be kept aside: " + error.what());
    }
}

} // namespace

std::filesystem::path StoreDefaults::keepDamaged(const std::filesystem::path& folder, const std::string& key,
                                                 const std::string& bytes) {
    const auto path = platform::damagedFileURL(folder, key);
    std::filesystem::create_directories(folder);
    platform::writeFileAtomically(path, bytes, 0600);
    return path;
}

void StoreDefaults::save(platform::UserDefaults& defaults, const std::string& key, const std::string& bytes,
                         const Check& isReadable) {
    keepWhenDamaged(defaults.filePath().parent_path(), key, defaults.dataForKey(key), isReadable);
    if (!defaults.setData(key, bytes))
        throw std::runtime_error("The value of \"" + key + "\" could not be stored in the user defaults");
}

void StoreDefaults::saveInPreferenceFile(platform::UserDefaults& defaults, const std::string& key,
                                         const std::string& bytes, const Check& isReadable) {
    const auto url = preferenceFileURL(key);
    const auto inFile = url ? platform::readFileContents(*url) : std::nullopt;
    // The file's bytes decide when it can be read; the value in the defaults is looked at only
    // without them.
    if (inFile)
        keepWhenDamaged(url->parent_path(), key, inFile, isReadable);
    else
        keepWhenDamaged(defaults.filePath().parent_path(), key, defaults.dataForKey(key), isReadable);
    // False means the value did not reach a preference file, so the defaults take it instead.
    if (writeFileData(defaults, bytes, key))
        return;
    if (!defaults.setData(key, bytes))
        throw std::runtime_error("The value of \"" + key + "\" could not be stored in the user defaults");
}

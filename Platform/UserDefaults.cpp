/*
 * Keeps named settings suites as JSON files, with a copy of each in memory. Readers compare the
 * file's signature with the one last loaded and reload only when it differs, then look up the key
 * in the copy. Setters all go through one store routine, which locks, re-reads, merges one key,
 * replaces the file and updates the copy, then posts a notification. A process-wide registry hands
 * out the shared suite objects, and its mutex is not recursive, so functions that take it must not
 * call each other while holding it.
 */
#include "Platform/UserDefaults.hpp"

#include "Platform/AtomicFile.hpp"
#include "Platform/Base64.hpp"
#include "Platform/ClassicLocale.hpp"
#include "Platform/FileLock.hpp"
#include "Platform/NotificationCenter.hpp"
#include "Platform/XdgPaths.hpp"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <map>
#include <mutex>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

using nlohmann::json;

// The single key of the object that wraps binary data, which tells it from a plain string when
// read back.
const char* const dataMarker = "$data";

// The mutex guards every other field. Entries are not removed from the map, so a suite handed out
// once stays alive for the whole process.
struct DefaultsRegistry {
    std::mutex mutex;
    std::filesystem::path folderOverride;
    std::string standardName = program_invocation_short_name;
    std::map<std::filesystem::path, std::shared_ptr<UserDefaults>> suites; // by file path
};

DefaultsRegistry& defaultsRegistry() {
    static auto* instance = new DefaultsRegistry; // never destroyed, like the suites it hands out
    return *instance;
}

std::shared_ptr<UserDefaults> shared(const std::string& name) {
    // Must come before the lock below: defaultFolder() takes the same mutex and would deadlock
    // under it.
    const auto folder = UserDefaults::defaultFolder();
    auto& r = defaultsRegistry();
    std::lock_guard lock(r.mutex);
    // A new path creates an empty pointer here, which the next step fills. Keying by full path
    // gives the same suite name separate objects in different folders.
    auto& suite = r.suites[folder / (name + ".json")];
    if (!suite)
        suite = std::make_shared<UserDefaults>(name, folder);
    return suite;
}

// The file's bytes; none when there is no file. Throws when it exists but cannot be read, so that a write never
// replaces a file it could not merge with.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw std::system_error(errno, std::generic_category(), "cannot open " + path.string());
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            bytes.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            // Saved first, because close may overwrite errno. An interrupted read (EINTR) skips
            // this branch and the loop tries again.
            const int error = errno;
            close(fd);
            throw std::system_error(error, std::generic_category(), "cannot read " + path.string());
        }
    }
    close(fd);
    return bytes;
}

void reportDefaultsProblem(const std::string& what) {
    std::fprintf(stderr, "UserDefaults: %s\n", what.c_str());
}

} // namespace

const std::string& UserDefaults::didSetKeyNotification() {
    static const std::string name = "UserDefaultsDidSetKeyNotification";
    return name;
}

const std::string& UserDefaults::editedKeyNameKey() {
    static const std::string key = "UserDefaultsEditedKeyName";
    return key;
}

// Gives none for a notification of another name, and also when the user info lacks the key or
// holds something other than a std::string.
std::optional<std::string> UserDefaults::editedKeyName(const Notification& notification) {
    if (notification.name != didSetKeyNotification())
        return std::nullopt;
    if (const auto* key = notification.value<std::string>(editedKeyNameKey()))
        return *key;
    return std::nullopt;
}

std::filesystem::path UserDefaults::defaultFolder() {
    {
        auto& r = defaultsRegistry();
        std::lock_guard lock(r.mutex);
        if (!r.folderOverride.empty())
            return r.folderOverride;
    }
    return xdgConfigHome() / "lumora";
}

void UserDefaults::setDefaultFolder(std::filesystem::path folder) {
    auto& r = defaultsRegistry();
    std::lock_guard lock(r.mutex);
    r.folderOverride = std::move(folder);
}

// Affects later calls of standard() only; an object already handed out keeps its name and file.
void UserDefaults::setStandardSuiteName(std::string name) {
    if (!isValidSuiteName(name))
        throw std::invalid_argument("not a settings suite name: " + name);
    auto& r = defaultsRegistry();
    std::lock_guard lock(r.mutex);
    r.standardName = std::move(name);
}

std::shared_ptr<UserDefaults> UserDefaults::standard() {
    // The name is copied in a scope of its own, so that the mutex is free again when shared()
    // locks it.
    std::string name;
    {
        auto& r = defaultsRegistry();
        std::lock_guard lock(r.mutex);
        name = r.standardName;
    }
    return shared(name);
}

std::shared_ptr<UserDefaults> UserDefaults::suiteNamed(const std::string& name) {
    if (!isValidSuiteName(name))
        return nullptr;
    return shared(name);
}

// The explicit length 2 makes the search set hold both "/" and the NUL byte; without it the string
// would end at the NUL. Refusing a leading "." also rules out "." and "..".
bool UserDefaults::isValidSuiteName(const std::string& name) {
    return !name.empty() && name.size() <= 200 && name.front() != '.' &&
           name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

// The paths are built from the members, not from the parameters, which have been moved from by
// then; this relies on the members' declaration order. No file is touched here: the first read or
// write does that.
UserDefaults::UserDefaults(std::string suiteName, std::filesystem::path folder)
    : suiteName_(std::move(suiteName))
    , folder_(std::move(folder))
    , file_(folder_ / (suiteName_ + ".json"))
    , lockFile_(folder_ / (suiteName_ + ".lock"))
    , values_(std::make_unique<json>(json::object())) {
    if (!isValidSuiteName(suiteName_))
        throw std::invalid_argument("not a settings suite name: " + suiteName_);
}

// Defined here because json is a complete type only in this file, and destroying the unique_ptr
// needs that.
UserDefaults::~UserDefaults() = default;

// A failed stat gives the default signature, whose exists is false. A new suite starts with the
// same value, so a file that is not there causes no load and the values stay an empty object.
UserDefaults::FileSignature UserDefaults::currentSignature() const {
    struct stat info {};
    if (stat(file_.c_str(), &info) != 0)
        return {};
    return {true,
            static_cast<std::uint64_t>(info.st_dev),
            static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec),
            static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

json UserDefaults::loadFile(bool setAsideWhenDamaged) const {
    const auto bytes = readFile(file_);
    if (!bytes)
        return json::object();
    auto values = [&] {
        const ClassicLocale::Scope classic;
        // With exceptions turned off, malformed text gives a discarded value, which is not an
        // object and so takes the same path as a valid array or number.
        return json::parse(*bytes, nullptr, false);
    }();
    if (values.is_object())
        return values;
    // Only store() asks for this, while it holds the lock file. Readers hold no such lock, so they
    // take a damaged file as empty and leave it in place.
    if (setAsideWhenDamaged) {
        // Kept for whoever wants to look at it; the suite starts again from nothing.
        auto damaged = file_;
        damaged += ".damaged";
        std::error_code ignored;
        std::filesystem::rename(file_, damaged, ignored);
        reportDefaultsProblem("the settings file " + file_.string() + " was not a JSON object; moved to " +
                              damaged.string());
    }
    return json::object();
}

// Checks twice: a cheap comparison under shared reading first, then again inside the write block,
// since another thread may have reloaded in between. A deleted file also changes the signature,
// and the values then become empty.
void UserDefaults::refreshIfChanged() const {
    const auto signature = currentSignature();
    if (queue_.read([&] { return signature == signature_; }))
        return;
    queue_.write([&] {
        // Stat before reading: content newer than the signature only causes one more reload later.
        const auto now = currentSignature();
        if (now == signature_)
            return;
        try {
            *values_ = loadFile(false);
        } catch (const std::exception& error) {
            reportDefaultsProblem(error.what()); // keeps what it had
        }
        // Recorded even when loading failed, so that an unreadable file is reported once and not
        // on every read; it is tried again when its signature changes.
        signature_ = now;
    });
}

std::optional<json> UserDefaults::objectForKey(const std::string& key) const {
    refreshIfChanged();
    return queue_.read([&]() -> std::optional<json> {
        const auto found = values_->find(key);
        if (found == values_->end())
            return std::nullopt;
        return *found;
    });
}

std::optional<bool> UserDefaults::boolForKey(const std::string& key) const {
    const auto value = objectForKey(key);
    if (!value || !value->is_boolean())
        return std::nullopt;
    return value->get<bool>();
}

// The parser stores non-negative integers as unsigned and negative ones as signed, so both kinds
// are handled. 9223372036854775807 is returned, one more gives none, and so does 3.0, which is a
// floating-point value.
std::optional<std::int64_t> UserDefaults::integerForKey(const std::string& key) const {
    const auto value = objectForKey(key);
    if (!value)
        return std::nullopt;
    if (value->is_number_integer() && !value->is_number_unsigned())
        return value->get<std::int64_t>();
    if (value->is_number_unsigned() &&
        value->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return static_cast<std::int64_t>(value->get<std::uint64_t>());
    return std::nullopt;
}

std::optional<double> UserDefaults::doubleForKey(const std::string& key) const {
    const auto value = objectForKey(key);
    if (!value || !value->is_number())
        return std::nullopt;
    return value->get<double>();
}

std::optional<std::string> UserDefaults::stringForKey(const std::string& key) const {
    const auto value = objectForKey(key);
    if (!value || !value->is_string())
        return std::nullopt;
    return value->get<std::string>();
}

std::optional<std::vector<std::string>> UserDefaults::stringArrayForKey(const std::string& key) const {
    const auto value = objectForKey(key);
    if (!value || !value->is_array())
        return std::nullopt;
    std::vector<std::string> strings;
    strings.reserve(value->size());
    for (const auto& element : *value) {
        // One element of another type rejects the whole list: ["a", 1] gives none, while [] gives
        // an empty list.
        if (!element.is_string())
            return std::nullopt;
        strings.push_back(element.get<std::string>());
    }
    return strings;
}

std::optional<std::string> UserDefaults::dataForKey(const std::string& key) const {
    const auto value = objectForKey(key);
    // The marker must be the only key, so an ordinary object that happens to contain it among
    // others is not taken for data.
    if (!value || !value->is_object() || value->size() != 1)
        return std::nullopt;
    const auto encoded = value->find(dataMarker);
    if (encoded == value->end() || !encoded->is_string())
        return std::nullopt;
    return decodeBase64(encoded->get_ref<const std::string&>());
}

json UserDefaults::dictionaryRepresentation() const {
    refreshIfChanged();
    return queue_.read([&] { return *values_; });
}

bool UserDefaults::setObject(const std::string& key, const json& value) {
    return store(key, value);
}

bool UserDefaults::setBool(const std::string& key, bool value) {
    return store(key, json(value));
}

bool UserDefaults::setInteger(const std::string& key, std::int64_t value) {
    return store(key, json(value));
}

bool UserDefaults::setDouble(const std::string& key, double value) {
    // The JSON library would write these values as null, so the number would be lost on the next
    // load.
    if (!std::isfinite(value))
        return false;
    return store(key, json(value));
}

bool UserDefaults::setString(const std::string& key, const std::string& value) {
    return store(key, json(value));
}

bool UserDefaults::setStringArray(const std::string& key, const std::vector<std::string>& value) {
    return store(key, json(value));
}

bool UserDefaults::setData(const std::string& key, const std::string& bytes) {
    return store(key, json{{dataMarker, encodeBase64(bytes)}});
}

// Removing an absent key still rewrites the file and posts the notification.
bool UserDefaults::removeObject(const std::string& key) {
    return store(key, std::nullopt);
}

// The steps run in a fixed order: lock, load, merge, write, then update the copy and its
// signature. An exception on the way is reported and gives false, with the copy in memory left as
// it was.
bool UserDefaults::store(const std::string& key, const std::optional<json>& value) {
    const bool stored = queue_.write([&] {
        try {
            // True only when the folder was created just now, so the permissions of an existing
            // folder are not touched.
            if (std::filesystem::create_directories(folder_))
                std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
            const FileLock lock(lockFile_);
            // Re-read under the lock: other processes may have written other keys since our last look.
            auto merged = loadFile(true);
            if (value)
                merged[key] = *value;
            else
                merged.erase(key);
            // The text is made in full before the file is replaced, so a value that cannot be
            // serialised never reaches the disk.
            const auto text = merged.dump(2) + "\n"; // throws on text that is not UTF-8
            writeFileAtomically(file_, text, 0600);
            *values_ = std::move(merged);
            // Recording the new signature keeps the next read from reloading what was just
            // written.
            signature_ = currentSignature(); // still under the lock: no other writer in between
            return true;
        } catch (const std::exception& error) {
            reportDefaultsProblem("cannot store \"" + key + "\" in " + file_.string() + ": " + error.what());
            return false;
        }
    });
    // Posted once the block above has ended and released the file lock, so an observer may read or
    // store settings itself. An observer that stores on each notification must stop at some point,
    // since its own store posts again.
    if (stored)
        NotificationCenter::defaultCenter().post(didSetKeyNotification(), this, {{editedKeyNameKey(), std::any(key)}});
    return stored;
}

} // namespace platform

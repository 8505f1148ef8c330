#pragma once

#include "Platform/AtomicQueue.hpp"
#include "Platform/Notification.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A suite of settings kept as one JSON object in `<folder>/<suite>.json` (mode 0600), by default below
/// $XDG_CONFIG_HOME/lumora. Several processes may share a suite: reads pick up what another process wrote, and
/// every write re-reads the file under a lock (`<suite>.lock`), changes only its own key and replaces the file
/// atomically, so no key written elsewhere is lost. Safe from any thread.
///
/// Typed readers give none when the key is absent or holds another type. Writers give whether the value reached
/// the disk (false: nothing changed); each stored change, removal included, posts didSetKeyNotification() on the
/// default NotificationCenter, with this object as sender and the key under editedKeyNameKey(), after every lock
/// is released.
class UserDefaults {
public:
    /// The notification posted for every key set or removed.
    static const std::string& didSetKeyNotification();
    /// The user info key under which that notification carries the key's name (a std::string).
    static const std::string& editedKeyNameKey();
    /// The key's name carried by a did-set-key notification.
    static std::optional<std::string> editedKeyName(const Notification& notification);

    /// The folder that holds the suites: the one given to setDefaultFolder(), else $XDG_CONFIG_HOME/lumora.
    static std::filesystem::path defaultFolder();
    /// Points standard() and suiteNamed() at another folder (tests); an empty path goes back to the default.
    static void setDefaultFolder(std::filesystem::path folder);

    /// Names the standard suite, normally the program's bundle identifier (default: the executable's name).
    static void setStandardSuiteName(std::string name);
    /// The process's own settings: the standard suite in the default folder. One object per folder and name.
    static std::shared_ptr<UserDefaults> standard();
    /// A named suite shared with other programs (e.g. an application group) in the default folder, one object per
    /// folder and name; none when the name cannot name a file.
    static std::shared_ptr<UserDefaults> suiteNamed(const std::string& name);
    /// True for names that make a file name of their own: not empty, no "/", not starting with ".", short.
    static bool isValidSuiteName(const std::string& name);

    /// The suite `suiteName` in `folder`; throws std::invalid_argument for an invalid name.
    UserDefaults(std::string suiteName, std::filesystem::path folder);
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    const std::string& suiteName() const { return suiteName_; }
    const std::filesystem::path& filePath() const { return file_; }

    /// The stored JSON value, whatever its type (data values are {"$data": base64}).
    std::optional<nlohmann::json> objectForKey(const std::string& key) const;
    std::optional<bool> boolForKey(const std::string& key) const;
    std::optional<std::int64_t> integerForKey(const std::string& key) const;
    /// Integers are read as doubles too.
    std::optional<double> doubleForKey(const std::string& key) const;
    std::optional<std::string> stringForKey(const std::string& key) const;
    /// None unless every element is a string.
    std::optional<std::vector<std::string>> stringArrayForKey(const std::string& key) const;
    /// Bytes stored with setData.
    std::optional<std::string> dataForKey(const std::string& key) const;
    /// Every key and value of the suite.
    nlohmann::json dictionaryRepresentation() const;

    /// Stores any JSON value (records, lists, objects); strings must be UTF-8.
    bool setObject(const std::string& key, const nlohmann::json& value);
    bool setBool(const std::string& key, bool value);
    bool setInteger(const std::string& key, std::int64_t value);
    /// Refuses NaN and infinities, which JSON cannot hold.
    bool setDouble(const std::string& key, double value);
    bool setString(const std::string& key, const std::string& value);
    bool setStringArray(const std::string& key, const std::vector<std::string>& value);
    /// Stores bytes exactly (any bytes, not only text).
    bool setData(const std::string& key, const std::string& bytes);
    bool removeObject(const std::string& key);

private:
    struct FileSignature {
        bool exists = false;
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modifiedSeconds = 0, modifiedNanoseconds = 0;
        bool operator==(const FileSignature&) const = default;
    };

    FileSignature currentSignature() const;
    nlohmann::json loadFile(bool setAsideWhenDamaged) const;
    void refreshIfChanged() const;
    bool store(const std::string& key, const std::optional<nlohmann::json>& value);

    const std::string suiteName_;
    const std::filesystem::path folder_;
    const std::filesystem::path file_;
    const std::filesystem::path lockFile_;

    mutable AtomicQueue queue_;
    // Held apart so that this header needs only the forward declarations; never null.
    const std::unique_ptr<nlohmann::json> values_;
    mutable FileSignature signature_;
};

} // namespace platform

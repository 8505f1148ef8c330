#pragma once

#include "Corvane/Kit/Sources/KeywordSupport/KeywordItem.hpp"
#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/TagSet/TagSet.hpp"
#include "Platform/NotificationCenter.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace storetest {

/// Points the kit's user defaults at an application-group suite in a fresh folder for one test.
struct ScopedKitDefaults {
    ScopedKitDefaults() { KitSettings::shared().setUserDefaults(defaults); }
    ~ScopedKitDefaults() { KitSettings::shared().setUserDefaults(nullptr); }
    /// Another object on the same suite file, as a second process sees it.
    std::shared_ptr<platform::UserDefaults> reopened() const {
        return std::make_shared<platform::UserDefaults>("group.test.lumora", dir.path());
    }
    testsupport::TempDir dir;
    std::shared_ptr<platform::UserDefaults> defaults =
        std::make_shared<platform::UserDefaults>("group.test.lumora", dir.path());
};

/// Records what one notification name brings from one sender: the decoded payload of each.
template <class Payload> struct Recorder {
    Recorder(const std::string& name, const void* sender,
             std::function<std::optional<Payload>(const platform::Notification&)> decode)
        : subscription(platform::NotificationCenter::defaultCenter().subscribe(
              name, sender, [this, decode](const platform::Notification& note) { payloads.push_back(decode(note)); })) {
    }
    std::vector<std::optional<Payload>> payloads;
    platform::NotificationCenter::Subscription subscription;
};

/// Counts the notifications of one name from one sender.
struct Counter {
    Counter(const std::string& name, const void* sender)
        : subscription(platform::NotificationCenter::defaultCenter().subscribe(
              name, sender, [this](const platform::Notification&) { ++count; })) {}
    int count = 0;
    platform::NotificationCenter::Subscription subscription;
};

/// Runs `body` in a child process (which ends without running the parent's destructors) and gives whether it
/// exited with 0.
inline bool inChildProcess(const std::function<bool()>& body) {
    const pid_t child = fork();
    if (child == 0)
        _exit(body() ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The contents of the `<key>.damaged-*` files in the folder.
inline std::vector<std::string> damagedCopies(const std::filesystem::path& folder, const std::string& key) {
    std::vector<std::string> copies;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        if (file.path().filename().string().rfind(key + ".damaged-", 0) == 0)
            copies.push_back(testsupport::readFile(file.path()));
    return copies;
}

/// A keyword with the children given.
inline KeywordItem::Pointer keyword(const std::string& name, const KeywordItem::Items& children = {}) {
    auto node = std::make_shared<KeywordItem>(name);
    node->setChildren(children);
    return node;
}

inline nlohmann::json parsed(const std::string& text) {
    return nlohmann::json::parse(text);
}

} // namespace storetest

/// Tag set entries in test messages: "[section]" or "stream:key".
inline void PrintTo(const TagSet::FlatEntry& entry, std::ostream* stream) {
    if (const auto* name = std::get_if<TagName>(&entry.value))
        *stream << name->rawValue();
    else
        *stream << "[" << std::get<TagSection>(entry.value).rawValue << "]";
}

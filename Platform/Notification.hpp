#pragma once

#include <any>
#include <map>
#include <string>

namespace platform {

/// What a notification carries besides its name and sender.
using UserInfo = std::map<std::string, std::any>;

/// One posted notification: a name, the object that posted it (may be null, only compared, never dereferenced by
/// the centre) and optional user info.
struct Notification {
    std::string name;
    const void* sender = nullptr;
    UserInfo userInfo;

    /// The user info value under `key` when it holds a T, else null.
    template <class T> const T* value(const std::string& key) const {
        const auto found = userInfo.find(key);
        return found == userInfo.end() ? nullptr : std::any_cast<T>(&found->second);
    }
};

} // namespace platform

/*
 * Before a variable is first changed, its value is stored in a map, and the destructor writes
 * every stored value back.
 */
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

/// Sets or clears environment variables for one test and puts the old values back afterwards.
class ScopedEnvironmentVariables {
public:
    ScopedEnvironmentVariables() = default;
    ScopedEnvironmentVariables(const ScopedEnvironmentVariables&) = delete;
    ScopedEnvironmentVariables& operator=(const ScopedEnvironmentVariables&) = delete;

    ~ScopedEnvironmentVariables() {
        for (const auto& [name, value] : saved_)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

    void set(const std::string& name, const std::string& value) {
        save(name);
        setenv(name.c_str(), value.c_str(), 1);
    }

    void unset(const std::string& name) {
        save(name);
        unsetenv(name.c_str());
    }

private:
    void save(const std::string& name) {
        // Only the first save of a name counts: after set("A", "1") and set("A", "2") the map
        // still holds what A was before both.
        if (saved_.count(name))
            return;
        const char* value = std::getenv(name.c_str());
        // An empty optional records that the variable did not exist, so the destructor unsets it.
        saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }

    std::map<std::string, std::optional<std::string>> saved_;
};

#pragma once

#include <map>
#include <string>
#include <variant>

namespace platform {

/// The outcome of running an AppleScript program: it succeeded, it was not run (with the reason), or compiling or
/// running it failed (with the runner's error information).
struct AppleScriptResult {
    struct Succeeded {
        bool operator==(const Succeeded&) const = default;
    };
    struct NotRun {
        std::string reason;
        bool operator==(const NotRun&) const = default;
    };
    struct Failed {
        std::map<std::string, std::string> errorInfo;
        bool operator==(const Failed&) const = default;
    };
    std::variant<Succeeded, NotRun, Failed> value;

    static AppleScriptResult succeeded() { return {Succeeded{}}; }
    static AppleScriptResult notRun(std::string reason) { return {NotRun{std::move(reason)}}; }
    static AppleScriptResult failed(std::map<std::string, std::string> errorInfo) {
        return {Failed{std::move(errorInfo)}};
    }

    bool isSuccess() const { return std::holds_alternative<Succeeded>(value); }
    bool operator==(const AppleScriptResult&) const = default;
};

} // namespace platform

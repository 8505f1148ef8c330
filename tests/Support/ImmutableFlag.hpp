#pragma once

#include <filesystem>

namespace testsupport {

/// Sets the immutable flag of a file or folder for the scope, as chattr +i does; `isSet()` is false where the file
/// system keeps no such flag or the process may not set it (a user without CAP_LINUX_IMMUTABLE).
class ImmutableFlag {
public:
    explicit ImmutableFlag(std::filesystem::path path);
    ~ImmutableFlag();
    ImmutableFlag(const ImmutableFlag&) = delete;
    ImmutableFlag& operator=(const ImmutableFlag&) = delete;

    bool isSet() const { return set_; }

private:
    std::filesystem::path path_;
    bool set_ = false;
};

} // namespace testsupport

#pragma once

#include "Tagwright/Kit/ExifTool/ETOutput.hpp"
#include "Tagwright/Kit/ExifTool/ETSettings.hpp"

#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

namespace tooltest {

/// Points the shared settings at another binaries folder for one scope.
class ScopedBinariesFolder {
public:
    explicit ScopedBinariesFolder(const std::filesystem::path& folder)
        : previous_(ETSettings::shared().binariesFolderURL()) {
        ETSettings::shared().setBinariesFolderURL(folder);
    }
    ~ScopedBinariesFolder() { ETSettings::shared().setBinariesFolderURL(previous_); }
    ScopedBinariesFolder(const ScopedBinariesFolder&) = delete;
    ScopedBinariesFolder& operator=(const ScopedBinariesFolder&) = delete;

private:
    std::filesystem::path previous_;
};

/// A binaries folder whose "perl" is a shell script standing in for the tool: it prints "ENV:" lines for its
/// environment, "ARG:" lines for its arguments and "CWD:" its working folder to standard output, then reads request
/// lines up to "-stay_open" "0". A request line "OUT:text" or "ERR:text" prints the text to that stream, "EXIT:n"
/// sets the exit status, every other line is echoed as "IN:line".
inline std::filesystem::path writeFakeTool(const testsupport::TempDir& dir) {
    const auto script = dir.write("binaries/perl", R"sh(#!/bin/sh
/usr/bin/env | while IFS= read -r line; do printf 'ENV:%s\n' "$line"; done
for argument in "$@"; do printf 'ARG:%s\n' "$argument"; done
printf 'CWD:%s\n' "$(pwd)"
status=0
previous=
while IFS= read -r line; do
    case "$line" in
    OUT:*) printf '%s\n' "${line#OUT:}" ;;
    ERR:*) printf '%s\n' "${line#ERR:}" >&2 ;;
    EXIT:*) status=${line#EXIT:} ;;
    *) printf 'IN:%s\n' "$line" ;;
    esac
    if [ "$previous" = "-stay_open" ] && [ "$line" = "0" ]; then break; fi
    previous=$line
done
exit $status
)sh");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script.parent_path();
}

/// A binaries folder for the tool the settings name, whose "perl" first adds a line to `log` for each start: the tool
/// processes a test starts, counted.
inline std::filesystem::path writeCountedTool(const testsupport::TempDir& dir, const std::filesystem::path& log) {
    const auto ours = ETSettings::shared().binariesFolderURL();
    const auto script = dir.write("counted/perl", "#!/bin/sh\necho started >> '" + log.string() + "'\nexec '" +
                                                      (ours / "perl").string() + "' \"$@\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    for (const char* name : {"exiftool", "perllib", "atomicparsley", ".ExifTool_config"})
        std::filesystem::create_symlink(ours / name, script.parent_path() / name);
    return script.parent_path();
}

} // namespace tooltest

/// Shows a process log in test failures.
inline void PrintTo(const ETOutput::ProcessLog& log, std::ostream* out) {
    std::visit(
        [&](const auto& value) {
            if constexpr (requires { value.for_; })
                *out << "log(" << ::testing::PrintToString(value.for_) << ")";
            else
                *out << "fileMoved(" << ::testing::PrintToString(value.from) << ", "
                     << ::testing::PrintToString(value.to) << ")";
        },
        log.value());
}

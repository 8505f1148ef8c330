#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <sys/types.h>

namespace platform {

/// Replaces the file at `path` with `bytes` so that readers see either the old or the new content, never a mix:
/// a temporary file in the same folder (mkstemp), written, flushed to disk, then renamed over the old one.
/// The new file gets `mode` when given, else the old file's permission bits, else 0666 less the umask.
/// A symbolic link at `path` is replaced by the file, not followed.
/// Throws std::system_error on failure; the old file is then left as it was and no temporary file remains.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::optional<mode_t> mode = std::nullopt);

} // namespace platform

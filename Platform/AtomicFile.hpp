#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <sys/types.h>

namespace platform {

/// Whether a replacement waits for the disk: `toDisk` for files that must survive a crash, `none` for a file only
/// handed over to the program that asked for it, which takes it at once (a thumbnail the desktop copies into its
/// cache).
enum class AtomicFlush { toDisk, none };

/// Replaces the file at `path` with `bytes` so that readers see either the old or the new content, never a mix:
/// a temporary file in the same folder (mkstemp), written, flushed to disk (with its folder) unless `flush` is `none`,
/// then renamed over the old one. The new file gets `mode` when given, else the old file's permission bits, else 0666
/// less the umask. A symbolic link at `path` is replaced by the file, not followed.
/// Throws std::system_error on failure; the old file is then left as it was and no temporary file remains.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::optional<mode_t> mode = std::nullopt, AtomicFlush flush = AtomicFlush::toDisk);

} // namespace platform

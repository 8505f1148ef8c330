#pragma once

#include <filesystem>

/// Bounds on what one run of the thumbnailer may take, so that a hostile file ends as a clean failure: a time limit
/// (the process exits with status 2 when it is reached), a limit on its address space (left out in sanitizer builds,
/// whose shadow memory needs more) and Qt's allocation limit for decoded images (the picture cap of DrawingLimits).
/// The process decodes the file itself, so these are the decoder's isolation: a decode that uses up its processor
/// time, or crashes, ends the run with status 2 and one line naming the input.
class ResourceLimits {
public:
    ResourceLimits() = delete;

    static constexpr unsigned timeLimitSeconds = 60;
    static constexpr unsigned long long addressSpaceBytes = 4ULL << 30;

    /// Sets every limit for the rest of the process, for a run on `input`, and starts the clock.
    static void apply(const std::filesystem::path& input);
    /// Stops the clock: what follows (writing the output) must not be cut short.
    static void stopClock();
};

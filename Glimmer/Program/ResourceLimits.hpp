#pragma once

/// Bounds on what one run of the thumbnailer may take, so that a hostile file ends as a clean failure: a time limit
/// (the process exits with status 2 when it is reached), a limit on its address space (left out in sanitizer builds,
/// whose shadow memory needs more) and Qt's allocation limit for decoded images (the picture cap of DrawingLimits).
class ResourceLimits {
public:
    ResourceLimits() = delete;

    static constexpr unsigned timeLimitSeconds = 60;
    static constexpr unsigned long long addressSpaceBytes = 4ULL << 30;

    /// Sets every limit for the rest of the process and starts the clock.
    static void apply();
    /// Stops the clock: what follows (writing the output) must not be cut short.
    static void stopClock();
};

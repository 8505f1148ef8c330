#pragma once

#include <cstdint>

namespace platform {

/// Limits a process sets on itself before it takes on outside input, so that input that would make it grow or spin
/// without end ends it instead.
class ProcessLimits {
public:
    ProcessLimits() = delete;

    /// Caps the address space at `bytes` (never raising a lower cap). Left out in sanitizer builds: their shadow
    /// memory reserves far more address space than any cap a decoder would be given.
    static void limitAddressSpace(std::uint64_t bytes);
    /// Allows `seconds` of processor time from now on: the process is ended (SIGXCPU) when it has used them. Called
    /// again before each piece of work, it gives each the same allowance.
    static void allowProcessorTime(unsigned seconds);
};

} // namespace platform

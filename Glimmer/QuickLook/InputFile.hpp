#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

/// The file a request names, taken within bounds: regular files only (a folder, a FIFO or a device is refused
/// without waiting on it), of at most `maxBytes`.
class InputFile {
public:
    InputFile() = delete;

    static constexpr std::uintmax_t maxBytes = std::uintmax_t{512} << 20;

    enum class Problem { unreadable, notRegularFile, tooLarge };

    /// Why the file cannot be taken; none when it can.
    static std::optional<Problem> check(const std::filesystem::path& path);
    /// The whole content of the file; none when it cannot be taken or read.
    static std::optional<std::string> read(const std::filesystem::path& path);

    /// The English text of a problem, for the one line the program prints.
    static const char* message(Problem problem);
};

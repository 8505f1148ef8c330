#pragma once

#include "Platform/MappedBytes.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace platform {

/// A file of outside content to decode, taken within bounds (regular files only: a folder, a FIFO or a device is
/// refused without waiting on it; at most `maxBytes`) and opened once: its first bytes and its whole content come from
/// the one descriptor.
class InputFile {
public:
    static constexpr std::uintmax_t maxBytes = std::uintmax_t{512} << 20;

    enum class Problem { unreadable, notRegularFile, tooLarge };

    /// The file opened, or why it cannot be taken.
    static std::variant<std::shared_ptr<const InputFile>, Problem> open(const std::filesystem::path& path);

    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    /// The whole content, mapped rather than copied; none when it cannot be mapped or is longer than it was when
    /// opened.
    std::optional<MappedBytes> bytes() const;
    /// At most `count` bytes from the start.
    std::string head(std::size_t count) const;

    /// The English text of a problem, for the one line the program prints.
    static const char* message(Problem problem);

private:
    InputFile(int descriptor, std::size_t size);

    int descriptor_;
    std::size_t size_;
};

} // namespace platform

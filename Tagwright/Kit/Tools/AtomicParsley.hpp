#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

/// Removes the iTunes movie-information atom ("iTunMOVI" in "com.apple.iTunes") from an MP4-family file with the
/// AtomicParsley tool of the binaries folder, rewriting the file in place.
class AtomicParsley {
public:
    /// A run that did not start or did not succeed; the message holds the tool's output.
    class Failure : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    AtomicParsley() = delete;

    /// Blocks until the tool has exited. Throws Failure when it cannot start or exits with a non-zero status.
    static void deleteiTunMOVI(const std::filesystem::path& url);

    /// The tool's arguments for one file.
    static std::vector<std::string> arguments(const std::filesystem::path& url);
};

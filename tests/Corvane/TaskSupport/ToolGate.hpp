#pragma once

#include <filesystem>
#include <optional>
#include <sys/types.h>

namespace tasktest {

/// A point in ExifTool's write of one file where the tool stops, says so and waits until the test lets it go on, so
/// that a test places another writer exactly there: an ExifTool configuration that wraps the tool's file calls, with
/// two FIFOs the test holds open (one the tool tells on, one it waits on). The tool stops there once.
class ToolGate {
public:
    enum class Point {
        /// Before the tool looks whether a copy of the file stands beside it.
        beforeCheck,
        /// After that look, before it makes its copy.
        beforeCopy,
        /// Its copy made and open, being written.
        copyMade,
        /// Its copy written and closed, before it renames the copy over the file.
        beforeRename,
    };

    /// A gate at the point of the file's write; its files go into `folder`, made for it.
    ToolGate(const std::filesystem::path& folder, const std::filesystem::path& file, Point point);
    ~ToolGate();
    ToolGate(const ToolGate&) = delete;
    ToolGate& operator=(const ToolGate&) = delete;

    /// The configuration of another program writing the file: the stock tool with the gate ("exiftool -config").
    const std::filesystem::path& configuration() const { return configuration_; }
    /// A binaries folder for the tool of ours: the one the settings name, with the gate after our configuration.
    const std::filesystem::path& binaries() const { return binaries_; }

    /// Waits until a tool stops at the gate; gives its process, none when none did within two minutes.
    std::optional<pid_t> waitUntilStopped();
    /// Lets the stopped tool go on, or the one that comes to the gate later.
    void open();

private:
    std::filesystem::path configuration_;
    std::filesystem::path binaries_;
    int stopped_ = -1;
    int release_ = -1;
    bool opened_ = false;
};

} // namespace tasktest

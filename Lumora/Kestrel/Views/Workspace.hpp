#pragma once

#include <QDBusConnection>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The desktop around the application: showing files in the desktop's file manager, through the freedesktop
/// FileManager1 service on the session bus, and finding and starting other applications by their desktop entries.
/// Calls never wait for an answer.
class Workspace {
public:
    /// Gives the error's text, none on success.
    using OpenCompletion = std::function<void(std::optional<std::string> error)>;

    /// The workspace on the session bus.
    static Workspace& shared();
    explicit Workspace(QDBusConnection connection);

    /// Opens the folders of the files in the file manager with the files selected; false when the request could
    /// not be sent (no session bus, no file).
    bool activateFileViewerSelecting(const std::vector<std::filesystem::path>& files) const;

    /// The desktop entry of the installed application with this identifier: "<identifier>.desktop" in the
    /// applications folders of $XDG_DATA_HOME and $XDG_DATA_DIRS, the first found; none when there is none.
    std::optional<std::filesystem::path> urlForApplication(const std::string& identifier) const;
    /// Starts the application of a desktop entry with the files, as its Exec line gives the program and its
    /// arguments (never through a shell). The completion runs on a later turn of the main queue.
    void open(const std::vector<std::filesystem::path>& urls, const std::filesystem::path& application,
              OpenCompletion completion) const;

private:
    QDBusConnection connection_;
};

#pragma once

#include <QDBusConnection>

#include <filesystem>
#include <vector>

/// The desktop around the application: showing files in the desktop's file manager, through the freedesktop
/// FileManager1 service on the session bus. Calls never wait for an answer.
class Workspace {
public:
    /// The workspace on the session bus.
    static Workspace& shared();
    explicit Workspace(QDBusConnection connection);

    /// Opens the folders of the files in the file manager with the files selected; false when the request could
    /// not be sent (no session bus, no file).
    bool activateFileViewerSelecting(const std::vector<std::filesystem::path>& files) const;

private:
    QDBusConnection connection_;
};

#include "Lumora/Kestrel/Views/Workspace.hpp"

#include "Lumora/Kestrel/Views/DesktopEntryLaunch.hpp"
#include "Platform/MainQueue.hpp"

#include <QDBusMessage>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

Workspace& Workspace::shared() {
    static Workspace workspace(QDBusConnection::sessionBus());
    return workspace;
}

Workspace::Workspace(QDBusConnection connection)
    : connection_(std::move(connection)) {}

bool Workspace::activateFileViewerSelecting(const std::vector<std::filesystem::path>& files) const {
    if (files.empty() || !connection_.isConnected())
        return false;
    QStringList uris;
    for (const auto& file : files)
        uris << QUrl::fromLocalFile(QFile::decodeName(QByteArray(file.c_str()))).toString(QUrl::FullyEncoded);
    auto message = QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                                  "org.freedesktop.FileManager1", "ShowItems");
    message << uris << QString();
    return connection_.send(message);
}

std::optional<std::filesystem::path> Workspace::urlForApplication(const std::string& identifier) const {
    if (identifier.empty() || identifier.find('/') != std::string::npos)
        return std::nullopt;
    const QString found =
        QStandardPaths::locate(QStandardPaths::ApplicationsLocation, QString::fromStdString(identifier) + ".desktop");
    if (found.isEmpty())
        return std::nullopt;
    return std::filesystem::path(QFile::encodeName(found).toStdString());
}

void Workspace::open(const std::vector<std::filesystem::path>& urls, const std::filesystem::path& application,
                     OpenCompletion completion) const {
    auto error = launchDesktopEntry(application, urls);
    platform::MainQueue::async([completion = std::move(completion), error = std::move(error)] {
        if (completion)
            completion(error);
    });
}

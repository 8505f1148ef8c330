#include "Lumora/Kestrel/Views/Workspace.hpp"

#include <QDBusMessage>
#include <QFile>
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

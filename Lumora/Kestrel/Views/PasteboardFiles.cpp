/*
 * Collects the local file URLs, skipping others, and encodes each path as the file system's bytes.
 */
#include "Lumora/Kestrel/Views/PasteboardFiles.hpp"

#include <QFile>
#include <QMimeData>
#include <QUrl>

std::vector<std::filesystem::path> fileURLs(const QMimeData& data) {
    std::vector<std::filesystem::path> files;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            files.emplace_back(QFile::encodeName(url.toLocalFile()).toStdString());
    return files;
}

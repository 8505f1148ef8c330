#include "Lumora/FileBrowser/FreedesktopThumbnailCache.hpp"

#include "Lumora/Kestrel/Core/ImageReading.hpp"
#include "Lumora/Kestrel/Core/IsolatedDecoder.hpp"

#include <QCryptographicHash>
#include <QUrl>

#include <cstdlib>
#include <sys/stat.h>

namespace {

/// Larger folders first: the pictures are asked for at several hundred pixels.
constexpr const char* sizeFolders[] = {"xx-large", "x-large", "large"};
/// No entry of the cache is larger than 1024 pixels on a side; anything bigger is not one of its pictures.
constexpr int maxEntrySide = 1024;

std::optional<long long> modificationTime(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return static_cast<long long>(status.st_mtim.tv_sec);
}

} // namespace

std::filesystem::path FreedesktopThumbnailCache::folder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache && std::filesystem::path(cache).is_absolute())
        return std::filesystem::path(cache) / "thumbnails";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : "/") / ".cache" / "thumbnails";
}

QByteArray FreedesktopThumbnailCache::uri(const std::filesystem::path& file) {
    return QUrl::fromLocalFile(qtFileName(std::filesystem::absolute(file))).toEncoded();
}

std::string FreedesktopThumbnailCache::entryName(const std::filesystem::path& file) {
    return QCryptographicHash::hash(uri(file), QCryptographicHash::Md5).toHex().toStdString() + ".png";
}

std::optional<QImage> FreedesktopThumbnailCache::thumbnail(const std::filesystem::path& file) {
    const auto mtime = modificationTime(file);
    if (!mtime)
        return std::nullopt;
    const QString expectedURI = QString::fromUtf8(uri(file));
    const QString expectedMTime = QString::number(*mtime);
    const std::string name = entryName(file);
    for (const char* size : sizeFolders) {
        const auto entry = folder() / size / name;
        if (!modificationTime(entry))
            continue;
        // The entry is a file of another program: it is read in the decoder program.
        auto request =
            platform::PictureRequest::ofFile(platform::PictureRequest::Kind::cacheEntry, maxEntrySide, entry);
        request.texts = {{"Thumb::URI", expectedURI.toStdString()}, {"Thumb::MTime", expectedMTime.toStdString()}};
        if (auto decoded = IsolatedDecoder::decode(std::move(request)); decoded && !decoded->picture.isNull())
            return std::move(decoded->picture);
    }
    return std::nullopt;
}

#pragma once

#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageReader.hpp"
#include "Platform/TemporaryFiles.hpp"

#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

namespace storagetest {

inline TagStorageSource source(const std::filesystem::path& url, std::optional<std::string> password = std::nullopt) {
    return TagStorageSource(url, nullptr, std::move(password));
}

/// A JPEG with EXIF (artist, GPS position), IPTC keywords, XMP title and an EXIF thumbnail. Number-like texts
/// ("1.10", "1e5") show how the tool prints them.
inline std::filesystem::path richJpeg(const testsupport::TempDir& dir, const std::string& name) {
    const auto thumbnail = dir.write(name + ".thumb.jpg", testsupport::tinyJpeg());
    const auto file = dir.write(name, testsupport::tinyJpeg());
    testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:Artist=me", "-EXIF:Copyright=old", "-XMP:Title=1.10",
                           "-IPTC:Keywords=1e5", "-IPTC:Keywords=b", "-GPSLatitude=48.85837", "-GPSLatitudeRef=N",
                           "-GPSLongitude=2.294481", "-GPSLongitudeRef=E", "-ThumbnailImage<=" + thumbnail.string(),
                           file.string()});
    std::filesystem::remove(thumbnail);
    return file;
}

/// Reads the sources as the import does.
inline ETTagStorageReader::Storages read(const std::vector<TagStorageSource>& sources,
                                         TagStorageReader::FileErrors* errors = nullptr) {
    ETTagStorageReader::Settings settings(sources);
    settings.setupDefaultBannedValues();
    settings.setupDefaultForStorageReading();
    ETTagStorageReader reader(settings);
    auto storages = reader.readStorages();
    if (errors)
        *errors = reader.fileErrors();
    return storages;
}

/// How many files with the extension (".json") the private temporary folder holds.
inline size_t temporaryFiles(const std::string& extension) {
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(platform::privateTemporaryFolder()))
        count += entry.path().extension() == extension;
    return count;
}

/// Sets TZ for one scope.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ"))
            previous_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

} // namespace storagetest

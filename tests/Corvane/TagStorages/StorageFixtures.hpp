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
#include <vector>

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

/// A JPEG, an MP4 and an XMP sidecar with values that converters would cut, merge, drop or change: a fraction in
/// an integer tag, number lists, a QuickTime date, XMP dates with no time or with a fraction and a zone, an IPTC
/// time with a zone, a three-letter country code and Latin 1 text in EXIF.
inline std::vector<std::filesystem::path> valueFixtures(const testsupport::TempDir& dir) {
    const auto jpeg = dir.write("values.jpg", testsupport::tinyJpeg());
    testsupport::exiftool({"-q", "-overwrite_original", "-charset", "exif=latin", "-charset", "latin",
                           "-EXIF:Copyright=\xA9 2010 M\xFCller", jpeg.string()});
    testsupport::exiftool({"-q",
                           "-overwrite_original",
                           "-EXIF:Artist=Caf\xC3\xA9",
                           "-EXIF:ExposureTime=3.6e-10",
                           "-EXIF:FNumber=2.8",
                           "-EXIF:GPSLatitude=48.85837",
                           "-EXIF:GPSLatitudeRef=N",
                           "-EXIF:SubjectArea=100 80 20 20",
                           "-EXIF:LensInfo=24 70 2.8 4",
                           "-EXIF:DateTimeOriginal=2021:05:03 17:17:58",
                           "-EXIF:SubSecTimeOriginal=65",
                           "-IPTC:TimeCreated=02:11:11+01:00",
                           "-IPTC:DateCreated=2021:05:03",
                           "-IPTC:Keywords=1e5",
                           "-IPTC:Keywords=b",
                           "-XMP-photoshop:DateCreated=2021:05:03",
                           "-XMP-xmp:CreateDate=2021:05:03 11:11:11.311+01:00",
                           "-XMP-iptcCore:CountryCode=COD",
                           "-XMP-dc:Title=1.10",
                           jpeg.string()});
    const auto movie = dir.write("values.mp4", testsupport::tinyMp4(4967));
    testsupport::exiftool(
        {"-q", "-overwrite_original", "-QuickTime:CreateDate=2021:05:03 10:00:00", "-Keys:Title=Clip", movie.string()});
    const auto sidecar = dir / "values.xmp";
    testsupport::exiftool({"-q", "-o", sidecar.string(), "-XMP-photoshop:DateCreated=2021",
                           "-XMP-xmp:ModifyDate=2021:05:03 17:17:58.65+02:00", "-XMP-iptcCore:CountryCode=COD",
                           "-XMP-dc:Subject=a", "-XMP-dc:Subject=2.50", "-XMP-exif:SubjectArea=-617",
                           "-XMP-exif:SubjectArea=0", "-XMP-exif:SubjectArea=617", "-XMP-xmp:Rating=-1"});
    return {jpeg, movie, sidecar};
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

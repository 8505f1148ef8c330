#pragma once

#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageReader.hpp"
#include "Platform/TemporaryFiles.hpp"

#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"
#include "Support/TiffWriter.hpp"

#include <cstdint>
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

/// A grey TIFF as a camera writes one (its own EXIF in IFD0, ExifIFD, InteropIFD and GPS, with the tags the tool
/// copies only when asked: CompressedBitsPerPixel 5, ComponentsConfiguration "-,-,-,-", YCbCrPositioning
/// Co-sited, the Interop tags), a JPEG thumbnail in IFD1, and a JPEG whose EXIF (Make "Inner", XResolution 300,
/// CompressedBitsPerPixel 3, DigitalZoomRatio 2) the tool reads as an embedded image, as it reads a Panasonic raw
/// file's JpgFromRaw.
inline std::filesystem::path cameraTiff(const testsupport::TempDir& dir, const std::string& name) {
    const auto inner = dir.write(name + ".inner.jpg", testsupport::tinyJpeg());
    testsupport::exiftool({"-q", "-overwrite_original", "-IFD0:Make=Inner", "-IFD0:XResolution=300",
                           "-ExifIFD:CompressedBitsPerPixel=3", "-ExifIFD:DigitalZoomRatio=2", inner.string()});
    const auto innerBytes = testsupport::readFile(inner);
    std::filesystem::remove(inner);
    auto image = testsupport::greyPixelDirectory();
    image.ascii(271, "Outer");
    image.shorts(278, {1});
    // HasselbladExif: a whole file whose metadata the tool reads as an embedded document.
    image.bytes(0xc51b, std::vector<std::uint8_t>(innerBytes.begin(), innerBytes.end()));
    testsupport::TiffDirectory thumbnail;
    thumbnail.shorts(259, {6});
    thumbnail.jpeg = testsupport::tinyJpeg();
    const auto file = dir.write(name, testsupport::writeTiff({image, thumbnail}));
    testsupport::exiftool({"-q", "-overwrite_original", "-IFD0:Model=Camera", "-IFD0:Software=Firmware 1",
                           "-IFD0:ModifyDate=2020:01:02 03:04:05", "-IFD0:XResolution=72", "-IFD0:YResolution=72",
                           "-IFD0:ResolutionUnit=inches", "-IFD0:YCbCrPositioning=Co-sited",
                           "-ExifIFD:ExposureTime=0.01", "-ExifIFD:CompressedBitsPerPixel=5",
                           "-ExifIFD:ComponentsConfiguration=-,-,-,-", "-InteropIFD:InteropIndex=R98",
                           "-InteropIFD:InteropVersion=0100", "-GPS:GPSLatitude=10", "-GPS:GPSLatitudeRef=N",
                           file.string()});
    return file;
}

/// A picture (JPEG or PNG, by the name's extension) with an EXIF thumbnail whose directory holds no resolution,
/// as cameras write them, and a resolution in IFD0.
inline std::filesystem::path thumbnailWithoutResolution(const testsupport::TempDir& dir, const std::string& name) {
    const auto thumbnail = dir.write(name + ".thumb.jpg", testsupport::tinyJpeg());
    const bool isPNG = std::filesystem::path(name).extension() == ".png";
    const auto file = dir.write(name, isPNG ? testsupport::tinyPng() : testsupport::tinyJpeg());
    testsupport::exiftool({"-q", "-overwrite_original", "-IFD0:Make=Camera", "-IFD0:XResolution=72",
                           "-IFD0:YResolution=72", "-IFD0:ResolutionUnit=inches",
                           "-ThumbnailImage<=" + thumbnail.string(), file.string()});
    testsupport::exiftool({"-q", "-overwrite_original",
                           "-IFD1:XResolution=", "-IFD1:YResolution=", "-IFD1:ResolutionUnit=", file.string()});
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

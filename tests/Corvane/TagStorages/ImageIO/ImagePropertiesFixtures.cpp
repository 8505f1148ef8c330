/*
 * Makes a JPEG with known metadata by running exiftool and gives tests several ways to look at a
 * file: its scan bytes, one value as exiftool prints it, or a whole storage from either reader.
 * The comparison helpers treat the tool's storage as the reference and check the image engine's
 * values against it. The functions share no state; what connects them is the file on disk, so a
 * file must be fully written before it is read.
 */
#include "ImagePropertiesFixtures.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageReader.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/CGTagStorageReader.hpp"

#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"
#include "Support/ValueComparison.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace testsupport {

std::filesystem::path taggedJpeg(const TempDir& folder) {
    const auto path = folder / "tagged.jpg";
    const auto plain = folder.write("plain.jpg", tinyJpeg());
    // A "#" after a tag name hands exiftool the raw value: Orientation#=6 stores the number 6
    // instead of looking for a description with that text. Giving Keywords twice makes a list of
    // two. With -o the result goes to a new file, and exiftool refuses to replace an existing one,
    // so call this once per folder.
    exiftool({"-q",
              "-o",
              path.string(),
              "-EXIF:Make=Canon",
              "-EXIF:Model=EOS 5D",
              "-EXIF:Orientation#=6",
              "-EXIF:XResolution=300",
              "-EXIF:ResolutionUnit#=2",
              "-EXIF:Artist=Ann Lee",
              "-EXIF:ExposureTime=1/250",
              "-EXIF:FNumber=2.8",
              "-EXIF:ISO=400",
              "-EXIF:ExifVersion=0232",
              "-EXIF:FlashpixVersion=0100",
              "-EXIF:DateTimeOriginal=2021:05:03 10:34:56",
              "-EXIF:CreateDate=2021:05:03 10:34:57",
              "-EXIF:ShutterSpeedValue=0.004",
              "-EXIF:ApertureValue=2.8",
              "-EXIF:ExposureCompensation=-0.7",
              "-EXIF:UserComment=A comment",
              "-EXIF:SubSecTimeOriginal=25",
              "-EXIF:LensInfo=24 70 2.8 2.8",
              "-EXIF:FocalLengthIn35mmFormat=50",
              "-EXIF:ImageNumber=4711",
              "-EXIF:SerialNumber=0421",
              "-EXIF:OwnerName=Ann Lee",
              "-EXIF:LensModel=EF24-70mm f/2.8L",
              "-EXIF:LensSerialNumber=77",
              "-EXIF:CFAPattern#=2 2 0 1 1 2",
              "-EXIF:Compression#=6",
              "-EXIF:SceneType#=1",
              "-EXIF:FileSource#=3",
              "-EXIF:ComponentsConfiguration#=1 2 3 0",
              "-EXIF:GPSVersionID=2.2.0.0",
              "-EXIF:GPSLatitude=48.8566",
              "-EXIF:GPSLatitudeRef=N",
              "-EXIF:GPSLongitude=2.3522",
              "-EXIF:GPSLongitudeRef=E",
              "-EXIF:GPSAltitude=35.5",
              "-EXIF:GPSAltitudeRef#=0",
              "-EXIF:GPSTimeStamp=08:34:56",
              "-EXIF:GPSDateStamp=2021:05:03",
              "-EXIF:GPSProcessingMethod=GPS",
              "-IPTC:Keywords=one",
              "-IPTC:Keywords=two",
              "-IPTC:By-line=Ann Lee",
              "-IPTC:City=Paris",
              "-IPTC:ObjectName=Tower",
              "-IPTC:DateCreated=2021:05:03",
              "-IPTC:TimeCreated=10:34:56+02:00",
              "-IPTC:Urgency=5",
              plain.string()});
    return path;
}

std::string jpegScanData(const std::string& bytes) {
    // Metadata ahead of the scan must not contain this byte pair, because the first match decides
    // where the image data starts.
    const auto start = bytes.find("\xff\xda");
    return start == std::string::npos ? std::string() : bytes.substr(start);
}

std::string exiftoolValue(const std::filesystem::path& file, const std::string& tag) {
    const auto output = exiftool({"-j", "-n", "-sep", ",", "-" + tag, file.string()});
    const auto json = nlohmann::json::parse(output);
    // Without a group option, exiftool's JSON keys carry no group: "EXIF:Make" has its colon at
    // index 4, so the lookup uses "Make". For a name with no colon, npos + 1 wraps to 0 and the
    // whole name is kept.
    const auto name = tag.substr(tag.find(':') + 1);
    if (!json.is_array() || json.empty() || !json[0].contains(name))
        return "(absent)";
    const auto& value = json[0][name];
    // Text is returned without JSON quotes, while a number is dumped as it was parsed, so an ISO
    // of 800 becomes "800".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

TagStorage toolStorage(const std::filesystem::path& path) {
    ETTagStorageReader::Settings settings({TagStorageSource(path, nullptr, std::nullopt)});
    settings.setupDefaultBannedValues();
    settings.setupDefaultForStorageReading();
    ETTagStorageReader reader(settings);
    return reader.readStorages().at(path);
}

TagStorage imageStorage(const std::filesystem::path& path) {
    CGTagStorageReader reader(CGTagStorageReader::Settings({TagStorageSource(path, nullptr, std::nullopt)}));
    auto storages = reader.readStorages();
    // A read error is reported here without ending the test, so the lookup below still runs.
    EXPECT_TRUE(reader.fileErrors().empty());
    return storages.at(path);
}

void expectSameValue(const std::optional<std::string>& image, const std::optional<std::string>& tool,
                     const TagName& name) {
    EXPECT_TRUE(sameValue(image, tool, 8)) << name.rawValue() << ": image engine " << image.value_or("(none)")
                                           << ", tool " << tool.value_or("(none)");
}

std::vector<TagName> expectToolReadsTheSame(const TagStorage& image, const TagStorage& tool) {
    std::vector<TagName> names;
    // The loop follows the image engine's values, so a tag that only the tool found goes
    // unnoticed. Callers can use the returned names to check which tags were covered.
    for (const auto& [name, value] : image.originalValues()) {
        if (name.stream == TagStream::streamFile())
            continue;
        expectSameValue(value, tool.originalValue(name), name);
        names.push_back(name);
    }
    return names;
}

} // namespace testsupport

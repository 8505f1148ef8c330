#include "CarriedFiles.hpp"

#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace carriedvalues {

namespace {

const std::string noBreakSpace = "\xC2\xA0";
const std::string lineSeparator = "\xE2\x80\xA8";

// The values every made file gets where its format takes them.
std::vector<std::string> commonValues() {
    return {
        // Texts: line breaks of every kind, no-break spaces, leading, trailing and only blanks.
        "-EXIF:Make=Lumix",
        "-EXIF:Model=Test Camera",
        "-EXIF:ImageDescription=first line\nsecond line   ",
        "-EXIF:Artist=Anna" + noBreakSpace + "Berg",
        "-EXIF:Copyright=one\r\ntwo",
        "-EXIF:UserComment=     ",
        "-EXIF:LensModel= 6.0-72.0mm",
        "-IPTC:CodedCharacterSet=UTF8",
        "-IPTC:Caption-Abstract=first\r\nsecond",
        "-IPTC:Headline=a" + lineSeparator + "b",
        "-IPTC:ObjectName=no" + noBreakSpace + "break  ",
        "-IPTC:City=   ",
        "-IPTC:Keywords=harbour",
        "-IPTC:Keywords=Smith, John",
        "-XMP-dc:Description=a\nb",
        "-XMP-dc:Title=    ",
        "-XMP-dc:Subject=harbour",
        "-XMP-dc:Subject=quay",
        "-XMP-xmpRights:Marked=True",
        "-IPTC:Country-PrimaryLocationCode=FRA",
        "-XMP-iptcCore:CountryCode=FR",
        // Lists of numbers of an open and of a fixed count.
        "-EXIF:SubjectArea=2015 1511 2217 1330",
        "-EXIF:ISO=100 0",
        "-EXIF:LensInfo=18 55 3.5 5.6",
        "-EXIF:WhitePoint=0.3127 0.329",
        "-EXIF:TimeZoneOffset=-5 2",
        "-XMP-tiff:BitsPerSample=8 8 8",
        // Negative, very small and very large numbers, rationals of repeating decimals.
        "-EXIF:ExposureTime=1/3",
        "-EXIF:FNumber=2.8",
        "-EXIF:ExposureCompensation=-1/3",
        "-EXIF:BrightnessValue=-2.25",
        "-EXIF:FocalPlaneXResolution=3072000/892",
        "-EXIF:FocalPlaneYResolution=0.0001220703125",
        "-EXIF:ImageNumber=4294967295",
        // Choices stored as numbers and as texts.
        "-EXIF:ExposureProgram#=2",
        "-EXIF:MeteringMode#=5",
        "-EXIF:Orientation#=1",
        // Dates and times: fractions, offsets, date-only forms.
        "-EXIF:DateTimeOriginal=2014:12:20 15:38:54",
        "-EXIF:SubSecTimeOriginal=05",
        "-EXIF:OffsetTimeOriginal=+05:30",
        "-IPTC:DateCreated=2014:12:20",
        "-IPTC:TimeCreated=02:11:11+01:00",
        "-IPTC:DigitalCreationDate=2014:12:20",
        "-IPTC:DigitalCreationTime=06:29:23-06:29",
        "-XMP-photoshop:DateCreated=2008:05:08",
        "-XMP-xmp:CreateDate=2014:12:20 15:38:54.00",
        "-XMP-xmp:ModifyDate=2014:12:21 10:00:00.125+05:30",
        "-XMP-exif:DateTimeOriginal=2014:12:20 15:38:54.5-03:30",
        // A position with a destination, a GPS time with a fraction of a second.
        "-EXIF:GPSLatitude=46.2011667",
        "-EXIF:GPSLatitudeRef=N",
        "-EXIF:GPSLongitude=6.1466667",
        "-EXIF:GPSLongitudeRef=E",
        "-EXIF:GPSAltitude=375.5",
        "-EXIF:GPSAltitudeRef#=0",
        "-EXIF:GPSTimeStamp=17:17:58.65",
        "-EXIF:GPSDateStamp=2014:12:20",
        "-EXIF:GPSSpeed=12.5",
        "-EXIF:GPSSpeedRef#=K",
        "-EXIF:GPSDestLatitude=46.5",
        "-EXIF:GPSDestLatitudeRef=S",
        "-EXIF:GPSDestLongitude=6.75",
        "-EXIF:GPSDestLongitudeRef=W",
        "-EXIF:GPSDestBearing=123.4",
        "-EXIF:GPSDestBearingRef#=T",
        "-EXIF:GPSDestDistance=2.5",
        "-EXIF:GPSDestDistanceRef#=K",
        // An XMP namespace other than the common ones, and XMP numbers and choices.
        "-XMP-aux:LensInfo=18 55 3.5 5.6",
        "-XMP-aux:SerialNumber=0042",
        "-XMP-aux:OwnerName=Anna Berg",
        "-XMP-aux:Lens=6.0-72.0mm",
        "-XMP-exif:ExposureTime=1/3",
        "-XMP-exif:FNumber=2.8",
        "-XMP-exif:ExposureProgram#=2",
        "-XMP-exif:GPSSpeedRef#=K",
    };
}

// The files of the folders of carried camera files that every path carries, as names in the shared fixtures: all of
// `carried/`, `carried-more/` and `carried-next/`, in name order, but exiv2's bug937 JPEG, whose XMP holds
// RatingPercent twice: a paste of it onto a copy without XMP writes one of the two unnamed. The sanitizers, which
// make each path some times slower, get a few of them: maker notes of three makes, a raw file sharing its stem with
// a JPEG, a movie-like raw.
std::vector<std::string> carriedFolderNames() {
    if (!CarriedFiles::isWholeFolder())
        return {"carried/CanonRaw.cr3", "carried/Nikon.jpg", "carried/Nikon.nef", "carried/Sony.jpg"};
    std::vector<std::string> names;
    for (const char* folder : {"carried", "carried-more", "carried-next"}) {
        std::vector<std::string> inFolder;
        for (const auto& entry : std::filesystem::directory_iterator(testsupport::sharedFixture(folder)))
            if (entry.is_regular_file())
                inFolder.push_back(std::string(folder) + "/" + entry.path().filename().string());
        std::sort(inFolder.begin(), inFolder.end());
        names.insert(names.end(), inFolder.begin(), inFolder.end());
    }
    std::erase(names, "carried-next/exiv2-bug937.jpg");
    return names;
}

void run(const std::vector<std::string>& argv) {
    const auto result = testsupport::runCommand(argv);
    ASSERT_EQ(result.status, 0) << argv.front() << ": " << result.err;
}

// Gives the file the values and the extra arguments.
void tag(const std::filesystem::path& file, std::vector<std::string> extra) {
    auto arguments = commonValues();
    arguments.insert(arguments.begin(), {"-q", "-q", "-overwrite_original"});
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    arguments.push_back(file.string());
    testsupport::exiftool(arguments);
}

} // namespace

bool CarriedFiles::isWholeFolder() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return false;
#else
    return true;
#endif
}

const CarriedFiles& CarriedFiles::shared() {
    static const CarriedFiles files;
    return files;
}

CarriedFiles::CarriedFiles() {
    const auto in = [&](const std::string& name) { return (folder_ / name).string(); };
    run({"convert", "-size", "8x6", "xc:white", in("thumbnail.jpg")});
    run({"convert", "-size", "16x12", "gradient:red-blue", in("rich-jpeg.jpg")});
    tag(in("rich-jpeg.jpg"), {"-ThumbnailImage<=" + in("thumbnail.jpg")});
    // An 8-bit RGB TIFF of LZW strips: BitsPerSample "8 8 8".
    run({"convert", "-size", "16x12", "gradient:red-blue", "-depth", "8", "-compress", "lzw", in("rich-tiff.tif")});
    tag(in("rich-tiff.tif"), {});
    run({"convert", "-size", "16x12", "gradient:red-blue", "-depth", "8", in("rich-png.png")});
    tag(in("rich-png.png"), {"-PNG:Copyright=one\ntwo", "-PNG:Comment=  blanks kept  "});
    std::filesystem::remove(folder_ / "thumbnail.jpg");
    names_ = {"rich-jpeg.jpg", "rich-tiff.tif", "rich-png.png"};
    std::vector<std::filesystem::path> cameraFiles{testsupport::sharedFixture("Ricoh.jpg"),
                                                   testsupport::sharedFixture("OlympusE1.jpg")};
    for (const auto& name : carriedFolderNames())
        cameraFiles.push_back(testsupport::sharedFixture(name));
    std::set<std::string> stems;
    for (const auto& file : cameraFiles) {
        // A file whose stem another one has lies in a folder of its own, as its sidecars would clash.
        const auto name = (stems.insert(file.stem().string()).second ? "" : "same-stem/") + file.filename().string();
        std::filesystem::create_directories((folder_ / name).parent_path());
        std::filesystem::copy_file(file, folder_ / name);
        std::filesystem::permissions(folder_ / name, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        names_.push_back(name);
    }
    std::vector<std::filesystem::path> originals;
    std::vector<std::filesystem::path> stripped;
    std::vector<std::string> strip{"-q", "-q", "-m", "-overwrite_original", "-all="};
    std::filesystem::create_directories(folder_ / "stripped");
    for (const auto& name : names_) {
        originals.push_back(folder_ / name);
        stripped.push_back(folder_ / "stripped" / name);
        std::filesystem::create_directories(stripped.back().parent_path());
        std::filesystem::copy_file(originals.back(), stripped.back());
        strip.push_back(stripped.back().string());
    }
    testsupport::exiftool(strip);
    auto listed = ToolListing::read(originals);
    auto strippedListed = ToolListing::read(stripped);
    auto validated = ToolValidation::read(originals);
    for (std::size_t index = 0; index < names_.size(); ++index) {
        listings_[names_[index]] = std::move(listed[originals[index]]);
        strippedListings_[names_[index]] = std::move(strippedListed[stripped[index]]);
        validations_[names_[index]] = std::move(validated[originals[index]]);
    }
}

std::vector<std::filesystem::path> CarriedFiles::copyInto(const std::filesystem::path& folder, bool stripped) const {
    std::filesystem::create_directories(folder);
    const auto from = stripped ? folder_ / "stripped" : folder_.path();
    std::vector<std::filesystem::path> copies;
    for (const auto& name : names_) {
        std::filesystem::create_directories((folder / name).parent_path());
        std::filesystem::copy_file(from / name, folder / name, std::filesystem::copy_options::overwrite_existing);
        copies.push_back(folder / name);
    }
    return copies;
}

} // namespace carriedvalues

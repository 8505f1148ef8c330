/*
 * Checks the image engine's reading and writing with exiftool as the independent second party. One
 * test has the tool write a file and the engine read it; others let ImageDestination merge changes
 * into an ImageSource's image and then ask the tool what the new file holds. The remaining tests
 * cover refused input and the published key table. Each test that needs files works in its own
 * temporary folder.
 */
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageDestination.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImagePropertyKey.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageSource.hpp"

#include "ImagePropertiesFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testsupport::exiftoolValue;

// Finds one value without throwing when the dictionary or key is missing, so a failed comparison
// prints "(absent)" beside the expected value. The result is a reference into the properties,
// which must outlive it.
const NativeValue& property(const ImageProperties& properties, const std::string& dictionary, const std::string& key) {
    // Static, because the function returns a reference to it that has to stay valid after the
    // call.
    static const NativeValue absent(std::string("(absent)"));
    const auto found = properties.dictionaries.find(dictionary);
    if (found == properties.dictionaries.end())
        return absent;
    const auto value = found->second.find(key);
    return value == found->second.end() ? absent : value->second;
}

TEST(ImageSourceTests, readsTheDictionariesOfAFileThatTheToolTagged) {
    testsupport::TempDir folder;
    const auto source = ImageSource::create(testsupport::taggedJpeg(folder));
    // The fatal form stops the test before the pointer is used.
    ASSERT_TRUE(source);
    EXPECT_EQ(source->type(), "image/jpeg");
    const auto properties = source->copyProperties();
    ASSERT_TRUE(properties);
    EXPECT_EQ(properties->values.at("PixelWidth").description(), "1");

    struct Case {
        std::string dictionary, key;
        NativeValue value;
    };
    const Case cases[] = {
        {"{TIFF}", "Make", "Canon"},
        {"{TIFF}", "Orientation", int64_t{6}},
        {"{TIFF}", "XResolution", 300.0},
        {"{Exif}", "ExposureTime", 0.004},
        {"{Exif}", "ISOSpeedRatings", int64_t{400}},
        {"{Exif}", "ExifVersion", "0232"},
        {"{Exif}", "FlashPixVersion", "0100"},
        {"{Exif}", "DateTimeOriginal", "2021:05:03 10:34:56"},
        {"{Exif}", "DateTimeDigitized", "2021:05:03 10:34:57"},
        {"{Exif}", "UserComment", "A comment"},
        {"{Exif}", "LensSpecification", "24 70 2.8 2.8"},
        {"{Exif}", "SceneType", int64_t{1}},
        {"{Exif}", "FileSource", int64_t{3}},
        {"{Exif}", "SubsecTimeOriginal", "25"},
        {"{GPS}", "GPSVersion", "2 2 0 0"},
        {"{GPS}", "LatitudeRef", "N"},
        {"{GPS}", "AltitudeRef", int64_t{0}},
        {"{GPS}", "Altitude", 35.5},
        {"{GPS}", "TimeStamp", "08:34:56"},
        {"{GPS}", "DateStamp", "2021:05:03"},
        {"{GPS}", "ProcessingMethod", "GPS"},
        {"{IPTC}", "Keywords", std::vector<std::string>{"one", "two"}},
        {"{IPTC}", "Byline", std::vector<std::string>{"Ann Lee"}},
        {"{IPTC}", "City", "Paris"},
        {"{IPTC}", "DateCreated", "2021:05:03"},
        {"{IPTC}", "TimeCreated", "10:34:56+02:00"},
    };
    for (const auto& [dictionary, key, value] : cases)
        EXPECT_EQ(property(*properties, dictionary, key), value)
            << dictionary << ":" << key << " is " << property(*properties, dictionary, key).description();

    // Coordinates are stored as degrees, minutes and seconds, so 48.8566 is put together from
    // rationals and may differ in its last digits. That rules out the exact comparison used above.
    const auto latitude = property(*properties, "{GPS}", "Latitude").get<double>();
    ASSERT_TRUE(latitude);
    EXPECT_NEAR(*latitude, 48.8566, 1e-9);
    // EXIF stores this tag as an APEX exponent: 0.004 s is log2(250), about 7.966, and reading
    // takes 2 to the power of -7.966. The exponent is itself a rounded rational, hence the wider
    // tolerance than for latitude.
    const auto shutter = property(*properties, "{Exif}", "ShutterSpeedValue").get<double>();
    ASSERT_TRUE(shutter);
    EXPECT_NEAR(*shutter, 0.004, 1e-6);
}

TEST(ImageSourceTests, refusesWhatIsNoImage) {
    testsupport::TempDir folder;
    // The .jpg name doesn't help here: the content has to be an image.
    EXPECT_FALSE(ImageSource::create(folder.write("notes.jpg", "not an image at all")));
    EXPECT_FALSE(ImageSource::create(folder / "missing.jpg"));
    // A folder exists on disk, unlike the path before it, but is refused as well.
    EXPECT_FALSE(ImageSource::create(folder.path()));
    EXPECT_FALSE(ImageDestination::create("text/plain"));
}

TEST(ImageSourceTests, aMergedWriteIsReadBackByTheToolWithTheImageDataUnchanged) {
    testsupport::TempDir folder;
    const auto path = testsupport::taggedJpeg(folder);
    const auto before = testsupport::readFile(path);
    const auto source = ImageSource::create(path);
    ASSERT_TRUE(source);
    auto destination = ImageDestination::create(source->type());
    ASSERT_TRUE(destination);
    // Changes are merged by dictionary and key. A value replaces the old one, std::nullopt removes
    // the tag, and tags not named here stay, which is why Model and ObjectName are expected below.
    // The entry under {Unknown} must have no effect, so Make has to end up as "Nikon" and not
    // "ignored".
    destination->addImage(
        *source,
        {
            {"{TIFF}", {{"Make", "Nikon"}, {"Artist", std::nullopt}}},
            {"{Exif}",
             {{"ExposureTime", 0.0125},
              {"ISOSpeedRatings", NativeValueList{int64_t{800}}},
              {"UserComment", "Über"},
              {"FNumber", std::nullopt},
              {"ApertureValue", 4.0}}},
            {"{GPS}", {{"Latitude", 12.5}, {"LatitudeRef", "S"}, {"TimeStamp", "23:01:02"}}},
            {"{IPTC}",
             {{"Keywords", NativeValueList{"red", "grün"}}, {"City", std::nullopt}, {"DateCreated", "2022:12:24"}}},
            {"{Unknown}", {{"Make", "ignored"}}},
        });
    const auto bytes = destination->finalize();
    ASSERT_TRUE(bytes);
    const auto written = folder.write("written.jpg", *bytes);
    // Equal scan bytes show that the pictures were not encoded again when the metadata changed.
    EXPECT_EQ(testsupport::jpegScanData(*bytes), testsupport::jpegScanData(before));

    // These rows cover replaced, removed and untouched tags. The latitude stays a positive 12.5
    // because EXIF keeps the hemisphere in the separate reference tag, "S". An aperture of f/4 has
    // the APEX value 2 * log2(4) = 4, so it comes back as a plain "4" with no rounding.
    const std::pair<std::string, std::string> expected[] = {
        {"EXIF:Make", "Nikon"},
        {"EXIF:Artist", "(absent)"},
        {"EXIF:Model", "EOS 5D"},
        {"EXIF:ExposureTime", "0.0125"},
        {"EXIF:ISO", "800"},
        {"EXIF:UserComment", "Über"},
        {"EXIF:FNumber", "(absent)"},
        {"EXIF:ApertureValue", "4"},
        {"EXIF:GPSLatitude", "12.5"},
        {"EXIF:GPSLatitudeRef", "S"},
        {"EXIF:GPSTimeStamp", "23:01:02"},
        {"IPTC:Keywords", "red,grün"},
        {"IPTC:City", "(absent)"},
        {"IPTC:ObjectName", "Tower"},
        {"IPTC:DateCreated", "2022:12:24"},
    };
    for (const auto& [tag, value] : expected)
        EXPECT_EQ(exiftoolValue(written, tag), value) << tag;
}

TEST(ImageSourceTests, writesMakerNotesThatTheToolReads) {
    testsupport::TempDir folder;
    const auto plain = folder.write("plain.jpg", testsupport::tinyJpeg());
    const auto path = folder / "nikon.jpg";
    // The source file names Nikon as the camera maker before any maker notes are added to it.
    testsupport::exiftool({"-q", "-o", path.string(), "-EXIF:Make=NIKON CORPORATION", plain.string()});
    const auto source = ImageSource::create(path);
    ASSERT_TRUE(source);
    auto destination = ImageDestination::create(source->type());
    ASSERT_TRUE(destination);
    destination->addImage(*source, {{"{MakerNikon}", {{"Quality", "FINE"}, {"ShutterCount", int64_t{4242}}}}});
    const auto bytes = destination->finalize();
    ASSERT_TRUE(bytes);
    const auto written = folder.write("written.jpg", *bytes);
    EXPECT_EQ(exiftoolValue(written, "Nikon:Quality"), "FINE");
    EXPECT_EQ(exiftoolValue(written, "Nikon:ShutterCount"), "4242");
    // The engine must also understand the maker notes it wrote, and return the count as an integer
    // rather than text.
    const auto properties = ImageSource::create(written)->copyProperties();
    ASSERT_TRUE(properties);
    EXPECT_EQ(property(*properties, "{MakerNikon}", "ShutterCount"), NativeValue(int64_t{4242}));
}

TEST(ImageSourceTests, publishesItsKeys) {
    const auto& keys = ImagePropertyKeys();
    // True when one entry matches both names exactly and is readable as well as writable. A false
    // result therefore means that the key is not listed or lacks one of the two abilities.
    const auto has = [&](const std::string& dictionary, const std::string& key) {
        return std::any_of(keys.begin(), keys.end(), [&](const ImagePropertyKey& entry) {
            return entry.dictionary == dictionary && entry.key == key && entry.isReadable && entry.isWritable;
        });
    };
    EXPECT_TRUE(has("{TIFF}", "Make"));
    EXPECT_TRUE(has("{GPS}", "Latitude"));
    EXPECT_TRUE(has("{IPTC}", "Province/State"));
    // The trailing colon is part of the key, and the exact comparison would miss the entry without
    // it.
    EXPECT_TRUE(has("{DNG}", "CameraCalibration1:"));
    EXPECT_TRUE(has("{ExifAux}", "ImageNumber"));
    EXPECT_FALSE(has("{JFIF}", "XDensity"));
    EXPECT_FALSE(has("{TIFF}", "Compression"));
    // The direct query must agree that user comments can be written, while the raw MakerNote block
    // can't be.
    EXPECT_TRUE(isWritableImageProperty("{Exif}", "UserComment"));
    EXPECT_FALSE(isWritableImageProperty("{Exif}", "MakerNote"));
}

} // namespace

/*
 * Compares the image engine's view of DNG metadata with exiftool's, for reading and for saving.
 * Both tests start from one synthetic DNG that exiftool has filled with extra tags in a temporary
 * folder. The read test opens it through both engines and matches the values. The save test edits
 * a storage, lets the writer rewrite the file, then asks exiftool for the tags and compares the
 * bytes of the image strip taken before and after.
 */
#include "Corvane/Kit/Sources/TagStorages/ImageIO/CGTagStorageWriter.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImagePropertyKey.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"

#include "ImagePropertiesFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/DngFixture.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using testsupport::exiftoolValue;
using testsupport::imageStorage;
using testsupport::toolStorage;

// The bytes of the first strip, where the tool says it lies.
std::string stripData(const std::filesystem::path& path) {
    // For a file with several strips exiftool prints a list, and stoul stops at the first space,
    // so "8 4096" gives 8. A range that runs past the end of the file gives an empty string, which
    // the caller must rule out before comparing.
    const auto bytes = testsupport::readFile(path);
    const auto offset = std::stoul(exiftoolValue(path, "EXIF:StripOffsets"));
    const auto count = std::stoul(exiftoolValue(path, "EXIF:StripByteCounts"));
    return offset + count <= bytes.size() ? bytes.substr(offset, count) : std::string();
}

std::filesystem::path taggedDng(const testsupport::TempDir& folder) {
    const auto path = folder.write("mosaic.dng", testsupport::makeDng(testsupport::DngFixture{}));
    // The "#" after CalibrationIlluminant2 makes exiftool take 17 as the raw number and not as a
    // printed name to convert back.
    testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:CameraSerialNumber=SN 42",
                           "-EXIF:LocalizedCameraModel=Mosaic", "-EXIF:DNGLensInfo=24 70 2.8 4", "-EXIF:BlackLevel=64",
                           "-EXIF:CalibrationIlluminant2#=17", "-EXIF:ColorMatrix2=1 0 0 0 1 0 0 0 1",
                           "-EXIF:BaselineExposure=0.5", "-EXIF:BaselineNoise=1.25", "-EXIF:BaselineSharpness=1.5",
                           "-EXIF:CameraCalibration1=1 0 0 0 1 0 0 0 1", "-EXIF:CameraCalibrationSig=sig",
                           "-EXIF:ProfileCalibrationSig=profile", "-EXIF:NoiseProfile=0.001 0.0002", path.string()});
    return path;
}

TEST(DngPropertyTests, bothEnginesReadTheSameDngValues) {
    testsupport::TempDir folder;
    const auto path = taggedDng(folder);
    const auto tool = toolStorage(path);
    const auto image = imageStorage(path);
    const auto names = testsupport::expectToolReadsTheSame(image, tool);
    const auto compared = std::count_if(names.begin(), names.end(), [](const TagName& name) {
        const auto imageName = cgName(name);
        return imageName && imageName->stream.rawValue == "{DNG}";
    });
    // Going through the tool's values, not the engine's, makes a DNG value that the engine misses
    // count as a mismatch. Properties that isReadableImageProperty rejects are left out.
    for (const auto& [name, value] : tool.originalValues()) {
        const auto imageName = cgName(name);
        if (imageName && imageName->stream.rawValue == "{DNG}" &&
            isReadableImageProperty(imageName->stream.rawValue, imageName->key.rawValue)) {
            testsupport::expectSameValue(image.originalValue(name), value, name);
        }
    }
    // Without this lower bound the test could pass with hardly any DNG name compared, for instance
    // if the names stopped mapping to "{DNG}".
    EXPECT_GE(compared, 17);
    EXPECT_EQ(image.originalValue(TagName("EXIF", "UniqueCameraModel")), "Lumora Test Mosaic");
    EXPECT_EQ(image.originalValue(TagName("EXIF", "DNGLensInfo")), "24 70 2.8 4");
}

TEST(DngPropertyTests, aSaveOfDngValuesIsReadBackByTheToolWithTheMosaicUnchanged) {
    testsupport::TempDir folder;
    const auto path = taggedDng(folder);
    const auto before = stripData(path);
    ASSERT_FALSE(before.empty());
    auto storage = imageStorage(path);
    // An empty value removes the tag. The Compression edit is accepted by setValue, yet the file
    // must still say 1 afterwards, because that tag tells a reader how the strip is encoded.
    const std::pair<std::string, std::string> edits[] = {
        {"EXIF:UniqueCameraModel", "Renamed Mosaic"},
        {"EXIF:BaselineExposure", "-0.75"},
        {"EXIF:CameraSerialNumber", ""},
        {"EXIF:AsShotNeutral", "0.5 1 0.75"},
        {"EXIF:Compression", "7"},
    };
    for (const auto& [name, value] : edits)
        EXPECT_TRUE(storage.setValue(value, *TagNameFromRaw(name))) << name;
    CGTagStorageWriter writer(CGTagStorageWriter::Settings({storage}));
    writer.write();

    const std::pair<std::string, std::string> expected[] = {
        {"EXIF:UniqueCameraModel", "Renamed Mosaic"},
        {"EXIF:BaselineExposure", "-0.75"},
        {"EXIF:CameraSerialNumber", "(absent)"},
        {"EXIF:AsShotNeutral", "0.5 1 0.75"},
        {"EXIF:Compression", "1"},
        {"EXIF:LocalizedCameraModel", "Mosaic"},
        {"EXIF:DNGVersion", "1 4 0 0"},
    };
    for (const auto& [tag, value] : expected)
        EXPECT_EQ(exiftoolValue(path, tag), value) << tag;
    // The offset is read again from the saved file, so the strip may have moved; only its bytes
    // must match.
    EXPECT_EQ(stripData(path), before);
}

} // namespace

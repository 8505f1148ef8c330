#include "Corvane/Kit/Sources/TaskSupport/ExportTagValuesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagValuesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"

#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "Corvane/TaskSupport/TaskFixtures.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace {

/// The tool's own view of a file: "-j -n" with family-0 group names, as "EXIF:Artist" → value.
nlohmann::json toolValues(const std::filesystem::path& file) {
    const auto printed =
        testsupport::exiftool({"-j", "-n", "-G0", "-EXIF:all", "-XMP:all", "-IPTC:all", file.string()});
    return nlohmann::json::parse(printed).at(0);
}

/// A JPEG with values of every kind the sidecars convert: texts with commas, quotes and line breaks, integers,
/// rationals, multi-value numbers, lists, a boolean, dates with and without a zone.
std::filesystem::path fixture(const testsupport::TempDir& dir) {
    const auto file = dir.write("source.jpg", testsupport::tinyJpeg());
    testsupport::exiftool({"-q",
                           "-overwrite_original",
                           "-EXIF:Artist=Ann \"the\" Smith, Jr.",
                           "-EXIF:Copyright=two\nlines",
                           "-EXIF:ISO=400",
                           "-EXIF:FNumber=2.8",
                           "-EXIF:ExposureCompensation=-0.7",
                           "-EXIF:XResolution=300",
                           "-EXIF:DateTimeOriginal=2021:05:03 10:34:56",
                           "-EXIF:LensInfo=24 70 2.8 4",
                           "-EXIF:GPSLatitude=48.85837",
                           "-EXIF:GPSLatitudeRef=N",
                           "-XMP:Title=1.10",
                           "-XMP:Subject=a",
                           "-XMP:Subject=b c",
                           "-XMP:Rating=4",
                           "-XMP:Marked=True",
                           "-XMP:CreateDate=2021:05:03 10:34:56+02:00",
                           "-IPTC:Keywords=k1",
                           "-IPTC:Keywords=k2",
                           "-IPTC:ObjectName=  padded",
                           "-IPTC:DateCreated=2021:05:03",
                           file.string()});
    return file;
}

} // namespace

TEST(SidecarRoundTrip, ToolValuesSurviveASidecarIntoAnotherFile) {
    storagetest::ScopedTimeZone zone("Asia/Kolkata");
    testsupport::TempDir dir;
    const auto source = fixture(dir);
    const auto sourceEditor = tasktest::readEditors({source}).front();
    const auto expected = toolValues(source);

    for (const std::string type : {"json", "csv"}) {
        SCOPED_TRACE(type);
        ExportTagValuesTask::Settings exporting({sourceEditor});
        exporting.sidecarType = type;
        exporting.destinationURL = dir / "sidecars";
        EXPECT_TRUE(tasktest::errorTexts(*tasktest::performed<ExportTagValuesTask>(exporting)).empty());
        const auto sidecar = dir / ("sidecars/source." + type);
        ASSERT_TRUE(std::filesystem::exists(sidecar));

        const auto copy = dir.write("copy-" + type + ".jpg", testsupport::tinyJpeg());
        const auto target = tasktest::readEditors({copy}).front();
        ImportTagValuesTask::Settings importing({target});
        importing.source = storagetest::source(sidecar);
        EXPECT_TRUE(tasktest::errorTexts(*tasktest::performed<ImportTagValuesTask>(importing)).empty());
        std::vector<std::string> imported;
        for (const auto& name : target->writtenTagNames())
            if (name.stream != TagStream::streamFile())
                imported.push_back(name.rawValue());
        const auto save = tasktest::performed<SaveTagEditorsTask>(SaveTagEditorsTask::Settings({target}));
        EXPECT_TRUE(tasktest::errorTexts(*save).empty());
        EXPECT_FALSE(target->isEdited());

        const auto actual = toolValues(copy);
        for (const char* name :
             {"EXIF:Artist", "EXIF:Copyright", "EXIF:ISO", "EXIF:FNumber", "EXIF:ExposureCompensation",
              "EXIF:XResolution", "EXIF:DateTimeOriginal", "EXIF:LensInfo", "EXIF:GPSLatitude", "EXIF:GPSLatitudeRef",
              "XMP:Title", "XMP:Subject", "XMP:Rating", "XMP:Marked", "XMP:CreateDate", "IPTC:Keywords",
              "IPTC:ObjectName", "IPTC:DateCreated"})
            EXPECT_NE(std::find(imported.begin(), imported.end(), name), imported.end()) << name;
        for (const auto& name : imported)
            EXPECT_EQ(actual.value(name, nlohmann::json()), expected.value(name, nlohmann::json())) << name;
        EXPECT_EQ(actual.value("XMP:CreateDate", ""), "2021:05:03 10:34:56+02:00");
    }
}

#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ExportTagValuesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagValuesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"

#include "Platform/ManualMainQueue.hpp"

#include "Corvane/TagEdition/InstalledPasteboard.hpp"
#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ScopedProcessLocale.hpp"
#include "Support/TempDir.hpp"
#include "Support/TiffWriter.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace {

/// Numbers whose converter text ("%.8f") the tool would store otherwise: rationals of repeating decimals in EXIF
/// and XMP, a signed one, and a text that reads as a number. Tags of several numbers, as the tool prints them:
/// of an open count (a subject area, two ISO speeds, a matrix with negatives and fractions) and of a fixed count.
const std::vector<std::string> sourceArguments{"-EXIF:ExposureTime=1/3",
                                               "-EXIF:FNumber=2.8",
                                               "-EXIF:FocalLength=5.1",
                                               "-EXIF:ExposureCompensation=-1/3",
                                               "-XMP-exif:ExposureTime=1/3",
                                               "-XMP-exif:FNumber=2.8",
                                               "-EXIF:Software=2.50",
                                               "-EXIF:SubjectArea#=2015 1511 2217 1330",
                                               "-EXIF:ISO#=100 0",
                                               "-EXIF:ColorMatrix1#=0.4713 -0.125 0.6352 -1 1 0.5 0.25 -0.75 1",
                                               "-EXIF:AsShotNeutral#=0.4713 1 0.6352",
                                               "-EXIF:LensInfo#=4.2 4.2 1.8 1.8"};
const std::vector<TagName> pastedNames{TagName("EXIF", "ExposureTime"),  TagName("EXIF", "FNumber"),
                                       TagName("EXIF", "FocalLength"),   TagName("EXIF", "ExposureCompensation"),
                                       TagName("XMP", "ExposureTime"),   TagName("XMP", "FNumber"),
                                       TagName("EXIF", "Software"),      TagName("EXIF", "SubjectArea"),
                                       TagName("EXIF", "ISO"),           TagName("EXIF", "ColorMatrix1"),
                                       TagName("EXIF", "AsShotNeutral"), TagName("EXIF", "LensInfo")};

/// The tool's JSON of the tags, printed and as numbers, without the file's name; also the stored XMP texts.
std::string toolTexts(const std::filesystem::path& file) {
    std::string texts;
    for (const bool numbers : {false, true}) {
        std::vector<std::string> arguments{"-j", "-G1"};
        if (numbers)
            arguments.push_back("-n");
        for (const auto& name : pastedNames)
            arguments.push_back("-" + name.rawValue());
        arguments.push_back(file.string());
        const auto printed = testsupport::exiftool(arguments);
        const auto name = printed.find("\"SourceFile\"");
        texts +=
            name == std::string::npos ? printed : printed.substr(0, name) + printed.substr(printed.find('\n', name));
    }
    const auto xmp = testsupport::exiftool({"-b", "-XMP", file.string()});
    for (const char* tag : {"<exif:ExposureTime>", "<exif:FNumber>"}) {
        const auto start = xmp.find(tag);
        texts += start == std::string::npos ? std::string("none") : xmp.substr(start, xmp.find('<', start + 1) - start);
        texts += '\n';
    }
    return texts;
}

/// One way of taking the source's values onto the target.
struct Carrying {
    const char* name;
    std::function<void(const testsupport::TempDir&, const std::shared_ptr<TagEditor>& source,
                       const std::shared_ptr<TagEditor>& target)>
        carry;
};

void pasted(const std::function<void()>& copy, const std::function<void()>& paste) {
    const platform::ManualMainQueue mainQueue; // the pasteboard is reached on the main thread
    const testsupport::InstalledPasteboard pasteboard;
    copy();
    paste();
}

void importedSidecar(const testsupport::TempDir& dir, const std::shared_ptr<TagEditor>& source,
                     const std::shared_ptr<TagEditor>& target, const std::string& type) {
    ExportTagValuesTask::Settings exporting({source});
    exporting.sidecarType = type;
    exporting.destinationURL = dir / "sidecars";
    EXPECT_EQ(tasktest::errorTexts(*tasktest::performed<ExportTagValuesTask>(exporting)), tasktest::Strings{});
    ImportTagValuesTask::Settings importing({target});
    importing.source = storagetest::source(dir / ("sidecars/source." + type));
    EXPECT_EQ(tasktest::errorTexts(*tasktest::performed<ImportTagValuesTask>(importing)), tasktest::Strings{});
}

const std::vector<Carrying> carryings{
    {"Copy All Tags, Paste Tags merging",
     [](const auto&, const auto& source, const auto& target) {
         pasted(
             [&] {
                 copyTags({source}, std::vector<TagStream>{TagStream("EXIF"), TagStream("XMP")});
             },
             [&] { pasteTags({target}, false); });
     }},
    {"Copy All Tags, Paste Tags clearing first",
     [](const auto&, const auto& source, const auto& target) {
         pasted(
             [&] {
                 copyTags({source}, std::vector<TagStream>{TagStream("EXIF"), TagStream("XMP")});
             },
             [&] { pasteTags({target}, true); });
     }},
    {"Copy and Paste of the selected tags",
     [](const auto&, const auto& source, const auto& target) {
         pasted([&] { copyTags({source}, pastedNames); }, [&] { pasteTags({target}, pastedNames); });
     }},
    {"Import Values from Another File",
     [](const auto& dir, const auto&, const auto& target) {
         ImportTagValuesTask::Settings importing({target});
         importing.source = storagetest::source(dir / "source.jpg");
         EXPECT_EQ(tasktest::errorTexts(*tasktest::performed<ImportTagValuesTask>(importing)), tasktest::Strings{});
     }},
    {"JSON value sidecar",
     [](const auto& dir, const auto& source, const auto& target) { importedSidecar(dir, source, target, "json"); }},
    {"CSV value sidecar",
     [](const auto& dir, const auto& source, const auto& target) { importedSidecar(dir, source, target, "csv"); }},
};

class PastedValuesRoundTrip : public testing::TestWithParam<const char*> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(ProcessLocales, PastedValuesRoundTrip, testing::Values("C", "de_DE.UTF-8"));

// Values taken from one file onto another reach it as the tool's text of the source, in their own form: a rational
// stays the rational it was, not the converter's eight decimals of it.
TEST_P(PastedValuesRoundTrip, ValuesTakenOntoAnotherFileKeepTheSourcesText) {
    const ScopedProcessLocale locale(GetParam());
    ASSERT_TRUE(locale.ok()) << GetParam();
    for (const auto& carrying : carryings) {
        SCOPED_TRACE(carrying.name);
        testsupport::TempDir dir;
        const auto sourceFile = testsupport::taggedTinyJpeg(dir, "source.jpg", sourceArguments);
        const auto targetFile = dir.write("target.jpg", testsupport::tinyJpeg());
        const auto source = tasktest::readEditors({sourceFile}).front();
        const auto target = tasktest::readEditors({targetFile}).front();

        carrying.carry(dir, source, target);
        for (const auto& name : pastedNames)
            EXPECT_EQ(target->currentValue(name), source->currentValue(name)) << name.rawValue();
        EXPECT_EQ(
            tasktest::errorTexts(*tasktest::performed<SaveTagEditorsTask>(SaveTagEditorsTask::Settings({target}))),
            tasktest::Strings{});
        EXPECT_EQ(toolTexts(targetFile), toolTexts(sourceFile));
    }
}

namespace {

/// An RGB TIFF of one pixel, 8 bits a sample.
std::string rgbTiff() {
    testsupport::TiffDirectory image;
    image.shorts(256, {1});
    image.shorts(257, {1});
    image.shorts(258, {8, 8, 8});
    image.shorts(259, {1});
    image.shorts(262, {2});
    image.shorts(277, {3});
    image.strip = std::string("\x10\x20\x30", 3);
    return testsupport::writeTiff({image});
}

} // namespace

// The JSON sidecar holds each number of a sequence as a number of its own.
TEST(PastedValuesRoundTripSidecar, TheJSONSidecarHoldsEachNumberOfASequence) {
    testsupport::TempDir dir;
    const auto sourceFile = testsupport::taggedTinyJpeg(dir, "source.jpg", sourceArguments);
    ExportTagValuesTask::Settings exporting(tasktest::readEditors({sourceFile}));
    exporting.sidecarType = "json";
    exporting.destinationURL = dir.path();
    EXPECT_EQ(tasktest::errorTexts(*tasktest::performed<ExportTagValuesTask>(exporting)), tasktest::Strings{});
    const auto exif = nlohmann::json::parse(testsupport::readFile(dir / "source.json")).at("EXIF");
    EXPECT_EQ(exif.at("SubjectArea"), nlohmann::json::parse("[2015, 1511, 2217, 1330]"));
    EXPECT_EQ(exif.at("ISO"), nlohmann::json::parse("[100, 0]"));
    EXPECT_EQ(exif.at("AsShotNeutral"), nlohmann::json::parse("[0.4713, 1, 0.6352]"));
}

// A TIFF's own tags pasted back leave it as it was: its bits per sample stay three numbers, and the picture opens.
TEST(PastedValuesRoundTripSidecar, ATiffsOwnTagsPastedBackLeaveItAsItWas) {
    testsupport::TempDir dir;
    const auto file = dir.write("picture.tif", rgbTiff());
    const auto before = testsupport::printedTags(file);
    const auto editor = tasktest::readEditors({file}).front();
    const TagName bitsPerSample("EXIF", "BitsPerSample");
    EXPECT_EQ(editor->currentValue(bitsPerSample), "8 8 8");
    pasted([&] { copyTags({editor}, std::vector<TagStream>{TagStream("EXIF")}); }, [&] { pasteTags({editor}, false); });
    EXPECT_EQ(editor->currentValue(bitsPerSample), "8 8 8");
    tasktest::performed<SaveTagEditorsTask>(SaveTagEditorsTask::Settings({editor}));
    EXPECT_EQ(testsupport::printedTags(file), before);
    EXPECT_EQ(testsupport::runCommand({"convert", file.string(), "txt:-"}).status, 0);
}

#include "Corvane/Kit/Sources/CSVSupport/CSVParsingState.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ExportCSVTableTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ExportTagValuesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportCSVTableTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagValuesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/PasteTagsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"

#include "Platform/ManualMainQueue.hpp"

#include "Corvane/TagEdition/InstalledPasteboard.hpp"
#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/ScopedProcessLocale.hpp"
#include "Support/TempDir.hpp"
#include "Support/TiffWriter.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

namespace {

/// Numbers whose converter text ("%.8f") the tool would store otherwise: rationals of repeating decimals in EXIF
/// and XMP, a signed one, and a text that reads as a number. Tags of several numbers, as the tool prints them:
/// of an open count (a subject area, two ISO speeds, two negative zone offsets) and of a fixed count with fractions.
const std::vector<std::string> sourceArguments{"-EXIF:ExposureTime=1/3",
                                               "-EXIF:FNumber=2.8",
                                               "-EXIF:FocalLength=5.1",
                                               "-EXIF:ExposureCompensation=-1/3",
                                               "-XMP-exif:ExposureTime=1/3",
                                               "-XMP-exif:FNumber=2.8",
                                               "-EXIF:Software=2.50",
                                               "-EXIF:SubjectArea#=2015 1511 2217 1330",
                                               "-EXIF:ISO#=100 0",
                                               "-EXIF:TimeZoneOffset#=-5 -4",
                                               "-EXIF:LensInfo#=4.2 4.2 1.8 1.8"};
const std::vector<TagName> pastedNames{TagName("EXIF", "ExposureTime"), TagName("EXIF", "FNumber"),
                                       TagName("EXIF", "FocalLength"),  TagName("EXIF", "ExposureCompensation"),
                                       TagName("XMP", "ExposureTime"),  TagName("XMP", "FNumber"),
                                       TagName("EXIF", "Software"),     TagName("EXIF", "SubjectArea"),
                                       TagName("EXIF", "ISO"),          TagName("EXIF", "TimeZoneOffset"),
                                       TagName("EXIF", "LensInfo")};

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

/// The ways of taking the named tags of the streams onto another file.
std::vector<Carrying> carryings(const std::vector<TagStream>& streams, const std::vector<TagName>& names) {
    return {
        {"Copy All Tags, Paste Tags merging",
         [=](const auto&, const auto& source, const auto& target) {
             pasted([&] { copyTags({source}, streams); }, [&] { PasteTagsTask::paste({target}, false, true); });
         }},
        {"Copy All Tags, Paste Tags clearing first",
         [=](const auto&, const auto& source, const auto& target) {
             pasted([&] { copyTags({source}, streams); }, [&] { PasteTagsTask::paste({target}, true, true); });
         }},
        {"Copy and Paste of the selected tags",
         [=](const auto&, const auto& source, const auto& target) {
             pasted([&] { copyTags({source}, names); }, [&] { pasteTags({target}, names); });
         }},
        {"Import Values from Another File",
         [](const auto& dir, const auto&, const auto& target) {
             ImportTagValuesTask::Settings importing({target});
             importing.source = storagetest::source(dir / "source.jpg");
             EXPECT_EQ(tasktest::errorTexts(*tasktest::performed<ImportTagValuesTask>(importing)), tasktest::Strings{});
         }},
        {"JSON value sidecar",
         [](const auto& dir, const auto& source, const auto& target) { importedSidecar(dir, source, target, "json"); }},
    };
}

/// Texts and times that used to change on their way: line breaks of every kind, blanks, IPTC times with their
/// offsets, a GPS time's fraction, XMP dates of every form the tool prints (a year, a month, a day, to the minute
/// with and without a zone, a fraction), a time of day with its offset, a value held in two groups and a tag
/// holding another value in each of two groups; the fixture adds a maker note's whole moment and a GPS date stamp
/// holding a time.
const std::vector<std::string> textArguments{"-IPTC:CodedCharacterSet=UTF8",
                                             "-IPTC:Caption-Abstract=first\r\nsecond",
                                             "-IPTC:Headline=a\xC2\x85"
                                             "b",
                                             "-IPTC:ObjectName=a\xE2\x80\xA8"
                                             "b",
                                             "-EXIF:Copyright=one\ntwo",
                                             "-XMP-dc:Description=a\nb",
                                             "-IPTC:City=   ",
                                             "-IPTC:Province-State=  ",
                                             "-EXIF:LensModel= 6.0-72.0mm",
                                             "-EXIF:ImageDescription=" + std::string(31, ' '),
                                             "-IPTC:DateCreated=2014:12:20",
                                             "-IPTC:TimeCreated=02:11:11+01:00",
                                             "-IPTC:DigitalCreationDate=2014:12:20",
                                             "-IPTC:DigitalCreationTime=06:29:23-06:29",
                                             "-EXIF:GPSTimeStamp=17:17:58.65",
                                             "-XMP-photoshop:DateCreated=2008:05:08",
                                             "-XMP-xmp:CreateDate=2014:12:20 15:38:54.00",
                                             "-XMP-xmp:ModifyDate=2024:12:31 23:30",
                                             "-XMP-xmp:MetadataDate=2024:12:31 23:30+01:00",
                                             "-XMP-exif:DateTimeOriginal=2024:12:31 23:30Z",
                                             "-XMP-exif:DateTimeDigitized=2024",
                                             "-XMP-tiff:DateTime=2024:12",
                                             "-XMP-xmpDM:ReleaseDate=2024:12:31 23:30:15.25-03:30",
                                             "-XMP-prism:CoverDate=2024:12:31 23:30:15Z",
                                             "-XMP-photomech:TimeCreated=23:30:15+01:00",
                                             "-XMP-iptcCore:CountryCode=COD",
                                             "-XMP-photomech:CountryCode=COD",
                                             "-XMP-microsoft:RatingPercent=75",
                                             "-XMP-xmp:RatingPercent=63"};
const std::vector<TagName> textNames{TagName("IPTC", "Caption-Abstract"),    TagName("IPTC", "Headline"),
                                     TagName("IPTC", "ObjectName"),          TagName("EXIF", "Copyright"),
                                     TagName("XMP", "Description"),          TagName("IPTC", "City"),
                                     TagName("IPTC", "Province-State"),      TagName("EXIF", "LensModel"),
                                     TagName("EXIF", "ImageDescription"),    TagName("IPTC", "TimeCreated"),
                                     TagName("IPTC", "DigitalCreationTime"), TagName("EXIF", "GPSTimeStamp"),
                                     TagName("EXIF", "GPSDateStamp"),        TagName("XMP", "DateCreated"),
                                     TagName("XMP", "CreateDate"),           TagName("XMP", "ModifyDate"),
                                     TagName("XMP", "MetadataDate"),         TagName("XMP", "DateTimeOriginal"),
                                     TagName("XMP", "DateTimeDigitized"),    TagName("XMP", "DateTime"),
                                     TagName("XMP", "ReleaseDate"),          TagName("XMP", "CoverDate"),
                                     TagName("XMP", "TimeCreated"),          TagName("Nikon", "PowerUpTime"),
                                     TagName("XMP", "CountryCode"),          TagName("XMP", "RatingPercent")};
const std::vector<TagStream> textStreams{TagStream("EXIF"), TagStream("IPTC"), TagStream("XMP"), TagStream("Nikon")};

std::filesystem::path textsFile(const testsupport::TempDir& dir, const std::string& name,
                                std::vector<std::string> arguments) {
    const auto file = dir.write(name, testsupport::cameraMomentsJpeg());
    arguments.insert(arguments.begin(), {"-q", "-overwrite_original"});
    arguments.push_back(file.string());
    testsupport::exiftool(arguments);
    return file;
}

/// The tool's JSON of the named tags as it prints them, without the file's name.
std::string printedTexts(const std::filesystem::path& file) {
    std::vector<std::string> arguments{"-j", "-G1", "-a"};
    for (const auto& name : textNames)
        arguments.push_back("-" + name.rawValue());
    arguments.push_back(file.string());
    const auto printed = testsupport::exiftool(arguments);
    const auto name = printed.find("\"SourceFile\"");
    return name == std::string::npos ? printed : printed.substr(0, name) + printed.substr(printed.find('\n', name));
}

/// The table as a spreadsheet or Python's csv module writes it: a field is quoted only when it holds the
/// delimiter, a quote or a line break, so leading blanks stand bare.
std::string spreadsheetTable(const std::string& table) {
    std::string text;
    for (const auto& row : CSVParsingState::array(table, CSVDelimiter::comma())) {
        for (std::size_t index = 0; index < row.size(); ++index) {
            const auto& field = row[index];
            std::string cell = field;
            if (field.find_first_of(",\"\r\n") != std::string::npos) {
                cell = "\"";
                for (const char c : field)
                    cell += c == '"' ? std::string("\"\"") : std::string(1, c);
                cell += "\"";
            }
            text += (index ? "," : "") + cell;
        }
        text += "\r\n";
    }
    return text;
}

/// Every way of taking the named tags of the streams onto a file, value sidecars of both kinds included.
std::vector<Carrying> everyCarrying(const std::vector<TagStream>& streams, const std::vector<TagName>& names) {
    auto all = carryings(streams, names);
    all.push_back({"CSV value sidecar", [](const auto& dir, const auto& source, const auto& target) {
                       importedSidecar(dir, source, target, "csv");
                   }});
    return all;
}

/// Carries the source's values onto the target, then checks that the named tags hold the source's texts, that the
/// target saves without an error and that the tool then prints the same for both files.
void expectCarriedAsTheyWere(const Carrying& carrying, const testsupport::TempDir& dir,
                             const std::filesystem::path& sourceFile, const std::filesystem::path& targetFile,
                             const std::vector<TagName>& names,
                             const std::function<std::string(const std::filesystem::path&)>& printed) {
    const auto source = tasktest::readEditors({sourceFile}).front();
    const auto target = tasktest::readEditors({targetFile}).front();
    carrying.carry(dir, source, target);
    for (const auto& name : names)
        EXPECT_EQ(target->currentValue(name), source->currentValue(name)) << name.rawValue();
    EXPECT_EQ(tasktest::errorTexts(*tasktest::performed<SaveTagEditorsTask>(SaveTagEditorsTask::Settings({target}))),
              tasktest::Strings{});
    EXPECT_EQ(printed(targetFile), printed(sourceFile));
}

class PastedValuesRoundTrip : public testing::TestWithParam<const char*> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(ProcessLocales, PastedValuesRoundTrip, testing::Values("C", "de_DE.UTF-8"));

// Values taken from one file onto another reach it as the tool's text of the source, in their own form: a rational
// stays the rational it was, not the converter's eight decimals of it.
TEST_P(PastedValuesRoundTrip, ValuesTakenOntoAnotherFileKeepTheSourcesText) {
    const ScopedProcessLocale locale(GetParam());
    ASSERT_TRUE(locale.ok()) << GetParam();
    for (const auto& carrying : everyCarrying({TagStream("EXIF"), TagStream("XMP")}, pastedNames)) {
        SCOPED_TRACE(carrying.name);
        testsupport::TempDir dir;
        const auto sourceFile = testsupport::taggedTinyJpeg(dir, "source.jpg", sourceArguments);
        const auto targetFile = dir.write("target.jpg", testsupport::tinyJpeg());
        expectCarriedAsTheyWere(carrying, dir, sourceFile, targetFile, pastedNames, toolTexts);
    }
}

// Texts and times taken from one file onto another arrive as the source holds them and are written so.
TEST_P(PastedValuesRoundTrip, TextsAndTimesTakenOntoAnotherFileArriveAsTheyWere) {
    const ScopedProcessLocale locale(GetParam());
    ASSERT_TRUE(locale.ok()) << GetParam();
    const testsupport::ScopedEnvironment zone("TZ", "America/St_Johns");
    for (const auto& carrying : everyCarrying(textStreams, textNames)) {
        SCOPED_TRACE(carrying.name);
        testsupport::TempDir dir;
        const auto sourceFile = textsFile(dir, "source.jpg", textArguments);
        const auto targetFile = textsFile(dir, "target.jpg", {"-Nikon:PowerUpTime=2015:01:02 03:04:05"});
        expectCarriedAsTheyWere(carrying, dir, sourceFile, targetFile, textNames, printedTexts);
    }
}

// A file's own values taken back onto it, also through a CSV table that a spreadsheet wrote again, are no edit.
TEST_P(PastedValuesRoundTrip, AFilesOwnTextsAndTimesTakenBackAreNoEdit) {
    const ScopedProcessLocale locale(GetParam());
    ASSERT_TRUE(locale.ok()) << GetParam();
    const testsupport::ScopedEnvironment zone("TZ", "America/St_Johns");
    auto all = everyCarrying(textStreams, textNames);
    all.push_back(
        {"CSV table written again by a spreadsheet", [](const auto& dir, const auto& source, const auto&) {
             ExportCSVTableTask::Settings exporting({source});
             for (const auto& name : source->currentTagNames())
                 if (const auto* tagItem = item(name))
                     exporting.tagItems.push_back(*tagItem);
             exporting.destinationURL = dir / "table.csv";
             EXPECT_EQ(tasktest::errorTexts(*tasktest::performed<ExportCSVTableTask>(exporting)), tasktest::Strings{});
             dir.write("table.csv", spreadsheetTable(testsupport::readFile(dir / "table.csv")));
             ImportCSVTableTask::Settings importing({source});
             importing.sourceURL = dir / "table.csv";
             EXPECT_EQ(tasktest::errorTexts(*tasktest::performed<ImportCSVTableTask>(importing)), tasktest::Strings{});
         }});
    for (const auto& carrying : all) {
        SCOPED_TRACE(carrying.name);
        testsupport::TempDir dir;
        const auto editor = tasktest::readEditors({textsFile(dir, "source.jpg", textArguments)}).front();
        carrying.carry(dir, editor, editor);
        std::string edits;
        for (const auto& name : editor->writtenTagNames())
            edits += name.rawValue() + ": \"" + editor->writtenValue(name).value_or("") + "\" for \"" +
                     editor->originalValue(name).value_or("") + "\"\n";
        EXPECT_EQ(edits, "");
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
    // The tags by name, whichever of the EXIF directories' groups holds them.
    const auto sidecar = nlohmann::json::parse(testsupport::readFile(dir / "source.json"));
    std::map<std::string, nlohmann::json> tags;
    for (auto group = sidecar.begin(); group != sidecar.end(); ++group)
        if (group.key().starts_with("EXIF"))
            for (auto member = group->begin(); member != group->end(); ++member)
                tags[member.key()] = *member;
    EXPECT_EQ(tags["SubjectArea"], nlohmann::json::parse("[2015, 1511, 2217, 1330]"));
    EXPECT_EQ(tags["ISO"], nlohmann::json::parse("[100, 0]"));
    EXPECT_EQ(tags["TimeZoneOffset"], nlohmann::json::parse("[-5, -4]"));
    EXPECT_EQ(tags["LensInfo"], nlohmann::json::parse("[4.2, 4.2, 1.8, 1.8]"));
}

// A TIFF's own tags pasted back leave it as it was: its bits per sample stay three numbers, and the picture opens.
TEST(PastedValuesRoundTripSidecar, ATiffsOwnTagsPastedBackLeaveItAsItWas) {
    testsupport::TempDir dir;
    const auto file = dir.write("picture.tif", rgbTiff());
    const auto before = testsupport::printedTags(file);
    const auto editor = tasktest::readEditors({file}).front();
    const TagName bitsPerSample("EXIF", "BitsPerSample");
    EXPECT_EQ(editor->currentValue(bitsPerSample), "8 8 8");
    pasted([&] { copyTags({editor}, std::vector<TagStream>{TagStream("EXIF")}); },
           [&] { PasteTagsTask::paste({editor}, false, true); });
    EXPECT_EQ(editor->currentValue(bitsPerSample), "8 8 8");
    tasktest::performed<SaveTagEditorsTask>(SaveTagEditorsTask::Settings({editor}));
    EXPECT_EQ(testsupport::printedTags(file), before);
    EXPECT_EQ(testsupport::runCommand({"convert", file.string(), "txt:-"}).status, 0);
}

// Every carried file's own tags pasted back, merged or after its tags are cleared, name no loss and clear nothing:
// also the values whose text a tag's converter refuses (Kodak's month and day, a CR3's QuickTime dates, FotoStation's
// IPTC preview format) arrive as the file holds them.
TEST(PastedValuesRoundTripSidecar, AFilesOwnTagsPastedBackNameNoLoss) {
    const testsupport::ScopedEnvironment zone("TZ", "America/St_Johns");
    testsupport::TempDir dir;
    const auto files = testsupport::copiedCarriedFiles(dir.path());
    ASSERT_EQ(files.size(), 20u);
    for (const bool clearOther : {false, true})
        for (const auto& editor : tasktest::readEditors(files)) {
            SCOPED_TRACE(editor->source().url().filename().string() + (clearOther ? ", clearing first" : ", merging"));
            ImportedValues::Refusals refused;
            pasted([&] { copyTags({editor}, TagStream::allCases()); },
                   [&] { refused = PasteTagsTask::paste({editor}, clearOther, true); });
            EXPECT_TRUE(refused.empty()) << ImportedValues::leftOutMessage(*editor, refused.begin()->second);
            std::string written;
            for (const auto& name : editor->writtenTagNames())
                written += name.rawValue() + ": \"" + editor->writtenValue(name).value_or("") + "\" ";
            EXPECT_EQ(written, "");
        }
}

// A raw file's tags pasted onto a copy of another raw file stripped of its tags: the CFA pattern, which ExifTool
// writes, arrives as the source holds it and is not named as left out.
TEST(PastedValuesRoundTripSidecar, ARawFilesCFAPatternArrivesAsTheSourceHoldsIt) {
    testsupport::TempDir dir;
    const auto source = dir / "Nikon.nef";
    std::filesystem::copy_file(testsupport::sharedFixture("carried/Nikon.nef"), source);
    const auto target = dir / "stripped.dng";
    std::filesystem::copy_file(testsupport::sharedFixture("carried/DNG.dng"), target);
    testsupport::exiftool({"-q", "-q", "-overwrite_original", "-all=", target.string()});
    const auto sourceEditor = tasktest::readEditors({source}).front();
    const auto targetEditor = tasktest::readEditors({target}).front();
    const TagName pattern("EXIF", "CFAPattern");
    ASSERT_TRUE(sourceEditor->currentValue(pattern));
    ASSERT_FALSE(targetEditor->currentValue(pattern));
    ImportedValues::Refusals refused;
    pasted([&] { copyTags({sourceEditor}, TagStream::allCases()); },
           [&] { refused = PasteTagsTask::paste({targetEditor}, false, true); });
    const auto& leftOut = refused[targetEditor.get()];
    EXPECT_EQ(std::find(leftOut.begin(), leftOut.end(), pattern), leftOut.end());
    EXPECT_EQ(targetEditor->writtenValue(pattern), sourceEditor->currentValue(pattern));
    EXPECT_EQ(tasktest::save({targetEditor}), tasktest::Strings{});
    const auto printed = [](const std::filesystem::path& file) {
        return testsupport::exiftool({"-s3", "-n", "-ExifIFD:CFAPattern", file.string()});
    };
    EXPECT_EQ(printed(target), printed(source));
}

#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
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
#include "Support/TempDir.hpp"
#include "Support/TiffPictures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// What belongs to one file alone (its picture's size, compression and layout, its EXIF thumbnail's directory, its
// file-system dates) is never carried onto another file, on any path a value travels from one file to another.

namespace {

using Editor = std::shared_ptr<TagEditor>;

/// One way of taking every value of the source onto the target; it gives back the messages it gave.
struct ValuePath {
    const char* name;
    std::function<tasktest::Strings(const testsupport::TempDir&, const Editor& source, const Editor& target)> carry;
    /// Whether the path knows the group each value comes from (a preset names tags only).
    bool keepsGroups = true;
    /// Whether the path names what the target cannot hold: the paths that carry every value of the source.
    bool namesLeftOut = true;
    /// Whether an empty text of the source stands for a value (a table's empty cell is no value).
    bool carriesEmptyTexts = true;
    /// Whether the values come from the other picture itself, not from a record the user keeps of a file (its
    /// sidecar, its table row, a preset saved of chosen rows).
    bool takesAnotherPicture = true;
};

// As Copy All Tags copies.
const std::vector<TagStream>& everyStream = TagStream::allCases();

tasktest::Strings throughPasteboard(const std::function<void()>& copy,
                                    const std::function<ImportedValues::Refusals()>& paste) {
    const platform::ManualMainQueue mainQueue; // the pasteboard is reached on the main thread
    const testsupport::InstalledPasteboard pasteboard;
    copy();
    tasktest::Strings messages;
    for (const auto& [editor, names] : paste())
        messages.push_back(ImportedValues::leftOutMessage(*editor, names));
    return messages;
}

tasktest::Strings imported(const Editor& target, const std::filesystem::path& source) {
    ImportTagValuesTask::Settings importing({target});
    importing.source = storagetest::source(source);
    return tasktest::errorTexts(*tasktest::performed<ImportTagValuesTask>(importing));
}

tasktest::Strings throughSidecar(const testsupport::TempDir& dir, const Editor& source, const Editor& target,
                                 const std::string& type) {
    ExportTagValuesTask::Settings exporting({source});
    exporting.sidecarType = type;
    exporting.destinationURL = dir / "sidecars";
    EXPECT_EQ(tasktest::errorTexts(*tasktest::performed<ExportTagValuesTask>(exporting)), tasktest::Strings{});
    return imported(target, dir / "sidecars" / source->source().url().filename().replace_extension(type));
}

// The source's CSV table of its tags outside the File stream, its row rewritten to name the target, imported.
tasktest::Strings throughTable(const testsupport::TempDir& dir, const Editor& source, const Editor& target) {
    ExportCSVTableTask::Settings exporting({source});
    for (const auto& name : source->currentTagNames())
        if (const auto* tagItem = item(name); tagItem && name.stream != TagStream::streamFile())
            exporting.tagItems.push_back(*tagItem);
    exporting.destinationURL = dir / "table.csv";
    EXPECT_EQ(tasktest::errorTexts(*tasktest::performed<ExportCSVTableTask>(exporting)), tasktest::Strings{});
    auto table = testsupport::readFile(dir / "table.csv");
    const auto from = source->source().url();
    const auto to = target->source().url();
    for (auto at = table.find(from.string()); at != std::string::npos; at = table.find(from.string(), at))
        table.replace(at, from.string().size(), to.string());
    const auto row = table.find('\n') + 1;
    EXPECT_EQ(table.compare(row, from.filename().string().size() + 1, from.filename().string() + ","), 0) << table;
    table.replace(row, from.filename().string().size(), to.filename().string());
    ImportCSVTableTask::Settings importing({target});
    importing.sourceURL = dir.write("renamed.csv", table);
    return tasktest::errorTexts(*tasktest::performed<ImportCSVTableTask>(importing));
}

const std::vector<ValuePath> valuePaths{
    {"Import Values from Another File",
     [](const auto&, const auto& source, const auto& target) { return imported(target, source->source().url()); }},
    {"JSON value sidecar",
     [](const auto& dir, const auto& source, const auto& target) {
         return throughSidecar(dir, source, target, "json");
     },
     true, true, true, false},
    {"CSV value sidecar",
     [](const auto& dir, const auto& source, const auto& target) { return throughSidecar(dir, source, target, "csv"); },
     true, true, true, false},
    {"Copy All Tags, Paste Tags merging",
     [](const auto&, const auto& source, const auto& target) {
         return throughPasteboard([&] { copyTags({source}, everyStream); },
                                  [&] { return PasteTagsTask::paste({target}, false, true); });
     }},
    {"Copy All Tags, Paste Tags clearing first",
     [](const auto&, const auto& source, const auto& target) {
         return throughPasteboard([&] { copyTags({source}, everyStream); },
                                  [&] { return PasteTagsTask::paste({target}, true, true); });
     }},
    {"Copy and Paste of every tag by name",
     [](const auto&, const auto& source, const auto& target) {
         const auto names = source->currentTagNames();
         return throughPasteboard([&] { copyTags({source}, names); },
                                  [&] {
                                      pasteTags({target}, names);
                                      return ImportedValues::Refusals();
                                  });
     },
     true, false},
    {"Save Tags as Preset of every tag, applied",
     [](const auto&, const auto& source, const auto& target) {
         applyStoredPresetEntries({target}, agreeingPresetEntries({source}, source->currentTagNames()));
         return tasktest::Strings{};
     },
     false, false, true, false},
    {"Copied tags pasted into a preset, applied",
     [](const auto&, const auto& source, const auto& target) {
         return throughPasteboard([&] { copyTags({source}, everyStream); },
                                  [&] {
                                      applyPresetEntries({target}, TagPasteboard::shared().readPresetEntries());
                                      return ImportedValues::Refusals();
                                  });
     },
     false, false},
    {"CSV table, its row renamed", throughTable, true, true, false, false},
};

// The warnings of the tool's validation of the file, but that of a tag outside the standard in ExifIFD, where the
// tool writes such tags into every file (DNG's ImageNumber, TIFF-EP's TimeZoneOffset).
std::multiset<std::string> validationWarnings(const std::filesystem::path& file) {
    std::istringstream lines(testsupport::exiftool({"-validate", "-warning", "-a", "-s3", file.string()}));
    std::multiset<std::string> warnings;
    for (std::string line; std::getline(lines, line);)
        if (line.find("Non-standard ExifIFD tag") == std::string::npos && line.find(" Warning") == std::string::npos &&
            line != "OK")
            warnings.insert(line);
    return warnings;
}

/// An uncompressed RGBA picture of 200 by 130 pixels with an artist.
std::string rgbaTiff() {
    auto image = testsupport::tiffPicture(200, 130, 4, 1, 2);
    image.shorts(284, {1});
    image.shorts(338, {2});
    image.ascii(315, "Source Artist");
    image.strip = std::string(std::size_t{200} * 130 * 4, '\x7f');
    return testsupport::writeTiff({image});
}

/// One way of taking every value of another picture onto the target: Import Values from the file, and its tags copied
/// and pasted, merged with the target's or replacing them (`clears`: a tag the source lacks is cleared). A paste may
/// be of the target's own picture (`ofAnotherPicture` false): a file without an EXIF version takes the pasted one.
struct PictureValuesWay {
    const char* name;
    std::function<tasktest::Strings(const Editor& target, const std::filesystem::path& source)> carry;
    bool ofAnotherPicture = false;
    bool clears = false;
};

tasktest::Strings copiedAndPasted(const Editor& target, const std::filesystem::path& source, bool clearOther) {
    const auto editor = tasktest::readEditors({source}).front();
    return throughPasteboard([&] { copyTags({editor}, everyStream); },
                             [&] { return PasteTagsTask::paste({target}, clearOther, true); });
}

const std::vector<PictureValuesWay> pictureValuesWays{
    {"Import Values from Another File", imported, true},
    {"Copy All Tags, Paste Tags merging",
     [](const Editor& target, const std::filesystem::path& source) { return copiedAndPasted(target, source, false); }},
    {"Copy All Tags, Paste Tags clearing first",
     [](const Editor& target, const std::filesystem::path& source) { return copiedAndPasted(target, source, true); },
     false, true}};

} // namespace

TEST(AnotherFilesValues, ThePictureOfTheTargetKeepsItsOwnSizeCompressionAndLayout) {
    for (const auto& path : valuePaths) {
        SCOPED_TRACE(path.name);
        testsupport::TempDir dir;
        const auto sourceFile = dir.write("source.tif", rgbaTiff());
        const auto targetFile = dir.write("target.tif", testsupport::packBitsTiff());
        const auto layout = testsupport::pictureLayout(targetFile);
        const auto source = tasktest::readEditors({sourceFile}).front();
        const auto target = tasktest::readEditors({targetFile}).front();

        EXPECT_EQ(path.carry(dir, source, target), tasktest::Strings{});
        EXPECT_EQ(target->currentValue(TagName("EXIF", "Artist")), "Source Artist");
        for (const char* key : {"ImageWidth", "ImageHeight", "Compression", "BitsPerSample", "SamplesPerPixel",
                                "PhotometricInterpretation", "RowsPerStrip", "PlanarConfiguration"})
            EXPECT_FALSE(target->isValueEdited(TagName("EXIF", key))) << key;
        EXPECT_EQ(tasktest::save({target}), tasktest::Strings{});
        EXPECT_EQ(testsupport::pictureLayout(targetFile), layout);
        EXPECT_EQ(tasktest::toolValue(targetFile, "IFD0:Artist"), "Source Artist");
    }
}

// Another picture's size, resolution and colour space, which the tool copies, describe that picture: Import Values
// from it, and its tags copied and pasted onto the target (into a preset applied to it too), leave the target's own in
// every group, the target lacking one included, Paste Tags, Clearing first, clears none, and the other values arrive.
TEST(AnotherFilesValues, AnotherPicturesSizeResolutionAndColourSpaceStayWithIt) {
    for (const auto& path : valuePaths) {
        if (!path.takesAnotherPicture)
            continue;
        SCOPED_TRACE(path.name);
        testsupport::TempDir dir;
        const auto sourceFile = testsupport::taggedTinyJpeg(
            dir, "source.jpg",
            {"-ExifIFD:ExifImageWidth=4032", "-ExifIFD:ExifImageHeight=3024", "-IFD0:XResolution=180",
             "-IFD0:YResolution=180", "-IFD0:ResolutionUnit=cm", "-ExifIFD:ColorSpace#=65535",
             "-XMP-exif:PixelXDimension=4032", "-XMP-tiff:XResolution=180", "-XMP-tiff:ImageWidth=4032",
             "-XMP-tiff:BitsPerSample=16", "-IFD0:Artist=Ann", "-XMP-dc:Title=Harbour"});
        // The target's XMP resolution, which the source lacks.
        const auto targetFile =
            testsupport::taggedTinyJpeg(dir, "target.jpg",
                                        {"-ExifIFD:ExifImageWidth=2048", "-ExifIFD:ExifImageHeight=1536",
                                         "-IFD0:XResolution=72", "-IFD0:YResolution=72", "-IFD0:ResolutionUnit=inches",
                                         "-ExifIFD:ColorSpace#=1", "-XMP-tiff:YResolution=72"});
        const std::vector<std::string> asked{"-a",
                                             "-G1",
                                             "-s",
                                             "-n",
                                             "-ExifImageWidth",
                                             "-ExifImageHeight",
                                             "-XResolution",
                                             "-YResolution",
                                             "-ResolutionUnit",
                                             "-ColorSpace",
                                             "-ImageWidth",
                                             "-BitsPerSample",
                                             "-XMP:all",
                                             "--XMP-x:XMPToolkit",
                                             "--XMP-dc:all"};
        auto arguments = asked;
        arguments.push_back(targetFile.string());
        const auto before = testsupport::exiftool(arguments);
        const auto source = tasktest::readEditors({sourceFile}).front();
        const auto target = tasktest::readEditors({targetFile}).front();

        EXPECT_EQ(path.carry(dir, source, target), tasktest::Strings{});
        EXPECT_EQ(tasktest::save({target}), tasktest::Strings{});
        EXPECT_EQ(testsupport::exiftool(arguments), before);
        EXPECT_EQ(tasktest::toolValue(targetFile, "IFD0:Artist"), "Ann");
        EXPECT_EQ(tasktest::toolValue(targetFile, "XMP-dc:Title"), "Harbour");
    }
}

TEST(AnotherFilesValues, TheSourcesThumbnailDirectoryAndFileDatesStayWithIt) {
    const storagetest::ScopedTimeZone zone("UTC");
    for (const auto& path : valuePaths) {
        SCOPED_TRACE(path.name);
        testsupport::TempDir dir;
        // The thumbnail's directory alone says what the compression and the resolution are.
        // The thumbnail's directory alone says what the compression and the resolution are; the other tags that
        // describe the source's own picture are in its main image's directories.
        const auto sourceFile = storagetest::richJpeg(dir, "source.jpg");
        testsupport::exiftool({"-q", "-overwrite_original", "-IFD0:XResolution=", "-IFD0:YResolution=",
                               "-IFD0:ResolutionUnit=", "-IFD1:XResolution=300", "-IFD1:YResolution=300",
                               "-IFD0:YCbCrPositioning=2", "-InteropIndex=R98", "-CompressedBitsPerPixel=3",
                               "-FileModifyDate=2001:02:03 04:05:06", sourceFile.string()});
        const auto targetFile = dir.write("target.jpg", testsupport::tinyJpeg());
        const auto targetDate = tasktest::toolValue(targetFile, "File:FileModifyDate");
        const auto source = tasktest::readEditors({sourceFile}).front();
        const auto target = tasktest::readEditors({targetFile}).front();
        ASSERT_EQ(source->currentValue(TagName("EXIF", "Compression")), "6");

        EXPECT_EQ(path.carry(dir, source, target), tasktest::Strings{});
        EXPECT_EQ(target->currentValue(TagName("EXIF", "Artist")), "me");
        const std::set<std::string> sourcesOwnKeys{"Compression",    "XResolution",           "YResolution",
                                                   "ResolutionUnit", "ThumbnailImage",        "YCbCrPositioning",
                                                   "InteropIndex",   "CompressedBitsPerPixel"};
        for (const auto& name : target->writtenTagNames())
            EXPECT_TRUE(name.stream != TagStream::streamFile() && !sourcesOwnKeys.contains(name.key.rawValue))
                << name.rawValue();
        EXPECT_EQ(tasktest::save({target}), tasktest::Strings{});
        // The tool gives a new EXIF block its own resolution of 72.
        EXPECT_EQ(testsupport::exiftool({"-s", "-IFD0:Compression", "-IFD0:XResolution", "-IFD0:Artist", "-IFD1:all",
                                         "-InteropIFD:all", "-CompressedBitsPerPixel", targetFile.string()}),
                  "XResolution                     : 72\nArtist                          : me\n");
        EXPECT_EQ(tasktest::toolValue(targetFile, "File:FileModifyDate"), targetDate);
    }
}

TEST(AnotherFilesValues, EachValueGoesIntoTheGroupItComesFrom) {
    for (const auto& path : valuePaths) {
        if (!path.keepsGroups)
            continue;
        SCOPED_TRACE(path.name);
        testsupport::TempDir dir;
        // XMP outside its tags' preferred namespace (XMP-exifEX), and EXIF in its directories.
        const auto sourceFile = testsupport::taggedTinyJpeg(dir, "source.jpg",
                                                            {"-XMP-aux:OwnerName=Ann", "-XMP-aux:SerialNumber=0042",
                                                             "-XMP-aux:LensInfo=18 55 3.5 5.6", "-IFD0:Artist=Ann",
                                                             "-ExifIFD:LensModel=Zoom"});
        const auto targetFile = testsupport::taggedTinyJpeg(dir, "target.jpg", {"-IFD0:Make=Target"});
        const auto source = tasktest::readEditors({sourceFile}).front();
        const auto target = tasktest::readEditors({targetFile}).front();

        EXPECT_EQ(path.carry(dir, source, target), tasktest::Strings{});
        EXPECT_EQ(tasktest::save({target}), tasktest::Strings{});
        EXPECT_EQ(testsupport::exiftool(
                      {"-s", "-G1", "-XMP-aux:all", "-XMP-exifEX:all", "-Artist", "-LensModel", targetFile.string()}),
                  "[XMP-aux]       LensInfo                        : 18-55mm f/3.5-5.6\n"
                  "[XMP-aux]       OwnerName                       : Ann\n"
                  "[XMP-aux]       SerialNumber                    : 0042\n"
                  "[IFD0]          Artist                          : Ann\n"
                  "[ExifIFD]       LensModel                       : Zoom\n");
    }
}

TEST(AnotherFilesValues, WhatTheTargetCannotHoldIsNamedInOneMessageAndTheOthersAreSaved) {
    for (const auto& path : valuePaths) {
        if (!path.namesLeftOut)
            continue;
        SCOPED_TRACE(path.name);
        testsupport::TempDir dir;
        // Maker notes, which the tool makes in no file that lacks them; a JFIF segment, which it makes in no JPEG
        // that has an Adobe one; an empty text, which clears a tag and so cannot be given to a file without it.
        const auto sourceFile = dir.write("source.jpg", testsupport::makerNoteJpeg());
        testsupport::exiftool({"-q", "-overwrite_original", "-IPTC:City=Paris", "-XMP:Title=Harbour",
                               "-ExifIFD:UserComment^=", "-JFIF:XResolution=72", sourceFile.string()});
        const auto targetFile = tasktest::jfifLessAdobeJpeg(dir, "target.jpg");
        const auto source = tasktest::readEditors({sourceFile}).front();
        const auto target = tasktest::readEditors({targetFile}).front();
        ASSERT_EQ(source->currentValue(TagName("EXIF", "UserComment")), "");

        const auto messages = path.carry(dir, source, target);
        ASSERT_EQ(messages.size(), 1u) << testing::PrintToString(messages);
        EXPECT_EQ(messages.front().rfind(targetFile.string() + " cannot hold ", 0), 0u) << messages.front();
        for (const char* name : {"JFIF:ResolutionUnit", "JFIF:XResolution", "JFIF:YResolution", "Ricoh:"})
            EXPECT_TRUE(tasktest::holds(messages, name)) << name;
        EXPECT_EQ(tasktest::holds(messages, "EXIF:UserComment"), path.carriesEmptyTexts);
        EXPECT_EQ(tasktest::save({target}), tasktest::Strings{});
        EXPECT_EQ(testsupport::exiftool({"-s3", "-IPTC:City", "-XMP:Title", targetFile.string()}), "Paris\nHarbour\n");
    }
}

TEST(AnotherFilesValues, PastedLinesOfTagsThatBelongToTheirFileAreLeftOut) {
    const platform::ManualMainQueue mainQueue;
    testsupport::InstalledPasteboard pasteboard;
    pasteboard.setText("EXIF:ImageWidth: \"96\"\nEXIF:ImageHeight: \"72\"\nEXIF:Compression: \"1\"\n"
                       "EXIF:SamplesPerPixel: \"3\"\nEXIF:RowsPerStrip: \"72\"\nEXIF:JpgFromRawStart: \"100\"\n"
                       "Canon:PreviewImageStart: \"100\"\nXMP:HasExtendedXMP: \"A1\"\n"
                       "File:FileModifyDate: \"2001:02:03 04:05:06\"\nEXIF:Artist: \"Ann\"\nEXIF:Orientation: \"6\"\n"
                       "EXIF:ExifIFD:ExifImageWidth: \"4032\"\nEXIF:IFD0:XResolution: \"300\"\n"
                       "EXIF:ExifIFD:ColorSpace: \"65535\"\nXMP:XMP-exif:PixelXDimension: \"4032\"\n"
                       "XMP:XMP-tiff:ResolutionUnit: \"3\"");
    std::vector<std::string> names;
    for (const auto& pair : TagPasteboard::shared().readMultipleValues())
        names.push_back(pair.name.rawValue());
    EXPECT_EQ(names, (std::vector<std::string>{"EXIF:Artist", "EXIF:Orientation"}));
    EXPECT_EQ(TagPasteboard::shared().readPresetEntries().size(), 2u);
}

TEST(AnotherFilesValues, AStoredPresetHoldingAnotherPicturesLayoutLeavesTheTargetsOnApplying) {
    using Settings = PresetEdition::UseCustomValueSettings;
    const auto custom = [](const char* key, const char* value) {
        return std::make_shared<const PresetItem::Entry>(
            TagName("EXIF", key), PresetEdition::useCustomValue(Settings(value, Settings::Insertion::replace)));
    };
    // As an earlier version saved the values of an RGBA picture of 200 by 130 pixels; one entry alone as well.
    const PresetItem::Entries saved{custom("ImageWidth", "200"),      custom("ImageHeight", "130"),
                                    custom("Compression", "1"),       custom("SamplesPerPixel", "4"),
                                    custom("RowsPerStrip", "130"),    custom("PhotometricInterpretation", "2"),
                                    custom("Artist", "Source Artist")};
    const PresetItem::Entries removal{std::make_shared<const PresetItem::Entry>(
        TagName("EXIF", "Compression"), PresetEdition::useCustomAction(PresetEdition::UseCustomActionSettings(
                                            PresetEdition::UseCustomActionSettings::Action::removeCurrentValue)))};
    for (const auto& [name, entries, artist] :
         {std::tuple{"values of another picture", saved, "Source Artist"}, std::tuple{"one removal", removal, ""}}) {
        SCOPED_TRACE(name);
        testsupport::TempDir dir;
        const auto file = dir.write("target.tif", testsupport::packBitsTiff());
        const auto layout = testsupport::pictureLayout(file);
        const auto target = tasktest::readEditors({file}).front();
        applyStoredPresetEntries({target}, entries);
        for (const char* key : {"ImageWidth", "ImageHeight", "Compression", "SamplesPerPixel", "RowsPerStrip",
                                "PhotometricInterpretation"})
            EXPECT_FALSE(target->isValueEdited(TagName("EXIF", key))) << key;
        EXPECT_EQ(tasktest::save({target}), tasktest::Strings{});
        EXPECT_EQ(testsupport::pictureLayout(file), layout);
        EXPECT_EQ(tasktest::toolValue(file, "IFD0:Artist"), artist);
    }
}

// The tool decodes maker notes by the file's Make and Model: another camera's would turn the target's block into a
// broken one of the other make, and its maker-note values have no block to go into, nor may they clear the target's
// own (an empty owner name of another Canon). They are left out and named, the camera's XMP copies too; the target's
// thumbnail directory and the directories of a raw file's embedded images keep their own copies of the values of the
// main image; what describes the target's own picture (its size, resolution and colour space) and its EXIF version
// stay its own; and the file validates as it did: a tag of a later EXIF version than the target's is left out and
// named, a tag of a directory that does not hold it by the standard goes where the standard puts it, and a Panasonic
// raw file's own IFD0 tags (its CFAPattern, one number, and ISO) are left out and named, the target's CFAPattern kept.
TEST(AnotherFilesValues, AFileOfAnotherCameraLeavesTheTargetsMakerNotesAndThumbnailDirectoryAsTheyWere) {
    testsupport::TempDir sources;
    // A PNG of a Nikon's values, maker notes in its EXIF chunk.
    const auto nikonPng = sources.write("nikon.png", testsupport::tinyPng());
    testsupport::exiftool({"-q", "-q", "-overwrite_original", "-tagsFromFile",
                           testsupport::sharedFixture("carried/Nikon.jpg").string(), "-all:all", nikonPng.string()});
    const auto heic = tasktest::phoneHeic(sources);
    // Each case with the values named as left out.
    const struct {
        const char* target;
        std::filesystem::path source;
        std::vector<const char*> named;
    } cases[]{
        {"carried/Sony.jpg", testsupport::sharedFixture("carried/Nikon.jpg"), {"EXIF:Make", "EXIF:Model"}},
        {"carried/Sony.jpg", nikonPng, {"EXIF:Make", "EXIF:Model"}},
        {"carried/Casio.jpg", testsupport::sharedFixture("carried/Apple.jpg"), {"EXIF:Make", "EXIF:LensModel"}},
        {"carried/Casio.jpg", heic, {"EXIF:Make", "EXIF:ExifVersion", "EXIF:CompositeImage", "XMP:Make"}},
        {"Ricoh.jpg", testsupport::sharedFixture("carried/DNG.dng"), {"EXIF:Make", "XMP:Model"}},
        {"carried/CanonRaw.cr2", testsupport::sharedFixture("carried/CanonRaw.cr3"), {"EXIF:Model", "Canon:OwnerName"}},
        {"carried/Nikon.nef", testsupport::sharedFixture("carried/Google.jpg"), {"EXIF:Make", "EXIF:Model"}},
        {"carried/Nikon.nef", testsupport::sharedFixture("carried/Canon.jpg"), {"EXIF:Make", "EXIF:Model"}},
        // A Panasonic raw file's own IFD0 CFAPattern and ISO are no standard tags of their names.
        {"carried/Nikon.nef",
         testsupport::sharedFixture("carried-more/Panasonic.rw2"),
         {"EXIF:Make", "EXIF:CFAPattern", "EXIF:ISO"}},
        {"carried/Nikon.jpg",
         testsupport::sharedFixture("carried-more/Panasonic.rw2"),
         {"EXIF:Make", "EXIF:CFAPattern", "EXIF:ISO", "EXIF:ExifVersion"}}};
    for (const auto& way : pictureValuesWays)
        for (const auto& [targetName, sourceFile, named] : cases) {
            SCOPED_TRACE(std::string(way.name) + ": " + targetName + " from " + sourceFile.filename().string());
            testsupport::TempDir dir;
            const auto targetFile = dir / ("target" + std::filesystem::path(targetName).extension().string());
            std::filesystem::copy_file(testsupport::sharedFixture(targetName), targetFile);
            std::filesystem::permissions(targetFile, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add);
            // A paste that clears first clears the target's sensor pattern unless it is left out as the source's.
            const bool keepsPattern = !way.clears || std::any_of(named.begin(), named.end(), [](const char* name) {
                return std::string_view(name) == "EXIF:CFAPattern";
            });
            std::vector<std::string> ownTags{"-a",
                                             "-G1",
                                             "-s",
                                             "-n",
                                             "-MakerNotes:all",
                                             "-IFD1:all",
                                             "-SubIFD:all",
                                             "-SubIFD1:all",
                                             "--IFD1:ThumbnailOffset",
                                             "--SubIFD*:*Offset*",
                                             "--PreviewImageStart",
                                             "--JpgFromRawStart",
                                             "--StripOffsets",
                                             "-IFD0:Make",
                                             "-IFD0:Model",
                                             "-XMP-tiff:Make",
                                             "-XMP-tiff:Model",
                                             "-ExifIFD:ExifImageWidth",
                                             "-ExifIFD:ExifImageHeight",
                                             "-IFD0:XResolution",
                                             "-IFD0:YResolution",
                                             "-IFD0:ResolutionUnit",
                                             "-ExifIFD:ColorSpace"};
            if (keepsPattern)
                ownTags.emplace_back("-ExifIFD:CFAPattern");
            ownTags.push_back(targetFile.string());
            const auto own = [&] { return testsupport::exiftool(ownTags); };
            const auto before = own();
            const auto validBefore = validationWarnings(targetFile);
            const auto version = tasktest::toolValue(targetFile, "ExifIFD:ExifVersion");
            const auto target = tasktest::readEditors({targetFile}).front();

            const auto messages = way.carry(target, sourceFile);
            ASSERT_EQ(messages.size(), 1u) << testing::PrintToString(messages);
            for (const char* name : named)
                EXPECT_TRUE(tasktest::holds(messages, name)) << name << ": " << messages.front();
            EXPECT_FALSE(target->writtenTagNames().empty());
            EXPECT_EQ(tasktest::save({target}), tasktest::Strings{});
            EXPECT_EQ(own(), before);
            EXPECT_EQ(validationWarnings(targetFile), validBefore);
            if (!version.empty()) {
                EXPECT_EQ(tasktest::toolValue(targetFile, "ExifIFD:ExifVersion"), version);
            }
        }
}

// A file without maker notes has no block that its camera's Make and Model are needed to read: it takes another
// camera's as the other values, whether its EXIF names a camera of its own or not.
TEST(AnotherFilesValues, AFileWithoutMakerNotesTakesAnotherCamerasMakeAndModel) {
    testsupport::TempDir sources;
    const auto camera = sources.write("camera.jpg", testsupport::tinyJpeg());
    testsupport::exiftool(
        {"-q", "-overwrite_original", "-IFD0:Make=Acme", "-IFD0:Model=One", "-ExifIFD:ISO=100", camera.string()});
    const auto source = testsupport::sharedFixture("carried/Nikon.jpg");
    for (const auto& targetFile : {camera, testsupport::sharedFixture("carried/ExifTool.tif")})
        for (const auto& way : pictureValuesWays) {
            SCOPED_TRACE(std::string(way.name) + ": " + targetFile.filename().string());
            ASSERT_EQ(testsupport::exiftool({"-s3", "-ExifIFD:MakerNotes", targetFile.string()}), "");
            testsupport::TempDir dir;
            const auto copy = dir.write("target" + targetFile.extension().string(), testsupport::readFile(targetFile));
            const auto target = tasktest::readEditors({copy}).front();
            const auto messages = way.carry(target, source);
            for (const char* name : {"EXIF:Make", "EXIF:Model"})
                EXPECT_FALSE(tasktest::holds(messages, name)) << name << ": " << testing::PrintToString(messages);
            EXPECT_EQ(tasktest::save({target}), tasktest::Strings{});
            for (const char* tag : {"IFD0:Make", "IFD0:Model"})
                EXPECT_EQ(tasktest::toolValue(copy, tag), tasktest::toolValue(source, tag)) << tag;
        }
}

// Into a file without an ExifIFD of its own (a HEIF without EXIF, a TIFF of IFD0 alone), another camera's EXIF goes
// in the version the tool gives the ExifIFD it makes, the XMP copy of a version too, never the source's (a phone's
// 0231, whose CompositeImage then fails the validation; a DNG's 0221), and each tag where the standard puts it:
// neither a raw file's IFD0 DateTimeOriginal nor a DNG's IFD0 ImageNumber in IFD0, nor a Panasonic raw file's own
// IFD0 CFAPattern and ISO anywhere; nor does the new ExifIFD get a tag the tool makes up that the format does not
// allow (a TIFF's ComponentsConfiguration).
TEST(AnotherFilesValues, AFileWithoutAnExifIFDTakesTheToolsVersionAndTheStandardsDirectories) {
    testsupport::TempDir sources;
    const struct {
        std::filesystem::path source;
        std::vector<const char*> named;
    } cases[]{{tasktest::phoneHeic(sources), {"EXIF:ExifVersion"}},
              {testsupport::sharedFixture("carried/Nikon.nef"), {"Nikon:Lens"}},
              {testsupport::sharedFixture("carried/DNG.dng"), {"EXIF:ExifVersion", "XMP:ExifVersion"}},
              {testsupport::sharedFixture("carried-more/Panasonic.rw2"),
               {"EXIF:CFAPattern", "EXIF:ISO", "EXIF:ExifVersion"}}};
    ASSERT_EQ(tasktest::toolValue(cases[1].source, "IFD0:DateTimeOriginal"), "2004:06:09 16:02:35");
    for (const char* targetName : {"carried/QuickTime.heic", "carried/ExifTool.tif"})
        for (const auto& way : pictureValuesWays)
            for (const auto& [sourceFile, named] : cases) {
                SCOPED_TRACE(std::string(way.name) + ": " + targetName + " from " + sourceFile.filename().string());
                testsupport::TempDir dir;
                const auto targetFile = dir.write("target" + std::filesystem::path(targetName).extension().string(),
                                                  testsupport::readFile(testsupport::sharedFixture(targetName)));
                ASSERT_EQ(tasktest::toolValue(targetFile, "ExifIFD:ExifVersion"), "");
                const auto validBefore = validationWarnings(targetFile);
                const auto target = tasktest::readEditors({targetFile}).front();
                const auto messages = way.carry(target, sourceFile);
                ASSERT_EQ(messages.size(), 1u) << testing::PrintToString(messages);
                for (const char* name : named)
                    if (way.ofAnotherPicture || !std::string_view(name).ends_with(":ExifVersion")) {
                        EXPECT_TRUE(tasktest::holds(messages, name)) << name << ": " << messages.front();
                    }
                EXPECT_EQ(tasktest::save({target}), tasktest::Strings{});
                const auto pastedVersion = tasktest::toolValue(sourceFile, "ExifIFD:ExifVersion");
                EXPECT_EQ(tasktest::toolValue(targetFile, "ExifIFD:ExifVersion"),
                          way.ofAnotherPicture || pastedVersion.empty() ? "0232" : pastedVersion);
                EXPECT_EQ(tasktest::toolValue(targetFile, "XMP-exif:ExifVersion"),
                          way.ofAnotherPicture ? "" : tasktest::toolValue(sourceFile, "XMP-exif:ExifVersion"));
                for (const char* tag : {"IFD0:ISO", "IFD0:DateTimeOriginal", "IFD0:ImageNumber", "IFD0:CFAPattern"})
                    EXPECT_EQ(tasktest::toolValue(targetFile, tag), "") << tag;
                EXPECT_NE(tasktest::toolValue(targetFile, "ExifIFD:DateTimeOriginal"), "");
                // The tool's validation asks every GPS directory of a TIFF for a processing method, also one the tool
                // makes of a position alone.
                auto validAfter = validBefore;
                if (std::string_view(targetName).ends_with(".tif") &&
                    !tasktest::toolValue(sourceFile, "GPS:GPSLatitude").empty())
                    validAfter.insert("Missing required TIFF GPS tag 0x001b GPSProcessingMethod");
                // A paste gives the pasted version with the pasted tags: the phone's 0231 with its CompositeImage,
                // which the validation of a HEIF does not check, arrives in a TIFF as the phone holds them.
                if (!way.ofAnotherPicture && std::string_view(targetName).ends_with(".tif") &&
                    !tasktest::toolValue(sourceFile, "ExifIFD:CompositeImage").empty() && pastedVersion < "0232")
                    validAfter.insert("ExifIFD tag 0xa460 CompositeImage requires ExifVersion 0232 or higher");
                EXPECT_EQ(validationWarnings(targetFile), validAfter);
            }
}

// A DNG's lens information, which a JPEG holds as well, arrives in one with rationals of no number (0/0, which the
// tool prints "undef") in their places, not as two of its four numbers.
TEST(AnotherFilesValues, ADNGsLensInformationOfUndefinedNumbersArrivesInAJPEG) {
    testsupport::TempDir dir;
    const auto dng = testsupport::sharedFixture("carried/DNG.dng");
    const auto targetFile =
        dir.write("target.jpg", testsupport::readFile(testsupport::sharedFixture("carried/Casio.jpg")));
    const auto numbers = [](const std::filesystem::path& file, const std::string& tag) {
        return testsupport::exiftool({"-n", "-s3", "-" + tag, file.string()});
    };
    ASSERT_EQ(numbers(dng, "IFD0:DNGLensInfo"), "18 55 undef undef\n");
    const auto target = tasktest::readEditors({targetFile}).front();
    const auto messages = imported(target, dng);
    EXPECT_FALSE(tasktest::holds(messages, "EXIF:DNGLensInfo")) << testing::PrintToString(messages);
    EXPECT_EQ(tasktest::save({target}), tasktest::Strings{});
    EXPECT_EQ(numbers(targetFile, "IFD0:DNGLensInfo"), "18 55 undef undef\n");
}

// XMP writes its booleans as "True" and "False", as the source holds them, on every path.
TEST(AnotherFilesValues, XMPBooleansArriveCapitalized) {
    for (const auto& path : valuePaths) {
        SCOPED_TRACE(path.name);
        testsupport::TempDir dir;
        const auto sourceFile = testsupport::taggedTinyJpeg(
            dir, "source.jpg", {"-XMP-exif:FlashFired=True", "-XMP-xmpRights:Marked=False"});
        const auto targetFile = dir.write("target.jpg", testsupport::tinyJpeg());
        const auto source = tasktest::readEditors({sourceFile}).front();
        const auto target = tasktest::readEditors({targetFile}).front();

        EXPECT_EQ(path.carry(dir, source, target), tasktest::Strings{});
        EXPECT_EQ(tasktest::save({target}), tasktest::Strings{});
        EXPECT_EQ(
            testsupport::exiftool({"-n", "-s3", "-XMP-exif:FlashFired", "-XMP-xmpRights:Marked", targetFile.string()}),
            "True\nFalse\n");
    }
}

// A list of rationals arrives with every digit the source gives it, as a single rational does.
TEST(AnotherFilesValues, AListOfRationalsArrivesAsTheSourceHoldsIt) {
    const std::string chromaticities = "0.6399999857 0.3300000131 0.3000000119 0.6000000238 0.150000006 0.05999999866";
    for (const auto& path : valuePaths) {
        SCOPED_TRACE(path.name);
        testsupport::TempDir dir;
        const auto sourceFile = dir.write("source.tif", testsupport::packBitsTiff());
        testsupport::exiftool(
            {"-q", "-overwrite_original", "-IFD0:PrimaryChromaticities=" + chromaticities, sourceFile.string()});
        const auto targetFile = dir.write("target.jpg", testsupport::tinyJpeg());
        const auto source = tasktest::readEditors({sourceFile}).front();
        const auto target = tasktest::readEditors({targetFile}).front();

        path.carry(dir, source, target);
        EXPECT_EQ(source->currentValue(TagName("EXIF", "PrimaryChromaticities")), chromaticities);
        EXPECT_EQ(target->currentValue(TagName("EXIF", "PrimaryChromaticities")), chromaticities);
        EXPECT_EQ(tasktest::save({target}), tasktest::Strings{});
        EXPECT_EQ(tasktest::toolValue(targetFile, "IFD0:PrimaryChromaticities"), chromaticities);
    }
}

// Another file's IPTC written into a file whose IPTC is in a FotoStation trailer: the tool writes it into a new
// standard block and into the trailer, with the UTF-8 marker its text outside ASCII needs; the trailer's own texts and
// binary preview data stay in the trailer alone.
TEST(AnotherFilesValues, AnIPTCTrailerKeepsItsOwnValuesWhenAnotherFilesIPTCArrives) {
    testsupport::TempDir dir;
    const auto targetFile = dir.path() / "FotoStation.jpg";
    std::filesystem::copy_file(testsupport::sharedFixture("carried/FotoStation.jpg"), targetFile);
    std::filesystem::permissions(targetFile, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    const auto sourceFile = dir.write("source.jpg", testsupport::tinyJpeg());
    testsupport::exiftool({"-q", "-overwrite_original", "-IPTC:Headline=Z\u00FCrich harbour", sourceFile.string()});
    const auto target = tasktest::readEditors({targetFile}).front();
    ImportTagValuesTask::Settings importing({target});
    importing.source = storagetest::source(sourceFile);
    EXPECT_EQ(tasktest::errorTexts(*tasktest::performed<ImportTagValuesTask>(importing)), tasktest::Strings{});
    EXPECT_EQ(tasktest::save({target}), tasktest::Strings{});
    EXPECT_EQ(testsupport::exiftool({"-a", "-G1", "-s", "-IPTC:all", "--IPTC2:all", targetFile.string()}),
              "[IPTC]          CodedCharacterSet               : UTF8\n"
              "[IPTC]          EnvelopeRecordVersion           : 4\n"
              "[IPTC]          ApplicationRecordVersion        : 4\n"
              "[IPTC]          Headline                        : Z\u00FCrich harbour\n");
    EXPECT_EQ(testsupport::exiftool({"-b", "-IPTC2:ObjectPreviewData", targetFile.string()}), "Custom Field 03");
}

#include "Corvane/Kit/Sources/TaskSupport/ExportTagValuesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SyncSidecarFilesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskNotice.hpp"

#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"
#include "Support/TiffPictures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using tasktest::errorTexts;
using tasktest::performed;
using tasktest::Strings;

// Values a block sidecar has to give back as they are: rationals the tool's decimals would not find again, a text
// of UTF-8 IPTC that Latin 1 cannot hold, a thumbnail.
std::vector<std::string> carriedValues(const std::filesystem::path& thumbnail) {
    return {"-EXIF:Make=Lumix",
            "-EXIF:FocalPlaneXResolution=3072000/892",
            "-EXIF:ExposureTime#=1/3",
            "-EXIF:FNumber=283/100",
            "-EXIF:ExposureCompensation=-1/3",
            "-EXIF:WhitePoint=3127/10000 329/1000",
            "-EXIF:GPSLatitude=46.2011667",
            "-EXIF:GPSLatitudeRef=N",
            "-IPTC:CodedCharacterSet=UTF8",
            "-IPTC:Headline=a\xE2\x80\xA8"
            "b",
            "-XMP-dc:Title=title",
            "-ThumbnailImage<=" + thumbnail.string()};
}

std::filesystem::path carriedFile(const testsupport::TempDir& dir, const std::string& name,
                                  const std::string& contents) {
    const auto thumbnail = dir.write(name + ".thumb.jpg", testsupport::tinyJpeg());
    const auto file = dir.write(name, contents);
    auto arguments = carriedValues(thumbnail);
    arguments.insert(arguments.begin(), {"-q", "-overwrite_original"});
    arguments.push_back(file.string());
    testsupport::exiftool(arguments);
    std::filesystem::remove(thumbnail);
    return file;
}

// A listing of the tool's without the positions of the file's data, which it lays out anew on every write.
std::string withoutOffsets(const std::string& listed) {
    static const std::set<std::string> offsets{
        "StripOffsets",    "TileOffsets",     "ThumbnailOffset",           "PreviewImageStart",
        "JpgFromRawStart", "MediaDataOffset", "OriginalDecisionDataOffset"};
    std::istringstream lines(listed);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string group, tag;
        words >> group >> tag;
        if (!offsets.contains(tag))
            kept += line + "\n";
    }
    return kept;
}

// What the tool lists of the file, by number, but the positions of its data.
std::string listing(const std::filesystem::path& file) {
    return withoutOffsets(testsupport::printedTags(file));
}

// The lines of one listing that the other lacks, each marked "-" or "+".
Strings changedLines(const std::string& before, const std::string& after) {
    const auto lines = [](const std::string& text) {
        std::multiset<std::string> kept;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            kept.insert(line);
        return kept;
    };
    const auto was = lines(before);
    const auto is = lines(after);
    Strings changed;
    std::set_difference(was.begin(), was.end(), is.begin(), is.end(), std::back_inserter(changed));
    for (auto& line : changed)
        line = "- " + line;
    Strings added;
    std::set_difference(is.begin(), is.end(), was.begin(), was.end(), std::back_inserter(added));
    for (auto& line : added)
        changed.push_back("+ " + line);
    return changed;
}

SyncSidecarFilesTask::Settings sync(const std::filesystem::path& file, SyncSidecarFilesTask::Action action,
                                    const std::string& type, const std::filesystem::path& folder) {
    SyncSidecarFilesTask::Settings settings(tasktest::readEditors({file}));
    settings.action = action;
    settings.sidecarType = type;
    settings.sidecarFolderURL = folder;
    return settings;
}

// The task's messages that report a failure: all but its notices.
Strings failureTexts(const AbstractTask& task) {
    Strings texts;
    for (const auto& error : task.errors())
        if (!TaskNotice::areAllNotices({error}))
            texts.push_back(AbstractTask::localizedDescription(error));
    return texts;
}

// Sidecars > Export or Import of the file with a sidecar of the type in the folder; the messages of failures.
Strings synced(const std::filesystem::path& file, SyncSidecarFilesTask::Action action, const std::string& type,
               const std::filesystem::path& folder) {
    return failureTexts(*performed<SyncSidecarFilesTask>(sync(file, action, type, folder)));
}

// What the tool lists of every copy of the file's tags by number, with group and directory, but the file's own, the
// positions of its data and the sizes of its embedded images (a raw file's JPEG, whose EXIF the tool writes too).
std::string everyCopy(const std::filesystem::path& file) {
    return withoutOffsets(testsupport::exiftool({"-a", "-G1:3", "-s", "-n", "-e", "--File:all", "--System:all",
                                                 "--JpgFromRaw", "--RawDataOffset", file.string()}));
}

constexpr auto exporting = SyncSidecarFilesTask::Action::exportSidecar;
constexpr auto importing = SyncSidecarFilesTask::Action::importSidecar;

/// A fixture of the shared folder and whether its sidecar is imported back as it is, changed, or both.
struct OwnSidecarCase {
    std::string fixture;
    std::vector<bool> changes;
};

// Each file's own sidecar of every kind imported back, as it is or with one value changed, leaves what the tool lists
// of it as it was but that value, the positions of its data and the sizes of its embedded images; the file
// validates as it did, and keeps the data its maker notes point to.
void expectOwnSidecarsLeaveTheFiles(const std::vector<OwnSidecarCase>& cases) {
    testsupport::TempDir dir;
    const auto validated = [](const std::filesystem::path& file) {
        return testsupport::exiftool({"-validate", "-warning", "-a", "-s3", file.string()});
    };
    const auto decisionData = [](const std::filesystem::path& file) {
        return testsupport::exiftool({"-b", "-OriginalDecisionData", file.string()});
    };
    for (const auto& [fixture, changes] : cases) {
        const auto name = std::filesystem::path(fixture).filename().string();
        const auto file = dir.write(name, testsupport::readFile(testsupport::sharedFixture(fixture)));
        const auto original = testsupport::readFile(file);
        const auto before = everyCopy(file);
        const auto validBefore = validated(file);
        const auto dataBefore = decisionData(file);
        for (const bool isChanged : changes)
            for (const std::string type : {"exif", "mie", "exv"}) {
                SCOPED_TRACE(name + " through " + type + (isChanged ? ", changed" : ""));
                const auto folder = dir / (name + "-" + type);
                EXPECT_EQ(synced(file, exporting, type, folder), Strings{});
                const auto sidecar = folder / (file.stem().string() + "." + MediaType::type(type)->format());
                if (isChanged)
                    testsupport::exiftool({"-q", "-overwrite_original", "-IFD0:Artist=Someone Else", sidecar.string()});
                EXPECT_EQ(synced(file, importing, type, folder), Strings{});
                auto changed = changedLines(before, everyCopy(file));
                if (isChanged) {
                    EXPECT_EQ(tasktest::toolValue(file, "IFD0:Artist"), "Someone Else");
                    std::erase_if(changed,
                                  [](const std::string& line) { return line.find(" Artist ") != std::string::npos; });
                }
                EXPECT_EQ(changed, Strings{});
                EXPECT_EQ(validated(file), validBefore);
                if (!dataBefore.empty()) {
                    EXPECT_TRUE(decisionData(file) == dataBefore) << "the maker notes' decision data stays";
                }
                dir.write(name, original);
                std::filesystem::remove_all(folder);
            }
    }
}

} // namespace

// A JPEG, a PNG, a TIFF of no resolution and a camera's JPEG whose maker notes hold a preview: the EXIF, MIE and EXV
// sidecar of each, written by the value export and by the Sidecars export, is the same, and imported back into the
// file gives it back as it was.
TEST(BlockSidecars, ASidecarImportedBackIntoItsFileGivesItBackAsItWas) {
    testsupport::TempDir dir;
    const std::vector<std::filesystem::path> files{
        carriedFile(dir, "picture.jpg", testsupport::tinyJpeg()),
        carriedFile(dir, "picture.png", testsupport::tinyPng()),
        carriedFile(dir, "picture.tif", testsupport::packBitsTiff()),
        dir.write("OlympusE1.jpg", testsupport::readFile(testsupport::sharedFixture("OlympusE1.jpg"))),
    };
    ASSERT_EQ(tasktest::toolValue(files[2], "IFD0:XResolution"), "");
    for (const auto& file : files) {
        const auto original = testsupport::readFile(file);
        const auto before = listing(file);
        for (const std::string type : {"exif", "mie", "exv"}) {
            SCOPED_TRACE(file.filename().string() + " through " + type);
            const auto folder = dir / (file.filename().string() + "-" + type);
            ExportTagValuesTask::Settings values(tasktest::readEditors({file}));
            values.sidecarType = type;
            values.destinationURL = folder / "values";
            EXPECT_EQ(errorTexts(*performed<ExportTagValuesTask>(values)), Strings{});
            EXPECT_EQ(errorTexts(*performed<SyncSidecarFilesTask>(sync(file, exporting, type, folder))), Strings{});
            const auto stem = file.stem().string() + ".";
            EXPECT_EQ(listing(folder / "values" / (stem + type)),
                      listing(folder / (stem + MediaType::type(type)->format())))
                << "both exports give one sidecar";
            EXPECT_EQ(errorTexts(*performed<SyncSidecarFilesTask>(sync(file, importing, type, folder))), Strings{});
            EXPECT_EQ(listing(file), before);
            dir.write(file.filename().string(), original);
        }
    }
}

// Camera raw files, whose EXIF is their own structure and whose maker notes hold parts a sidecar cannot (a Nikon
// Capture block, an IPTC record, a preview), and files whose values the tool would rewrite from their printed form.
TEST(BlockSidecars, AFilesOwnSidecarImportedBackLeavesItAsItWasButWhatItChanges) {
    expectOwnSidecarsLeaveTheFiles({{"carried/Nikon.nef", {false}},
                                    {"carried/CanonRaw.cr3", {false}},
                                    {"carried/FujiFilm.raf", {false}},
                                    {"carried/CanonRaw.cr2", {true}},
                                    {"carried/DNG.dng", {true}},
                                    {"carried/Canon.jpg", {true}}});
}

// A Panasonic raw file, whose EXIF the tool writes into its embedded JPEG too (which holds EXIF, maker notes and a
// thumbnail of its own, and which the sidecar, of the main image, lacks), and maker notes that point to data beside
// their tags, which no sidecar holds and which a sidecar's block would replace (Canon's original decision data).
TEST(BlockSidecars, AnEmbeddedJPEGsEXIFAndWhatMakerNotesPointToStayAsTheyWere) {
    expectOwnSidecarsLeaveTheFiles({{"carried-more/Panasonic.rw2", {true}}, {"carried-more/Canon1DmkIII.jpg", {true}}});
}

// No sidecar holds the extended part of a JPEG's XMP (a camera's large XMP values beyond the first segment): the
// file's own sidecar of each kind imported back leaves it in the file.
TEST(BlockSidecars, AnExtendedXMPPartNoSidecarHoldsStaysInTheFile) {
    testsupport::TempDir dir;
    const auto file = dir.write("Google.jpg", testsupport::readFile(testsupport::sharedFixture("carried/Google.jpg")));
    const auto original = testsupport::readFile(file);
    const auto before = listing(file);
    ASSERT_NE(before.find("HdrPlusMakernote"), std::string::npos);
    for (const std::string type : {"exif", "mie", "exv", "xmp"}) {
        SCOPED_TRACE(type);
        const auto folder = dir / type;
        const auto exporting = SyncSidecarFilesTask::Action::exportSidecar;
        EXPECT_EQ(errorTexts(*performed<SyncSidecarFilesTask>(sync(file, exporting, type, folder))), Strings{});
        EXPECT_EQ(synced(file, importing, type, folder), Strings{});
        EXPECT_EQ(changedLines(before, listing(file)), Strings{});
        dir.write(file.filename().string(), original);
    }
}

// An XMP sidecar of nothing but tags the tool only reads (a namespace it does not know) is named with its file as
// holding nothing to import, and leaves the file as it was; a file's own packet, which restates the file, is no news
// (but the notice of its extended part).
TEST(BlockSidecars, AnXMPSidecarOfNoWritableTagIsNamed) {
    testsupport::TempDir dir;
    const auto other = carriedFile(dir, "other.jpg", testsupport::tinyJpeg());
    const auto file = dir.write("Google.jpg", testsupport::readFile(testsupport::sharedFixture("carried/Google.jpg")));
    const auto original = testsupport::readFile(file);
    const auto otherOriginal = testsupport::readFile(other);
    // Its own XMP sidecar holds the packet alone, without the extended part.
    testsupport::exiftool(
        {"-q", "-o", (dir / "Google.XMP").string(), "-tagsfromfile", file.string(), "-xmp", file.string()});
    dir.write("other.XMP", "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
                           "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'><rdf:Description rdf:about='' "
                           "xmlns:unknown='http://example.com/unknown/1.0/'><unknown:Note>kept</unknown:Note>"
                           "</rdf:Description></rdf:RDF></x:xmpmeta>\n");
    SyncSidecarFilesTask::Settings settings(tasktest::readEditors({file, other}));
    settings.action = SyncSidecarFilesTask::Action::importSidecar;
    settings.sidecarType = "xmp";
    EXPECT_EQ(failureTexts(*performed<SyncSidecarFilesTask>(settings)),
              Strings{(dir / "other.XMP").string() + " holds no tag that can be written into " + other.string() +
                      ": nothing is imported"});
    EXPECT_EQ(testsupport::readFile(file), original);
    EXPECT_EQ(testsupport::readFile(other), otherOriginal);
}

// A picture named as a sidecar of each kind is refused and named, and the file is not written.
TEST(BlockSidecars, ASidecarOfAnotherKindIsRefusedAndNothingIsWritten) {
    testsupport::TempDir dir;
    const auto file = dir.write("photo.jpg", testsupport::readFile(testsupport::sharedFixture("carried/Sony.jpg")));
    const auto original = testsupport::readFile(file);
    for (const std::string type : {"xmp", "mie", "exif", "exv"}) {
        SCOPED_TRACE(type);
        const auto sidecar =
            dir.write("photo." + type, testsupport::readFile(testsupport::sharedFixture("carried/Nikon.jpg")));
        const auto messages = errorTexts(*performed<SyncSidecarFilesTask>(sync(file, importing, type, dir.path())));
        ASSERT_EQ(messages.size(), 1u) << testing::PrintToString(messages);
        EXPECT_TRUE(tasktest::holds(messages, sidecar.string()) && tasktest::holds(messages, file.string()))
            << messages.front();
        EXPECT_EQ(testsupport::readFile(file), original);
        std::filesystem::remove(sidecar);
    }
}

// The XMP sidecar of a raw file that holds an XMP packet carries the packet and, where it lacks them, the file's
// EXIF, IPTC and GPS values by the standard mapping, the packet's own value winning; imported back into the file, it
// leaves the file as it was.
TEST(BlockSidecars, ARawFilesXMPSidecarCarriesTheMappedValuesItsXMPLacks) {
    testsupport::TempDir dir;
    struct Case {
        std::string name;
        std::string contents;
        std::vector<std::string> asked;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"Nikon.nef",
         testsupport::readFile(testsupport::sharedFixture("carried/Nikon.nef")),
         {"-XMP-dc:Subject", "-XMP-photoshop:City", "-XMP-dc:Description", "-XMP-tiff:Model"},
         "harbour\nOttawa\nA caption\nNIKON D70\n"},
        {"CanonRaw.cr2",
         testsupport::readFile(testsupport::sharedFixture("carried/CanonRaw.cr2")),
         {"-XMP-dc:Subject", "-XMP-photoshop:City", "-XMP-tiff:Model", "-XMP-exif:DateTimeOriginal"},
         "harbour\nOttawa\nCanon EOS 350D DIGITAL\n2005:08:03 18:59:18\n"},
        {"picture.tif",
         testsupport::packBitsTiff(),
         {"-XMP-dc:Subject", "-XMP-photoshop:City", "-XMP-tiff:Artist", "-XMP-exif:GPSLatitude#"},
         "harbour\nOttawa\nAnna\n46.2011667\n"},
    };
    for (const auto& [name, contents, asked, expected] : cases) {
        SCOPED_TRACE(name);
        const auto file = dir.write(name, contents);
        testsupport::exiftool({"-q", "-m", "-overwrite_original", "-XMP-dc:Subject=harbour",
                               "-XMP-photoshop:City=Ottawa", "-IPTC:City=Kingston", "-EXIF:Artist=Anna",
                               "-EXIF:GPSLatitude=46.2011667", "-EXIF:GPSLatitudeRef=N", file.string()});
        const auto before = listing(file);
        const auto folder = dir / (name + "-sidecars");
        const auto exporting = SyncSidecarFilesTask::Action::exportSidecar;
        EXPECT_EQ(errorTexts(*performed<SyncSidecarFilesTask>(sync(file, exporting, "xmp", folder))), Strings{});
        auto arguments = asked;
        arguments.insert(arguments.begin(), "-s3");
        arguments.push_back((folder / (file.stem().string() + ".XMP")).string());
        EXPECT_EQ(testsupport::exiftool(arguments), expected);
        ExportTagValuesTask::Settings values(tasktest::readEditors({file}));
        values.sidecarType = "xmp";
        values.destinationURL = folder / "values";
        EXPECT_EQ(errorTexts(*performed<ExportTagValuesTask>(values)), Strings{});
        EXPECT_EQ(listing(folder / "values" / (file.stem().string() + ".xmp")), listing(arguments.back()))
            << "both exports give one sidecar";
        const auto importing = SyncSidecarFilesTask::Action::importSidecar;
        EXPECT_EQ(errorTexts(*performed<SyncSidecarFilesTask>(sync(file, importing, "xmp", folder))), Strings{});
        EXPECT_EQ(changedLines(before, listing(file)), Strings{});
    }
}

// A Panasonic raw file keeps its artist and copyright in its embedded JPEG, where the tool writes them: its XMP
// sidecar carries them by the standard mapping, as the tool's own mapping of the file does, but neither the values of
// the JPEG's thumbnail (the compression stays the raw file's own) nor those that describe the JPEG's picture (its
// size, resolution, colour space); imported back, the sidecar restates the file and changes nothing.
TEST(BlockSidecars, ARawFilesXMPSidecarCarriesTheEXIFItsEmbeddedJPEGHolds) {
    testsupport::TempDir dir;
    const auto file =
        dir.write("Panasonic.rw2", testsupport::readFile(testsupport::sharedFixture("carried-more/Panasonic.rw2")));
    testsupport::exiftool(
        {"-q", "-overwrite_original", "-EXIF:Artist=Ana Lima", "-EXIF:Copyright=© Ana Lima", file.string()});
    ASSERT_EQ(tasktest::toolValue(file, "IFD0:Artist"), "Ana Lima");
    ASSERT_EQ(testsupport::exiftool({"-s3", "-a", "-G3", "-Main:Artist", file.string()}), "")
        << "the raw file's own directories hold none";
    const auto before = listing(file);
    const auto folder = dir / "sidecars";
    EXPECT_EQ(errorTexts(*performed<SyncSidecarFilesTask>(sync(file, exporting, "xmp", folder))), Strings{});
    const auto sidecar = folder / "Panasonic.XMP";
    const struct {
        const char* tag;
        const char* value;
    } expected[] = {
        {"XMP-dc:Creator", "Ana Lima"},     {"XMP-dc:Rights", "© Ana Lima"},
        {"XMP-tiff:Artist", "Ana Lima"},    {"XMP-tiff:Copyright", "© Ana Lima"},
        {"XMP-xmp:CreatorTool", "Ver.1.0"}, {"XMP-tiff:Make", "Panasonic"},
        {"XMP-exif:FNumber", "4.0"},        {"XMP-tiff:Compression", "Unknown (34316)"},
        {"XMP-tiff:XResolution", ""},       {"XMP-exif:PixelXDimension", ""},
        {"XMP-exif:ColorSpace", ""},
    };
    for (const auto& [tag, value] : expected)
        EXPECT_EQ(tasktest::toolValue(sidecar, tag), value) << tag;
    ExportTagValuesTask::Settings values(tasktest::readEditors({file}));
    values.sidecarType = "xmp";
    values.destinationURL = folder / "values";
    EXPECT_EQ(errorTexts(*performed<ExportTagValuesTask>(values)), Strings{});
    EXPECT_EQ(listing(folder / "values" / "Panasonic.xmp"), listing(sidecar)) << "both exports give one sidecar";
    EXPECT_EQ(synced(file, importing, "xmp", folder), Strings{});
    EXPECT_EQ(changedLines(before, listing(file)), Strings{});
}

// A file's own sidecar of each kind brings nothing new: its import writes nothing, so that no value is rewritten from
// its printed form (the APEX ShutterSpeedValue), no tag gets a second copy in another directory of the maker notes,
// an IPTC record of a trailer gets no standard block beside it, a PNG keeps its chunks where they are, and a maker
// note's preview stays (what an EXV sidecar holds beside it, a JFIF version the tool makes up, is nothing to say);
// nor where the sidecar holds a value in another form than the file (a Panasonic raw file's own CFAPattern, which
// the tool writes into EXIF's, a maker-note offset to data no sidecar holds): it restates what the file gives; nor
// into a phone's HEIC, whose position and altitude stay as they are.
TEST(BlockSidecars, AFilesOwnSidecarImportedBackWritesNothing) {
    struct Case {
        std::string fixture;
        std::vector<std::string> kinds;
    };
    const Case cases[] = {{"carried/CanonRaw.cr2", {"exif", "mie", "exv", "xmp"}},
                          {"carried/DNG.dng", {"exif", "mie", "exv", "xmp"}},
                          {"carried/FotoStation.jpg", {"mie", "exv", "xmp"}},
                          {"carried/PNG.png", {"mie", "exv", "xmp"}},
                          {"carried/Pentax.jpg", {"exv"}},
                          {"carried/PhotoMechanic.jpg", {"xmp"}},
                          {"carried-more/Panasonic.rw2", {"exif", "mie", "exv"}},
                          {"carried-more/Canon1DmkIII.jpg", {"exif", "mie", "exv"}}};
    testsupport::TempDir dir;
    for (const auto& [fixture, kinds] : cases) {
        const auto name = std::filesystem::path(fixture).filename().string();
        const auto file = dir.write(name, testsupport::readFile(testsupport::sharedFixture(fixture)));
        const auto original = testsupport::readFile(file);
        for (const auto& type : kinds) {
            SCOPED_TRACE(name + " through " + type);
            const auto folder = dir / (name + "-" + type);
            EXPECT_EQ(synced(file, exporting, type, folder), Strings{});
            EXPECT_EQ(synced(file, importing, type, folder), Strings{});
            EXPECT_TRUE(testsupport::readFile(file) == original);
        }
    }
    // A phone's HEIC, whose EXIF is no block, through the EXV sidecar its values go into tag by tag.
    const auto heic = tasktest::phoneHeic(dir);
    const auto original = testsupport::readFile(heic);
    EXPECT_EQ(synced(heic, exporting, "exv", dir / "heic"), Strings{});
    EXPECT_EQ(synced(heic, importing, "exv", dir / "heic"), Strings{});
    EXPECT_TRUE(testsupport::readFile(heic) == original);
}

// With the tool's correction of maker-note offsets on, as the window's default has it, a file's own sidecar of each
// kind imported back leaves it byte for byte: the export copies the maker notes as they are, where the correction
// would move the base of an Olympus camera's whose offsets are right.
TEST(BlockSidecars, AnOwnSidecarMadeWithTheOffsetCorrectionLeavesTheMakerNotes) {
    testsupport::TempDir dir;
    const auto file =
        dir.write("Olympus2.jpg", testsupport::readFile(testsupport::sharedFixture("carried-next/Olympus2.jpg")));
    const auto original = testsupport::readFile(file);
    for (const std::string type : {"exif", "mie", "exv"}) {
        SCOPED_TRACE(type);
        const auto folder = dir / type;
        for (const auto action : {exporting, importing}) {
            auto settings = sync(file, action, type, folder);
            settings.enableCorrection = true;
            EXPECT_EQ(failureTexts(*performed<SyncSidecarFilesTask>(settings)), Strings{});
        }
        const auto sidecar = folder / ("Olympus2." + MediaType::type(type)->format());
        EXPECT_EQ(tasktest::toolValue(sidecar, "Olympus:DigitalZoom"), "1.0");
        EXPECT_TRUE(testsupport::readFile(file) == original);
    }
}

// The parts of a file its own sidecar of a kind cannot hold (a raw file's JPEG and previews, a maker-note
// directory of an editing program, a second IPTC record, a camera's segment, the XMP beyond the packet) stay in the
// file, and the import names them once per file, with the kind and the sidecar, as a notice; never what no sidecar
// of the kind holds (IPTC in EXIF, EXIF blocks in XMP). A file whose sidecar holds all it has (a maker note's
// preview) gets no notice.
TEST(BlockSidecars, TheImportNamesThePartsOfTheFileItsSidecarCannotHold) {
    struct Case {
        std::string type;
        Strings parts;
    };
    const std::string nikonImages = "the embedded images JpgFromRaw, PreviewImage";
    const std::string nikonCapture = "the maker-note directories NikonCapture";
    const std::string extendedXMP = "the extended XMP part (XMP-GCamera)";
    const Case cases[] = {
        {"exv",
         {nikonImages + "; " + nikonCapture + "; the second IPTC record IPTC2",
          "the embedded images ScreenNail; the metadata blocks FlashPix", extendedXMP}},
        {"mie",
         {nikonImages + "; " + nikonCapture + "; the second IPTC record IPTC2",
          "the embedded images ScreenNail; the metadata blocks FlashPix", extendedXMP}},
        {"exif", {nikonImages + "; " + nikonCapture, "", ""}},
        {"xmp", {"", "", extendedXMP}},
    };
    testsupport::TempDir dir;
    std::vector<std::filesystem::path> files;
    for (const char* name : {"Nikon.nef", "Kodak.jpg", "Google.jpg", "Pentax.jpg", "Canon.jpg"})
        files.push_back(dir.write(name, testsupport::readFile(testsupport::sharedFixture("carried/") / name)));
    for (const auto& [type, parts] : cases) {
        SCOPED_TRACE(type);
        std::vector<std::string> before;
        for (const auto& file : files)
            before.push_back(everyCopy(file));
        SyncSidecarFilesTask::Settings settings(tasktest::readEditors(files));
        settings.sidecarType = type;
        settings.sidecarFolderURL = dir / type;
        settings.action = exporting;
        EXPECT_EQ(errorTexts(*performed<SyncSidecarFilesTask>(settings)), Strings{});
        settings.action = importing;
        const auto task = performed<SyncSidecarFilesTask>(settings);
        Strings expected;
        for (std::size_t index = 0; index < parts.size(); ++index)
            if (!parts[index].empty())
                expected.push_back(
                    "The " + MediaType::type(type)->format() + " sidecar " +
                    (dir / type / (files[index].stem().string() + "." + MediaType::type(type)->format())).string() +
                    " does not hold " + parts[index] + " of " + files[index].string() +
                    ": the import leaves them in the file as they are");
        EXPECT_EQ(errorTexts(*task), expected);
        EXPECT_EQ(TaskNotice::areAllNotices(task->errors()), !expected.empty()) << "notices, no failure";
        for (std::size_t index = 0; index < files.size(); ++index)
            EXPECT_EQ(changedLines(before[index], everyCopy(files[index])), Strings{}) << files[index];
    }
}
// A sidecar imported into a file of another structure than the one it was made of (a copy stripped of its tags: a raw
// file whose maker notes lay in the JPEG it lost, a JPEG whose Adobe segment allows no JFIF one) gives it every value
// it can hold, and names the others: a directory none of whose values arrived by its name.
TEST(BlockSidecars, ValuesTheFileCannotHoldAreNamed) {
    struct Case {
        std::string name;
        std::string type;
        std::string named;
    };
    const Case cases[] = {{"FujiFilm.raf", "exif", "FujiFilm, IFD1:YCbCrPositioning"},
                          {"FujiFilm.raf", "exv", "FujiFilm"},
                          {"IPTC.jpg", "exv", "JFIF"}};
    testsupport::TempDir dir;
    for (const auto& [name, type, named] : cases) {
        SCOPED_TRACE(name + " through " + type);
        const auto bytes = testsupport::readFile(testsupport::sharedFixture("carried/" + name));
        const auto file = dir.write(type + "/" + name, bytes);
        const auto stripped = dir.write(type + "/stripped/" + name, bytes);
        testsupport::exiftool({"-q", "-q", "-m", "-overwrite_original", "-all=", stripped.string()});
        const auto folder = dir / type / "sidecars";
        synced(file, exporting, type, folder);
        const auto sidecar = folder / (file.stem().string() + "." + MediaType::type(type)->format());
        const auto messages = synced(stripped, importing, type, folder);
        EXPECT_TRUE(tasktest::holds(messages, stripped.string() + " cannot hold " + named + " of the " +
                                                  MediaType::type(type)->format() + " sidecar " + sidecar.string() +
                                                  ": these values are left out"))
            << testing::PrintToString(messages);
        for (const char* tag : {"IFD0:Make", "XMP-dc:Subject", "IPTC:Keywords"})
            EXPECT_EQ(tasktest::toolValue(stripped, tag), tasktest::toolValue(sidecar, tag)) << tag;
    }
}

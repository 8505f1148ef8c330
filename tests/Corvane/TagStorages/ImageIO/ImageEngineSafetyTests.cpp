/*
 * Puts awkward files and values through the image engine and checks both what it reports and what
 * it leaves on disk. A typical test makes a file in its own temporary folder, notes its bytes or
 * exiftool's verdict on it, edits a storage, saves it and compares. Refusals come back as file
 * errors keyed by path; a refused file must keep its bytes while the other files of the same save
 * are written. Exiftool serves as the independent reader throughout, and in places as the second
 * engine to compare with.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageWriter.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/CGTagStorageWriter.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ExivPropertyCodec.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageDestination.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageSource.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"

#include "Corvane/Support/TestTagNames.hpp"
#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "ImagePropertiesFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace {

using testsupport::exiftoolValue;
using testsupport::imageStorage;
using testsupport::readFile;
using testsupport::toolStorage;

using testtags::artist;

using storagetest::source;

// What `exiftool -validate` says of a file: its verdict and warnings.
std::string validation(const std::filesystem::path& path) {
    // Tests compare this text from before and after a save, or between two files, so a fixture
    // that already has warnings can still be used: only a changed verdict fails.
    return testsupport::exiftool({"-q", "-validate", "-warning", "-a", "-s3", path.string()});
}

// Names are sorted because directory iteration has no fixed order. Dot files are included, so a
// temporary left behind by a save shows up in the list.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A copy of a shared fixture that the test may change.
std::filesystem::path copyOf(const testsupport::TempDir& folder, const std::string& name) {
    const auto copy = folder / name;
    std::filesystem::copy_file(testsupport::sharedFixture(name), copy);
    // The copy can inherit a read-only mode from the fixture, so write permission for the owner is
    // added.
    std::filesystem::permissions(copy, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    return copy;
}

// Writes one storage through the image engine; gives its file errors.
TagStorageWriter::FileErrors imageSave(const TagStorage& storage) {
    CGTagStorageWriter writer(CGTagStorageWriter::Settings({storage}));
    // The exception is dropped because the errors per file are what the tests look at. Tests that
    // expect an empty result also check the file itself, since the empty map alone doesn't show
    // that the edit landed.
    try {
        writer.write();
    } catch (const std::exception&) {
    }
    return writer.fileErrors();
}

// A video is typed by its content: named ".mp4" or ".jpg", it is reported and never parsed, the others are read.
TEST(ImageEngineSafety, videosAreReportedWithoutBeingParsedAndTheOtherFilesAreImported) {
    testsupport::TempDir folder;
    const auto photo = testsupport::taggedJpeg(folder);
    const auto movie = folder.write("clip.mp4", testsupport::tinyMp4());
    // The title gives the movie real metadata, and exiftool confirms it, so the refusal below
    // isn't just that of a file with nothing to read.
    const auto made = testsupport::runCommand({"AtomicParsley", movie.string(), "--title", "Holiday", "--overWrite"});
    ASSERT_EQ(made.status, 0) << made.err;
    ASSERT_EQ(exiftoolValue(movie, "QuickTime:Title"), "Holiday");
    const auto disguised = folder / "holiday.jpg";
    std::filesystem::copy_file(movie, disguised);

    // Only the difference of the counter matters, so reads made earlier in the process don't
    // disturb it. Three sources must add exactly 1, for the photo.
    const auto parsedBefore = exivMetadataReadCount();
    const auto task = tasktest::performed<ImportTagEditorsTask>(
        ImportTagEditorsTask::Settings({source(movie), source(photo), source(disguised)}), EngineOption::coreImage());
    EXPECT_EQ(exivMetadataReadCount() - parsedBefore, 1u);

    const auto editors = task->importedEditors();
    ASSERT_EQ(editors.size(), 1u);
    EXPECT_EQ(editors.front()->source().url(), photo);
    EXPECT_EQ(editors.front()->originalValue(TagName("EXIF", "Model")), "EOS 5D");
    // Sorting makes the comparison independent of the order of reporting; both paths share a
    // folder, so "clip.mp4" comes before "holiday.jpg".
    auto errors = tasktest::errorTexts(*task);
    std::sort(errors.begin(), errors.end());
    EXPECT_EQ(errors, (tasktest::Strings{"Source is invalid - " + movie.string(),
                                         "Source is invalid - " + disguised.string()}));

    const auto offered = ImportTagEditorsTask::coreImageSupportedTypes();
    EXPECT_TRUE(offered.contains(*MediaType::type("JPG")));
    EXPECT_TRUE(offered.contains(*MediaType::type("XMP")));
    EXPECT_FALSE(offered.contains(*MediaType::type("MP4")));
    EXPECT_FALSE(offered.contains(*MediaType::type("MP3")));
}

// exiv2 would drop the undecodable XMP packet or shift the maker notes; ExifTool keeps both.
TEST(ImageEngineSafety, filesExiv2WouldDamageAreRefusedAndLeftWhileTheToolEngineSavesThem) {
    struct Case {
        std::string fixture, error;
        bool isShared;
    };
    // The error texts are compared whole, so a change of wording in the engine has to be made here
    // too. The last field tells whether the file is copied from the shared fixtures or generated
    // by makerNoteJpeg.
    const Case cases[] = {
        {"dup-xmp.jpg",
         "The XMP metadata of this file cannot be rewritten without loss by the image engine; the ExifTool engine can",
         true},
        {"ricoh.jpg",
         "The maker notes of this file cannot be rewritten without loss by the image engine; the ExifTool engine can",
         false},
    };
    for (const auto& [fixture, error, isShared] : cases) {
        testsupport::TempDir folder;
        const auto path = isShared ? copyOf(folder, fixture) : folder.write(fixture, testsupport::makerNoteJpeg());
        const auto original = readFile(path);
        const auto originalValidation = validation(path);

        auto storage = imageStorage(path);
        // The storage takes the edit; the refusal comes only when the writer meets the file.
        ASSERT_TRUE(storage.setValue("Someone", artist)) << fixture;
        EXPECT_EQ(imageSave(storage), (TagStorageWriter::FileErrors{{path, error}})) << fixture;
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole binary files, as
        // EXPECT_EQ would.
        EXPECT_TRUE(readFile(path) == original) << fixture;
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{fixture}) << fixture;

        // The same edit on the same untouched file now goes through the tool's writer, which shows
        // that the refusal belongs to the image engine and not to the file or the value.
        auto toolEdit = toolStorage(path);
        ASSERT_TRUE(toolEdit.setValue("Someone", artist)) << fixture;
        ETTagStorageWriter writer(ETTagStorageWriter::Settings({toolEdit}));
        writer.write();
        EXPECT_TRUE(writer.fileErrors().empty()) << fixture;
        EXPECT_EQ(exiftoolValue(path, "EXIF:Artist"), "Someone") << fixture;
        EXPECT_EQ(validation(path), originalValidation) << fixture;
    }
}

// An edit outside the EXIF block leaves the maker notes where they are: it is saved.
TEST(ImageEngineSafety, aFileWithMakerNotesExiv2WouldDamageTakesValuesOutsideItsExifBlock) {
    testsupport::TempDir folder;
    const auto path = folder.write("ricoh.jpg", testsupport::makerNoteJpeg());
    const auto originalValidation = validation(path);
    const auto makerValues = testsupport::exiftool({"-q", "-s", "-MakerNotes:all", path.string()});
    auto storage = imageStorage(path);
    // IPTC data lies outside the EXIF block in a JPEG, so this edit gives no reason to rebuild the
    // block that holds the maker notes. The same fixture is refused when EXIF:Artist is edited.
    ASSERT_TRUE(storage.setValue("Paris", TagName("IPTC", "City")));
    EXPECT_TRUE(imageSave(storage).empty());
    EXPECT_EQ(exiftoolValue(path, "IPTC:City"), "Paris");
    EXPECT_EQ(testsupport::exiftool({"-q", "-s", "-MakerNotes:all", path.string()}), makerValues);
    EXPECT_EQ(validation(path), originalValidation);
}

// The maker notes exiv2 decodes and rebuilds (those it makes for Canon and Nikon) move with the EXIF block.
TEST(ImageEngineSafety, makerNotesExiv2RebuildsSurviveAMoveOfTheExifBlock) {
    const std::vector<std::pair<std::string, ImagePropertyChanges>> cameras = {
        {"Canon", {{"{MakerCanon}", {{"OwnerName:string", "Ann Lee"}, {"CameraSerialNumber", int64_t{1234567}}}}}},
        {"NIKON CORPORATION", {{"{MakerNikon}", {{"Quality", "FINE"}, {"ShutterCount", int64_t{4242}}}}}},
    };
    for (const auto& [make, changes] : cameras) {
        testsupport::TempDir folder;
        const auto path = folder.write("camera.jpg", testsupport::tinyJpeg());
        // The make has to be in the file before the maker notes are added, because their format
        // depends on the camera maker.
        testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:Make=" + make, path.string()});
        {
            auto destination = ImageDestination::create("image/jpeg");
            destination->addImage(*ImageSource::create(path), changes);
            folder.write("camera.jpg", *destination->finalize());
        }
        // These values are taken after the engine has created the maker notes and before the save
        // under test. The check for an empty text matters: without maker notes, the comparison
        // after the save would hold for nothing.
        const auto makerValues = testsupport::exiftool({"-q", "-s", "-MakerNotes:all", path.string()});
        ASSERT_FALSE(makerValues.empty()) << make;
        const auto made = validation(path);

        auto storage = imageStorage(path);
        // A TIFF entry holds at most 4 bytes in place. These texts are longer, so they need room
        // in the data area and the EXIF block has to grow, which moves what lies behind them.
        ASSERT_TRUE(storage.setValue("Someone with a long name", artist));
        ASSERT_TRUE(
            storage.setValue("A description that moves everything after it", TagName("EXIF", "ImageDescription")));
        EXPECT_TRUE(imageSave(storage).empty()) << make;
        EXPECT_EQ(exiftoolValue(path, "EXIF:Artist"), "Someone with a long name") << make;
        EXPECT_EQ(testsupport::exiftool({"-q", "-s", "-MakerNotes:all", path.string()}), makerValues) << make;
        EXPECT_EQ(validation(path), made) << make;
    }
}

// exiv2 would leave a value out, drop it or cut it short; each file fails alone and keeps its bytes.
TEST(ImageEngineSafety, valuesExiv2CannotEncodeFailTheirFileWithAClearErrorAndTheOthersAreSaved) {
    struct Case {
        std::string tag, value, error;
    };
    // A JPEG segment is limited to 65535 bytes by its 16-bit length, so 1 << 20 (1048576) and
    // 70000 characters are both too many. The bytes ff and fe never occur in UTF-8. The strings
    // with a NUL are given explicit lengths, 3 + 1 + 3 = 7 and 2 + 1 + 3 = 6, as they would
    // otherwise end at the NUL.
    const Case cases[] = {
        {"EXIF:Artist", std::string(1 << 20, 'a'),
         "The EXIF block of this file would be too large for its segment: the image engine cannot write it "
         "(EXIF:Artist would be left out)"},
        {"XMP:CreatorCity", "Ly\xff\xfeon",
         "XMP:CreatorCity cannot be written by the image engine: the value is not "
         "valid UTF-8"},
        {"EXIF:Artist", std::string("Ann\0Lee", 7),
         "EXIF:Artist cannot be written by the image engine: the value holds a NUL character"},
        {"XMP:CreatorCity", std::string(70000, 'x'),
         "The image engine cannot write the metadata of this file: Size of XMP JPEG segment is larger than 65535 "
         "bytes"},
        {"IPTC:City", std::string("Pa\0ris", 6),
         "IPTC:City cannot be written by the image engine: the value holds a NUL character"},
    };
    for (const auto& [tag, value, error] : cases) {
        testsupport::TempDir folder;
        const auto path = testsupport::taggedJpeg(folder);
        // Both the tags tried below and the second file need a known old value: the city is set
        // before the copy is made, so the checks can tell a kept value from a dropped one.
        testsupport::exiftool({"-q", "-overwrite_original", "-XMP:CreatorCity=Lyon", path.string()});
        const auto original = readFile(path);
        const auto other = folder / "other.jpg";
        std::filesystem::copy_file(path, other);

        auto failing = imageStorage(path);
        // The storage refuses a NUL itself; set without its rules, the writer still refuses it.
        if (value.find('\0') == std::string::npos)
            ASSERT_TRUE(failing.setValue(value, *TagNameFromRaw(tag))) << tag;
        else
            failing.unsafeSetValue(value, *TagNameFromRaw(tag));
        auto fine = imageStorage(other);
        ASSERT_TRUE(fine.setValue("Bob", artist));
        // The failing storage is listed first, so saving the second one shows that the writer goes
        // on after an error. It still throws in the end, and the error map names only the failing
        // file.
        CGTagStorageWriter writer(CGTagStorageWriter::Settings({failing, fine}));
        EXPECT_THROW(writer.write(), CGTagStorageWriter::WriteError) << tag;
        EXPECT_EQ(writer.fileErrors(), (TagStorageWriter::FileErrors{{path, error}})) << tag;
        EXPECT_TRUE(readFile(path) == original) << tag;
        EXPECT_EQ(exiftoolValue(path, "EXIF:Artist"), "Ann Lee") << tag;
        EXPECT_EQ(exiftoolValue(path, "XMP:CreatorCity"), "Lyon") << tag;
        EXPECT_EQ(exiftoolValue(other, "EXIF:Artist"), "Bob") << tag;
    }
}

// A folder's files are written one by one: the one refused is named, the others are saved.
TEST(ImageEngineSafety, aRefusedFileOfAFolderLeavesTheOtherFilesSaved) {
    testsupport::TempDir folder;
    const auto first = testsupport::taggedJpeg(folder);
    const auto refused = folder.write("ricoh.jpg", testsupport::makerNoteJpeg());
    const auto original = readFile(refused);
    // The storage stands for the folder itself, so one setValue applies to the tagged, the plain
    // and the maker note JPEG alike.
    TagStorage storage(source(folder.path()));
    ASSERT_TRUE(storage.isFolder());
    ASSERT_TRUE(storage.setValue("Someone", artist));

    const auto errors = imageSave(storage);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.begin()->first, refused);
    EXPECT_TRUE(readFile(refused) == original);
    EXPECT_EQ(exiftoolValue(first, "EXIF:Artist"), "Someone");
    EXPECT_EQ(exiftoolValue(folder / "plain.jpg", "EXIF:Artist"), "Someone");
}

// The tool adds the values a reader requires to each directory it makes in an EXIF block; so does the engine.
TEST(ImageEngineSafety, aNewExifBlockValidatesLikeTheToolsOwnEdit) {
    // The three edits lead to different directories of the EXIF block: the main one for Artist,
    // the Exif one for ExposureTime and the GPS one for the latitude. The latitude goes with its
    // reference because the number alone doesn't tell north from south.
    const std::vector<std::vector<std::pair<std::string, std::string>>> edits = {
        {{"EXIF:Artist", "Someone"}},
        {{"EXIF:ExposureTime", "0.01"}},
        {{"EXIF:GPSLatitude", "12.5"}, {"EXIF:GPSLatitudeRef", "N"}},
    };
    for (const auto& edit : edits) {
        testsupport::TempDir folder;
        const auto byEngine = folder.write("engine.jpg", testsupport::tinyJpeg());
        const auto byTool = folder.write("tool.jpg", testsupport::tinyJpeg());
        auto storage = imageStorage(byEngine);
        std::vector<std::string> arguments = {"-q", "-overwrite_original"};
        for (const auto& [tag, value] : edit) {
            ASSERT_TRUE(storage.setValue(value, *TagNameFromRaw(tag))) << tag;
            arguments.push_back("-" + tag + "=" + value);
        }
        arguments.push_back(byTool.string());
        EXPECT_TRUE(imageSave(storage).empty()) << edit.front().first;
        testsupport::exiftool(arguments);

        EXPECT_EQ(validation(byEngine), validation(byTool)) << edit.front().first;
        // The -n option prints plain numbers, so the two files are compared by stored values and
        // not by their formatted text.
        const auto all = [](const std::filesystem::path& path) {
            return testsupport::exiftool({"-q", "-s", "-n", "-EXIF:all", path.string()});
        };
        EXPECT_EQ(all(byEngine), all(byTool)) << edit.front().first;
    }
}

// A save removes the temporaries a killed save of ours left in the folder, never another program's nor one that a
// running save holds.
TEST(ImageEngineSafety, aSaveRemovesOurStaleTemporariesOfItsFolderAndNoOtherFile) {
    testsupport::TempDir folder;
    const auto path = testsupport::taggedJpeg(folder);
    std::filesystem::remove(folder / "plain.jpg");
    // A temporary of the engine is named with a dot, the file name, ".lumora-image-" and six
    // characters. The next one belongs to a different photo of the folder and must go as well.
    const auto stale = folder.write(".tagged.jpg.lumora-image-Ab12Cd", "half a file");
    const auto otherStale = folder.write(".holiday.jpg.lumora-image-Zz99yY", "half a file");
    const auto held = folder.write(".busy.jpg.lumora-image-Hh00hh", "being written");
    // A flock belongs to the open file description, so it also conflicts with a lock tried through
    // another open in this same process. That lets the test play the part of a running save.
    const int holder = open(held.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    // Each name misses the pattern in some way: no marker, eight characters at the end in place of
    // six, no leading dot, and exiftool's own form of temporary name.
    const std::vector<std::string> strangers = {".tagged.jpg.Ab12Cd", ".tagged.jpg.lumora-image-toolong7",
                                                "tagged.jpg.lumora-image-Ab12Cd", "tagged.jpg_exiftool_tmp"};
    for (const auto& name : strangers)
        folder.write(name, "not ours");

    auto storage = imageStorage(path);
    ASSERT_TRUE(storage.setValue("Someone", artist));
    EXPECT_TRUE(imageSave(storage).empty());
    // The lock must last until the save is over; closing the descriptor earlier would release it
    // and make the held file look stale.
    close(holder);

    auto expected = strangers;
    expected.push_back(held.filename().string());
    expected.push_back("tagged.jpg");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(folder.path()), expected);
    EXPECT_EQ(exiftoolValue(path, "EXIF:Artist"), "Someone");
}

// The new copy keeps the file's modification time to the nanosecond, also where only the file's tags are edited
// besides; an edited date is the one the file gets.
TEST(ImageEngineSafety, aSaveKeepsTheFilesModificationTimeWhole) {
    // Whole seconds plus a fixed fraction of 540314982 ns make any rounding to micro- or
    // milliseconds visible. Going back 100 hours keeps the date well apart from the moment of the
    // save.
    const auto date = std::chrono::floor<std::chrono::seconds>(std::filesystem::file_time_type::clock::now()) -
                      std::chrono::hours(100) + std::chrono::nanoseconds(540314982);
    struct Case {
        std::vector<std::pair<TagName, std::string>> edits;
        std::optional<std::filesystem::file_time_type> modified;
    };
    // An empty date marks the case in which the edit itself sets the modification time, so the old
    // one must not be put back over it.
    const std::vector<Case> cases = {
        {{{artist, "Someone"}}, date},
        {{{artist, "Someone"}, {TagName("File", "MDItemUserTags"), "red"}}, date},
        {{{artist, "Someone"}, {TagName("File", "FileModifyDate"), "2020:09:13 12:26:40+00:00"}}, std::nullopt},
    };
    for (const auto& test : cases) {
        testsupport::TempDir folder;
        const auto path = testsupport::taggedJpeg(folder);
        std::filesystem::last_write_time(path, date);
        auto storage = imageStorage(path);
        for (const auto& [name, value] : test.edits)
            ASSERT_TRUE(storage.setValue(value, name)) << name.rawValue();
        EXPECT_TRUE(imageSave(storage).empty());
        EXPECT_EQ(exiftoolValue(path, "EXIF:Artist"), "Someone");
        if (test.modified) {
            EXPECT_EQ(std::filesystem::last_write_time(path), *test.modified) << test.edits.size();
        } else {
            // The edited date, 2020-09-13 12:26:40 UTC, is 1600000000 seconds after the Unix
            // epoch. It is read with stat because the epoch of the filesystem clock depends on the
            // library.
            struct stat status {};
            ASSERT_EQ(stat(path.c_str(), &status), 0);
            EXPECT_EQ(status.st_mtime, 1600000000);
        }
    }
}

// A link stays a link: the file it names gets the new metadata.
TEST(ImageEngineSafety, aSaveThroughASymbolicLinkReplacesTheFileItNames) {
    testsupport::TempDir folder;
    const auto path = testsupport::taggedJpeg(folder);
    const auto link = folder / "link.jpg";
    // The target is a bare file name, which is resolved from the folder of the link.
    std::filesystem::create_symlink(path.filename(), link);
    auto storage = imageStorage(link);
    ASSERT_TRUE(storage.setValue("Someone", artist));
    EXPECT_TRUE(imageSave(storage).empty());
    // Renaming a new copy onto the link's own path would turn the link into a regular file and
    // leave the named file with its old tags. The two checks cover both halves of that.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(exiftoolValue(path, "EXIF:Artist"), "Someone");
}

} // namespace

/*
 * Exports the embedded thumbnails of small JPEGs with the real task and compares the written files
 * with the bytes that exiftool extracts from the same sources. A test builds its photos in a
 * temporary folder, reads them into editors, puts those into the settings and has the task
 * performed, then looks at the error texts and at the folder. The photos have to be complete
 * before the editors read them. Error texts are compared in full, so a change of wording in the
 * task shows up here.
 */
#include "Corvane/Kit/Sources/TaskSupport/FileExportImagesTask.hpp"

#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"
#include "TaskFixtures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/resource.h>

using tasktest::Strings;
using EmbeddedSource = ETEmbeddedImageReader::ImageSource;

namespace {

/// A JPEG whose EXIF thumbnail is a small JPEG carrying the comment, so that thumbnails of files differ.
std::filesystem::path photoWithThumbnail(const testsupport::TempDir& dir, const std::string& name,
                                         const std::string& comment) {
    // The thumbnail goes through a file of its own because exiftool takes a binary value from a
    // file. It gets its comment before it is embedded, so the comment is part of the embedded
    // bytes and photos with different comments have different thumbnails.
    const auto thumbnail = dir.write(name + ".thumbnail", testsupport::tinyJpeg());
    testsupport::exiftool({"-q", "-overwrite_original", "-Comment=" + comment, thumbnail.string()});
    const auto file = dir.write(name, testsupport::tinyJpeg());
    // With "<=" the value is the content of the named file, not the text after the sign.
    testsupport::exiftool({"-q", "-overwrite_original", "-ThumbnailImage<=" + thumbnail.string(), file.string()});
    std::filesystem::remove(thumbnail);
    return file;
}

// Gives the raw bytes of the thumbnail, or an empty string where the file has none. It asks the
// tool directly and not the task, which makes it the yardstick for the exports.
std::string embeddedThumbnail(const std::filesystem::path& file) {
    return testsupport::exiftool({"-b", "-ThumbnailImage", file.string()});
}

} // namespace

// The photo without a thumbnail stands between two good ones, so the run has to go on after a
// miss. Neither "exports" nor "thumbnails" exists beforehand. An output keeps the whole source
// name with its extension: second.JPG becomes second.JPG-Thumbnail.jpg.
TEST(FileExportImagesTask, ThumbnailsAreWrittenAsEmbeddedIntoANewFolderAndAMissingOneIsReported) {
    testsupport::TempDir dir;
    const auto first = photoWithThumbnail(dir, "first.jpg", "one");
    const auto second = photoWithThumbnail(dir, "second.JPG", "two");
    const auto bare = dir.write("bare.jpg", testsupport::tinyJpeg());
    const auto destination = dir / "exports" / "thumbnails";

    FileExportImagesTask::Settings settings(tasktest::readEditors({first, bare, second}));
    settings.source = EmbeddedSource::thumbnail;
    settings.destinationURL = destination;
    const auto task = tasktest::performed<FileExportImagesTask>(std::move(settings));

    // Checks the fixture first: with empty or equal thumbnails the comparisons below would not
    // show which picture went where.
    ASSERT_FALSE(embeddedThumbnail(first).empty());
    EXPECT_NE(embeddedThumbnail(first), embeddedThumbnail(second));
    EXPECT_EQ(testsupport::readFile(destination / "first.jpg-Thumbnail.jpg"), embeddedThumbnail(first));
    EXPECT_EQ(testsupport::readFile(destination / "second.JPG-Thumbnail.jpg"), embeddedThumbnail(second));
    EXPECT_FALSE(std::filesystem::exists(destination / "bare.jpg-Thumbnail.jpg"));
    EXPECT_EQ(tasktest::errorTexts(*task), Strings{bare.string() + " holds no EXIF thumbnail to export"});
    // A file that failed counts as handled, so the progress still reaches its end.
    EXPECT_EQ(task->progress(), 1.0);
    EXPECT_EQ(task->title(), "Exporting embedded images");
}

// With no destination set, the output lands in the folder of the source and replaces a file
// already there under its name. The second run keeps the default source, the JPEG from the raw
// data, which a plain JPEG lacks. The third has a thumbnail that does not decode.
TEST(FileExportImagesTask, WithoutDestinationTheImageReplacesAnOldExportBesideItsSource) {
    testsupport::TempDir dir;
    const auto file = photoWithThumbnail(dir, "trip/IMG_0001.jpg", "beside");
    dir.write("trip/IMG_0001.jpg-Thumbnail.jpg", "old export");
    FileExportImagesTask::Settings settings(tasktest::readEditors({file}));
    settings.source = EmbeddedSource::thumbnail;
    const auto task = tasktest::performed<FileExportImagesTask>(std::move(settings));
    EXPECT_TRUE(tasktest::errorTexts(*task).empty());
    EXPECT_EQ(testsupport::readFile(dir / "trip" / "IMG_0001.jpg-Thumbnail.jpg"), embeddedThumbnail(file));

    FileExportImagesTask::Settings preview(tasktest::readEditors({file}));
    EXPECT_EQ(preview.source, EmbeddedSource::jpegFromRaw);
    const auto noRaw = tasktest::performed<FileExportImagesTask>(std::move(preview));
    EXPECT_EQ(tasktest::errorTexts(*noRaw),
              Strings{file.string() + " holds no JPEG image from the raw data to export"});

    // A thumbnail whose bytes are no picture is named as damaged.
    const auto damaged = dir.write("trip/damaged.jpg", testsupport::tinyJpeg());
    // The last escape ends at DB because "j" is no hexadecimal digit; a text starting with a
    // letter from a to f would become part of the number. The opening bytes are those of a JPEG,
    // so the damage shows in decoding and not in the first bytes.
    const auto junk = dir.write("junk.jpg", "\xFF\xD8\xFF\xDBjunk that is no picture");
    testsupport::exiftool({"-q", "-overwrite_original", "-ThumbnailImage<=" + junk.string(), damaged.string()});
    FileExportImagesTask::Settings broken(tasktest::readEditors({damaged}));
    broken.source = EmbeddedSource::thumbnail;
    EXPECT_EQ(tasktest::errorTexts(*tasktest::performed<FileExportImagesTask>(std::move(broken))),
              Strings{"The EXIF thumbnail of " + damaged.string() + " is damaged: it cannot be read as an image"});
    EXPECT_FALSE(std::filesystem::exists(dir / "trip" / "IMG_0001.jpg-JPEGFromRaw.jpg"));
}

// The two IMG_1.JPG files lie in different folders but export to one name in "out". The order of
// the editors decides: the one in a/ comes first and writes, the one in b/ is reported together
// with the source that won. The photo in c/ would export to the name of the victim, which is
// itself a source of the run.
TEST(FileExportImagesTask, TheFirstFileOfACollidingNameWritesAndTheLaterOneIsReported) {
    testsupport::TempDir dir;
    const auto first = photoWithThumbnail(dir, "a/IMG_1.JPG", "first");
    const auto second = photoWithThumbnail(dir, "b/IMG_1.JPG", "second");
    // A source of the run named like an output is not overwritten either.
    const auto victim = photoWithThumbnail(dir, "out/IMG_2.JPG-Thumbnail.jpg", "victim");
    const auto third = photoWithThumbnail(dir, "c/IMG_2.JPG", "third");
    const std::string victimBytes = testsupport::readFile(victim);
    FileExportImagesTask::Settings settings(tasktest::readEditors({first, second, victim, third}));
    settings.source = EmbeddedSource::thumbnail;
    settings.destinationURL = dir / "out";
    const auto task = tasktest::performed<FileExportImagesTask>(std::move(settings));

    const auto output = dir / "out" / "IMG_1.JPG-Thumbnail.jpg";
    EXPECT_EQ(testsupport::readFile(output), embeddedThumbnail(first));
    EXPECT_EQ(testsupport::readFile(victim), victimBytes);
    Strings errors = tasktest::errorTexts(*task);
    // Sorted so that the order in which the task reports the files does not matter here.
    std::sort(errors.begin(), errors.end());
    EXPECT_EQ(errors, (Strings{"Image of " + second.string() + " not written: " + output.string() +
                                   " is already used for " + first.string(),
                               "Image of " + third.string() + " not written: " + victim.string() +
                                   " is one of the exported files"}));
    EXPECT_EQ(task->progress(), 1.0);
}

TEST(FileExportImagesTask, FoldersMissingEngineAndWriteFailuresEndAsErrors) {
    testsupport::TempDir dir;
    const auto file = photoWithThumbnail(dir, "IMG_1.jpg", "x");
    std::filesystem::create_directory(dir / "folder");
    auto editors = tasktest::readEditors({file});
    // One folder among the editors ends the whole run: the photo before it is not exported either.
    editors.push_back(tasktest::folderEditor(dir / "folder", false));
    FileExportImagesTask::Settings withFolder(editors);
    withFolder.source = EmbeddedSource::thumbnail;
    const auto folderTask = tasktest::performed<FileExportImagesTask>(withFolder);
    EXPECT_EQ(tasktest::errorTexts(*folderTask), Strings{"Folder editor is not supported"});
    EXPECT_FALSE(std::filesystem::exists(dir / "IMG_1.jpg-Thumbnail.jpg"));

    // The list of editors is empty in this run and in the next, so the error here can come from
    // the engine alone; with the default engine an empty list ends without an error.
    const auto withoutTool =
        tasktest::performed<FileExportImagesTask>(FileExportImagesTask::Settings({}), EngineOption::coreImage());
    EXPECT_EQ(tasktest::errorTexts(*withoutTool), Strings{"Engine is not available"});

    EXPECT_TRUE(
        tasktest::errorTexts(*tasktest::performed<FileExportImagesTask>(FileExportImagesTask::Settings({}))).empty());

    // The destination is a file: no folder can be made there, the write fails.
    FileExportImagesTask::Settings blocked(tasktest::readEditors({file}));
    blocked.source = EmbeddedSource::thumbnail;
    blocked.destinationURL = dir.write("not-a-folder", "x") / "inside";
    EXPECT_EQ(tasktest::errorTexts(*tasktest::performed<FileExportImagesTask>(std::move(blocked))),
              Strings{"Image writing failed"});
}

namespace {

/// A tiny JPEG whose frame header declares `side` × `side` pixels: a few hundred bytes that would decode to
/// hundreds of megabytes.
std::string declaringJpeg(std::uint16_t side) {
    std::string jpeg = testsupport::tinyJpeg();
    // The walk begins after the two bytes of the start marker. A segment is FF, its marker, a
    // two-byte length and its content. The bound keeps the reads and writes, which reach up to at
    // + 8, inside the string.
    for (std::size_t at = 2; at + 9 < jpeg.size();) {
        const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
        // Big-endian, and counting its own two bytes but not the marker's, hence the step of 2 +
        // length below. The casts are needed because char may be signed, and a byte from 80 up
        // would then turn negative.
        const std::size_t length =
            (static_cast<unsigned char>(jpeg[at + 2]) << 8) | static_cast<unsigned char>(jpeg[at + 3]);
        // A frame header: any SOFn but DHT (C4), JPG (C8) and DAC (CC).
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            // After the length and one byte of precision come the height at at + 5 and the width
            // at at + 7, high byte first. A side of 11585 is 2D41 in hexadecimal and is written as
            // 2D, 41 in both places.
            for (const std::size_t field : {at + 5, at + 7}) {
                jpeg[field] = static_cast<char>(side >> 8);
                jpeg[field + 1] = static_cast<char>(side & 0xFF);
            }
            return jpeg;
        }
        at += 2 + length;
    }
    // Without a frame header the picture comes back unchanged.
    return jpeg;
}

// The highest resident size this process has reached so far, without its child processes. It never
// falls, so the difference of two calls shows just the growth beyond the earlier peak. The
// division fits systems that report kilobytes, as Linux does.
long peakMegabytes() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

TEST(FileExportImagesTask, ThumbnailsThatDeclareHugePicturesAreCheckedApartAndNamedAsUnchecked) {
    testsupport::TempDir dir;
    // 11585 × 11585 is about 134 million pixels, at three bytes a pixel about 403 MB once decoded.
    // The limit of 100 below is therefore passed by a single decoded thumbnail.
    const auto huge = dir.write("huge.thumbnail", declaringJpeg(11585));
    std::vector<std::filesystem::path> files;
    for (int index = 0; index < 8; ++index) {
        files.push_back(dir.write("photo" + std::to_string(index) + ".jpg", testsupport::tinyJpeg()));
        testsupport::exiftool(
            {"-q", "-overwrite_original", "-ThumbnailImage<=" + huge.string(), files.back().string()});
    }
    // Equal sizes show that the tool embedded the thumbnail whole, in spite of the size it
    // declares.
    ASSERT_EQ(embeddedThumbnail(files.front()).size(), std::filesystem::file_size(huge));
    FileExportImagesTask::Settings settings(tasktest::readEditors(files));
    settings.source = EmbeddedSource::thumbnail;
    settings.destinationURL = dir / "out";
    // Read after the editors have been made, so that their memory is not counted against the task.
    const long before = peakMegabytes();
    const auto task = tasktest::performed<FileExportImagesTask>(std::move(settings));
    // Decoded here, each would take 400 MB.
    EXPECT_LT(peakMegabytes() - before, 100);
    Strings errors = tasktest::errorTexts(*task);
    std::sort(errors.begin(), errors.end());
    Strings expected;
    // This order matches the sorted errors because the index has one digit; from eleven files on,
    // photo10 would sort before photo2.
    for (const auto& file : files)
        expected.push_back("The EXIF thumbnail of " + file.string() +
                           " is not exported: it could not be checked, as its picture of 11585 × 11585 pixels is "
                           "larger than the decoder takes");
    EXPECT_EQ(errors, expected);
    EXPECT_FALSE(std::filesystem::exists(dir / "out" / "photo0.jpg-Thumbnail.jpg"));
}

// The tool can give one copy of the thumbnail for each group that holds it. Written out as they
// come, the two would stand back to back in one file, so the export has to equal a single copy.
TEST(FileExportImagesTask, AThumbnailHeldInTwoGroupsExportsAsOnePicture) {
    testsupport::TempDir dir;
    const auto file = photoWithThumbnail(dir, "twice.jpg", "twice");
    const std::string thumbnail = embeddedThumbnail(file);
    // The same thumbnail again in a JFXX segment after the SOI marker: the tool reads it in JFXX and IFD1.
    std::string bytes = testsupport::readFile(file);
    // The length of 6 is given because the text holds a zero byte, at which a plain literal would
    // end.
    const std::string payload = std::string("JFXX\0\x10", 6) + thumbnail;
    // The segment's length counts its own two bytes. A thumbnail of 600 bytes gives a payload of
    // 606 and a length of 608, written as 02 60. The field has 16 bits, so the thumbnail has to
    // stay small.
    const std::size_t length = payload.size() + 2;
    bytes.insert(2, std::string{'\xFF', '\xE0', static_cast<char>(length >> 8), static_cast<char>(length & 0xFF)} +
                        payload);
    dir.write("twice.jpg", bytes);
    // Proves that the tool meets the thumbnail twice; otherwise the test would pass with an
    // ordinary photo.
    ASSERT_EQ(testsupport::exiftool({"-b", "-ee", "-ThumbnailImage", file.string()}), thumbnail + thumbnail);

    FileExportImagesTask::Settings settings(tasktest::readEditors({file}));
    settings.source = EmbeddedSource::thumbnail;
    settings.destinationURL = dir / "out";
    const auto task = tasktest::performed<FileExportImagesTask>(std::move(settings));
    EXPECT_TRUE(tasktest::errorTexts(*task).empty());
    EXPECT_EQ(testsupport::readFile(dir / "out" / "twice.jpg-Thumbnail.jpg"), thumbnail);
}

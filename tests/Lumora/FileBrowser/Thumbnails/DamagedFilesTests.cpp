#include "EditorWorld.hpp"
#include "FileFixtures.hpp"
#include "ThumbnailFixtures.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/FileBrowser/FilePreviewer.hpp"
#include "Lumora/FileBrowser/FileThumbnailer.hpp"
#include "Lumora/FileBrowser/MetadataFile.hpp"
#include "Lumora/Kestrel/Core/IsolatedDecoder.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"
#include "Support/TiffPictures.hpp"
#include "Support/TiffWriter.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <random>
#include <sys/stat.h>

namespace {

using Clock = std::chrono::steady_clock;
using Kind = FileContent::Kind;

/// What one picture path may take on one file: the decoder's own time limit is not reached on any of them.
constexpr auto pathTime = std::chrono::seconds(5);

std::string littleEndian(std::uint32_t value, int bytes) {
    std::string text;
    for (int index = 0; index < bytes; ++index)
        text += static_cast<char>((value >> (8 * index)) & 0xff);
    return text;
}

/// A DOS EPS whose header places its TIFF preview far beyond the end of the file.
std::string epsWithBadPreviewOffset() {
    const std::string postscript = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\nshowpage\n%%EOF\n";
    return "\xc5\xd0\xd3\xc6" + littleEndian(30, 4) + littleEndian(static_cast<std::uint32_t>(postscript.size()), 4) +
           littleEndian(0, 4) + littleEndian(0, 4) + littleEndian(0x7fffff00, 4) + littleEndian(0x1000, 4) +
           littleEndian(0xffff, 2) + postscript;
}

/// The bytes with about one in fifty flipped, the same ones for the same seed.
std::string flipped(std::string bytes, unsigned seed) {
    std::mt19937 generator(seed);
    for (std::size_t count = std::max<std::size_t>(1, bytes.size() / 50); count > 0; --count)
        bytes[generator() % bytes.size()] ^= static_cast<char>(1 + generator() % 255);
    return bytes;
}

/// Files damaged at test time: each source with bytes flipped, and cut in half; and containers of one kind under the
/// names of others.
std::vector<std::filesystem::path> damagedFiles(const testsupport::TempDir& folder) {
    const auto& sources = folder / "sources";
    std::vector<std::pair<std::string, std::string>> originals;
    for (const auto& entry : std::filesystem::directory_iterator(testsupport::sharedFixture("carried")))
        originals.emplace_back(entry.path().filename().string(), testsupport::readFile(entry.path()));
    const std::string quickTime = testsupport::quickTimeWithOverlongUserData();
    const std::string eps = epsWithBadPreviewOffset();
    const std::string tiff = testsupport::writeTiff({testsupport::tiffPicture(16, 12, 3, 1, 2)});
    const std::string jpeg =
        testsupport::readFile(thumbnailtest::makePicture(sources / "picture.jpg", 64, 48, Qt::red, 6));
    const std::string dng = testsupport::readFile(thumbnailtest::makeRawFile(sources / "raw.dng", 64, 48, 6));
    const std::string heic = testsupport::readFile(testsupport::writeHeic(
        sources / "picture.heic", thumbnailtest::makePicture(sources / "heic.jpg", 64, 48, Qt::blue)));
    const std::string cut =
        testsupport::readFile(thumbnailtest::makeDamagedRawFile(sources / "cut.dng", 640, 480, 6, true));
    for (const auto& [name, bytes] :
         std::vector<std::pair<std::string, std::string>>{{"quicktime.mov", quickTime},
                                                          {"eps.eps", eps},
                                                          {"tiff.tif", tiff},
                                                          {"jpeg.jpg", jpeg},
                                                          {"dng.dng", dng},
                                                          {"heic.heic", heic},
                                                          {"cut.dng", cut},
                                                          {"mp4.mp4", testsupport::tinyMp4(1000)}})
        originals.emplace_back(name, bytes);

    std::vector<std::filesystem::path> files;
    for (const auto& [name, bytes] : originals) {
        const auto stem = std::filesystem::path(name).stem().string();
        const auto extension = std::filesystem::path(name).extension().string();
        files.push_back(
            folder.write("flipped-" + stem + extension, flipped(bytes, static_cast<unsigned>(files.size()))));
        files.push_back(folder.write("cut-" + stem + extension, bytes.substr(0, bytes.size() / 2)));
    }
    // A TIFF header whose first directory lies far beyond the end: the tool reads nothing of it.
    files.push_back(folder.write("unreadable.tif", std::string("II*\0\xff\xff\xff\x7f", 8)));
    for (const auto& [kind, bytes] : std::vector<std::pair<std::string, std::string>>{
             {"quicktime", quickTime}, {"eps", eps}, {"tiff", tiff}, {"jpeg", jpeg}})
        for (const char* extension : {".cr2", ".nef", ".eps", ".heic"})
            files.push_back(folder.write(kind + "-named" + extension, bytes));
    return files;
}

/// The kinds a path may answer with (a readable picture's own only); anything else, or nothing, or taking too long,
/// fails.
void expectShown(const std::optional<FileContent>& content, Clock::duration took, const char* path, bool readable) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(content.has_value());
    if (readable) {
        EXPECT_EQ(content->kind, Kind::image) << "a readable picture gives its picture";
    }
    EXPECT_TRUE(content->kind == Kind::image || content->kind == Kind::icon || content->kind == Kind::player);
    if (content->kind == Kind::image) {
        EXPECT_FALSE(content->picture.isNull());
    }
    EXPECT_LT(took, pathTime);
}

template <typename Path> auto timed(Path&& path) {
    const auto start = Clock::now();
    auto result = path();
    return std::pair(std::move(result), Clock::now() - start);
}

/// Every picture path on one file: the grid's and the preview sidebar's thumbnail, Quick Look's and the viewer's
/// preview, the desktop's thumbnailer; a readable file gives its picture on each.
void sendThroughEveryPath(const std::shared_ptr<MetadataFile>& file, const std::filesystem::path& output,
                          bool readable) {
    SCOPED_TRACE(file->filename());
    const auto [thumbnail, thumbnailTime] = timed([&] { return FileThumbnailer(file).generateThumbnail(); });
    expectShown(thumbnail, thumbnailTime, "thumbnail", readable);
    const auto [preview, previewTime] = timed([&] { return FilePreviewer(file).generatePreview(); });
    expectShown(preview, previewTime, "preview", readable);
    const auto [ran, ranTime] = timed([&] {
        return testsupport::runCommand({GLIMMER_THUMBNAILER, "-s", "128", file->url().string(), output.string()});
    });
    EXPECT_TRUE(ran.status == 0 || (!readable && (ran.status == 1 || ran.status == 2)))
        << "thumbnailer: " << ran.status << " " << ran.err;
    EXPECT_LT(ranTime, pathTime) << "thumbnailer";
}

const TagName headline("IPTC", "Headline");

// Damaged files and files under the names of other kinds give their picture or the type icon on every picture path,
// in time; the readable file beside them gives its picture on each, and is edited and saved.
TEST(DamagedFiles, EveryPicturePathShowsAPictureOrTheIconAndTheFileBesideThemIsEditedAndSaved) {
    editortest::EditorWorld world;
    testsupport::ScopedEnvironment cache{"XDG_CACHE_HOME", (world.folder() / "cache").c_str()};
    auto paths = damagedFiles(world.folder());
    const std::size_t damaged = paths.size();
    paths.push_back(editortest::makeJpeg(world.folder() / "beside.jpg"));
    // The tool reads nothing of some of them (unreadable.tif at least): the task says so, and lists the others.
    testsupport::ModalScript::current().alert(1000, "File format error");
    world.window()->openFiles(paths);
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        return testsupport::ModalScript::current().remaining() == 0 && TaskManager::shared().tasks().empty() &&
               !world.files().files().empty();
    }));
    const auto files = world.files().files();
    ASSERT_GT(files.size(), damaged * 9 / 10);

    // Off the main thread, four at a time, as the windows' queues run them.
    constexpr std::size_t lanes = 4;
    std::vector<std::future<void>> running;
    for (std::size_t lane = 0; lane < lanes; ++lane)
        running.push_back(std::async(std::launch::async, [&, lane] {
            const auto output = world.folder() / ("out-" + std::to_string(lane)) / "thumbnail.png";
            std::filesystem::create_directories(output.parent_path());
            for (std::size_t index = lane; index < files.size(); index += lanes)
                sendThroughEveryPath(files[index], output, files[index]->filename() == "beside.jpg");
        }));
    for (auto& lane : running)
        EXPECT_TRUE(
            testsupport::pumpUntil([&] { return lane.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                                   std::chrono::seconds(120)));

    std::size_t index = 0;
    while (index < files.size() && files[index]->filename() != "beside.jpg")
        ++index;
    ASSERT_LT(index, files.size());
    world.files().setSelection({index});
    TaskManager::shared().addTask(std::make_shared<EditionTask>(
        world.window()->metadataFileList()->selectedEditors(),
        [](const std::shared_ptr<TagEditor>& editor) { editor->setValue("Still here", headline); }));
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_TRUE(world.window()->perform("saveAllEditedFiles:"));
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_FALSE(world.window()->hasUnsavedChanges());
    EXPECT_EQ(testsupport::exiftool({"-s3", "-IPTC:Headline", (world.folder() / "beside.jpg").string()}),
              "Still here\n");
}

/// A stand-in for the decoder program: a script of one line.
std::filesystem::path standIn(const testsupport::TempDir& folder, const std::string& name, const std::string& line) {
    const auto path = folder.write(name, "#!/bin/sh\n" + line + "\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

TEST(DamagedFiles, ADecoderThatCrashesOrSpinsCostsOnlyThePictureWhichTheIconTakes) {
    testsupport::TempDir folder;
    testsupport::ScopedEnvironment cache{"XDG_CACHE_HOME", (folder / "cache").c_str()};
    const auto files = editortest::importFiles({thumbnailtest::makePicture(folder / "picture.jpg", 64, 48, Qt::red),
                                                thumbnailtest::makeRawFile(folder / "raw.dng", 64, 48)});
    ASSERT_EQ(files.size(), 2u);
    const auto previousLimit = platform::DecoderPool::setTimeLimit(std::chrono::milliseconds(1000));
    for (const auto& program : {standIn(folder, "crashes", "kill -SEGV $$"), standIn(folder, "aborts", "kill -ABRT $$"),
                                standIn(folder, "spins", "while :; do :; done")}) {
        const testsupport::ScopedEnvironment decoder{"LUMORA_DECODER", program.c_str()};
        for (const auto& file : files) {
            SCOPED_TRACE(program.filename().string() + " " + file->filename());
            // The reader's and the raw decoder's attempts, a second each at most.
            const auto [thumbnail, thumbnailTime] = timed([&] { return FileThumbnailer(file).generateThumbnail(); });
            ASSERT_TRUE(thumbnail);
            EXPECT_EQ(thumbnail->kind, Kind::icon);
            EXPECT_LT(thumbnailTime, std::chrono::seconds(4));
            const auto [preview, previewTime] = timed([&] { return FilePreviewer(file).generatePreview(); });
            ASSERT_TRUE(preview);
            EXPECT_EQ(preview->kind, Kind::icon);
            EXPECT_LT(previewTime, std::chrono::seconds(4));
        }
    }
    platform::DecoderPool::setTimeLimit(previousLimit);
}

} // namespace

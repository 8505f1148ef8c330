/*
 * Runs the thumbnailer as a separate process on files made for each test, and judges it by its
 * exit status, its error output and the PNG it writes. A developed raw counts as an eighth of its
 * full sides for a thumbnail and a quarter for a preview, a plain picture as its full size; a
 * thumbnail is then fitted into the asked square without enlarging. Where a raw cannot be
 * developed, the preview stored in it takes its place. The last test also loads one processor,
 * which binds the calling thread to it until the load object is destroyed.
 */
#include "Glimmer/ThumbnailerFixtures.hpp"
#include "Support/DngFixture.hpp"
#include "Support/Fixtures.hpp"
#include "Support/OpenCounter.hpp"

#include <gtest/gtest.h>

#include <QColor>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <sched.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using glimmertest::fileNames;
using glimmertest::readPng;
using glimmertest::runThumbnailer;
using glimmertest::writeDng;
using testsupport::TempDir;

// Counts newline characters, not lines of text: a last line that lacks its newline is not counted.
// The count comes back as text, so callers compare it with "1".
std::string lines(const std::string& text) {
    return std::to_string(std::count(text.begin(), text.end(), '\n'));
}

/// A DNG of the size whose mosaic LibRaw cannot develop (a lossless JPEG of no pixels), as sample files strip it.
testsupport::DngFixture strippedDng(std::uint32_t width, std::uint32_t height) {
    testsupport::DngFixture stripped;
    stripped.width = width;
    stripped.height = height;
    stripped.compression = 7;
    // The length is given because the data holds zero bytes; without it the string would end at
    // the first of them, after four bytes instead of 17.
    stripped.storedData = std::string("\xff\xd8\xff\xc3\x00\x0b\x10\x00\x10\x00\x10\x01\x00\x11\x00\xff\xd9", 17);
    return stripped;
}

/// The fixture with a 160 × 120 bitmap preview of four quadrants.
testsupport::DngFixture withPreview(testsupport::DngFixture fixture) {
    fixture.thumbnail = testsupport::DngFixture::Thumbnail::bitmap;
    fixture.thumbnailWidth = 160;
    fixture.thumbnailHeight = 120;
    return fixture;
}

/// Runs the thumbnailer in a mode ("-s SIZE" or "--preview") on the input.
testsupport::CommandResult runIn(const std::vector<std::string>& mode, const std::filesystem::path& input,
                                 const std::filesystem::path& output) {
    std::vector<std::string> arguments = mode;
    // The program takes its two paths last, input before output, so they are appended after
    // whatever the mode holds.
    arguments.insert(arguments.end(), {input.string(), output.string()});
    return runThumbnailer(arguments);
}

TEST(Program, WritesAThumbnailFittedWithinTheAskedSizeAndTurnedAsTheFileSays) {
    TempDir folder;
    struct Case {
        std::filesystem::path input;
        std::string size;
        QSize written;
    };
    // 2048 × 1536 counts as 256 × 192 and halves to 128 × 96; orientation 6 swaps the sides to 96
    // × 128. 601 × 401 counts as 75.125 × 50.125 and is written as 75 × 50. The JPEG is not
    // divided by eight: 64 × 48 turned is 48 × 64, which fits 32 as 24 × 32.
    const Case cases[] = {
        {writeDng(folder, "wide.dng", 2048, 1536), "128", {128, 96}},
        {writeDng(folder, "turned.dng", 2048, 1536, 6), "128", {96, 128}},
        {writeDng(folder, "small.dng", 640, 480), "128", {80, 60}}, // never enlarged
        {writeDng(folder, "odd.dng", 601, 401), "1024", {75, 50}},  // fractions rounded
        {glimmertest::writeQuadrantJpeg(folder, "quadrants.jpg", 64, 48, 6), "32", {24, 32}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.filename().string());
        // Each output is named after its input, so that the colour checks after the loop can
        // reopen wide.png and turned.png.
        const auto output = folder / (c.input.stem().string() + ".png");
        const auto result = runThumbnailer({"-s", c.size, c.input.string(), output.string()});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        const QImage png = readPng(output);
        EXPECT_EQ(png.size(), c.written);
    }

    // Red grows rightwards and blue downwards in the stored mosaic; turned by orientation 6 (a quarter clockwise),
    // red grows downwards and blue leftwards.
    const QImage wide = readPng(folder / "wide.png");
    // Samples are taken near opposite edges on the middle line, so only one gradient varies
    // between them. The margin of 60 tells a real gradient from small differences left by
    // developing and scaling.
    EXPECT_GT(wide.pixelColor(120, 48).red(), wide.pixelColor(8, 48).red() + 60);
    EXPECT_GT(wide.pixelColor(64, 90).blue(), wide.pixelColor(64, 6).blue() + 60);
    const QImage turned = readPng(folder / "turned.png");
    EXPECT_GT(turned.pixelColor(48, 120).red(), turned.pixelColor(48, 8).red() + 60);
    EXPECT_GT(turned.pixelColor(6, 64).blue(), turned.pixelColor(90, 64).blue() + 60);
}

TEST(Program, APreviewKeepsTheRenderersSizes) {
    TempDir folder;
    // Orientation 8 is a quarter turn as well, so the quarter-size preview of 160 × 120 comes out
    // as 120 × 160.
    const auto dng = writeDng(folder, "raw.dng", 640, 480, 8);
    const auto jpeg = glimmertest::writeQuadrantJpeg(folder, "turned.jpg", 64, 48, 6);
    for (const auto& [input, size] : {std::pair{dng, QSize(120, 160)}, std::pair{jpeg, QSize(48, 64)}}) {
        const auto output = folder / (input.stem().string() + ".png");
        const auto result = runThumbnailer({"--preview", input.string(), output.string()});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(readPng(output).size(), size);
    }
    // The corners are read row by row. The stored picture is RGBW: red and green above, blue and
    // white below. Turned a quarter clockwise, blue and red come to the top and white and green to
    // the bottom, hence BRWG.
    EXPECT_EQ(glimmertest::corners(readPng(folder / "turned.png")), "BRWG");
}

TEST(Program, FailsWithoutLeavingAnOutput) {
    TempDir folder;
    const auto text = folder.write("notes.dng", "no pixels in here\n");
    auto dng = testsupport::readFile(writeDng(folder, "whole.dng", 640, 480));
    // Keeping the first third leaves enough for the file to be recognised as a raw but not enough
    // to develop it, which is why it ends with status 2 and not 1 like the text file.
    const auto truncated = folder.write("truncated.dng", dng.substr(0, dng.size() / 3));
    const auto damaged = writeDng(folder, "damaged.dng", 640, 480, 1, 2);
    const auto good = writeDng(folder, "good.dng", 64, 48);
    struct Case {
        std::vector<std::string> arguments;
        int status;
    };
    const std::string out = (folder / "out.png").string();
    // Status 1 stands for an input that is missing or is no picture at all, status 2 for one that
    // is recognised but gives no image and for an output that cannot be written. The last two
    // cases use a good input, so only the output path can make them fail: its folder does not
    // exist, or it is itself a folder.
    const Case cases[] = {
        {{"-s", "128", text.string(), out}, 1},
        {{"--preview", text.string(), out}, 1},
        {{"-s", "128", (folder / "missing.dng").string(), out}, 1},
        {{"-s", "128", truncated.string(), out}, 2},
        {{"--preview", truncated.string(), out}, 2},
        {{"-s", "128", damaged.string(), out}, 2},
        {{"-s", "128", good.string(), (folder / "no such folder" / "out.png").string()}, 2},
        {{"-s", "128", good.string(), folder.path().string()}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const auto result = runThumbnailer(c.arguments);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(lines(result.err), "1") << result.err;
        // Finding the prefix at position 0 with rfind is a "starts with" test: the search may not
        // begin any later, so a match further along the message does not count.
        EXPECT_EQ(result.err.rfind("lumora-thumbnailer: ", 0), 0u) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    // The whole folder is compared, not just the output name, so a temporary file left behind
    // under any name fails the test too. whole.dng is there because the truncated copy was made
    // from it.
    EXPECT_EQ(fileNames(folder.path()),
              (std::vector<std::string>{"damaged.dng", "good.dng", "notes.dng", "truncated.dng", "whole.dng"}));
}

TEST(Program, ARawWhoseDataEndsEarlyGivesThePreviewItHolds) {
    TempDir folder;
    for (const auto& [orientation, shown] : {std::pair{1, "RGBW"}, std::pair{6, "BRWG"}}) {
        testsupport::DngFixture fixture;
        fixture.width = 640;
        fixture.height = 480;
        fixture.orientation = static_cast<std::uint16_t>(orientation);
        fixture = withPreview(fixture);
        // The preview's bytes come ahead of the mosaic's, so cutting the file in half costs only
        // mosaic data and leaves the preview complete. In the other order the cut would take the
        // preview as well.
        fixture.thumbnailBytesFirst = true;
        const std::string dng = testsupport::makeDng(fixture);
        const auto cut = folder.write("cut" + std::to_string(orientation) + ".dng", dng.substr(0, dng.size() / 2));
        for (const std::vector<std::string>& mode : {std::vector<std::string>{"-s", "128"}, {"--preview"}}) {
            SCOPED_TRACE(testing::PrintToString(mode) + " " + cut.filename().string());
            const auto output = folder / "out.png";
            const auto result = runIn(mode, cut, output);
            EXPECT_EQ(result.status, 0) << result.err;
            EXPECT_EQ(result.err, "");
            const QImage png = readPng(output);
            // Orientation 1 must give a wide image and 6 a tall one; comparing the two conditions
            // covers both with one check.
            EXPECT_EQ(png.width() > png.height(), orientation == 1) << "turned as the developed image would be";
            EXPECT_EQ(glimmertest::corners(png), shown);
        }
    }
}

TEST(Program, ReplacesAnExistingOutputWhole) {
    TempDir folder;
    const auto input = writeDng(folder, "raw.dng", 640, 480);
    // The old content is no PNG, so reading the output back succeeds only if the new image has
    // taken its place.
    const auto output = folder.write("out.png", std::string(100000, 'x'));
    const auto result = runThumbnailer({"-s", "64", input.string(), output.string()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(readPng(output).size(), QSize(64, 48));
    // Only the input and the output may remain, so whatever the program writes on the way must be
    // gone or renamed by the time it ends.
    EXPECT_EQ(fileNames(folder.path()), (std::vector<std::string>{"out.png", "raw.dng"}));
}

TEST(Program, RefusesBadArgumentsWithItsUsage) {
    TempDir folder;
    const auto input = writeDng(folder, "raw.dng", 64, 48).string();
    const auto out = (folder / "out.png").string();
    // Beside wrong counts of arguments and an unknown option, these try sizes that are zero,
    // negative, empty, followed by a letter, or too large for a 32-bit integer, and an empty input
    // path.
    const std::vector<std::vector<std::string>> cases{
        {},
        {"-s", "128", input},
        {"-s", "0", input, out},
        {"-s", "-128", input, out},
        {"-s", "12x", input, out},
        {"-s", "99999999999", input, out},
        {"-s", "", input, out},
        {"-s", "128", "", out},
        {"--preview", input},
        {"--preview", input, out, "extra"},
        {"-x", "128", input, out},
        {"-s", "128", input, out, "extra"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const auto result = runThumbnailer(arguments);
        // Usage errors have a status of their own, apart from the 1 and 2 of files that fail. The
        // input here is a good raw, so nothing but the arguments can be the cause.
        EXPECT_EQ(result.status, 64);
        EXPECT_NE(result.err.find("usage: lumora-thumbnailer -s SIZE INPUT OUTPUT"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

TEST(Program, NeedsNoHomeNoSettingsAndNoDisplay) {
    TempDir folder;
    const auto input = writeDng(folder, "raw.dng", 640, 480);
    const auto output = folder / "out.png";
    // env -i starts the program with an empty environment apart from PATH, so HOME, the display
    // variables and the settings folders are all unset, whatever the machine running the test has.
    const auto result = testsupport::runCommand(
        {"env", "-i", "PATH=/usr/bin:/bin", GLIMMER_THUMBNAILER, "-s", "128", input.string(), output.string()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(readPng(output).size(), QSize(80, 60));
}

TEST(Program, ARawStoringFarTooFewBytesForItsPixelsGivesItsPreviewElseNothing) {
    TempDir folder;
    // The header promises 3516 × 2328 pixels while the stored data is 17 bytes, so the mismatch is
    // plain from the file alone.
    const auto stripped = strippedDng(3516, 2328);
    const auto bare = folder.write("bare.dng", testsupport::makeDng(stripped));
    const auto nikon = folder.write("bare.nef", testsupport::makeNikonRaw(std::string(18, '\x55'), 70000));
    const auto previewed = folder.write("previewed.dng", testsupport::makeDng(withPreview(stripped)));
    // An even grey picture also compresses to few bytes for its pixels. It is no raw, though, and
    // must not be refused on that account.
    QImage grey(64, 48, QImage::Format_RGB888);
    grey.fill(QColor(90, 90, 90));
    const auto flat = folder / "flat.jpg";
    ASSERT_TRUE(grey.save(QString::fromStdString(flat.string()), "JPEG", 95));

    struct Case {
        std::filesystem::path input;
        int status;
        std::string shown;
    };
    for (const Case& test :
         {Case{bare, 2, ""}, Case{nikon, 2, ""}, Case{previewed, 0, "RGBW"}, Case{flat, 0, "????"}}) {
        SCOPED_TRACE(test.input.filename().string());
        const auto output = folder / "out.png";
        // All rounds share one output name, so an image from the round before has to go first, or
        // the existence check would see that one.
        std::filesystem::remove(output);
        const auto result = runThumbnailer({"-s", "128", test.input.string(), output.string()});
        EXPECT_EQ(result.status, test.status) << result.err;
        EXPECT_EQ(std::filesystem::exists(output), test.status == 0);
        if (test.status == 0) {
            EXPECT_EQ(glimmertest::corners(readPng(output)), test.shown);
        }
    }
    // 64 × 48 is smaller than 128 and is not enlarged, so (32, 24) is the middle of the picture.
    EXPECT_EQ(readPng(folder / "out.png").pixelColor(32, 24), QColor(90, 90, 90));
}

TEST(Program, ARawsPreviewKeepsItsOwnShape) {
    TempDir folder;
    // A square raw holding no usable pixels and a 4:3 preview, as cameras' sample files come.
    const auto input = folder.write("square.dng", testsupport::makeDng(withPreview(strippedDng(2048, 2048))));
    for (const std::vector<std::string>& mode :
         {std::vector<std::string>{"-s", "256"}, {"-s", "80"}, std::vector<std::string>{"--preview"}}) {
        SCOPED_TRACE(testing::PrintToString(mode));
        const auto output = folder / "out.png";
        const auto result = runIn(mode, input, output);
        ASSERT_EQ(result.status, 0) << result.err;
        const QImage png = readPng(output);
        // Cross-multiplying tests 4:3 in whole numbers: 80 × 60 gives 240 on both sides. An image
        // forced into the raw's square shape would give 3 against 4.
        EXPECT_EQ(png.width() * 3, png.height() * 4) << png.width() << "x" << png.height();
        EXPECT_EQ(glimmertest::corners(png), "RGBW");
    }
}

TEST(Program, AFileTheDecoderCannotDevelopGivesThePreviewInItsMetadataAndAHeifPictureItsPicture) {
    TempDir folder;
    // A raw whose preview the tool extracts (here in its EXIF block), turned by its orientation, and HEIC pictures
    // of the main brands "heic" and "mif1".
    const auto preview = testsupport::writePreviewOnlyRaw(
        folder / "preview.cr3", glimmertest::writeQuadrantJpeg(folder, "preview.jpg", 96, 72, 1), 6);
    const auto picture = glimmertest::writeQuadrantJpeg(folder, "picture.jpg", 96, 64, 1);
    const auto heic = testsupport::writeHeic(folder / "picture.heic", picture);
    const auto mif1 = testsupport::writeHeic(folder / "mif1.heic", picture, "mif1");
    // The 96 × 72 preview is turned by orientation 6 and comes out taller than wide, while the 96
    // × 64 pictures stay wide.
    const struct {
        std::filesystem::path input;
        bool wide; // upright
        const char* corners;
    } cases[] = {{preview, false, "BRWG"}, {heic, true, "RGBW"}, {mif1, true, "RGBW"}};
    for (const auto& check : cases) {
        for (const std::vector<std::string>& mode : {std::vector<std::string>{"-s", "256"}, {"--preview"}}) {
            SCOPED_TRACE(check.input.filename().string() + " " + testing::PrintToString(mode));
            const auto output = folder / "out.png";
            const auto result = runIn(mode, check.input, output);
            ASSERT_EQ(result.status, 0) << result.err;
            const QImage png = readPng(output);
            EXPECT_EQ(png.width() > png.height(), check.wide) << png.width() << "x" << png.height();
            EXPECT_EQ(glimmertest::corners(png), check.corners);
        }
    }
}

TEST(Program, APictureThatIsNoRawIsOpenedOnlyByTheImageReader) {
    TempDir folder;
    const auto jpeg = glimmertest::writeQuadrantJpeg(folder, "plain.jpg", 64, 48, 1);
    const QImage quadrants(QString::fromStdString(jpeg.string()));
    const auto png = folder / "plain.png";
    ASSERT_TRUE(quadrants.save(QString::fromStdString(png.string()), "png"));
    for (const auto& input : {jpeg, png}) {
        for (const std::vector<std::string>& mode : {std::vector<std::string>{"-s", "32"}, {"--preview"}}) {
            SCOPED_TRACE(input.filename().string() + " " + testing::PrintToString(mode));
            const auto output = folder / "out.png";
            // A new counter for each run, made after the input has been written and read above, so
            // that only the program's own opens are counted.
            testsupport::OpenCounter opens(input);
            const auto result = runIn(mode, input, output);
            ASSERT_EQ(result.status, 0) << result.err;
            // Once by the thumbnailer, which takes only regular files, once by the decoding.
            EXPECT_EQ(opens.count(), 2u);
            EXPECT_EQ(glimmertest::corners(readPng(output)), "RGBW");
        }
    }
}

TEST(Program, WritesTheThumbnailOfADngForPeopleToLookAt) {
    TempDir folder;
    const char* binary = std::getenv("LUMORA_BINARY_DIR");
    // The image goes outside the temporary folder so that it is still there after the test. An
    // unset or empty variable means the working directory.
    const auto screenshots = std::filesystem::path(binary && *binary ? binary : ".") / "screenshots";
    std::filesystem::create_directories(screenshots);
    const auto output = screenshots / "glimmer-thumbnail.png";
    const auto result =
        runThumbnailer({"-s", "256", writeDng(folder, "raw.dng", 3000, 2000).string(), output.string()});
    EXPECT_EQ(result.status, 0) << result.err;
    // 3000 × 2000 counts as 375 × 250; fitted into 256 the height is 170.67, rounded to 171.
    EXPECT_EQ(readPng(output).size(), QSize(256, 171));
}

} // namespace

namespace {

/// While it lives, the calling thread and the programs it starts share one processor with `spinners` threads that
/// never stop working: a machine loaded `spinners + 1` times over.
class OneLoadedProcessor {
public:
    // The order matters: the old mask is saved before it is replaced, and the thread is bound
    // before the spinners start, because new threads and child processes inherit the mask of the
    // thread that creates them. Spinners started earlier could run on other processors and load
    // nothing.
    explicit OneLoadedProcessor(int spinners) {
        sched_getaffinity(0, sizeof previous_, &previous_);
        cpu_set_t one;
        CPU_ZERO(&one);
        // Takes the first processor the thread is already allowed to use. Processor 0 may be
        // outside that set, for example in a container, and binding to it would then fail.
        for (int processor = 0; processor < CPU_SETSIZE; ++processor)
            if (CPU_ISSET(processor, &previous_)) {
                CPU_SET(processor, &one);
                break;
            }
        sched_setaffinity(0, sizeof one, &one);
        for (int index = 0; index < spinners; ++index)
            threads_.emplace_back([this] {
                // Relaxed order is enough, since the flag guards no other data and only has to
                // become visible at some point.
                while (!stop_.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~OneLoadedProcessor() {
        // The flag must be set before the joins, as the spinners end for no other reason and join
        // would wait forever.
        stop_ = true;
        for (auto& thread : threads_)
            thread.join();
        // Gives the thread its former processors back, so that later tests in this process are not
        // held to one.
        sched_setaffinity(0, sizeof previous_, &previous_);
    }
    // The spinners hold a pointer to this object and read its flag, so it must stay where it was
    // built.
    OneLoadedProcessor(const OneLoadedProcessor&) = delete;
    OneLoadedProcessor& operator=(const OneLoadedProcessor&) = delete;

private:
    cpu_set_t previous_{};
    // Declared before the threads, so it is initialised before any spinner can read it.
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

} // namespace

// A camera's HEIF picture of 4672 × 7008 pixels takes a second or two of processor time; on a loaded machine that
// is many seconds of wall time, which the processor time limit does not count.
TEST(Program, AValidPictureThatNeedsSecondsOfProcessorTimeGetsItsThumbnailOnALoadedMachine) {
    TempDir folder;
    const auto source = glimmertest::writeQuadrantJpeg(folder, "source.jpg", 4672, 7008, 1);
    const auto heic = folder / "camera.hif";
    // The picture is encoded before the clock starts and before the load begins, so neither slows
    // this step nor counts it.
    const auto encoded = testsupport::runCommand(
        {"heif-enc", "-q", "30", "-p", "preset=ultrafast", "-o", heic.string(), source.string()});
    ASSERT_EQ(encoded.status, 0) << encoded.err;
    const auto start = std::chrono::steady_clock::now();
    testsupport::CommandResult ran;
    {
        // Seven spinners and the program share one processor, so at equal shares two seconds of
        // work take about sixteen. The block ends the load before the image is read and checked.
        const OneLoadedProcessor loaded(7);
        ran = runIn({"-s", "256"}, heic, folder / "out.png");
    }
    const auto took = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    SCOPED_TRACE("took " + std::to_string(took.count()) + " s");
    EXPECT_EQ(ran.status, 0) << ran.err;
    const QImage thumbnail = readPng(folder / "out.png");
    // 4672 × 7008 fitted into 256 gives a width of 170.67, rounded to 171.
    EXPECT_EQ(thumbnail.size(), QSize(171, 256));
    EXPECT_EQ(glimmertest::corners(thumbnail), "RGBW");
}

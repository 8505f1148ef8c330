/*
 * Runs the thumbnailer on inputs that hold no usable picture: empty, random or sparse data,
 * headers claiming enormous sizes, a folder and a named pipe. Each goes through a sized run and a
 * preview run. Every run must end with status 1 or 2 within the time limit and leave the output
 * folder empty.
 */
#include "Glimmer/ThumbnailerFixtures.hpp"
#include "Support/TiffWriter.hpp"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <chrono>
#include <random>
#include <sys/stat.h>

namespace {

using testsupport::TempDir;

/// A TIFF whose header claims 65536 × 32768 RGB pixels (2^31) over a strip of a few bytes.
std::string hugeTiff() {
    testsupport::TiffDirectory directory;
    directory.longs(256, {65536});
    directory.longs(257, {32768});
    directory.shorts(258, {8, 8, 8});
    directory.shorts(259, {1});
    directory.shorts(262, {2});
    directory.shorts(277, {3});
    directory.longs(278, {32768});
    directory.strip = std::string(64, '\x7f');
    return testsupport::writeTiff({directory});
}

/// A small JPEG whose frame header claims 65500 × 65500 pixels.
std::string hugeFrameJpeg() {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPEG"));
    std::string jpeg = bytes.toStdString();
    // Finds the first baseline frame header; the offsets patched below count from its marker.
    const auto frame = jpeg.find("\xFF\xC0");
    EXPECT_NE(frame, std::string::npos);
    // Marker, length (2), precision (1), then height and width (2 each, big-endian).
    for (const std::size_t offset : {frame + 5, frame + 7}) {
        // 0xFFDC is 255 × 256 + 220 = 65500.
        jpeg[offset] = '\xFF';
        jpeg[offset + 1] = '\xDC';
    }
    return jpeg;
}

std::string randomBytes(std::size_t count) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 generator(25);
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator());
    return bytes;
}

TEST(HostileInput, EveryFileEndsWithAFailureStatusInTimeAndLeavesNoOutput) {
    TempDir inputs;
    TempDir outputs;
    const auto fifo = inputs / "pipe.dng";
    // Nothing ever writes to this pipe, so a plain blocking open for reading would wait forever.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto sparse = inputs.write("sparse.dng", "");
    // Grows the empty file to 600 MiB of zeros without writing them.
    std::filesystem::resize_file(sparse, std::uintmax_t{600} << 20);
    const std::filesystem::path corpus[] = {
        inputs.write("empty.dng", ""),
        inputs.write("random.dng", randomBytes(200000)),
        inputs.write("huge.tif", hugeTiff()),
        inputs.write("huge.jpg", hugeFrameJpeg()),
        glimmertest::writeDng(inputs, "huge.dng", 60000, 60000, 1, 2),
        inputs.write("folder.dng/inside", "").parent_path(),
        fifo,
        sparse,
    };
    for (const auto& input : corpus) {
        for (const auto& mode : {std::vector<std::string>{"-s", "256"}, {"--preview"}}) {
            SCOPED_TRACE(input.filename().string() + " " + mode.front());
            std::vector<std::string> arguments = mode;
            arguments.push_back(input.string());
            arguments.push_back((outputs / "out.png").string());
            const auto start = std::chrono::steady_clock::now();
            const auto result = glimmertest::runThumbnailer(arguments);
            const auto elapsed = std::chrono::steady_clock::now() - start;
            // Status 0 fails too: claiming success without a picture is as wrong as any other
            // ending.
            EXPECT_TRUE(result.status == 1 || result.status == 2) << result.status << " " << result.err;
            EXPECT_LT(elapsed, std::chrono::seconds(35));
            // The output folder is shared by all runs, so a leftover, even a partial or temporary
            // file, also fails the runs after it.
            EXPECT_TRUE(glimmertest::fileNames(outputs.path()).empty());
        }
    }
}

} // namespace

/*
 * Makes pictures with known colours and orientation tags in a temporary folder, runs the
 * thumbnailer on given arguments and reads its output back for assertions. A picture's four corner
 * letters form one string, so a rotated or mirrored thumbnail shows up as the same letters in
 * another order.
 */
#include "Glimmer/ThumbnailerFixtures.hpp"

#include "Support/DngFixture.hpp"
#include "Support/Fixtures.hpp"

#include <gtest/gtest.h>

#include <QColor>
#include <QImageReader>

#include <algorithm>

namespace glimmertest {

std::filesystem::path writeDng(const testsupport::TempDir& folder, const std::string& name, std::uint32_t width,
                               std::uint32_t height, std::uint16_t orientation, std::uint32_t writtenRows) {
    testsupport::DngFixture fixture;
    fixture.width = width;
    fixture.height = height;
    fixture.orientation = orientation;
    fixture.writtenRows = writtenRows;
    return folder.write(name, testsupport::makeDng(fixture));
}

std::filesystem::path writeQuadrantJpeg(const testsupport::TempDir& folder, const std::string& name, int width,
                                        int height, int orientation) {
    const auto rgb = testsupport::quadrants(width, height);
    // The image borrows the pixels of `rgb` without copying, so the buffer must outlive it. The
    // stride is given because the rows are packed, while QImage would assume rows padded to four
    // bytes: 150 bytes against 152 at a width of 50.
    const QImage image(rgb.data(), width, height, width * 3, QImage::Format_RGB888);
    const auto path = folder / name;
    EXPECT_TRUE(image.save(QString::fromStdString(path.string()), "JPEG", 95));
    // The `#` makes exiftool take the raw number. Only the tag changes, the stored pixels stay
    // unturned.
    testsupport::exiftool({"-overwrite_original", "-Orientation#=" + std::to_string(orientation), path.string()});
    return path;
}

std::string corners(const QImage& image) {
    const auto name = [&](int x, int y) {
        const QColor colour = image.pixelColor(x, y);
        // The margins absorb JPEG and scaling errors: (250, 8, 3) still counts as R, while a
        // blended (128, 128, 0) gives `?`.
        const auto high = [](int value) { return value > 200; };
        const auto low = [](int value) { return value < 60; };
        if (high(colour.red()) && high(colour.green()) && high(colour.blue()))
            return 'W';
        if (high(colour.red()) && low(colour.green()) && low(colour.blue()))
            return 'R';
        if (high(colour.green()) && low(colour.red()) && low(colour.blue()))
            return 'G';
        if (high(colour.blue()) && low(colour.red()) && low(colour.green()))
            return 'B';
        return '?';
    };
    // Samples one pixel inside each edge: a width of 16 reads columns 1 and 14. Below four pixels
    // a side, the samples coincide, swap sides or fall outside.
    const int right = image.width() - 2, bottom = image.height() - 2;
    return {name(1, 1), name(right, 1), name(1, bottom), name(right, bottom)};
}

testsupport::CommandResult runThumbnailer(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv{GLIMMER_THUMBNAILER};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return testsupport::runCommand(argv);
}

QImage readPng(const std::filesystem::path& path) {
    QImageReader reader(QString::fromStdString(path.string()), "png");
    return reader.read();
}

std::vector<std::string> fileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order, so sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace glimmertest

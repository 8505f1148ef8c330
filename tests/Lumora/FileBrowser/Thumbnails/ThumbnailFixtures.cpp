/*
 * Writes the files the thumbnail tests read: JPEG pictures, whole and halved raws, a short WAV and
 * entries of the desktop's thumbnail cache. The makers of files create the parent folder and
 * return the path they were given, so calls can be nested in an import list. A cache entry is tied
 * to its file by URI and modification time, so the file has to be written first.
 */
#include "ThumbnailFixtures.hpp"

#include "Lumora/FileBrowser/FreedesktopThumbnailCache.hpp"
#include "Support/Command.hpp"
#include "Support/DngFixture.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sys/stat.h>

namespace thumbnailtest {

std::filesystem::path makePicture(const std::filesystem::path& path, int width, int height, QColor colour,
                                  int orientation) {
    std::filesystem::create_directories(path.parent_path());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    // A fatal assertion needs a function returning void, so this one only records the failure and
    // the path is returned regardless.
    EXPECT_TRUE(image.save(QString::fromStdString(path.string()), "JPEG", 95));
    // The # makes exiftool take the number itself instead of its description. For orientation 1
    // the tool is not run and no tag is written.
    if (orientation != 1)
        testsupport::exiftool({"-EXIF:Orientation#=" + std::to_string(orientation), "-overwrite_original",
                               path.string()});
    return path;
}

std::filesystem::path makeRawFile(const std::filesystem::path& path, int width, int height, int orientation) {
    std::filesystem::create_directories(path.parent_path());
    testsupport::DngFixture fixture;
    fixture.width = static_cast<std::uint32_t>(width);
    fixture.height = static_cast<std::uint32_t>(height);
    fixture.orientation = static_cast<std::uint16_t>(orientation);
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // path is returned.
    std::ofstream(path, std::ios::binary) << testsupport::makeDng(fixture);
    return path;
}

std::filesystem::path makeDamagedRawFile(const std::filesystem::path& path, int width, int height, int orientation,
                                         bool preview) {
    std::filesystem::create_directories(path.parent_path());
    testsupport::DngFixture fixture;
    fixture.width = static_cast<std::uint32_t>(width);
    fixture.height = static_cast<std::uint32_t>(height);
    fixture.orientation = static_cast<std::uint16_t>(orientation);
    if (preview) {
        fixture.thumbnail = testsupport::DngFixture::Thumbnail::bitmap;
        fixture.thumbnailWidth = 160;
        fixture.thumbnailHeight = 120;
        // Only the first half of the file is kept below, so the preview's bytes must lie within it
        // to remain readable.
        fixture.thumbnailBytesFirst = true;
    }
    const std::string whole = testsupport::makeDng(fixture);
    std::ofstream(path, std::ios::binary) << whole.substr(0, whole.size() / 2);
    return path;
}

std::filesystem::path makeSound(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    const std::uint32_t rate = 8000;
    // A quarter of a second: 2000 samples of one byte each.
    const std::uint32_t samples = rate / 4;
    // Writes the lowest byte first, as RIFF requires: 8000 is 0x1F40 and becomes 40 1F 00 00.
    const auto little = [](std::string& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    std::string wav = "RIFF";
    // RIFF counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // data header and then the samples, here 2036.
    little(wav, 36 + samples, 4);
    wav += "WAVEfmt ";
    little(wav, 16, 4);
    little(wav, 1, 2);    // PCM
    little(wav, 1, 2);    // mono
    little(wav, rate, 4); // sample rate
    little(wav, rate, 4); // bytes per second
    little(wav, 1, 2);    // block align
    little(wav, 8, 2);    // bits per sample
    wav += "data";
    little(wav, samples, 4);
    // 8-bit WAV samples are unsigned, so silence is the middle value 0x80 and not zero.
    wav.append(samples, static_cast<char>(0x80));
    std::ofstream(path, std::ios::binary) << wav;
    return path;
}

void makeCacheEntry(const std::filesystem::path& cache, const std::string& size, const std::filesystem::path& file,
                    QColor colour, QSize pictureSize, bool stale) {
    // The time is read from the file as it is now; touching the file afterwards would make a fresh
    // entry stale.
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    const auto folder = cache / "thumbnails" / size;
    std::filesystem::create_directories(folder);
    QImage picture(pictureSize, QImage::Format_RGB32);
    picture.fill(colour);
    // Set on the image: the writer's own texts would split the keys at their colons.
    picture.setText("Thumb::URI", QString::fromUtf8(FreedesktopThumbnailCache::uri(file)));
    // Whole seconds are stored, so one second is the smallest difference that can mark an entry as
    // stale.
    picture.setText("Thumb::MTime", QString::number(static_cast<long long>(status.st_mtim.tv_sec) + (stale ? 1 : 0)));
    ASSERT_TRUE(picture.save(QString::fromStdString((folder / FreedesktopThumbnailCache::entryName(file)).string()),
                             "png"));
}

QColor centreColour(const QImage& image) {
    // For an 80x40 image this is pixel (40, 20), well away from the edges. The image must not be
    // null.
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace thumbnailtest

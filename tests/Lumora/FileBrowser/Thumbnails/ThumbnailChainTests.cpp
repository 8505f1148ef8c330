/*
 * Runs the thumbnail and preview chains directly on one folder of pictures, raws, a sound, a
 * directory and an unknown file, and checks where each chain ends. The files are made so that the
 * result betrays its source: red comes from a picture itself, green from the desktop cache, and
 * 160x120 from the preview inside a damaged raw. The tables name a file and the expected kind,
 * sizes and colour, and the fixture's file() finds it by name. Both chains return their content at
 * once, so nothing here waits for events.
 */
#include "FileFixtures.hpp"
#include "ThumbnailFixtures.hpp"

#include "Lumora/FileBrowser/FilePreviewer.hpp"
#include "Lumora/FileBrowser/FileThumbnailer.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

using testsupport::ScopedEnvironment;
using thumbnailtest::centreColour;
using Kind = FileContent::Kind;

/// Files of every kind the chains tell apart, read by the tool, with the desktop cache in the test's folder.
class PictureChains : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace thumbnailtest;
        files = editortest::importFiles({
            makePicture(folder / "turned.jpg", 80, 40, Qt::red, 6),
            makePicture(folder / "cached.jpg", 80, 40, Qt::red),
            makePicture(folder / "stale.jpg", 80, 40, Qt::red),
            makeRawFile(folder / "raw.dng", 64, 48, 6),
            makeSound(folder / "sound.wav"),
            makeDamagedRawFile(folder / "cut.dng", 640, 480, 6, true),
            makeDamagedRawFile(folder / "cut-bare.dng", 640, 480, 1, false),
            // A raw the decoder cannot develop, holding a preview in its metadata; a HEIF picture.
            testsupport::writePreviewOnlyRaw(folder / "preview.cr3",
                                             makePicture(folder / "sources" / "preview.jpg", 96, 64, Qt::red), 6),
            testsupport::writeHeic(folder / "picture.heic",
                                   makePicture(folder / "sources" / "picture.jpg", 80, 40, Qt::blue)),
            // Its EXIF orientation (6) kept, but no turn of its own: it is shown as it is stored.
            testsupport::writeHeic(folder / "turned.heic",
                                   makePicture(folder / "sources" / "turned.jpg", 80, 40, Qt::blue, 6)),
        });
        // Counts the imported files only; the two entries appended below bring the vector to 12.
        ASSERT_EQ(files.size(), 10u);
        // The cache holds upright pictures, as the desktop's thumbnailers make them.
        makeCacheEntry(folder.path(), "large", folder / "cached.jpg", Qt::green, QSize(256, 128));
        // The last argument records a modification time one second off the file's own. The entry
        // must then be refused, which is why stale.jpg is expected in red at 80x40 and not in
        // green at 512x256.
        makeCacheEntry(folder.path(), "x-large", folder / "stale.jpg", Qt::green, QSize(512, 256), true);
        files.push_back(editortest::emptyFile(folder / "notes.qqq"));
        // The directory has to exist on disk for the chains to find a folder behind that name.
        std::filesystem::create_directories(folder / "Folder");
        files.push_back(editortest::emptyFile(folder / "Folder"));
    }

    // An unknown name records a failure and gives null, so a misspelt table entry is reported by
    // its name.
    std::shared_ptr<MetadataFile> file(const std::string& name) {
        for (const auto& candidate : files)
            if (candidate->filename() == name)
                return candidate;
        ADD_FAILURE() << "no file " << name;
        return nullptr;
    }

    testsupport::TempDir folder;
    ScopedEnvironment cache{"XDG_CACHE_HOME", folder.path().c_str()};
    std::vector<std::shared_ptr<MetadataFile>> files;
};

struct Expected {
    std::string file;
    // An empty optional differs from Kind::icon, which is content whose picture is drawn later.
    std::optional<Kind> kind; ///< none: no content at all
    QSize stored;             ///< of an image
    QSize displayed;          ///< turned by orientation 6
    // Left empty where the centre colour is not compared.
    std::optional<QColor> colour;
};

TEST_F(PictureChains, ThumbnailsComeFromTheFirstSourceThatGivesAPicture) {
    // The sizes show the source as well. The 64x48 raw gives 16x12, a quarter of each side;
    // cached.jpg gives the 256x128 of its cache entry; and cut.dng, 640x480 when whole, gives the
    // 160x120 preview it holds.
    const std::vector<Expected> cases = {
        {"notes.qqq", std::nullopt, {}, {}, std::nullopt},
        {"sound.wav", Kind::icon, {}, {}, std::nullopt},
        {"Folder", Kind::icon, {}, {}, std::nullopt},
        {"turned.jpg", Kind::image, {80, 40}, {40, 80}, QColor(Qt::red)},
        {"cached.jpg", Kind::image, {256, 128}, {128, 256}, QColor(Qt::green)},
        {"stale.jpg", Kind::image, {80, 40}, {40, 80}, QColor(Qt::red)},
        {"raw.dng", Kind::image, {16, 12}, {12, 16}, std::nullopt},
        // Damaged raws: the preview they hold, as stored, or their icon.
        {"cut.dng", Kind::image, {160, 120}, {120, 160}, std::nullopt},
        {"cut-bare.dng", Kind::icon, {}, {}, std::nullopt},
        {"preview.cr3", Kind::image, {96, 64}, {64, 96}, QColor(Qt::red)},
        {"picture.heic", Kind::image, {80, 40}, {40, 80}, QColor(Qt::blue)},
        {"turned.heic", Kind::image, {40, 80}, {80, 40}, QColor(Qt::blue)},
    };
    for (const Expected& expected : cases) {
        SCOPED_TRACE(expected.file);
        const auto content = FileThumbnailer(file(expected.file)).generateThumbnail();
        // This must be fatal: once both sides agree, the lines below may dereference content and
        // kind alike.
        ASSERT_EQ(content.has_value(), expected.kind.has_value());
        if (!content)
            continue;
        EXPECT_EQ(content->kind, *expected.kind);
        if (content->kind == Kind::icon) {
            // An icon passes through the turn without pixels and gets them only in drawIcon, so it
            // comes out upright and square whatever the orientation.
            FileContent drawn = content->oriented(6);
            EXPECT_TRUE(drawn.picture.isNull()) << "drawn on the main thread at delivery";
            drawn.drawIcon(FileThumbnailer::maxPixelSize);
            EXPECT_EQ(drawn.picture.size(), QSize(400, 400));
            continue;
        }
        EXPECT_EQ(content->picture.size(), expected.stored);
        // Orientation 6 is passed in for every image, whatever the file itself records, so width
        // and height must trade places: 256x128 becomes 128x256.
        EXPECT_EQ(content->oriented(6).picture.size(), expected.displayed);
        if (expected.colour) {
            const QColor centre = centreColour(content->picture);
            // JPEG shifts colours slightly, so a small distance is allowed. Red and green are
            // enough to tell the sources apart: the file's red and the cache's green lie 510 apart
            // in this sum.
            EXPECT_LT(std::abs(centre.red() - expected.colour->red()) + std::abs(centre.green() - expected.colour->green()),
                      16)
                << centre.name().toStdString();
        }
    }
}

TEST_F(PictureChains, PreviewsPlaySoundsAndShowPicturesLarger) {
    // Compared with the thumbnails, the sound becomes a player and the raw comes at 32x24, half of
    // each side instead of a quarter. Pictures smaller than the preview are not enlarged:
    // turned.jpg stays at 80x40.
    const std::vector<Expected> cases = {
        {"notes.qqq", std::nullopt, {}, {}, std::nullopt},
        {"sound.wav", Kind::player, {}, {}, std::nullopt},
        {"Folder", Kind::icon, {}, {}, std::nullopt},
        {"turned.jpg", Kind::image, {80, 40}, {40, 80}, QColor(Qt::red)},
        {"raw.dng", Kind::image, {32, 24}, {24, 32}, std::nullopt},
        {"cut.dng", Kind::image, {160, 120}, {120, 160}, std::nullopt},
        {"cut-bare.dng", Kind::icon, {}, {}, std::nullopt},
        {"preview.cr3", Kind::image, {96, 64}, {64, 96}, std::nullopt},
        {"picture.heic", Kind::image, {80, 40}, {40, 80}, std::nullopt},
    };
    for (const Expected& expected : cases) {
        SCOPED_TRACE(expected.file);
        const auto content = FilePreviewer(file(expected.file)).generatePreview();
        ASSERT_EQ(content.has_value(), expected.kind.has_value());
        if (!content)
            continue;
        EXPECT_EQ(content->kind, *expected.kind);
        if (content->kind == Kind::player) {
            // A player carries the path of the file to play and has no picture to extract.
            EXPECT_EQ(content->media, folder / expected.file);
            EXPECT_TRUE(content->extractImage().isNull());
            continue;
        }
        if (content->kind == Kind::icon) {
            // Drawing writes into the content, so it is done on a copy of the const result.
            FileContent drawn = *content;
            drawn.drawIcon(FilePreviewer::iconPixelSize);
            EXPECT_EQ(drawn.picture.size(), QSize(1000, 1000));
            continue;
        }
        EXPECT_EQ(content->picture.size(), expected.stored);
        EXPECT_EQ(content->oriented(6).picture.size(), expected.displayed);
    }
}

TEST_F(PictureChains, ADamagedRawShowsThePreviewItHoldsInItsOwnColours) {
    const auto content = FileThumbnailer(file("cut.dng")).generateThumbnail();
    ASSERT_TRUE(content);
    const QImage stored = content->picture;
    ASSERT_EQ(stored.size(), QSize(160, 120));
    // The points lie 10 pixels in from opposite corners of the 160x120 picture. Requiring high red
    // together with low blue catches swapped colour channels, which the white corner alone would
    // not reveal.
    EXPECT_TRUE(stored.pixelColor(10, 10).red() > 200 && stored.pixelColor(10, 10).blue() < 60) << "red top left";
    EXPECT_TRUE(stored.pixelColor(150, 110).blue() > 200 && stored.pixelColor(150, 110).green() > 200)
        << "white bottom right";
}

TEST_F(PictureChains, AMissingSoundFileGetsItsIconInsteadOfAPlayer) {
    const auto gone = editortest::emptyFile(folder / "gone.wav");
    const auto content = FilePreviewer(gone).generatePreview();
    // There must still be content: sound.wav gives a player, notes.qqq gives nothing, and this
    // file falls between them with an icon.
    ASSERT_TRUE(content);
    EXPECT_EQ(content->kind, Kind::icon);
}

} // namespace

/*
 * Exercises the photo thumbnail path from JPEG files on disk, through a folder library and an
 * image manager, to the pixels a grid paints. The fixture writes pictures whose four quarters
 * differ in colour, so a sampled corner tells which way up a picture came out and whether its
 * parts are in place. Tests either ask the manager directly or put the library's assets in a model
 * and read the grid's cells. Answers arrive through callbacks, so a test pumps the event loop
 * until they are in before it checks them.
 */
#include "Corvane/Kit/Sources/Helpers/ImageSourcePhotoItemDescriber.hpp"
#include "Lumora/FileBrowser/FileTypeIcon.hpp"
#include "Lumora/Photos/PhotoCollectionView.hpp"
#include "Lumora/Photos/PhotoCollectionViewItem.hpp"
#include "Lumora/Photos/PhotoFileImageSource.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Platform/FolderPhotoLibrary.hpp"
#include "Support/Command.hpp"
#include "Support/OpenCounter.hpp"
#include "Support/TempDir.hpp"

#include <QPainter>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <map>

namespace {

using testsupport::pumpUntil;

/// A picture in four quarters: red, green / blue, white (top left, top right / bottom left, bottom right).
QImage quarters(int width, int height) {
    // The right and lower quarters take whatever the halves leave, so an odd width or height is
    // still covered to its last pixel; a gap would show uninitialised image memory.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    const int half = width / 2, middle = height / 2;
    painter.fillRect(0, 0, half, middle, Qt::red);
    painter.fillRect(half, 0, width - half, middle, Qt::green);
    painter.fillRect(0, middle, half, height - middle, Qt::blue);
    painter.fillRect(half, middle, width - half, height - middle, Qt::white);
    return image;
}

/// The colour of a pixel by its strongest channels: R, G, B or W.
char colourAt(const QImage& image, int x, int y) {
    // White has to be tested first, since it also passes the red and the green test. The threshold
    // of 180 leaves room for what JPEG compression and scaling do to pure colours; '?' means that
    // no channel is strong.
    const QColor colour = image.pixelColor(x, y);
    if (colour.red() > 180 && colour.green() > 180 && colour.blue() > 180)
        return 'W';
    if (colour.red() > 180)
        return 'R';
    if (colour.green() > 180)
        return 'G';
    return colour.blue() > 180 ? 'B' : '?';
}

/// The colours of the four corners, a few pixels in: top left, top right, bottom left, bottom right.
std::string corners(const QImage& image) {
    // Two pixels in from each edge: for a width of 50 the columns read are 2 and 47. This keeps
    // clear of blending at the border.
    const int right = image.width() - 3, bottom = image.height() - 3;
    // The braces build the string from a list of four characters, in the order the expected
    // strings such as "RGBW" are written.
    return {colourAt(image, 2, 2), colourAt(image, right, 2), colourAt(image, 2, bottom),
            colourAt(image, right, bottom)};
}

/// A folder library over JPEGs made here: "Trips/turned.jpg" stored 800 by 400 with orientation 6 and a GPS
/// position, "plain.jpg" upright, and a favourite added to the library.
class PhotoThumbnailFiles : public ::testing::Test {
protected:
    testsupport::TempDir folder;
    std::shared_ptr<platform::FolderPhotoLibrary> library;
    std::map<std::string, std::shared_ptr<const platform::PhotoAsset>> assets;

    void SetUp() override {
        const auto root = folder / "Library";
        std::filesystem::create_directories(root / "Trips");
        const auto turned = root / "Trips/turned.jpg";
        ASSERT_TRUE(quarters(800, 400).save(QString::fromStdString(turned.string()), "JPEG", 95));
        // The "#" makes exiftool take 6 as the raw tag value instead of a description. Without
        // -overwrite_original it would leave a backup copy inside the library folder.
        testsupport::exiftool({"-overwrite_original", "-Orientation#=6", "-GPSLatitude=48.8584", "-GPSLatitudeRef=N",
                               "-GPSLongitude=2.2945", "-GPSLongitudeRef=E", turned.string()});
        ASSERT_TRUE(quarters(300, 200).save(QString::fromStdString((root / "plain.jpg").string()), "JPEG", 95));
        // Written beside the library's root, not under it, so it can join the library through
        // addAsset alone.
        const auto outside = folder / "favourite.jpg";
        ASSERT_TRUE(quarters(200, 300).save(QString::fromStdString(outside.string()), "JPEG", 95));

        library =
            std::make_shared<platform::FolderPhotoLibrary>(root, std::make_shared<ImageSourcePhotoItemDescriber>());
        // Loading has to finish before an asset is added and the list is read, or the count below
        // would depend on timing.
        library->waitUntilLoaded();
        platform::PhotoAsset favourite;
        favourite.isFavorite = true;
        ASSERT_TRUE(library->addAsset(outside, favourite));
        for (const auto& asset : library->allAssets())
            assets[asset->localIdentifier] = asset;
        // Two files found under the root plus the added favourite. The next check pins identifiers
        // of found files to their path relative to the root, which the tests use as keys.
        ASSERT_EQ(assets.size(), 3u);
        ASSERT_TRUE(assets.contains("Trips/turned.jpg"));
        ASSERT_TRUE(assets.at("Trips/turned.jpg")->location) << "the describer read the position";
    }

    // Each call gives a new manager, so no test starts with pictures another one asked for. The
    // source's lambda holds its own shared pointer to the library instead of capturing the
    // fixture.
    std::shared_ptr<PhotoImageManager> manager() {
        return std::make_shared<PhotoImageManager>(
            std::make_shared<PhotoFileImageSource>([library = library] { return library; }));
    }
};

// Orientation 6 is shown by a quarter turn clockwise: the stored left column, blue below red,
// becomes the top row, so "RGBW" reads "BRWG" and 800 by 400 becomes 400 by 800. The fast option
// fills the target and keeps the proportions: 400 by 800 for 50 by 50 gives 50 by 100, and 300 by
// 200 gives 75 by 50. The exact option gives the target size itself, with all four quarters still
// at the corners.
TEST_F(PhotoThumbnailFiles, PicturesComeUprightAtTheAskedSizeFromTheItemsFiles) {
    const auto images = manager();
    struct Case {
        const char* identifier;
        QSize target;
        PhotoImageRequestOptions options;
        QSize size;
        const char* corners;
    };
    const auto fast = PhotoImageRequestOptions::fast();
    const auto exact = PhotoImageRequestOptions::highQuality();
    const std::vector<Case> cases = {
        {"Trips/turned.jpg", QSize(50, 50), fast, QSize(50, 100), "BRWG"},
        {"Trips/turned.jpg", QSize(360, 360), exact, QSize(360, 360), "BRWG"},
        {"plain.jpg", QSize(50, 50), fast, QSize(75, 50), "RGBW"},
        {"plain.jpg", QSize(250, 250), exact, QSize(250, 250), "RGBW"},
    };
    // Sized before the first request, so the callbacks can write by position without the vector
    // ever moving. Position is captured by value because the loop goes on counting before late
    // answers come.
    std::vector<QImage> answers(cases.size());
    for (std::size_t position = 0; position < cases.size(); ++position) {
        const Case& test = cases[position];
        images->requestImage(assets.at(test.identifier), test.target, PhotoImageContentMode::aspectFill, test.options,
                             [&answers, position](QImage image) { answers[position] = std::move(image); });
    }
    // A null image stands for "not answered yet", so a request answered without a picture also
    // keeps this waiting until it fails.
    ASSERT_TRUE(
        pumpUntil([&] { return std::all_of(answers.begin(), answers.end(), [](auto& i) { return !i.isNull(); }); },
                  std::chrono::seconds(30)));
    for (std::size_t position = 0; position < cases.size(); ++position) {
        SCOPED_TRACE(cases[position].identifier + std::string(" ") + std::to_string(cases[position].target.width()));
        EXPECT_EQ(answers[position].size(), cases[position].size);
        EXPECT_EQ(corners(answers[position]), cases[position].corners);
    }

    // Here the expected answer is itself null, so a separate flag tells that it came. The image
    // starts as a valid pixel, so it can be null at the end only if the callback made it so.
    bool answered = false;
    auto gone = std::make_shared<platform::PhotoAsset>();
    gone->localIdentifier = "missing.jpg";
    QImage none(1, 1, QImage::Format_RGB32);
    images->requestImage(gone, QSize(50, 50), PhotoImageContentMode::aspectFill, fast, [&](QImage image) {
        none = std::move(image);
        answered = true;
    });
    ASSERT_TRUE(pumpUntil([&] { return answered; }));
    EXPECT_TRUE(none.isNull()) << "an item without a file has no picture";
}

TEST_F(PhotoThumbnailFiles, APictureOpensTheItemsFileOnce) {
    const auto images = manager();
    // Created after SetUp, so the opens made while writing, tagging and loading the file fall
    // before the count and the one open expected belongs to the request.
    testsupport::OpenCounter opens(folder / "Library/Trips/turned.jpg");
    QImage answer;
    images->requestImage(assets.at("Trips/turned.jpg"), QSize(360, 360), PhotoImageContentMode::aspectFill,
                         PhotoImageRequestOptions::highQuality(), [&](QImage image) { answer = std::move(image); });
    ASSERT_TRUE(pumpUntil([&] { return !answer.isNull(); }, std::chrono::seconds(30)));
    EXPECT_EQ(corners(answer), "BRWG");
    EXPECT_EQ(opens.count(), 1u);
}

TEST_F(PhotoThumbnailFiles, TheGridShowsTheItemsPicturesWithTheirBadges) {
    // Declared before the grid, which keeps a plain pointer to it, so the model is destroyed after
    // the view.
    QStandardItemModel model;
    std::vector<std::string> order = {"Trips/turned.jpg", "plain.jpg"};
    // The favourite's identifier is chosen by the library, so it is found as the one that is
    // neither of the known two. It becomes row 2; the checks below rely on this order.
    for (const auto& [identifier, asset] : assets)
        if (identifier != order[0] && identifier != order[1])
            order.push_back(identifier);
    for (const auto& identifier : order) {
        // The model owns the row once it is appended.
        auto* row = new QStandardItem;
        row->setData(PhotoCollectionViewItem::assetValue(assets.at(identifier)), PhotoCollectionViewItem::assetRole);
        model.appendRow(row);
    }
    auto* item = new PhotoCollectionViewItem(manager());
    PhotoCollectionView grid(item, QSize(140, 140));
    grid.setMinimumInteritemSpacing(2);
    grid.setMinimumLineSpacing(2);
    // Three items of 140 with two gaps of 2 need 424 pixels, so all of them fit side by side in
    // 480 and none waits outside the viewport.
    grid.resize(480, 200);
    grid.setModel(&model);
    grid.setItemSize(QSizeF(140, 140));
    // Grabbing renders the viewport without the grid being shown, and is repeated because pictures
    // arrive between passes. The wait ends when every row has a cell with its high quality image;
    // a row may have no cell yet on early passes.
    ASSERT_TRUE(pumpUntil(
        [&] {
            grid.viewport()->grab();
            for (int row = 0; row < model.rowCount(); ++row) {
                const auto* cell = item->cell(model.index(row, 0));
                if (!cell || !cell->highQualityImage())
                    return false;
            }
            return true;
        },
        std::chrono::seconds(30)));
    const auto* turned = item->cell(model.index(0, 0));
    // For an item side of 140 the picture asked for is 140 + 100 = 240 pixels square.
    EXPECT_EQ(turned->highQualityImage()->size(), QSize(240, 240)) << "the side plus 100, exactly";
    EXPECT_EQ(turned->highQualityWidth(), 240.0);
    // The badges follow the assets: row 0 has a position but is no favourite, row 2 is the
    // favourite, and row 1 has no position. A missing badge is an empty result, not an empty
    // rectangle.
    EXPECT_TRUE(item->mapPinRect(grid.visualRect(model.index(0, 0)), model.index(0, 0)));
    EXPECT_FALSE(item->favoriteRect(grid.visualRect(model.index(0, 0)), model.index(0, 0)));
    EXPECT_TRUE(item->favoriteRect(grid.visualRect(model.index(2, 0)), model.index(2, 0)));
    EXPECT_FALSE(item->mapPinRect(grid.visualRect(model.index(1, 0)), model.index(1, 0)));
    // visualRect is in viewport coordinates, as is the grabbed picture, so its points can be used
    // as pixels directly.
    const QImage drawn = grid.viewport()->grab().toImage();
    const QRect first = grid.visualRect(model.index(0, 0));
    // The upright picture's blue quarter fills the item's top left, seen beside the pin's corner.
    EXPECT_EQ(colourAt(drawn, first.left() + 12, first.bottom() - 12), 'W');
    // Four pixels above the middle is still in the upper half, so the turned picture shows blue
    // here and white near the bottom; drawn as stored, it would be red here and blue below.
    EXPECT_EQ(colourAt(drawn, first.left() + 12, first.center().y() - 4), 'B');
    testsupport::Screenshot::write(grid, "photos-grid");
}

TEST_F(PhotoThumbnailFiles, AnItemWithoutAPictureShowsItsTypesIcon) {
    // The name says raw photo but the content is a line of text, so no picture can be read from
    // it.
    const auto stripped = library->addAsset(folder.write("stripped.NEF", "a raw file without its pictures\n"), {});
    QStandardItemModel model;
    for (const auto& asset : {assets.at("plain.jpg"), stripped}) {
        auto* row = new QStandardItem;
        row->setData(PhotoCollectionViewItem::assetValue(asset), PhotoCollectionViewItem::assetRole);
        model.appendRow(row);
    }
    auto* item = new PhotoCollectionViewItem(manager());
    PhotoCollectionView grid(item, QSize(140, 140));
    grid.resize(320, 200);
    grid.setModel(&model);
    grid.setItemSize(QSizeF(140, 140));
    const auto strippedIndex = model.index(1, 0);
    // The stripped item never gets an image, so the wait cannot ask for one. It goes by the width
    // noted on that item's cell, together with the arrival of the plain picture in the other.
    ASSERT_TRUE(pumpUntil(
        [&] {
            grid.viewport()->grab();
            const auto* cell = item->cell(strippedIndex);
            return cell && cell->highQualityWidth() && item->cell(model.index(0, 0))->highQualityImage();
        },
        std::chrono::seconds(30)));
    EXPECT_FALSE(item->cell(strippedIndex)->highQualityImage()) << "the file gives no picture";
    const QImage shown = item->displayedContents(strippedIndex);
    ASSERT_FALSE(shown.isNull()) << "not a blank cell";
    // Compared pixel by pixel with the icon for the file name's type, at the item's side of 140.
    EXPECT_EQ(shown, FileTypeIcon::image(FileTypeIcon::mimeTypeName("stripped.NEF"), 140));
    EXPECT_TRUE(item->displayedContentsSize(strippedIndex));
    testsupport::Screenshot::write(grid, "photos-grid-icon");
}

} // namespace

/*
 * Builds a folder of picture and video files on disk, loads a photo library from it and puts that
 * library in the shared slot, so that the browser under test reads real files. The files must be
 * written before the library is made, and the library installed before a browser is presented.
 * present() shows a browser as a sheet, and its answer lands in a shared optional that tests poll.
 * The destructor takes things down in order: window, host, pending events, then the shared
 * library.
 */
#include "BrowserWorld.hpp"

#include "Corvane/Kit/Sources/Helpers/ImageSourcePhotoItemDescriber.hpp"
#include "Lumora/Kestrel/Views/ModalSession.hpp"
#include "Lumora/Photos/PhotoCollectionView.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/SheetHost.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"

#include <QAbstractItemModel>
#include <QColor>
#include <QImage>
#include <QTableView>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace browsertest {

std::filesystem::path writeJpeg(const std::filesystem::path& path, const std::vector<std::string>& exiftoolArguments) {
    std::filesystem::create_directories(path.parent_path());
    // A picture of its own colour for each name, so that a screenshot tells the items apart.
    QImage picture(160, 120, QImage::Format_RGB32);
    // The hue comes from the file name alone, so a.jpg gets the same colour in two folders; the
    // modulo keeps it within 0 to 359, the range fromHsv takes.
    picture.fill(QColor::fromHsv(static_cast<int>(std::hash<std::string>()(path.filename().string()) % 360), 150, 220));
    EXPECT_TRUE(picture.save(QString::fromStdString(path.string()), "JPG"));
    if (!exiftoolArguments.empty()) {
        std::vector<std::string> arguments{"-q", "-overwrite_original"};
        arguments.insert(arguments.end(), exiftoolArguments.begin(), exiftoolArguments.end());
        arguments.push_back(path.string());
        testsupport::exiftool(arguments);
    }
    return path;
}

BrowserWorld::BrowserWorld(const std::vector<TreeFile>& files) {
    std::filesystem::create_directories(root());
    for (const auto& file : files) {
        const auto path = root() / file.path;
        if (path.extension() == ".mp4") {
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << testsupport::tinyMp4();
        } else if (file.dateTimeOriginal) {
            writeJpeg(path, {"-EXIF:DateTimeOriginal=" + *file.dateTimeOriginal});
        } else {
            writeJpeg(path, {});
        }
    }
    library_ =
        std::make_shared<platform::FolderPhotoLibrary>(root(), std::make_shared<const ImageSourcePhotoItemDescriber>());
    for (const auto level : {platform::PhotoAccessLevel::addOnly, platform::PhotoAccessLevel::readWrite})
        library_->setAuthorizationStatus(level, platform::PhotoAuthorizationStatus::authorized);
    library_->waitUntilLoaded();
    // installShared hands back the library it replaces, which the destructor puts back.
    previous_ = platform::PhotoLibrary::installShared(library_);
    host_ = testsupport::SheetHost::make();
}

BrowserWorld::~BrowserWorld() {
    // A test may end with its sheet still open, so the window goes first. Events are pumped before
    // the shared library is swapped back, so that work still queued runs while this one is
    // installed.
    if (QWidget* window = host_->windowIfLoaded())
        window->close();
    host_.reset();
    testsupport::pumpEvents();
    platform::PhotoLibrary::installShared(previous_);
}

std::shared_ptr<OpenPhotosWindowController> BrowserWorld::present() {
    auto browser = std::make_shared<OpenPhotosWindowController>();
    // Empties the optional, not the pointer: a test that presents twice must not take the first
    // browser's answer for the second's.
    response_->reset();
    skipNextModalWindow();
    // The callback holds its own share of the answer, so a late call still writes to live memory.
    host_->beginSheet(browser, [answer = response_](int code) { *answer = code; });
    EXPECT_TRUE(testsupport::pumpUntil([&] {
        QWidget* sheet = browser->windowIfLoaded();
        return sheet && sheet->isVisible();
    }));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return !browser->isLiveResizing(); }));
    testsupport::pumpEvents();
    return browser;
}

void skipNextModalWindow() {
    // The replaced observer is known only once setObserver returns, after the lambda is made, so
    // the two share it through a pointer. The lambda swallows one window and puts the old observer
    // back for those that follow.
    auto previous = std::make_shared<ModalSession::Observer>();
    *previous = ModalSession::setObserver([previous](ModalKind, QWidget*) { ModalSession::setObserver(*previous); });
}

std::vector<std::string> BrowserWorld::albumTitles(const OpenPhotosWindowController& browser) {
    std::vector<std::string> titles;
    for (const auto& collection : browser.loadedCollections())
        titles.push_back(collection.localizedTitle.value_or("?"));
    return titles;
}

std::vector<std::string> BrowserWorld::shownItems(const OpenPhotosWindowController& browser) {
    std::vector<std::string> items;
    const QAbstractItemModel* model = browser.outlets().collectionView->model();
    // Rows are counted from the grid's model but named from the fetched photos, so a row with no
    // photo behind it reads "?" and fails a comparison.
    const auto& fetched = browser.fetchedPhotos();
    for (int row = 0; row < model->rowCount(); ++row)
        items.push_back(fetched && fetched->object(static_cast<std::size_t>(row))
                            ? fetched->object(static_cast<std::size_t>(row))->localIdentifier
                            : "?");
    return items;
}

void BrowserWorld::selectAlbum(OpenPhotosWindowController& browser, int row) {
    QTableView& table = *browser.outlets().albumsTableView;
    table.selectRow(row);
}

} // namespace browsertest

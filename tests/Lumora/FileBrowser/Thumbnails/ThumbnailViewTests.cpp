/*
 * Follows thumbnails from the first draw to the painted cell, using a JPEG, a DNG, a sound and a
 * file of unknown kind. Drawing a file starts its load on a queue, and the tests pump events until
 * the loader reports it loaded. The generator counts calls per file and can hold a load at a gate,
 * which lets a test forget or edit the file in the middle of it. Tests with a table install their
 * own shared thumbnail source, which the cells draw from, and put the previous one back at the
 * end.
 */
#include "FileFixtures.hpp"
#include "FileTable.hpp"
#include "ThumbnailFixtures.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+EXIF.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/FileBrowser/FileThumbnailTableCellView.hpp"
#include "Lumora/FileBrowser/FileThumbnailView.hpp"
#include "Lumora/FileBrowser/FileThumbnailer.hpp"
#include "Lumora/FileBrowser/FileSourceTableCellView.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Platform/NotificationCenter.hpp"
#include "Support/Gate.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>

namespace {

using State = FileThumbnailLoader::LoadingState;
using testsupport::pumpUntil;
using testsupport::ScopedEnvironment;
using Files = std::vector<std::shared_ptr<MetadataFile>>;

/// The real thumbnails, with the calls counted per file and, while the gate is shut, held at the gate.
class CountingGenerator {
public:
    // The returned function holds `this`, so the CountingGenerator must outlive the view that
    // loads with it.
    FileThumbnailLoader::Generator generator() {
        return [this](const std::shared_ptr<MetadataFile>& file) {
            {
                // The lock covers the count alone. Were it held at the gate, `calls` would block
                // the main thread for as long as a load waits there.
                std::lock_guard lock(mutex_);
                ++calls_[file.get()];
            }
            if (gated)
                gate.pass();
            return FileThumbnailer(file).generateThumbnail();
        };
    }
    int calls(const std::shared_ptr<MetadataFile>& file) {
        std::lock_guard lock(mutex_);
        // A file that was never asked for gives 0, since the lookup adds an empty entry.
        return calls_[file.get()];
    }

    // Set it before the file is drawn: the worker reads it once per load, and a load already past
    // that point is not held.
    std::atomic<bool> gated = false;
    Gate gate;

private:
    std::mutex mutex_;
    std::map<const MetadataFile*, int> calls_;
};

/// Counts the thumbnail-change notices per file.
class ChangeNotices {
public:
    // Subscribes without naming a sender and counts by the sender's address, which `count`
    // compares with the file's own pointer.
    ChangeNotices() {
        subscription_ = platform::NotificationCenter::defaultCenter().subscribe(
            FileThumbnailSource::didChangeThumbnailNotification, nullptr,
            [this](const platform::Notification& note) { ++count_[note.sender]; });
    }
    int count(const std::shared_ptr<MetadataFile>& file) const {
        const auto found = count_.find(file.get());
        return found == count_.end() ? 0 : found->second;
    }

private:
    std::map<const void*, int> count_;
    // Declared after the map, so it is destroyed first and no notice can reach a map that is gone.
    platform::NotificationCenter::Subscription subscription_;
};

// Returns after the edit has run and the tasks are idle, so the edit may refer to the caller's
// locals. The notice of the change can still be on its way, and callers pump for it.
void editAsTask(std::function<void()> edit) {
    TaskManager::shared().addTask(std::make_shared<EditionTask>("Edit", std::move(edit)));
    EXPECT_TRUE(testsupport::waitForTasksIdle());
}

class ThumbnailViews : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace thumbnailtest;
        // The tests use fixed places: 0 is the wide JPEG, 1 the DNG, 2 the sound and 3 the unknown
        // file. The count is checked first because a file missing from the import would shift
        // them.
        files = editortest::importFiles({makePicture(folder / "wide.jpg", 80, 40, Qt::red),
                                         makeRawFile(folder / "raw.dng", 64, 48), makeSound(folder / "sound.wav")});
        ASSERT_EQ(files.size(), 3u);
        files.push_back(editortest::emptyFile(folder / "notes.qqq"));
    }

    /// Draws the file until its picture came; gives the picture.
    QPixmap loaded(const std::shared_ptr<MetadataFile>& file) {
        // Drawing belongs inside the loop because it is what asks for the load, also for a file
        // that was forgotten.
        EXPECT_TRUE(pumpUntil([&] {
            view.thumbnail(file, size);
            return view.loader().state(file) == State::loaded;
        }));
        return view.thumbnail(file, size);
    }

    testsupport::TempDir folder;
    ScopedEnvironment cache{"XDG_CACHE_HOME", folder.path().c_str()};
    Files files;
    CountingGenerator counting;
    // Comes after `counting`, whose address its generator holds, so the view is destroyed before
    // it.
    FileThumbnailView view{counting.generator()};
    const QSize size{50, 34};
};

TEST_F(ThumbnailViews, AFileIsLoadedOnceAndLoadedAgainOnlyAfterItWasForgotten) {
    const auto& wide = files[0];
    EXPECT_TRUE(view.thumbnail(wide, size).isNull()) << "nothing yet: the load has only started";
    EXPECT_TRUE(view.isLoading(wide));
    const QPixmap picture = loaded(wide);
    // 80 × 40 in a cell of 50 × 34 is limited by the width: 50 / 80 = 0.625, and 40 × 0.625 = 25.
    EXPECT_EQ(picture.size(), QSize(50, 25)) << "fitted in the cell";
    EXPECT_FALSE(view.isLoading(wide));
    view.thumbnail(wide, size);
    testsupport::pumpEvents();
    EXPECT_EQ(counting.calls(wide), 1) << "the same file is not loaded again";

    view.loader().forget(wide);
    EXPECT_EQ(view.loader().state(wide), State::notLoaded);
    loaded(wide);
    EXPECT_EQ(counting.calls(wide), 2) << "a forgotten file is loaded anew";
}

TEST_F(ThumbnailViews, FilesWithoutAPictureEndLoadedAndIconsAreDrawn) {
    const auto& unknown = files[3];
    // Having no picture is a final result: the state becomes loaded with nothing kept, which tells
    // it apart from a file still waiting.
    EXPECT_TRUE(loaded(unknown).isNull());
    EXPECT_FALSE(view.isLoading(unknown)) << "no spinner";
    EXPECT_EQ(view.loader().thumbnail(unknown), nullptr);

    const QPixmap icon = loaded(files[2]);
    // The icon is square, so the cell's height of 34 limits both sides.
    EXPECT_EQ(icon.size(), QSize(34, 34));
    ASSERT_NE(view.loader().thumbnail(files[2]), nullptr);
    EXPECT_EQ(view.loader().thumbnail(files[2])->kind, FileContent::Kind::icon);
}

TEST_F(ThumbnailViews, AnOrientationEditTurnsTheKeptPictureAtTheFlushWithoutLoading) {
    const auto& wide = files[0];
    const auto& raw = files[1];
    loaded(wide);
    loaded(raw);
    ChangeNotices notices;
    ASSERT_EQ(view.loader().displayedImage(wide).size(), QSize(80, 40));

    editAsTask([&] { rotateRightExifOrientation(*wide->editor()); });
    // The task has ended, but the turn comes with a notice sent while events are handled, so the
    // test waits for exactly one.
    ASSERT_TRUE(pumpUntil([&] { return notices.count(wide) == 1; }));
    EXPECT_EQ(view.loader().displayedImage(wide).size(), QSize(40, 80));
    // The turned picture is 40 × 80 and now the height limits it: 34 / 80 = 0.425, and 40 × 0.425
    // = 17.
    EXPECT_EQ(view.thumbnail(wide, size).size(), QSize(17, 34));
    EXPECT_EQ(view.loader().thumbnail(wide)->picture.size(), QSize(80, 40)) << "the content stays as stored";
    EXPECT_EQ(notices.count(raw), 0);

    editAsTask([&] { raw->editor()->setValue("4", TagItems::itemXMPRating().name); });
    testsupport::pumpEvents();
    EXPECT_EQ(notices.count(raw), 0) << "another tag changes nothing";
    // The DNG is stored at 64 × 48, and its thumbnail has a quarter of each side.
    EXPECT_EQ(view.loader().displayedImage(raw).size(), QSize(16, 12));
    EXPECT_EQ(counting.calls(wide), 1);
    EXPECT_EQ(counting.calls(raw), 1);
}

TEST_F(ThumbnailViews, ALoadThatEndsForAFileNoLongerWantedIsDropped) {
    counting.gated = true;
    const auto& wide = files[0];
    view.thumbnail(wide, size);
    // From here the load is known to be inside the generator, so `forget` meets a running load and
    // not one still queued. The gate opens only afterwards, and the finished picture finds its
    // file no longer wanted.
    ASSERT_TRUE(counting.gate.waitForWaiting(1));
    view.loader().forget(wide);
    counting.gate.open();
    ASSERT_TRUE(pumpUntil([&] { return FileThumbnailer::queue().operationCount() == 0; }));
    testsupport::pumpEvents();
    EXPECT_EQ(view.loader().state(wide), State::notLoaded);
    EXPECT_EQ(view.loader().keptCount(), 0u);
}

TEST_F(ThumbnailViews, AnOrientationEditFlushedWhileThePictureIsMadeTurnsItWhenItComes) {
    counting.gated = true;
    const auto& wide = files[0];
    view.thumbnail(wide, size);
    ASSERT_TRUE(counting.gate.waitForWaiting(1)) << "the orientation is read; the picture is being made";
    // The edit completes while the load is still held, so the picture arrives after the
    // orientation has changed and must be shown with the new one.
    editAsTask([&] { rotateRightExifOrientation(*wide->editor()); });
    counting.gate.open();
    loaded(wide);
    EXPECT_EQ(view.loader().displayedImage(wide).size(), QSize(40, 80));
}

TEST_F(ThumbnailViews, AReusedCellShowsTheFileItNowShows) {
    filelisttest::FileTable table({new FileThumbnailTableCellView, new FileSourceTableCellView});
    const auto previous = FileThumbnailSource::install(std::make_shared<FileThumbnailView>());
    const auto blue =
        editortest::importFiles({thumbnailtest::makePicture(folder / "blue.jpg", 40, 40, Qt::blue)}).at(0);
    table.list.setFiles({files[0]});
    table.table.resize(400, 200);
    table.table.show();
    // `visualRect` answers in viewport coordinates while `grab` takes the whole table with its
    // header, so the point is mapped from one to the other.
    const auto cellCentre = [&] {
        const QRect cell = table.table.visualRect(table.index(0, "FileThumbnailTableColumn"));
        return table.table.viewport()->mapTo(&table.table, cell.center());
    };
    const auto centre = [&] { return table.table.grab().toImage().pixelColor(cellCentre()); };
    EXPECT_TRUE(pumpUntil([&] { return centre().red() > 200; }));
    table.list.setFiles({blue});
    // Low red is needed as well as high blue, because a white background is just as high in blue.
    EXPECT_TRUE(pumpUntil([&] { return centre().blue() > 200 && centre().red() < 50; }));
    FileThumbnailSource::install(previous);
}

TEST_F(ThumbnailViews, TheListShowsEachFilesPicture) {
    filelisttest::FileTable table({new FileThumbnailTableCellView, new FileSourceTableCellView});
    const auto previous = FileThumbnailSource::install(std::make_shared<FileThumbnailView>());
    const auto more =
        editortest::importFiles({thumbnailtest::makePicture(folder / "tall.jpg", 30, 60, QColor(40, 120, 220)),
                                 thumbnailtest::makePicture(folder / "turned.jpg", 90, 40, QColor(60, 170, 90), 6),
                                 thumbnailtest::makeRawFile(folder / "portrait.dng", 96, 64, 8)});
    Files shown = files;
    shown.insert(shown.end(), more.begin(), more.end());
    table.list.setFiles(shown);
    table.table.resize(420, 340);
    table.table.show();
    auto& source = static_cast<FileThumbnailView&>(FileThumbnailSource::shared());
    // The repaint draws the rows in view and so asks for their pictures. All seven files must
    // load, so the table has to be tall enough to show seven rows.
    EXPECT_TRUE(pumpUntil([&] {
        table.table.viewport()->repaint();
        for (const auto& file : shown)
            if (source.loader().state(file) != State::loaded)
                return false;
        return true;
    }));
    // Lets the table paint the pictures that came last before the screenshot is taken.
    testsupport::pumpEvents();
    testsupport::Screenshot::write(table.table, "preview-section-thumbnails");
    FileThumbnailSource::install(previous);
}

} // namespace

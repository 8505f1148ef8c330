/*
 * Checks what loading thumbnails costs when a thousand files are scrolled past in a list and in a
 * grid. One test draws files through both loaders while a thread makes raw previews, and bounds
 * the loads and decodes that overlap and the pictures kept. The generators and the wrapped raw
 * decoder report to counters that worker threads write, so the queues have to be empty before the
 * counters are judged and go out of scope. The other test scrolls real views and prints times and
 * memory without judging them.
 */
#include "FileFixtures.hpp"
#include "FileTable.hpp"
#include "ThumbnailFixtures.hpp"

#include "Lumora/FileBrowser/FileCollectionView.hpp"
#include "Lumora/FileBrowser/FileCollectionViewItem.hpp"
#include "Lumora/FileBrowser/FilePreviewer.hpp"
#include "Lumora/FileBrowser/FileSourceTableCellView.hpp"
#include "Lumora/FileBrowser/MetadataFileTableModel.hpp"
#include "Lumora/FileBrowser/FileThumbnailTableCellView.hpp"
#include "Lumora/FileBrowser/FileThumbnailView.hpp"
#include "Lumora/FileBrowser/FileThumbnailer.hpp"
#include "Lumora/FileBrowser/RawFilePicture.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iostream>
#include <sys/resource.h>
#include <thread>

namespace {

using State = FileThumbnailLoader::LoadingState;
using testsupport::pumpUntil;
using Files = std::vector<std::shared_ptr<MetadataFile>>;

/// The number of callers inside at once, and the most there ever were.
class Occupancy {
public:
    // Raises the maximum without a lock. A failed exchange reloads `seen`, so the loop ends as
    // soon as another thread has stored a value at least as high. With two callers at 1 and 2, if
    // 2 is stored first, the caller holding 1 reads 2 and stops.
    void enter() {
        const int now = ++inside_;
        int seen = most_.load();
        while (now > seen && !most_.compare_exchange_weak(seen, now)) {
        }
    }
    void leave() { --inside_; }
    int most() const { return most_.load(); }

private:
    std::atomic<int> inside_ = 0;
    std::atomic<int> most_ = 0;
};

// The generator keeps references to both counters and runs on the loader's queue, so they must
// outlive the last load.
FileThumbnailLoader::Generator counted(Occupancy& occupancy, std::atomic<int>& calls) {
    return [&occupancy, &calls](const std::shared_ptr<MetadataFile>& file) {
        occupancy.enter();
        ++calls;
        auto content = FileThumbnailer(file).generateThumbnail();
        occupancy.leave();
        return content;
    };
}

/// A thousand files, every other one a DNG, at the sizes $LUMORA_THUMBNAIL_FIXTURE_SCALE times the small default.
class ThumbnailLoadingConcurrency : public ::testing::Test {
protected:
    void SetUp() override {
        const char* scaleText = std::getenv("LUMORA_THUMBNAIL_FIXTURE_SCALE");
        // Text that is no number gives 0 from atoi, which the lower bound turns into 1.
        const int scale = std::max(1, scaleText ? std::atoi(scaleText) : 1);
        for (int index = 0; index < 1000; ++index) {
            // Starting at 1000 gives each name four digits, so the order by name is the order by
            // index. Odd indexes become DNGs, which the preview thread relies on.
            const auto name = folder / ("file" + std::to_string(1000 + index));
            const auto path = index % 2 ? thumbnailtest::makeRawFile(name.string() + ".dng", 64 * scale, 48 * scale)
                                        : thumbnailtest::makePicture(name.string() + ".jpg", 64 * scale, 48 * scale,
                                                                     QColor::fromHsv(index % 360, 200, 220));
            files.push_back(editortest::emptyFile(path));
        }
        // The decoder in use is taken out first, because the wrapper calls it through
        // `previousDecoder`, which must be filled before the wrapper can run.
        previousDecoder = RawFilePicture::setDecoder({});
        RawFilePicture::setDecoder([this](const std::filesystem::path& file, RawFilePicture::Scale decoded) {
            decodes.enter();
            auto picture = previousDecoder(file, decoded);
            decodes.leave();
            return picture;
        });
    }
    // The wrapper holds `this`, so it has to be replaced before the fixture's members go.
    void TearDown() override { RawFilePicture::setDecoder(previousDecoder); }

    testsupport::TempDir folder;
    // Declared after `folder`, whose path it needs. It points the cache at the temporary folder,
    // so the user's own cache does not take part.
    testsupport::ScopedEnvironment cache{"XDG_CACHE_HOME", folder.path().c_str()};
    Files files;
    Occupancy decodes;
    RawFilePicture::Decoder previousDecoder;
};

TEST_F(ThumbnailLoadingConcurrency, LoadsStayWithinTheirQueuesTheRawLimitAndTheCacheBound) {
    // 256 << 10 is 262144 bytes. A 64 × 48 picture at four bytes a pixel takes 12288, so the byte
    // bound alone holds 21 of them.
    const FileThumbnailLoader::Limits limits{std::size_t{256} << 10, 40};
    Occupancy listLoads, gridLoads;
    std::atomic<int> listCalls = 0, gridCalls = 0;
    FileThumbnailView list(counted(listLoads, listCalls), limits);
    platform::OperationQueue& gridQueue = FileCollectionViewItem::queue();
    const auto grid = FileThumbnailLoader::make(
        gridQueue, [](const std::shared_ptr<MetadataFile>&) {}, counted(gridLoads, gridCalls), limits);

    // Previews of raw files at the same time, as the Quick Look window makes them.
    std::atomic<bool> previewing = true;
    std::thread previews([&] {
        // Steps of 50 from 1 (1, 51, ... 951) stay odd, so the twenty files taken here are all
        // DNGs.
        for (std::size_t index = 1; previewing && index < files.size(); index += 50)
            FilePreviewer(files[index]).generatePreview();
    });

    // Scrolling: 40 files drawn at a time, 20 further each turn, both views.
    for (std::size_t first = 0; first < files.size(); first += 20) {
        // Successive windows overlap by half: 0 to 39, then 20 to 59. From file 20 on, each file
        // is asked for in two turns.
        for (std::size_t index = first; index < std::min(files.size(), first + 40); ++index) {
            list.thumbnail(files[index], QSize(50, 34));
            grid->displayedImage(files[index]);
        }
        // Events are handled once a turn without waiting for the loads, so files can scroll away
        // before theirs have started.
        testsupport::pumpEvents();
    }
    const auto lastShown = [&](const auto& state) {
        for (std::size_t index = files.size() - 40; index < files.size(); ++index)
            if (state(files[index]) != State::loaded)
                return false;
        return true;
    };
    EXPECT_TRUE(pumpUntil([&] {
        // Drawing at each check keeps files 960 to 999 the last ones drawn in both loaders.
        for (std::size_t index = files.size() - 40; index < files.size(); ++index) {
            list.thumbnail(files[index], QSize(50, 34));
            grid->displayedImage(files[index]);
        }
        return lastShown([&](const auto& file) { return list.loader().state(file); }) &&
               lastShown([&](const auto& file) { return grid->state(file); });
    }, std::chrono::seconds(120)));
    // Clearing the flag ends the thread's loop after the preview in hand. The join must come
    // before `files` and the flag it refers to go away.
    previewing = false;
    previews.join();
    ASSERT_TRUE(pumpUntil([&] { return FileThumbnailer::queue().operationCount() == 0 && gridQueue.operationCount() == 0; },
                          std::chrono::seconds(120)));
    testsupport::pumpEvents();

    EXPECT_LE(listLoads.most(), 8);
    EXPECT_LE(gridLoads.most(), 8);
    // Both loaders and the preview thread reach the same wrapped decoder, so this one limit covers
    // their decodes together. The lower bound below shows that the wrapper was reached at all;
    // without it, zero decodes would pass.
    EXPECT_LE(decodes.most(), RawFilePicture::maxConcurrentDecodes);
    EXPECT_GE(decodes.most(), 1);
    // At the default scale the bounds are 40 + 21 = 61 pictures and 262144 + 1474560 = 1736704
    // bytes for each loader.
    for (const FileThumbnailLoader* loader : {&list.loader(), grid.get()}) {
        // Beyond the 40 drawn files, whose pictures always stay, only what the byte bound holds.
        EXPECT_LE(loader->keptCount(), 40u + 256u * 1024u / (64u * 48u * 4u));
        EXPECT_LE(loader->keptBytes(), limits.maxBytes + 40u * 3u * 64u * 48u * 4u);
    }
    EXPECT_LT(listCalls.load(), 1000) << "loads of files scrolled past before they started did nothing";
}

/// Scrolls a view over the thousand files, one page at a time, drawing each page at once; gives the longest time
/// one turn of the main thread took.
qint64 longestTurnScrolling(QAbstractItemView& view, const std::function<bool()>& lastLoaded) {
    QScrollBar& bar = *view.verticalScrollBar();
    qint64 longest = 0;
    // A page step of 0 would never advance, hence at least 1.
    for (int value = 0; value <= bar.maximum(); value += std::max(1, bar.pageStep())) {
        QElapsedTimer turn;
        turn.start();
        bar.setValue(value);
        view.viewport()->repaint();
        longest = std::max(longest, turn.elapsed());
        // Painting and event handling are timed as separate turns, so the result is the longer of
        // the two and not their sum.
        turn.restart();
        QCoreApplication::processEvents();
        longest = std::max(longest, turn.elapsed());
    }
    // The steps can miss the end: with a maximum of 1000 and pages of 300 they stop at 900, and
    // the last file would not be drawn.
    bar.setValue(bar.maximum());
    pumpUntil([&] {
        QElapsedTimer turn;
        turn.start();
        view.viewport()->repaint();
        QCoreApplication::processEvents();
        longest = std::max(longest, turn.elapsed());
        return lastLoaded();
    }, std::chrono::seconds(120));
    return longest;
}

/// Scrolls the list and the grid over the thousand files and prints the longest time the main thread was busy in
/// one turn and the process's peak resident memory; run with LUMORA_THUMBNAIL_MEASURE=1 (and a larger fixture
/// scale).
TEST_F(ThumbnailLoadingConcurrency, ScrollingTheListAndTheGridKeepsTheMainThreadFree) {
    if (!std::getenv("LUMORA_THUMBNAIL_MEASURE"))
        GTEST_SKIP() << "a measurement, run on request";
    const auto report = [](const char* what, qint64 longest, const FileThumbnailLoader& loader) {
        // Linux gives ru_maxrss in KiB. It is the peak of the whole process and never falls, so
        // the grid's figure includes what the list needed before it.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::cout << what << ": longest main-thread turn " << longest << " ms, peak resident "
                  << usage.ru_maxrss / 1024 << " MiB, kept " << loader.keptCount() << " pictures in "
                  << loader.keptBytes() / 1024 << " KiB\n";
    };
    filelisttest::FileTable table({new FileThumbnailTableCellView, new FileSourceTableCellView});
    const auto previous = FileThumbnailSource::install(std::make_shared<FileThumbnailView>());
    // The cast holds because the line above installed a FileThumbnailView. `source` is not used
    // after the previous source is put back.
    auto& source = static_cast<FileThumbnailView&>(FileThumbnailSource::shared());
    table.list.setFiles(files);
    table.table.resize(600, 800);
    table.table.show();
    report("list", longestTurnScrolling(table.table, [&] {
        return source.loader().state(files.back()) == State::loaded;
    }), source.loader());
    FileThumbnailSource::install(previous);

    MetadataFileTableModel model(table.list);
    FileThumbnailTableCellView column;
    model.setTableCellTypes({&column});
    FileCollectionView grid(QSize(200, 164));
    grid.setModel(&model);
    grid.setGridSize(QSize(200, 164));
    grid.setIconSize(QSize(198, 162));
    grid.resize(840, 800);
    grid.show();
    FileThumbnailLoader& loader = grid.fileItem()->loader();
    report("grid", longestTurnScrolling(grid, [&] { return loader.state(files.back()) == State::loaded; }), loader);
}

} // namespace

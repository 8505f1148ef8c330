#include "Corvane/Kit/Sources/ExifToolWrapper/ETBatchShares.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/CGTagStorageReader.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"
#include "Platform/ManualMainQueue.hpp"

#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "Corvane/TaskSupport/ToolChild.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

namespace {

/// An XMP sidecar with values in twenty-nine namespaces, some of them unknown to exiv2, each value naming the sidecar's
/// number.
std::filesystem::path sidecar(const testsupport::TempDir& dir, int number) {
    const auto n = std::to_string(number);
    const auto path = dir / ("sidecar" + n + ".xmp");
    testsupport::exiftool({"-q",
                           "-o",
                           path.string(),
                           "-XMP-dc:Title=Title " + n,
                           "-XMP-dc:Description=Description " + n,
                           "-XMP-dc:Subject=a" + n,
                           "-XMP-dc:Subject=b" + n,
                           "-XMP-dc:Creator=Creator " + n,
                           "-XMP-dc:Rights=Rights " + n,
                           "-XMP-dc:Publisher=Publisher " + n,
                           "-XMP-photoshop:City=City " + n,
                           "-XMP-photoshop:Country=Country " + n,
                           "-XMP-photoshop:State=State " + n,
                           "-XMP-photoshop:Headline=Headline " + n,
                           "-XMP-photoshop:Credit=Credit " + n,
                           "-XMP-photoshop:Source=Source " + n,
                           "-XMP-photoshop:Instructions=Instructions " + n,
                           "-XMP-photoshop:DateCreated=2021:05:0" + n,
                           "-XMP-photoshop:AuthorsPosition=Position " + n,
                           "-XMP-photoshop:TransmissionReference=Reference " + n,
                           "-XMP-iptcCore:Location=Location " + n,
                           "-XMP-iptcCore:CountryCode=FR",
                           "-XMP-iptcCore:IntellectualGenre=Genre " + n,
                           "-XMP-iptcCore:CreatorWorkEmail=me" + n + "@example.org",
                           "-XMP-iptcExt:PersonInImage=Person " + n,
                           "-XMP-iptcExt:Event=Event " + n,
                           "-XMP-xmp:Rating=" + n,
                           "-XMP-xmp:Label=Label " + n,
                           "-XMP-xmp:CreateDate=2021:05:0" + n + " 10:00:00+02:00",
                           "-XMP-xmp:CreatorTool=Tool " + n,
                           "-XMP-xmpRights:UsageTerms=Terms " + n,
                           "-XMP-xmpRights:WebStatement=https://example.org/" + n,
                           "-XMP-xmpRights:Marked=True",
                           "-XMP-tiff:Make=Make " + n,
                           "-XMP-tiff:Model=Model " + n,
                           "-XMP-aux:Lens=Lens " + n,
                           "-XMP-aux:SerialNumber=SN" + n,
                           "-XMP-lr:HierarchicalSubject=x|y" + n,
                           "-XMP-exif:GPSLatitude=48." + n,
                           "-XMP-exif:GPSLongitude=2." + n,
                           "-XMP-exifEX:LensModel=Lens model " + n,
                           "-XMP-xmpMM:DocumentID=document" + n,
                           "-XMP-plus:ImageSupplierName=Supplier " + n,
                           "-XMP-mwg-rs:RegionAppliedToDimensionsUnit=pixel",
                           "-XMP-crs:Exposure2012=0.5",
                           "-XMP-GPano:ProjectionType=equirectangular",
                           "-XMP-GPano:PoseHeadingDegrees=1" + n,
                           "-XMP-acdsee:Caption=Caption " + n,
                           "-XMP-getty:Composition=Composition " + n,
                           "-XMP-mediapro:Event=Event " + n,
                           "-XMP-prism:Keyword=Keyword " + n,
                           "-XMP-GCamera:MicroVideo=1",
                           "-XMP-GDepth:Format=RangeInverse",
                           "-XMP-dwc:EventRemarks=Remarks " + n,
                           "-XMP-apple-fi:AngleInfoYaw=" + n,
                           "-XMP-drone-dji:AbsoluteAltitude=1" + n,
                           "-XMP-LImage:MajorVersion=1"});
    return path;
}

using Values = std::map<TagName, std::string>;

} // namespace

// exiv2's XMP toolkit registers the namespaces of the packets it parses: imports on many threads at once, each reading
// its three sidecars at once, give the values of reads one after another.
TEST(ImportTagEditorsTaskConcurrency, ImageEngineImportsOfSidecarsReadEveryValue) {
    testsupport::TempDir dir;
    std::vector<TagStorageSource> sources;
    for (int number = 1; number <= 3; ++number)
        sources.emplace_back(sidecar(dir, number), nullptr, std::nullopt);

    // The concurrent reads come first: once a namespace is known, reading it no longer registers it.
    constexpr int importCount = 50;
    platform::ManualMainQueue mainQueue;
    const EngineOption previous = KitSettings::shared().engineOption();
    KitSettings::shared().setEngineOption(EngineOption::coreImage());
    std::vector<std::shared_ptr<ImportTagEditorsTask>> tasks;
    for (int run = 0; run < importCount; ++run)
        tasks.push_back(std::make_shared<ImportTagEditorsTask>(ImportTagEditorsTask::Settings(sources)));
    KitSettings::shared().setEngineOption(previous);
    std::vector<std::thread> threads;
    for (const auto& task : tasks)
        threads.emplace_back([task] { task->perform(); });
    for (auto& thread : threads)
        thread.join();
    mainQueue.drain();

    std::map<std::filesystem::path, Values> sequential;
    for (const auto& source : sources) {
        CGTagStorageReader reader(CGTagStorageReader::Settings({source}));
        sequential[source.url()] = reader.readStorages().at(source.url()).originalValues();
        EXPECT_GE(sequential[source.url()].size(), 40u) << source.url();
    }
    for (size_t run = 0; run < tasks.size(); ++run) {
        EXPECT_TRUE(tasktest::errorTexts(*tasks[run]).empty()) << run;
        std::map<std::filesystem::path, Values> read;
        for (const auto& editor : tasks[run]->importedEditors())
            read[editor->source().url()] = editor->storage().originalValues();
        EXPECT_EQ(read, sequential) << "import " << run;
    }
}

namespace {

using storagetest::source;

/// What an import gave, as a caller sees it: the editors' files in order, each storage's values (without the access
/// date, which reading changes) and streams, and the errors in order.
struct Imported {
    std::vector<std::filesystem::path> urls;
    std::vector<Values> values;
    std::vector<std::unordered_set<TagStream>> streams;
    tasktest::Strings errors;

    bool operator==(const Imported&) const = default;
};

Imported importedBy(size_t processes, const std::vector<TagStorageSource>& sources) {
    const ETBatchShares::FixedCount shares(processes);
    const auto task = tasktest::performed<ImportTagEditorsTask>(ImportTagEditorsTask::Settings(sources));
    Imported imported;
    for (const auto& editor : task->importedEditors()) {
        const auto storage = editor->storage();
        imported.urls.push_back(storage.source().url());
        auto values = storage.originalValues();
        values.erase(TagName("File", "FileAccessDate"));
        imported.values.push_back(std::move(values));
        imported.streams.push_back(storage.originalStreams());
    }
    imported.errors = tasktest::errorTexts(*task);
    return imported;
}

/// Copies of a small JPEG, named in order.
std::vector<TagStorageSource> jpegCopies(const testsupport::TempDir& dir, int count) {
    std::vector<TagStorageSource> sources;
    for (int i = 0; i < count; ++i)
        sources.push_back(source(dir.write("copy" + std::to_string(1000 + i) + ".jpg", testsupport::tinyJpeg())));
    return sources;
}

/// Records, on the main thread, the progress a task shows each time it announces one.
class ProgressListener : public AbstractTaskDelegate {
public:
    void taskDidUpdateStatus(AbstractTask&) override {}
    void taskDidUpdateError(AbstractTask&) override {}
    void taskDidProgress(AbstractTask& task) override { values.push_back(task.progress()); }

    std::vector<double> values;
};

} // namespace

// The files of the reading tests (values the converters would change, files the tool cannot read, a folder, a file
// with a password of its own) read by four processes give what one process gives: the same editors in the same order,
// the same values and the same errors.
TEST(ImportTagEditorsTaskConcurrency, FourProcessesGiveWhatOneGives) {
    const storagetest::ScopedTimeZone zone("Europe/Paris");
    testsupport::TempDir dir;
    std::vector<TagStorageSource> sources;
    for (const auto& file : storagetest::valueFixtures(dir))
        sources.push_back(source(file));
    std::filesystem::create_directories(dir / "folder");
    sources.push_back(source(dir / "folder"));
    sources.push_back(source(dir.write("empty.jpg", "")));
    sources.push_back(source(storagetest::richJpeg(dir, "locked.jpg"), "secret"));
    sources.push_back(source(dir.write("garbled.mov", "not a movie\x1B[0m\n")));
    sources.push_back(source(testsupport::sharedFixture("bad-xmp-prefix.jpg")));
    sources.push_back(source(storagetest::richJpeg(dir, "rich.jpg")));

    const auto one = importedBy(1, sources);
    ASSERT_EQ(one.urls.size(), sources.size() - 2);
    ASSERT_EQ(one.errors.size(), 2u) << testing::PrintToString(one.errors);
    EXPECT_EQ(importedBy(4, sources), one);

    // The first of the four jobs read only its own share, one command per password in it.
    const ETBatchShares::FixedCount shares(4);
    ETTagStorageReader::Settings settings(sources);
    settings.setupDefaultBannedValues();
    settings.setupDefaultForStorageReading();
    settings.spreadOverProcesses = true;
    ETTagStorageReader reader(settings);
    EXPECT_EQ(reader.readStorages().size(), sources.size() - 2);
    const auto arguments = reader.process().input().arguments;
    size_t named = 0;
    for (const auto& each : sources)
        named += static_cast<size_t>(std::count(arguments.begin(), arguments.end(), each.url().string()));
    EXPECT_EQ(named, 2u) << testing::PrintToString(arguments);
    EXPECT_EQ(std::count(arguments.begin(), arguments.end(), "-all"), 1);
}

// A large import reaches the editors through four processes at once; its progress counts the files over all of
// them and never goes back.
TEST(ImportTagEditorsTaskConcurrency, ProgressCountsTheFilesOfEveryProcess) {
    testsupport::TempDir dir;
    constexpr int fileCount = 300;
    const auto sources = jpegCopies(dir, fileCount);
    platform::ManualMainQueue mainQueue;
    const auto task = std::make_shared<ImportTagEditorsTask>(ImportTagEditorsTask::Settings(sources));
    const auto listener = std::make_shared<ProgressListener>();
    task->setDelegate(listener);
    std::atomic<bool> ended = false;
    size_t mostProcesses = 0;
    std::thread worker([&] {
        task->perform();
        ended = true;
    });
    while (!ended) {
        mostProcesses = std::max(mostProcesses, tasktest::runningToolChildren().size());
        mainQueue.pumpUntil([] { return false; }, std::chrono::milliseconds(2));
    }
    worker.join();
    mainQueue.drain();

    EXPECT_EQ(tasktest::errorTexts(*task), tasktest::Strings{});
    EXPECT_EQ(task->importedEditors().size(), sources.size());
    EXPECT_EQ(mostProcesses, ETBatchShares::processCount(fileCount));
    EXPECT_TRUE(std::is_sorted(listener->values.begin(), listener->values.end()));
    std::vector<double> during;
    std::copy_if(listener->values.begin(), listener->values.end(), std::back_inserter(during),
                 [](double value) { return value > 0 && value < 1; });
    EXPECT_GE(during.size(), 10u);
    for (const double value : during)
        EXPECT_NEAR(value * fileCount, std::round(value * fileCount), 1e-6) << value;
    EXPECT_EQ(task->progress(), 1.0);
}

// A cancel does not interrupt a task that runs: every process of the import reads its share to the end, the task
// waits for all of them and completes with every editor; once it has returned no tool process is left. A task
// cancelled before it runs starts none.
TEST(ImportTagEditorsTaskConcurrency, ACancelWaitsForEveryProcess) {
    const ETBatchShares::FixedCount shares(4);
    testsupport::TempDir dir;
    const auto sources = jpegCopies(dir, 200);
    platform::ManualMainQueue mainQueue;
    const auto task = std::make_shared<ImportTagEditorsTask>(ImportTagEditorsTask::Settings(sources));
    std::atomic<bool> ended = false;
    std::thread worker([&] {
        task->perform();
        ended = true;
    });
    bool cancelled = false;
    while (!ended && !cancelled) {
        if (tasktest::runningToolChildren().size() >= 2) {
            task->cancel();
            cancelled = true;
        }
        mainQueue.pumpUntil([] { return false; }, std::chrono::milliseconds(1));
    }
    worker.join();
    EXPECT_TRUE(tasktest::runningToolChildren().empty());
    mainQueue.drain();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(task->status(), AbstractTask::Status::completed);
    EXPECT_EQ(tasktest::errorTexts(*task), tasktest::Strings{});
    EXPECT_EQ(task->importedEditors().size(), sources.size());

    const auto pending = std::make_shared<ImportTagEditorsTask>(ImportTagEditorsTask::Settings(sources));
    pending->cancel();
    pending->perform();
    mainQueue.drain();
    EXPECT_EQ(pending->status(), AbstractTask::Status::cancelled);
    EXPECT_TRUE(pending->importedEditors().empty());
}

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/CGTagStorageReader.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"
#include "Platform/ManualMainQueue.hpp"

#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <thread>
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

/*
 * Measures the project's imports, saves, table reloads and catalogue look-ups, and adds the
 * medians to report_, with a verdict where there is a goal. Most are set beside a floor, which is
 * comparable work done by the bare tool or a plain library. Imports and the first catalogue call
 * run in child processes of this same program, whose printed line the parent reads back. save()
 * and tableReload() share the editors that editors() loads once.
 */
#include "Benchmarks.hpp"

#include "EditorImport.hpp"
#include "Measure.hpp"
#include "ToolRequest.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETBatchShares.hpp"
#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"
#include "Lumora/EditorWindow/TagValueContentConversion.hpp"
#include "Platform/ConcurrentLoop.hpp"
#include "Platform/ManualMainQueue.hpp"
#include "Platform/NotificationCenter.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <exiv2/exiv2.hpp>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

namespace bench {

namespace {

const TagName xmpTitle("XMP", "Title");
constexpr std::size_t setupBatch = 50;

void saveEditors(const TagEditorList& editors) {
    performed<SaveTagEditorsTask>(SaveTagEditorsTask::Settings(editors), EngineOption::all());
}

std::vector<double> secondsOf(const std::vector<Seconds>& times) {
    std::vector<double> values;
    for (const auto& time : times)
        values.push_back(time.count());
    return values;
}

/// The only job a recording holds.
ToolRequest onlyJob(std::vector<ToolRequest> recorded, const std::string& what) {
    // The floor repeats a single recorded job; with more than one, it would leave out part of the
    // work it is compared with.
    if (recorded.size() != 1)
        throw std::runtime_error(what + " ran " + std::to_string(recorded.size()) + " tool jobs, not one");
    return std::move(recorded.front());
}

/// Puts the files' data on disk: a save and the bare tool then each free old copies that are on disk, as those of a
/// user's files are, whatever the write-back made of the last run's.
void flushToDisk(const std::vector<std::filesystem::path>& files) {
    for (const auto& file : files) {
        // On Linux, fsync writes out a file's data through a read-only descriptor too, so the file
        // is not opened for writing.
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::fsync(fd) != 0 || ::close(fd) != 0)
            throw std::runtime_error("cannot put " + file.string() + " on disk");
    }
}

// "-@" makes ExifTool read its arguments from a file, one per line, so the number of paths is not
// bound by the length of a command line.
Seconds bareExifTool(const std::filesystem::path& arguments) {
    return runProgram({"exiftool", "-@", arguments.string()}, false).wall;
}

/// "4 processes": how many the rule gives a batch of the files.
std::string processesOf(std::size_t files) {
    const std::size_t count = ETBatchShares::processCount(files);
    return std::to_string(count) + (count == 1 ? " process" : " processes");
}

// Gives the text of a goal only: ratioGoal(1.05) reads "≤ 1.05× the floor". The verdict beside
// each call repeats the number, so a new limit has to be set in both places.
std::string ratioGoal(double limit) {
    std::ostringstream text;
    text << "≤ " << limit << "× the floor";
    return text.str();
}

} // namespace

Benchmarks::Benchmarks(std::filesystem::path self, std::filesystem::path corpus, std::filesystem::path work, int runs)
    : self_(std::move(self))
    , work_(std::move(work))
    , runs_(runs) {
    // Only names ending in lower-case ".jpg" count. A folder is listed in no fixed order; sorting
    // makes files_.front(), which the recordings use, the same on each run.
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
        if (entry.path().extension() == ".jpg")
            files_.push_back(std::filesystem::canonical(entry.path()));
    std::sort(files_.begin(), files_.end());
    if (files_.empty())
        throw std::runtime_error("no .jpg file in " + corpus.string());
    // Whatever the work folder held is deleted. This comes after the check of the corpus, so a
    // corpus without pictures stops the program before anything is removed.
    std::filesystem::remove_all(work_);
    std::filesystem::create_directories(work_);
    // The tool runs in its binaries folder: every path it is given must be absolute.
    work_ = std::filesystem::canonical(work_);
}

const TagEditorList& Benchmarks::editors() {
    if (editors_.empty())
        for (std::size_t start = 0; start < files_.size(); start += setupBatch) {
            // With 120 files the batches are 0 to 50, 50 to 100 and 100 to 120; the minimum keeps
            // the last one inside the list.
            const auto end = files_.begin() + static_cast<std::ptrdiff_t>(std::min(files_.size(), start + setupBatch));
            const auto batch =
                importEditors({files_.begin() + static_cast<std::ptrdiff_t>(start), end}, EngineOption::exifTool());
            editors_.insert(editors_.end(), batch.begin(), batch.end());
        }
    return editors_;
}

// Compares whole imports in child processes with the bare tool. The floor's request is the
// project's own, recorded for the first file and then rewritten for the full list, so both ask the
// tool for the same things.
void Benchmarks::import() {
    const auto request =
        onlyJob(ToolRequest::record(work_ / "record-import",
                                    [&] { importEditors({files_.front()}, EngineOption::exifTool()); }),
                "an import of one file");
    const auto floorArguments = work_ / "floor-import.args";
    writeLines(floorArguments, request.forFiles(files_.front(), files_));
    std::vector<std::string> paths;
    for (const auto& file : files_)
        paths.push_back(file.string());
    // One path per line, as importChild reads them.
    const auto list = work_ / "files.txt";
    writeLines(list, paths);

    /// One import in a fresh process, with the processes given (0: the rule's).
    struct Measured {
        std::vector<double> seconds, peak, toolPeak, withTools;
    };
    // A process's peak memory does not fall again once reached, so each measurement needs a
    // process of its own.
    const auto importIn = [&](std::size_t processes, Measured& measured) {
        std::istringstream out(
            runProgram({self_.string(), "import", list.string(), std::to_string(processes)}, true).out);
        double seconds = 0, peak = 0, toolPeak = 0, withTools = 0;
        std::size_t count = 0;
        // The order is that of importChild's printf: seconds, own peak, the tools' peak, the peak
        // of the process tree, the number of editors. A count short of the files means that some
        // were not imported, and the time would be worth nothing.
        if (!(out >> seconds >> peak >> toolPeak >> withTools >> count) || count != files_.size())
            throw std::runtime_error("the import child printed no result for every file");
        measured.seconds.push_back(seconds);
        measured.peak.push_back(peak);
        measured.toolPeak.push_back(toolPeak);
        measured.withTools.push_back(withTools);
    };
    Measured one, spread;
    std::vector<double> floor, floorPeak;
    // The three variants take turns within each run, so that a slow change in the machine's speed
    // touches them alike.
    for (int run = 0; run < runs_; ++run) {
        importIn(1, one);
        importIn(0, spread);
        const auto bare = runProgram({"exiftool", "-@", floorArguments.string()}, false);
        floor.push_back(bare.wall.count());
        floorPeak.push_back(static_cast<double>(bare.peakBytes));
    }
    const std::string processes = processesOf(files_.size());
    // With a floor of 2 s, one process passes up to 2.1 s and the spread import, judged below, up
    // to 0.9 s.
    report_.add({"import into tag editors, one process", Report::Unit::seconds, median(one.seconds),
                 "bare ExifTool, the same request given once", median(floor), ratioGoal(1.05),
                 median(one.seconds) <= 1.05 * median(floor)});
    report_.add({"import into tag editors, " + processes, Report::Unit::seconds, median(spread.seconds),
                 "bare ExifTool, the same request given once", median(floor), ratioGoal(0.45),
                 median(spread.seconds) <= 0.45 * median(floor)});
    // The child's own peak is judged here; that of its ExifTool stands only in the label.
    report_.add({"import peak memory, one process (its ExifTool: " +
                     Report::format(median(one.toolPeak), Report::Unit::bytes) + ")",
                 Report::Unit::bytes, median(one.peak), "bare ExifTool's own", median(floorPeak), ratioGoal(2),
                 median(one.peak) <= 2 * median(floorPeak)});
    report_.add({"import peak memory, " + processes +
                     " (the largest ExifTool: " + Report::format(median(spread.toolPeak), Report::Unit::bytes) + ")",
                 Report::Unit::bytes, median(spread.peak), "the same, one process", median(one.peak), ratioGoal(2),
                 median(spread.peak) <= 2 * median(one.peak)});
    // Several tools at work together add up, which neither the child's peak nor the largest tool's
    // shows; this row judges the peak of the process tree.
    report_.add({"import peak memory with its ExifTools, " + processes, Report::Unit::bytes, median(spread.withTools),
                 "the same, one process", median(one.withTools), ratioGoal(2),
                 median(spread.withTools) <= 2 * median(one.withTools)});
}

// Times saving one title per file, in one process and spread, against the bare tool doing the same
// write and read-back. A first save of one editor is recorded to get the tool's arguments and its
// JSON object, from which the floor's input for the whole list is made.
void Benchmarks::save() {
    const auto& list = editors();
    // Serves as a marker: wherever the recorded object holds this text, the floor puts the title
    // of its run.
    const std::string recordedTitle = "Recorded title";
    list.front()->setValue(recordedTitle, xmpTitle);
    // A save writes the files, then reads them back to confirm that they hold what it wrote.
    const auto jobs = ToolRequest::record(work_ / "record-save", [&] { saveEditors({list.front()}); });
    if (jobs.size() != 2)
        throw std::runtime_error("a save of one editor ran " + std::to_string(jobs.size()) +
                                 " tool jobs, not two (its write and its read-back)");
    const auto& write = jobs[0];
    // The floor's objects are copies of a single one, so the recorded write must import exactly
    // one JSON file holding an array of one object.
    if (write.imports.size() != 1 || !write.imports.front().second.is_array() ||
        write.imports.front().second.size() != 1)
        throw std::runtime_error("the recorded save imports no JSON file of one object");
    const nlohmann::json recordedObject = write.imports.front().second.at(0);
    const auto floorJSON = work_ / "floor-save.json";
    const auto floorArguments = work_ / "floor-save.args";
    // The bare tool does both in one process: the same write, then the same read-back of every file.
    std::vector<std::string> floorLines;
    for (const auto* job : {&write, &jobs[1]}) {
        // Only the write imports JSON, so only its lines are pointed at the floor's file, which is
        // rewritten for each run.
        const auto lines =
            job == &write ? job->forFiles(files_.front(), files_, floorJSON) : job->forFiles(files_.front(), files_);
        floorLines.insert(floorLines.end(), lines.begin(), lines.end());
        // "-execute" ends one command within an argument file. Without it the options of the write
        // and those of the read-back would run together as one command; it is added only where the
        // recorded lines do not already end with it.
        if (floorLines.empty() || floorLines.back() != "-execute")
            floorLines.push_back("-execute");
    }
    writeLines(floorArguments, floorLines);

    // Sets the title in the editors, then times the save alone: neither the edits nor the flush to
    // disk count. A process count of 0 leaves the number to the rule.
    const auto projectSave = [&](const std::string& title, std::size_t processes) {
        for (const auto& editor : list)
            editor->setValue("Project " + title, xmpTitle);
        // Has to live until the save is done, as the count is fixed only while this object exists.
        const ETBatchShares::FixedCount fixed(processes);
        flushToDisk(files_);
        const auto time = timed([&] { saveEditors(list); });
        // An editor still marked as edited means that its save did not go through, so the time
        // must not enter the report.
        if (std::any_of(list.begin(), list.end(), [](const auto& editor) { return editor->isEdited(); }))
            throw std::runtime_error("the save left edits pending");
        return time;
    };
    std::vector<Seconds> project, spread, floor;
    for (int run = 0; run < runs_; ++run) {
        const std::string title = "Bench title " + std::to_string(run);
        project.push_back(projectSave(title, 1));
        // The suffix makes this title differ from the one just saved, so the second save does not
        // write the same value again.
        spread.push_back(projectSave(title + " spread", 0));

        // The same objects as the project writes, one per file, each with this run's title.
        nlohmann::json objects = nlohmann::json::array();
        for (const auto& file : files_) {
            auto object = recordedObject;
            // ExifTool matches an object to its file by SourceFile, so each copy needs its own
            // file's path.
            object["SourceFile"] = file.string();
            // The title is found by its value, so the key under which the project writes it need
            // not be known here. In run 0 it becomes "Floor Bench title 0".
            for (auto& [key, value] : object.items())
                if (value == recordedTitle)
                    value = "Floor " + title;
            objects.push_back(std::move(object));
        }
        // The temporary stream closes at the end of the statement, so the JSON is complete before
        // the tool reads it.
        std::ofstream(floorJSON) << objects.dump(2);
        flushToDisk(files_);
        floor.push_back(bareExifTool(floorArguments));
        // The bare tool changed the files: the editors read them again, as a window does, and the next saves take
        // them as they are now.
        if (!ImportTagEditorsTask::reloadFileEditors(list, true).empty())
            throw std::runtime_error("the files the bare tool wrote could not be read again");
    }
    const std::string floorName = "bare ExifTool, one process: the write and its read-back";
    report_.add({"save one edited tag with its read-back (SaveTagEditorsTask), one process", Report::Unit::seconds,
                 median(secondsOf(project)), floorName, median(secondsOf(floor)), ratioGoal(1.1),
                 median(secondsOf(project)) <= 1.1 * median(secondsOf(floor))});
    // The spread save is held to the same one-process floor: with a floor of 10 s it passes up to
    // 6 s, the single process up to 11 s.
    report_.add({"save one edited tag with its read-back, " + processesOf(files_.size()), Report::Unit::seconds,
                 median(secondsOf(spread)), floorName, median(secondsOf(floor)), ratioGoal(0.6),
                 median(secondsOf(spread)) <= 0.6 * median(secondsOf(floor))});
}

void Benchmarks::imageEngineRead() {
    // Exiv2's XMP parser has to be initialised before several threads use it; doing so here also
    // keeps that work out of the timings.
    Exiv2::XmpParser::initialize();
    std::vector<Seconds> project, floor;
    std::size_t values = 0;
    for (int run = 0; run < runs_; ++run) {
        // The editors are dropped at the end of the statement, so freeing them is part of the
        // measured time.
        project.push_back(timed([&] { importEditors(files_, EngineOption::coreImage()); }));
        floor.push_back(timed([&] {
            for (const auto& file : files_) {
                const auto image = Exiv2::ImageFactory::open(file.string());
                image->readMetadata();
                // Adding up the values shows that the plain loop did read metadata; a total of 0
                // stops the benchmark below.
                values += image->exifData().count() + image->iptcData().count() + image->xmpData().count();
            }
        }));
    }
    if (values == 0)
        throw std::runtime_error("libexiv2 read no value");
    report_.add({"image-engine read (import)", Report::Unit::seconds, median(secondsOf(project)),
                 "a plain libexiv2 loop", median(secondsOf(floor)), ratioGoal(2),
                 median(secondsOf(project)) <= 2 * median(secondsOf(floor))});
}

// Times reloads of a table with the loaded editors and a row for each catalogue name of three
// streams, without and with the contents the interface shows. The conversion is then timed alone.
void Benchmarks::tableReload() {
    const auto& list = editors();
    using namespace std::chrono_literals;
    const auto domain = TagSetManager::Domain::application;
    const std::vector<TagStream> streams{TagStream::streamEXIF(), TagStream::streamIPTC(), TagStream::streamXMP()};
    std::vector<TagSet::FlatEntry> entries;
    for (const auto& item : TagItem::allCases())
        if (std::find(streams.begin(), streams.end(), item.stream()) != streams.end())
            entries.push_back(TagSet::FlatEntry::name(item.name));
    // Work sent to the main queue waits until this function drains or pumps it, so a reload can be
    // followed to its end inside a timing.
    platform::ManualMainQueue mainQueue;
    // The domain's tag set is replaced by exactly the collected names, so the number of rows is
    // known in advance and can be checked after a reload.
    TagSetManager::shared().edit(domain, [&](const TagSet&) { return TagSet(entries); });
    // Work left over from the edit is done now, so that it does not fall into the first timed
    // reload.
    mainQueue.drain();

    const TagValueTable::Request empty(domain);
    auto full = empty;
    full.editors = list;
    const auto table = TagValueTable::make(empty);
    std::size_t reloads = 0;
    const auto subscription = platform::NotificationCenter::defaultCenter().subscribe(
        TagValueTable::didReloadNotification(), table.get(), [&](const auto&) { ++reloads; });
    // A reload ends with a notification delivered through the queue, so the queue is pumped until
    // the count has gone up by one. The 600 s limit turns a reload that never reports into an
    // error instead of a hang.
    const auto reloadTo = [&](const TagValueTable::Request& request) {
        const std::size_t expected = reloads + 1;
        table->reload(request);
        if (!mainQueue.pumpUntil([&] { return reloads == expected; }, 600s))
            throw std::runtime_error("the table did not reload");
    };
    std::vector<Seconds> times;
    std::vector<Seconds> withContents;
    std::vector<double> memory;
    // The same reload with the interface's conversion: each row's content as its value editor shows it.
    auto converting = full;
    converting.convert = makeTagValueContentConversion();
    for (int run = 0; run < runs_; ++run) {
        resetPeakMemory();
        const auto before = residentBytes();
        times.push_back(timed([&] { reloadTo(full); }));
        // The minimum keeps the unsigned difference from wrapping round: 500 MiB before and a peak
        // of 560 give 60, while a peak of 490 gives 0.
        memory.push_back(static_cast<double>(peakResidentBytes() - std::min(before, peakResidentBytes())));
        if (table->content()->entries.size() != entries.size())
            throw std::runtime_error("the table shows " + std::to_string(table->content()->entries.size()) +
                                     " rows, not " + std::to_string(entries.size()));
        // Going back to no editors makes the next timed reload start from an empty table, not from
        // the rows it is about to show.
        reloadTo(empty);
        withContents.push_back(timed([&] { reloadTo(converting); }));
        reloadTo(empty);
    }
    // The conversion alone, as a reload makes it: every row's content, the rows shared out over the cores.
    std::vector<TagItem> items;
    for (const auto& entry : entries)
        items.push_back(*entry.tagItem());
    const auto rows = TagValueTableRowValue::rows(list, std::move(items));
    // Sized in advance, so that each parallel step writes just the element of its own row and no
    // lock is needed.
    std::vector<ContentValue> contents(rows.size(), ContentValue(""));
    std::vector<Seconds> conversion;
    for (int run = 0; run < runs_; ++run)
        conversion.push_back(timed([&] {
            platform::parallelFor(rows.size(), 0,
                                  [&](std::size_t row) { contents[row] = contentFromTagValue(rows[row]); });
        }));
    const std::string shape = std::to_string(list.size()) + " editors × " + std::to_string(entries.size()) + " rows";
    // Times are in seconds, so the limit of 100 ms is 0.1. The goal is a fixed one, with no floor
    // beside it.
    report_.add({"tag table reload, " + shape, Report::Unit::seconds, median(secondsOf(times)), "", 0, "≤ 100 ms",
                 median(secondsOf(times)) <= 0.1});
    report_.add({"tag table reload with the value editors' row contents", Report::Unit::seconds,
                 median(secondsOf(withContents)), "the same reload without contents", median(secondsOf(times)),
                 "≤ 100 ms", median(secondsOf(withContents)) <= 0.1});
    // Shown for information: without a goal there is no verdict.
    report_.add({"the value editors' row contents alone, " + std::to_string(rows.size()) + " rows",
                 Report::Unit::seconds, median(secondsOf(conversion)), "", 0, "", std::nullopt});
    report_.add({"tag table reload memory above the editors'", Report::Unit::bytes, median(memory), "", 0, "≤ 100 MiB",
                 median(memory) <= 100.0 * 1024 * 1024});
}

void Benchmarks::lookup() {
    std::vector<TagName> names;
    for (const auto& each : TagItem::allCases())
        names.push_back(each.name);
    // Shuffled, so that neighbouring look-ups do not profit from the catalogue's own order; the
    // fixed seed gives the same order on each run of the program.
    std::shuffle(names.begin(), names.end(), std::mt19937(20240601));
    std::vector<std::string> keys;
    std::unordered_map<std::string, const TagItem*> map;
    for (const auto& name : names) {
        keys.push_back(name.rawValue());
        map.emplace(keys.back(), item(name));
    }
    constexpr int passes = 20;
    // Turns a run's time into seconds per look-up: 10,000 names make 200,000 look-ups in 20
    // passes, and 0.02 s for them is 100 ns each.
    const double count = passes * static_cast<double>(names.size());
    std::vector<double> project, floor;
    std::size_t found = 0;
    for (int run = 0; run < runs_; ++run) {
        project.push_back(timed([&] {
                              for (int pass = 0; pass < passes; ++pass)
                                  for (const auto& name : names)
                                      found += item(name) != nullptr;
                          }).count() /
                          count);
        floor.push_back(timed([&] {
                            for (int pass = 0; pass < passes; ++pass)
                                for (const auto& key : keys)
                                    found += map.find(key) != map.end();
                        }).count() /
                        count);
    }
    // Both sides must find each name in each pass: 3 runs over 10,000 names make 2 × 3 × 20 ×
    // 10,000 = 1,200,000 hits.
    if (found != 2 * static_cast<std::size_t>(runs_) * passes * names.size())
        throw std::runtime_error("a look-up missed a catalogue name");
    // The verdict goes by the fixed 200 ns; the map's time is there for comparison only.
    report_.add({"catalogue look-up by name, random order", Report::Unit::seconds, median(project),
                 "unordered_map<std::string, …>", median(floor), "≤ 200 ns", median(project) <= 200e-9});
}

// A process has just one first call, so each run starts a new one and reads the seconds that
// firstAllCasesChild prints. Output that does not start with a number makes std::stod throw.
void Benchmarks::firstAllCases() {
    std::vector<double> times;
    for (int run = 0; run < runs_; ++run)
        times.push_back(std::stod(runProgram({self_.string(), "first-all-cases"}, true).out));
    report_.add({"first TagItem::allCases(), fresh process", Report::Unit::seconds, median(times), "", 0, "≤ 50 ms",
                 median(times) <= 0.05});
}

// The child's side of import(): reads the list, imports the files with the given number of
// processes and prints one line. Its five fields and their order must stay as import() parses
// them.
void Benchmarks::importChild(const std::filesystem::path& list, std::size_t processes) {
    std::vector<std::filesystem::path> files;
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);)
        files.emplace_back(line);
    std::size_t count = 0;
    const ETBatchShares::FixedCount fixed(processes);
    // Made before the import and kept until the line is printed, so that its peak covers the tools
    // started in between.
    const MemoryOfProcessTree tree;
    const auto seconds = timed([&] { count = importEditors(files, EngineOption::exifTool()).size(); });
    std::printf("%.6f %zu %zu %zu %zu\n", seconds.count(), peakResidentBytes(), childrenPeakBytes(), tree.peak(),
                count);
}

// The timed call must be the first in the process to ask for the catalogue; an earlier one would
// take the cost of the first call out of the measurement.
void Benchmarks::firstAllCasesChild() {
    std::size_t count = 0;
    const auto seconds = timed([&] { count = TagItem::allCases().size(); });
    if (count == 0)
        throw std::runtime_error("the catalogue is empty");
    std::printf("%.6f\n", seconds.count());
}

} // namespace bench

/*
 * Compares picture decoding with a floor in two ways, and reports medians over the repeated runs.
 * The grid's chain starts this same program again for each run, once with the thumbnailer's full
 * path and once with plain decodes in one process; the child imports the files, measures itself
 * and prints four figures that the parent parses. The stand-alone thumbnailer is instead run as
 * one process per file, next to the desktop's own program on the same file. The constructor
 * gathers the picture files first and throws when a kind has none, so the measures can rely on
 * lists that are not empty.
 */
#include "PictureBenchmarks.hpp"

#include "EditorImport.hpp"
#include "Measure.hpp"

#include "Glimmer/Decoder/DecoderAnswer.hpp"
#include "Lumora/FileBrowser/FileThumbnailer.hpp"
#include "Lumora/FileBrowser/MetadataFile.hpp"
#include "Lumora/Kestrel/Core/DecodedPicture.hpp"
#include "Platform/BitmapImage.hpp"
#include "Platform/ConcurrentLoop.hpp"
#include "Platform/FileContents.hpp"

#include <QImageReader>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace bench {

namespace {

/// As many pictures at once as the grid's thumbnail queue decodes.
constexpr std::size_t gridWidth = 8;

/// The answer of the decoder program's own decoding, in this process.
platform::PictureAnswer decodedHere(platform::PictureRequest request) {
    // The request carries the allocation limit that Qt currently has in this process.
    request.allocationMegabytes = QImageReader::allocationLimit();
    return DecoderAnswer::to(request);
}

/// The grid's decodes of one file in this process: the reader's picture at the grid's size, else the raw
/// development at a quarter; whether one came.
bool decodedInProcess(const std::filesystem::path& file) {
    using Kind = platform::PictureRequest::Kind;
    auto picture = DecodedPicture::fromAnswer(
        decodedHere(platform::PictureRequest::ofFile(Kind::reader, FileThumbnailer::maxPixelSize, file)));
    // An answer with a null picture counts as a failure, just like no answer, and leads to the raw
    // decoding.
    if (!picture || picture->picture.isNull())
        picture = DecodedPicture::fromAnswer(decodedHere(platform::PictureRequest::ofFile(Kind::raw, 4, file)));
    return picture && !picture->picture.isNull();
}

std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

std::string ratioGoal(double limit) {
    std::ostringstream text;
    text << "≤ " << limit << "× the floor";
    return text.str();
}

/// The files of the folder with the extension, in order of their names; throws when there is none.
std::vector<std::filesystem::path> filesOf(const std::filesystem::path& folder, const std::string& extension) {
    std::vector<std::filesystem::path> files;
    // A missing folder is not an error of its own here; it ends in the same exception as a folder
    // without matches.
    if (std::filesystem::is_directory(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == extension)
                files.push_back(std::filesystem::canonical(entry.path()));
    // Directory iteration has no fixed order; sorting gives each run the same sequence.
    std::sort(files.begin(), files.end());
    if (files.empty())
        throw std::runtime_error("no " + extension + " file in " + folder.string());
    return files;
}

/// "6.0 MP", or "12.0 to 24.0 MP": the sizes of the JPEGs in megapixels.
std::string megapixels(const std::vector<std::filesystem::path>& files) {
    std::vector<double> sizes;
    for (const auto& file : files) {
        const auto bytes = platform::readFileContents(file);
        // The size comes from the JPEG header, so no pixels are decoded. A picture of 4000 by 3000
        // counts as 12.0 megapixels.
        const auto header = bytes ? platform::BitmapImage::jpegHeader(*bytes) : std::nullopt;
        if (!header)
            throw std::runtime_error(file.string() + " is no JPEG");
        sizes.push_back(double(header->width) * header->height / 1e6);
    }
    const auto [least, most] = std::minmax_element(sizes.begin(), sizes.end());
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << *least;
    if (*most > *least)
        text << " to " << *most;
    text << " MP";
    return text.str();
}

/// The medians of a child's printed figures over the runs.
struct ChainFigures {
    // One entry per run: processor and wall time in seconds, peak memory in bytes.
    std::vector<double> processor, wall, peak;
};

} // namespace

PictureBenchmarks::PictureBenchmarks(std::filesystem::path self, const std::filesystem::path& folder,
                                     std::filesystem::path thumbnailer, std::filesystem::path work, int runs)
    : self_(std::move(self))
    , thumbnailer_(std::move(thumbnailer))
    , work_(std::move(work))
    , runs_(runs) {
    // The camera JPEGs have to stay first, because thumbnailer() takes the first kind as its
    // smaller set of files.
    for (const auto& [name, extension] : std::vector<std::pair<std::string, std::string>>{
             {"camera JPEGs", ".jpg"}, {"raws", ".dng"}, {"HEIF pictures", ".heic"}})
        kinds_.emplace_back(name, filesOf(folder, extension));
    cameraSized_ = filesOf(folder / "camera-sized", ".jpg");
    std::filesystem::create_directories(work_);
}

void PictureBenchmarks::gridChain() {
    for (const auto& [name, files] : kinds_) {
        const auto list = work_ / ("pictures" + files.front().extension().string() + ".txt");
        // The temporary stream is closed at the end of this statement, so the list is complete on
        // disk before a child reads it.
        std::ofstream(list) << [&] {
            std::string text;
            for (const auto& file : files)
                text += file.string() + "\n";
            return text;
        }();
        // Each call is a fresh process, so neither memory peaks nor caches held in the process
        // carry over from one run to the next.
        const auto childRun = [&](bool isolated, ChainFigures& figures) {
            std::istringstream out(
                runProgram({self_.string(), "picture-chain", list.string(), isolated ? "isolated" : "floor"}, true)
                    .out);
            double processor = 0, wall = 0, peak = 0;
            std::size_t pictures = 0;
            // A run that lost pictures would look cheaper than it is, so a count that differs from
            // the list's, or output that cannot be parsed, ends the benchmark.
            if (!(out >> processor >> wall >> peak >> pictures) || pictures != files.size())
                throw std::runtime_error("the grid's chain gave " + std::to_string(pictures) + " pictures of " +
                                         std::to_string(files.size()) + " " + name);
            figures.processor.push_back(processor);
            figures.wall.push_back(wall);
            figures.peak.push_back(peak);
        };
        ChainFigures chain, floor;
        // The two variants alternate, so that a slow change in the machine's load falls on both.
        for (int run = 0; run < runs_; ++run) {
            childRun(true, chain);
            childRun(false, floor);
        }
        const std::string what = "grid pictures of " + std::to_string(files.size()) + " " + name;
        const std::string floorName = "the same decodes in one process";
        // The verdict uses the same factor as the goal's text: with a floor of 2.0 seconds, the
        // chain passes up to 2.4.
        report_.add({what + ", processor time", Report::Unit::seconds, median(chain.processor), floorName,
                     median(floor.processor), ratioGoal(1.2),
                     median(chain.processor) <= 1.2 * median(floor.processor)});
        // Wall time is reported without a goal or verdict; it is there for comparison only.
        report_.add({what + ", wall time",
                     Report::Unit::seconds,
                     median(chain.wall),
                     floorName,
                     median(floor.wall),
                     {},
                     std::nullopt});
        report_.add({what + ", peak memory (PSS) with the decoders", Report::Unit::bytes, median(chain.peak),
                     "the program alone", median(floor.peak), ratioGoal(1.3),
                     median(chain.peak) <= 1.3 * median(floor.peak)});
    }
}

void PictureBenchmarks::thumbnailer() {
    const auto output = work_ / "thumbnail.png";
    constexpr double goal = 1.1;
    // The second set, from its own subfolder, shows how the comparison changes with picture size.
    for (const auto* files : {&kinds_.front().second, &cameraSized_}) {
        // Each file through both, one after the other, so that both meet the same load of the machine.
        std::vector<double> ours, desktop, oursWall, desktopWall;
        for (int run = 0; run < runs_; ++run)
            for (const auto& file : *files) {
                // Both programs write to the same output path, so each run replaces the thumbnail
                // before it. Their standard output is dropped.
                const auto lumora =
                    runProgram({thumbnailer_.string(), "-s", "256", file.string(), output.string()}, false);
                const auto gdk =
                    runProgram({"gdk-pixbuf-thumbnailer", "-s", "256", file.string(), output.string()}, false);
                // Every file of every run adds one value, so 10 files in 3 runs give a median over
                // 30 single processes rather than over 3 totals.
                ours.push_back(lumora.processor.count());
                desktop.push_back(gdk.processor.count());
                oursWall.push_back(lumora.wall.count());
                desktopWall.push_back(gdk.wall.count());
            }
        const std::string what = "lumora-thumbnailer -s 256, one process per JPEG of " + megapixels(*files);
        const std::string floorName = "gdk-pixbuf-thumbnailer -s 256";
        report_.add({what + ", processor time", Report::Unit::seconds, median(ours), floorName, median(desktop),
                     ratioGoal(goal), median(ours) <= goal * median(desktop)});
        report_.add({what + ", wall time", Report::Unit::seconds, median(oursWall), floorName, median(desktopWall),
                     ratioGoal(goal), median(oursWall) <= goal * median(desktopWall)});
    }
}

// Prints processor seconds, wall seconds, peak bytes and the number of pictures, in the order in
// which gridChain() reads them. Standard output must hold nothing before these figures, or the
// parent fails to parse them.
void PictureBenchmarks::gridChainChild(const std::filesystem::path& list, bool isolated) {
    // The image readers' complaints about the raw files are for the decoder's answers, not for the table.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    std::vector<std::filesystem::path> paths;
    for (const auto& line : linesOf(list))
        paths.emplace_back(line);
    std::vector<std::shared_ptr<MetadataFile>> files;
    // The import is finished before the measuring starts, so its time does not count towards the
    // pictures.
    for (const auto& editor : importEditors(paths, EngineOption::exifTool()))
        files.push_back(std::make_shared<MetadataFile>(editor));
    // The loop's body runs on several threads at once, so the count is atomic.
    std::atomic<std::size_t> pictures{0};
    // Proportional sizes keep pages shared with the decoder processes from being counted once per
    // process, which a sum of resident sizes would do.
    MemoryOfProcessTree memory(MemoryOfProcessTree::Measure::proportional);
    // The time used so far, import included, is subtracted at the end. The sampler's thread runs
    // throughout and adds its own cost to both variants.
    const Seconds before = treeProcessorTime();
    const Seconds wall = timed([&] {
        platform::parallelFor(files.size(), gridWidth, [&](std::size_t index) {
            // The isolated variant goes through the grid's thumbnailer, and only a result of the
            // image kind counts, not just any thumbnail. The floor decodes the same file directly
            // in this process.
            const bool came = isolated ? [&] {
                const auto thumbnail = FileThumbnailer(files[index]).generateThumbnail();
                return thumbnail && thumbnail->kind == FileContent::Kind::image;
            }()
                                       : decodedInProcess(files[index]->url());
            if (came)
                ++pictures;
        });
    });
    // Helper processes may still be running here; their time is included without waiting for them
    // to end.
    const Seconds processor = treeProcessorTime() - before;
    std::cout << processor.count() << ' ' << wall.count() << ' ' << memory.peak() << ' ' << pictures.load() << '\n';
}

} // namespace bench

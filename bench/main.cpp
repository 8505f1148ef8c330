// The benchmark behind scripts/bench: the project's import, save, image-engine read, table reload and catalogue
// look-ups on a corpus of copies of one JPEG, each beside its floor measured in the same run.
//
//   lumora-bench run CORPUS WORK RUNS    measures and prints the table (WORK: an empty folder of its own)
//   lumora-bench image PATH [W H]        writes the picture the corpus is made of (640 × 480, or W × H)
//   lumora-bench raw PATH W H            writes a raw camera file (a CFA DNG) of W × H pixels
//   lumora-bench pictures FOLDER WORK RUNS   measures the pictures of FOLDER's files and prints their table
//   lumora-bench picture-chain LIST isolated|floor   (run by `pictures`) the grid's pictures in a fresh process
//   lumora-bench import LIST PROCESSES   (run by `run`) one import in a fresh process (PROCESSES 0: the rule's)
//   lumora-bench first-all-cases         (run by `run`) the catalogue's first use in a fresh process

#include "Benchmarks.hpp"
#include "CorpusImage.hpp"
#include "PictureBenchmarks.hpp"

#include "Support/DngFixture.hpp"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

int usage() {
    std::cerr
        << "usage: lumora-bench run CORPUS WORK RUNS | image PATH [W H] | raw PATH W H | pictures FOLDER WORK RUNS"
           " | import LIST PROCESSES | first-all-cases | picture-chain LIST isolated|floor\n";
    return 2;
}

int run(const std::filesystem::path& corpus, const std::filesystem::path& work, int runs) {
    bench::Benchmarks benchmarks(std::filesystem::canonical("/proc/self/exe"), corpus, work, runs);
    // The shortest first; the import lasts longest.
    const std::pair<const char*, void (bench::Benchmarks::*)()> steps[] = {
        {"first allCases()", &bench::Benchmarks::firstAllCases},
        {"catalogue look-up", &bench::Benchmarks::lookup},
        {"image-engine read", &bench::Benchmarks::imageEngineRead},
        {"table reload", &bench::Benchmarks::tableReload},
        {"save", &bench::Benchmarks::save},
        {"import", &bench::Benchmarks::import},
    };
    // The table is printed once, at the end; a step that fails still shows the rows measured before it.
    try {
        for (const auto& [name, step] : steps) {
            std::cerr << "bench: " << name << "...\n";
            (benchmarks.*step)();
        }
    } catch (...) {
        std::cout << benchmarks.report().text();
        throw;
    }
    std::cout << benchmarks.report().text();
    return 0;
}

int pictures(const std::filesystem::path& folder, const std::filesystem::path& work, int runs) {
    bench::PictureBenchmarks benchmarks(std::filesystem::canonical("/proc/self/exe"), folder, LUMORA_THUMBNAILER, work,
                                        runs);
    try {
        std::cerr << "bench: the grid's pictures...\n";
        benchmarks.gridChain();
        std::cerr << "bench: the thumbnailer...\n";
        benchmarks.thumbnailer();
    } catch (...) {
        std::cout << benchmarks.report().text();
        throw;
    }
    std::cout << benchmarks.report().text();
    return 0;
}

void writeRaw(const std::filesystem::path& path, int width, int height) {
    testsupport::DngFixture fixture;
    fixture.width = static_cast<std::uint32_t>(width);
    fixture.height = static_cast<std::uint32_t>(height);
    std::ofstream(path, std::ios::binary) << testsupport::makeDng(fixture);
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::string mode = argc > 1 ? argv[1] : "";
        if (mode == "run" && argc == 5)
            return run(argv[2], argv[3], std::stoi(argv[4]));
        if (mode == "image" && (argc == 3 || argc == 5)) {
            bench::writeCorpusImage(argv[2], argc == 5 ? std::stoi(argv[3]) : 640,
                                    argc == 5 ? std::stoi(argv[4]) : 480);
            return 0;
        }
        if (mode == "raw" && argc == 5) {
            writeRaw(argv[2], std::stoi(argv[3]), std::stoi(argv[4]));
            return 0;
        }
        if (mode == "pictures" && argc == 5)
            return pictures(argv[2], argv[3], std::stoi(argv[4]));
        if (mode == "picture-chain" && argc == 4) {
            bench::PictureBenchmarks::gridChainChild(argv[2], std::string(argv[3]) == "isolated");
            return 0;
        }
        if (mode == "import" && argc == 4) {
            bench::Benchmarks::importChild(argv[2], std::stoul(argv[3]));
            return 0;
        }
        if (mode == "first-all-cases" && argc == 2) {
            bench::Benchmarks::firstAllCasesChild();
            return 0;
        }
        return usage();
    } catch (const std::exception& error) {
        std::cerr << "lumora-bench: " << error.what() << "\n";
        return 1;
    }
}

// The benchmark behind scripts/bench: the project's import, save, image-engine read, table reload and catalogue
// look-ups on a corpus of copies of one JPEG, each beside its floor measured in the same run.
//
//   lumora-bench run CORPUS WORK RUNS    measures and prints the table (WORK: an empty folder of its own)
//   lumora-bench image PATH              writes the picture the corpus is made of
//   lumora-bench import LIST PROCESSES   (run by `run`) one import in a fresh process (PROCESSES 0: the rule's)
//   lumora-bench first-all-cases         (run by `run`) the catalogue's first use in a fresh process

#include "Benchmarks.hpp"
#include "CorpusImage.hpp"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

int usage() {
    std::cerr << "usage: lumora-bench run CORPUS WORK RUNS | image PATH | import LIST PROCESSES | first-all-cases\n";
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

} // namespace

int main(int argc, char** argv) {
    try {
        const std::string mode = argc > 1 ? argv[1] : "";
        if (mode == "run" && argc == 5)
            return run(argv[2], argv[3], std::stoi(argv[4]));
        if (mode == "image" && argc == 3) {
            bench::writeCorpusImage(argv[2], 640, 480);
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

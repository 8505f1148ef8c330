#pragma once

#include "Report.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

/// The measured works over one corpus, each run `runs` times, the project beside its floor in the same run:
/// import and save (with its read-back), by one tool process and by as many as the rule gives, against bare ExifTool
/// given the project's own recorded requests once, in one process; the image-engine read against a plain libexiv2
/// loop, the catalogue look-up against an unordered_map, the table reload (bare, and with the value editors' row
/// contents beside the bare one) and the catalogue's first use against their goals.
class Benchmarks {
public:
    /// `self` is this program, run again for the measures that need a fresh process.
    Benchmarks(std::filesystem::path self, std::filesystem::path corpus, std::filesystem::path work, int runs);

    void import();
    void save();
    void imageEngineRead();
    void tableReload();
    void lookup();
    void firstAllCases();

    const Report& report() const { return report_; }

    /// The body of the fresh process that `import()` runs: imports the files listed one a line in `list` through
    /// the tool, by `processes` tool processes (0: as many as the rule gives), and prints the time, its own peak
    /// memory, its largest tool's and the peak of itself and its tools together.
    static void importChild(const std::filesystem::path& list, std::size_t processes);
    /// The body of the fresh process that `firstAllCases()` runs: prints the seconds the first use took.
    static void firstAllCasesChild();

private:
    /// Tool editors of every file, read in batches (not timed).
    const TagEditorList& editors();

    std::filesystem::path self_;
    std::vector<std::filesystem::path> files_;
    std::filesystem::path work_;
    int runs_;
    TagEditorList editors_;
    Report report_;
};

} // namespace bench

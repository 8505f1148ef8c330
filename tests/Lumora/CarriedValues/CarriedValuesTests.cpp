#include "CarriedFiles.hpp"
#include "LeftOutList.hpp"
#include "PathRun.hpp"
#include "Report.hpp"
#include "SidebarEditing.hpp"

#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Support/Command.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/ScopedProcessLocale.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using carriedvalues::PathRun;
using carriedvalues::Report;
using testsupport::ModalScript;

/// One path a value travels: what the user does over the copies of a run.
struct CarryingPath {
    std::string name;
    /// What the run opens besides the copies.
    bool withStrippedCopies = false;
    bool withSidebar = false;
    std::function<void(PathRun&, Report&)> travel;
    /// Whether the path carries a file's empty texts (a table's empty cell is no value).
    bool emptyTexts = true;
    /// Whether the run opens second copies that take the values of another file.
    bool withImportTargets = false;
    /// Whether the path carries the size, resolution and colour space a file records onto its stripped copy: its
    /// sidecars and table rows do, a paste takes the copied lines for another picture's.
    bool pictureTags = true;
    /// The carried file whose values every second copy takes; without, each takes the next file's.
    std::string importSource = {};
};

// Copy All Tags from each copy, Paste Tags, Merging onto it and its stripped copy.
void copyAndPaste(PathRun& run, Report&) {
    for (std::size_t index = 0; index < run.files().size(); ++index) {
        EXPECT_TRUE(run.select({run.files()[index]}) && run.perform("copyAllStreams:"));
        EXPECT_TRUE(run.select({run.files()[index], run.strippedFiles()[index]}) && run.perform("pasteAndMergeTags:"));
    }
}

// The CSV table of every file with all tags of the tag set, exported and imported; `rewrite` may write it again.
void csvTable(PathRun& run, const std::function<void(PathRun&, const std::filesystem::path&)>& rewrite) {
    const auto table = run.folder() / "table.csv";
    ModalScript::current().savePanel(table);
    EXPECT_TRUE(run.perform("exportCSVTableWithAllTags:"));
    if (rewrite)
        rewrite(run, table);
    ModalScript::current().openPanel({table});
    EXPECT_TRUE(run.perform("importCSVTable:"));
}

// The table as Python's csv module writes it again, as a spreadsheet does (a field quoted only where it must be),
// each stripped copy's row replaced by its source's row naming the stripped copy.
void rewrittenBySpreadsheet(PathRun& run, const std::filesystem::path& table) {
    const auto result = testsupport::runCommand(
        {"python3", "-c",
         "import csv, sys\n"
         "table, files, stripped = sys.argv[1:]\n"
         "header, *rows = list(csv.reader(open(table, newline='', encoding='utf-8')))\n"
         "path = header.index('File:FilePath')\n"
         "rows = [row for row in rows if row[path].startswith(files)]\n"
         "copies = [row[:path] + [stripped + row[path][len(files):]] + row[path + 1:] for row in rows]\n"
         "csv.writer(open(table, 'w', newline='', encoding='utf-8')).writerows([header] + rows + copies)\n",
         table.string(), run.files().front().parent_path().string(),
         run.strippedFiles().front().parent_path().string()});
    EXPECT_EQ(result.status, 0) << result.err;
}

std::filesystem::path stemmed(const std::filesystem::path& folder, const std::filesystem::path& file,
                              const std::string& extension) {
    return folder / (file.stem().string() + "." + extension);
}

// Export Values to sidecars of the kind for the copies of each folder into a folder of their own, then Import Values
// from Another File with each copy's own sidecar onto the copy and its stripped copy.
void valueSidecars(PathRun& run, const std::string& kind, const std::string& extension) {
    std::map<std::filesystem::path, std::vector<std::filesystem::path>> byFolder;
    for (const auto& file : run.files())
        byFolder[file.parent_path()].push_back(file);
    const auto sidecarsOf = [&](const std::filesystem::path& file) {
        return run.folder() / "sidecars" /
               std::filesystem::relative(file.parent_path(), run.files().front().parent_path());
    };
    for (const auto& [folder, files] : byFolder) {
        std::filesystem::create_directories(sidecarsOf(files.front()));
        ModalScript::current().openPanel({sidecarsOf(files.front())});
        EXPECT_TRUE(run.select(files) && run.perform("exportTagsTo" + kind + "Sidecar:"));
    }
    for (std::size_t index = 0; index < run.files().size(); ++index) {
        ModalScript::current().openPanel({stemmed(sidecarsOf(run.files()[index]), run.files()[index], extension)});
        EXPECT_TRUE(run.select({run.files()[index], run.strippedFiles()[index]}) &&
                    run.perform("importTagsWithFastOptions:"));
    }
}

// Import Values from Another File onto the second copy of each file, with the copy of the next file of the list (the
// last with the first): mostly a file of another make.
void anotherFilesValues(PathRun& run, Report&) {
    for (std::size_t index = 0; index < run.importTargets().size(); ++index) {
        ModalScript::current().openPanel({run.files()[run.importSource(index)]});
        EXPECT_TRUE(run.select({run.importTargets()[index]}) && run.perform("importTagsWithFastOptions:"));
    }
}

// Sidecars > Export of the kind beside every copy, then Sidecars > Import of it into the copy and, copied beside it,
// into its stripped copy where the run has them.
void blockSidecars(PathRun& run, const std::string& kind) {
    run.setSidecarExtension(kind);
    EXPECT_TRUE(run.select(run.files()) && run.perform("export" + kind + "Sidecar:"));
    if (run.strippedFiles().empty()) {
        EXPECT_TRUE(run.perform("import" + kind + "Sidecar:"));
        return;
    }
    std::vector<std::filesystem::path> sidecars;
    for (std::size_t index = 0; index < run.files().size(); ++index) {
        const auto& stripped = run.strippedFiles()[index];
        const auto sidecar = stemmed(run.files()[index].parent_path(), run.files()[index], kind);
        sidecars.push_back(stemmed(stripped.parent_path(), stripped, kind));
        std::error_code error;
        if (std::filesystem::exists(sidecar, error))
            std::filesystem::copy_file(sidecar, sidecars.back(), std::filesystem::copy_options::overwrite_existing);
    }
    run.setStrippedCopiesSidecars(sidecars);
    auto both = run.files();
    both.insert(both.end(), run.strippedFiles().begin(), run.strippedFiles().end());
    EXPECT_TRUE(run.select(both) && run.perform("import" + kind + "Sidecar:"));
}

std::vector<CarryingPath> carryingPaths() {
    std::vector<CarryingPath> paths{
        {"Copy All Tags, Paste Tags Merging", true, false, copyAndPaste, true, false, false},
        {"CSV table", false, false, [](PathRun& run, Report&) { csvTable(run, {}); }},
        {"CSV table written again by a spreadsheet", true, false,
         [](PathRun& run, Report&) { csvTable(run, rewrittenBySpreadsheet); }, false},
    };
    for (const auto& [kind, extension] : {std::pair{"JSON", "json"}, std::pair{"CSV", "csv"}})
        paths.push_back({std::string(kind) + " value sidecar", true, false,
                         [kind, extension](PathRun& run, Report&) { valueSidecars(run, kind, extension); }});
    // An XMP sidecar of a file without XMP restates what the file holds in its EXIF, which its stripped copy keeps.
    for (const char* kind : {"EXIF", "XMP", "MIE", "EXV"})
        paths.push_back({std::string(kind) + " sidecar", std::string(kind) != "XMP", false,
                         [kind](PathRun& run, Report&) { blockSidecars(run, kind); }});
    paths.push_back({"Values of another file", false, false, anotherFilesValues, true, true});
    // Another camera's values onto every file: a phone's HEIF, a DNG, a Panasonic and a Nikon raw file.
    for (const char* source : {"QuickTime.heic", "DNG.dng", "Panasonic.rw2", "same-stem/Nikon.nef"})
        paths.push_back({std::string("Values of ") + source + " onto every file", false, false, anotherFilesValues,
                         true, true, true, source});
    paths.push_back({"Sidebar editors", false, true,
                     [](PathRun& run, Report& report) { carriedvalues::SidebarEditing(run).editEveryTag(report); }});
    return paths;
}

/// A locale and one of the paths, each a test of its own so that the paths run side by side.
class CarriedValues : public testing::TestWithParam<std::tuple<std::string, std::size_t>> {};

std::string testName(const testing::TestParamInfo<CarriedValues::ParamType>& info) {
    std::string name = std::get<0>(info.param) + "_" + carryingPaths()[std::get<1>(info.param)].name;
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Locales, CarriedValues,
                         testing::Combine(testing::Values(std::string("C.UTF-8"), std::string("de_DE.UTF-8")),
                                          testing::Range(std::size_t{0}, carryingPaths().size())),
                         testName);

// Every value of the carried files, sent through a path a value travels, comes back as the file held it; onto a copy
// stripped of its tags it arrives as the source (or its block sidecar) held it, or the path names it as left out,
// where LeftOutValues.tsv says why. The report lists every difference of the run.
TEST_P(CarriedValues, EveryValueThroughThePathArrivesAsItWas) {
    const auto& [localeName, pathIndex] = GetParam();
    const testsupport::ScopedEnvironment zone("TZ", "America/St_Johns");
    const testsupport::ScopedEnvironment language("LC_ALL", localeName.c_str());
    const ScopedProcessLocale locale(localeName.c_str());
    ASSERT_TRUE(locale.ok()) << localeName;
    // The paths' errors are read from their tasks, not from alerts.
    UserDefaultsKeys::editionUserErrorAlert().write(ErrorAlertEditionUserChoice::ignore);
    Report report;
    const auto path = carryingPaths()[pathIndex];
    SCOPED_TRACE(path.name);
    if (!path.importSource.empty() && !carriedvalues::CarriedFiles::isWholeFolder())
        GTEST_SKIP() << "the sanitizer builds carry a few files, " << path.importSource << " not among them";
    PathRun run(path.name, path.withStrippedCopies, path.withSidebar, path.withImportTargets, path.importSource);
    path.travel(run, report);
    // A file's own values carried back are no edit; the sidebar's Apply of an unchanged value is checked there.
    if (!path.withSidebar)
        run.reportEdits(report);
    run.finish(report, path.emptyTexts, path.pictureTags);
    EXPECT_TRUE(report.empty()) << report.text();
}

// Each line of LeftOutValues.tsv names a path of the check and files it carries: the file as the report names it, a
// stripped copy, or a second copy with its source ("Casio.jpg \u2190 DNG.dng"), or every file ("*").
TEST(LeftOutValues, EachLineNamesAPathOfTheCheckAndFilesItCarries) {
    if (!carriedvalues::CarriedFiles::isWholeFolder())
        GTEST_SKIP() << "the sanitizer builds carry a few files";
    const auto& names = carriedvalues::CarriedFiles::shared().names();
    const auto isCarried = [&](const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    std::vector<std::string> paths;
    for (const auto& path : carryingPaths())
        paths.push_back(path.name);
    for (const auto& entry : carriedvalues::LeftOutList::shared().entries()) {
        SCOPED_TRACE("LeftOutValues.tsv:" + std::to_string(entry.line));
        EXPECT_NE(std::find(paths.begin(), paths.end(), entry.path), paths.end()) << entry.path;
        if (entry.file == "*")
            continue;
        auto file = entry.file;
        const std::string stripped = " (stripped copy)";
        if (file.ends_with(stripped))
            file.erase(file.size() - stripped.size());
        const std::string from = " \u2190 ";
        if (const auto arrow = file.find(from); arrow != std::string::npos) {
            EXPECT_TRUE(isCarried(file.substr(arrow + from.size()))) << entry.file;
            file.erase(arrow);
        }
        EXPECT_TRUE(isCarried(file)) << entry.file;
    }
}

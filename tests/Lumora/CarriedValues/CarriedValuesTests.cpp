#include "CarriedFiles.hpp"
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
    /// A message the path gives by right, which is no difference.
    std::function<bool(const std::string&)> isExpected = [](const std::string&) { return false; };
    /// Whether the run opens second copies that take the values of another file.
    bool withImportTargets = false;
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

// What Sidecars > Export and Import say of a file that holds nothing a sidecar of the kind takes, of a sidecar that
// holds nothing the tool can write back (an XMP packet of namespaces it only reads), and of the parts of a file its
// sidecar cannot hold, which the import leaves in the file (a raw file's previews); and the tool's notice, on
// reading a file for its sidecar, that the file's IPTC digest is not that of its IPTC: true of the file as it came (its
// listing before holds it as its warning), and worth reading where a sidecar carries its IPTC and XMP.
bool holdsNothingForTheSidecar(const std::string& message) {
    return message.find(": it holds nothing for the ") != std::string::npos ||
           ((message.find(" sidecar in ") != std::string::npos ||
             message.find(" holds no tag that can be written into ") != std::string::npos) &&
            message.ends_with(": nothing is imported")) ||
           (message.find(" sidecar ") != std::string::npos && message.find(" does not hold ") != std::string::npos &&
            message.ends_with(": the import leaves them in the file as they are")) ||
           message.starts_with("Warning: IPTCDigest is not current. XMP may be out of sync - ");
}

// Sidecars > Export of the kind beside every copy, then Sidecars > Import of it.
void blockSidecars(PathRun& run, const std::string& kind) {
    EXPECT_TRUE(run.select(run.files()) && run.perform("export" + kind + "Sidecar:"));
    EXPECT_TRUE(run.perform("import" + kind + "Sidecar:"));
}

std::vector<CarryingPath> carryingPaths() {
    std::vector<CarryingPath> paths{
        {"Copy All Tags, Paste Tags Merging", true, false, copyAndPaste},
        {"CSV table", false, false, [](PathRun& run, Report&) { csvTable(run, {}); }},
        {"CSV table written again by a spreadsheet", true, false,
         [](PathRun& run, Report&) { csvTable(run, rewrittenBySpreadsheet); }, false},
    };
    for (const auto& [kind, extension] : {std::pair{"JSON", "json"}, std::pair{"CSV", "csv"}})
        paths.push_back({std::string(kind) + " value sidecar", true, false,
                         [kind, extension](PathRun& run, Report&) { valueSidecars(run, kind, extension); }});
    for (const char* kind : {"EXIF", "XMP", "MIE", "EXV"})
        paths.push_back({std::string(kind) + " sidecar", false, false,
                         [kind](PathRun& run, Report&) { blockSidecars(run, kind); }, true, holdsNothingForTheSidecar});
    paths.push_back({"Values of another file", false, false, anotherFilesValues, true,
                     [](const std::string&) { return false; }, true});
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
// stripped of its tags it arrives as the source held it, or the path names it as left out. The report lists every
// difference of the run.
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
    PathRun run(path.name, path.withStrippedCopies, path.withSidebar, path.withImportTargets);
    path.travel(run, report);
    // A file's own values carried back are no edit; the sidebar's Apply of an unchanged value is checked there.
    if (!path.withSidebar)
        run.reportEdits(report);
    run.finish(report, path.emptyTexts, path.isExpected);
    EXPECT_TRUE(report.empty()) << report.text();
}

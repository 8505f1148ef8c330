/*
 * Runs each way of carrying tag values from one image to another and checks that awkward values
 * either arrive exactly or are named as left out. strippedCarryings lists the ways as functions
 * with one signature that return their error texts, and the parameterised tests pick one by index.
 * Each test builds a source with ExifTool, carries its values onto a bare JPEG, saves that, and
 * asks ExifTool what the file now holds. It then carries the source onto itself, which must leave
 * nothing to write. The last test sets such dates directly and expects the save to be refused.
 */
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ExportCSVTableTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ExportTagValuesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportCSVTableTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagValuesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/PasteTagsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"

#include "Platform/ManualMainQueue.hpp"

#include "Corvane/TagEdition/InstalledPasteboard.hpp"
#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <functional>

namespace {

/// Dates as cameras write them that the tool itself would write otherwise: a GPS date stamp holding a time, an IPTC
/// time with a fraction of a second, and one without a zone, to which the tool adds one.
const std::vector<std::string> unheldTags{"GPS:GPSDateStamp", "IPTC:TimeCreated", "IPTC:DigitalCreationTime"};
// The same three tags as above, under the names the editors use: the GPS date belongs to EXIF here
// but to the group GPS in the tool's output. A tag added to one list has to be added to the other.
const std::vector<TagName> unheldNames{TagName("EXIF", "GPSDateStamp"), TagName("IPTC", "TimeCreated"),
                                       TagName("IPTC", "DigitalCreationTime")};

std::filesystem::path unheldDatesJpeg(const testsupport::TempDir& dir) {
    const auto file = dir.write("source.jpg", testsupport::cameraMomentsJpeg());
    const auto block =
        dir.write("source.iptc",
                  testsupport::iptcDataSet(2, 0, std::string("\0\4", 2)) + testsupport::iptcDataSet(2, 55, "20080508") +
                      testsupport::iptcDataSet(2, 60, "135926.054-0600") + testsupport::iptcDataSet(2, 62, "20080508") +
                      testsupport::iptcDataSet(2, 63, "095441"));
    // The IPTC block goes in whole from a file, because setting the times one by one would let the
    // tool rewrite them into its own form. The block holds only the two IPTC times and their
    // dates; the GPS date stamp is already in the JPEG written first.
    testsupport::exiftool({"-q", "-overwrite_original", "-IPTC<=" + block.string(), file.string()});
    return file;
}

/// The tool's printed texts of the tags, one line each.
std::string printed(const std::filesystem::path& file) {
    // Duplicates are shown, each with its group and short tag name. A tag the file lacks prints no
    // line, so a file with none of the three gives an empty string.
    std::vector<std::string> arguments{"-a", "-G1", "-s"};
    for (const auto& tag : unheldTags)
        arguments.push_back("-" + tag);
    arguments.push_back(file.string());
    return testsupport::exiftool(arguments);
}

/// One way of taking the source's values onto the target; gives the errors it ended with.
struct StrippedCarrying {
    const char* name;
    // Source and target may be the same editor, and the tests use that to check that a file
    // carried onto itself is not edited.
    std::function<tasktest::Strings(const testsupport::TempDir&, const std::shared_ptr<TagEditor>& source,
                                    const std::shared_ptr<TagEditor>& target)>
        carry;
};

tasktest::Strings sidecarOntoTarget(const testsupport::TempDir& dir, const std::shared_ptr<TagEditor>& source,
                                    const std::shared_ptr<TagEditor>& target, const std::string& type) {
    ExportTagValuesTask::Settings exporting({source});
    exporting.sidecarType = type;
    // A folder of the target's own: each carrying exports anew.
    const auto folder = dir / ("sidecars-" + target->source().url().stem().string());
    exporting.destinationURL = folder;
    // Errors from the export and the import are gathered into one list, so a value may be named as
    // left out by either step.
    auto errors = tasktest::errorTexts(*tasktest::performed<ExportTagValuesTask>(exporting));
    ImportTagValuesTask::Settings importing({target});
    // The sidecar is looked up as "source" plus its type, which ties this helper to source images
    // called source.jpg.
    importing.source = storagetest::source(folder / ("source." + type));
    for (auto& error : tasktest::errorTexts(*tasktest::performed<ImportTagValuesTask>(importing)))
        errors.push_back(std::move(error));
    return errors;
}

/// The source's row of its CSV table, named as the target's row.
tasktest::Strings tableOntoTarget(const testsupport::TempDir& dir, const std::shared_ptr<TagEditor>& source,
                                  const std::shared_ptr<TagEditor>& target) {
    ExportCSVTableTask::Settings exporting({source});
    // Only names with a catalogue item can become columns; others the source may hold are passed
    // over without an error.
    for (const auto& name : source->currentTagNames())
        if (const auto* tagItem = item(name))
            exporting.tagItems.push_back(*tagItem);
    const auto name = "table-" + target->source().url().stem().string() + ".csv";
    exporting.destinationURL = dir / name;
    auto errors = tasktest::errorTexts(*tasktest::performed<ExportCSVTableTask>(exporting));
    auto table = testsupport::readFile(dir / name);
    // The row names its file twice, by full address and by file name, and both have to point at
    // the target for the import to find it. The name is matched with the line break before it and
    // the comma after it, so the same text inside a value stays as it is.
    for (const auto& [from, to] : {std::pair{source->source().url().string(), target->source().url().string()},
                                   std::pair{"\n" + source->source().url().filename().string() + ",",
                                             "\n" + target->source().url().filename().string() + ","}})
        for (auto at = table.find(from); at != std::string::npos; at = table.find(from, at + to.size()))
            table.replace(at, from.size(), to);
    dir.write(name, table);
    ImportCSVTableTask::Settings importing({target});
    importing.sourceURL = dir / name;
    for (auto& error : tasktest::errorTexts(*tasktest::performed<ImportCSVTableTask>(importing)))
        errors.push_back(std::move(error));
    return errors;
}

// The position in this list is the test parameter. A new way added here is run by the
// parameterised tests without further changes, provided its name stays unique once it is turned
// into a test name.
std::vector<StrippedCarrying> strippedCarryings() {
    return {
        {"Copy All Tags, Paste Tags merging",
         [](const auto&, const auto& source, const auto& target) {
             const platform::ManualMainQueue mainQueue; // the pasteboard is reached on the main thread
             const testsupport::InstalledPasteboard pasteboard;
             copyTags({source}, TagStream::allCases());
             tasktest::Strings errors;
             // Pasting returns the left-out names for each editor instead of a finished task, so
             // they are put into message form here to let the tests search all ways alike.
             for (const auto& [editor, names] : PasteTagsTask::paste({target}, false, true))
                 errors.push_back(ImportedValues::leftOutMessage(*editor, names));
             return errors;
         }},
        {"Import Values from Another File",
         [](const auto&, const auto& source, const auto& target) {
             ImportTagValuesTask::Settings importing({target});
             importing.source = storagetest::source(source->source().url());
             return tasktest::errorTexts(*tasktest::performed<ImportTagValuesTask>(importing));
         }},
        {"JSON value sidecar", [](const auto& dir, const auto& source,
                                  const auto& target) { return sidecarOntoTarget(dir, source, target, "json"); }},
        {"CSV value sidecar", [](const auto& dir, const auto& source,
                                 const auto& target) { return sidecarOntoTarget(dir, source, target, "csv"); }},
        {"CSV table", tableOntoTarget},
    };
}

/// A JPEG whose FileSource holds the four bytes Sigma's cameras write, which the tool shows as "Sigma Digital Camera".
std::filesystem::path sigmaFileSourceJpeg(const testsupport::TempDir& dir) {
    const auto file = dir.write("source.jpg", testsupport::tinyJpeg());
    const auto values =
        dir.write("source.json",
                  nlohmann::json::array({{{"SourceFile", file.string()}, {"FileSource", "base64:AwAAAA=="}}}).dump());
    // The value is passed through a JSON file as base64 because it contains zero bytes, which a
    // command argument cannot hold. With -n the tool stores it as given, without converting it
    // from a printed choice. SourceFile has to match the path on the command line, or the entry
    // would not be applied to this file.
    testsupport::exiftool({"-q", "-overwrite_original", "-n", "-j=" + values.string(), file.string()});
    return file;
}

class StrippedCopyValues : public testing::TestWithParam<std::size_t> {};

std::string carryingName(const testing::TestParamInfo<std::size_t>& info) {
    // Test names may hold only letters, digits and underscores, so "JSON value sidecar" becomes
    // "JSON_value_sidecar".
    std::string name = strippedCarryings()[info.param].name;
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Carryings, StrippedCopyValues, testing::Range(std::size_t{0}, strippedCarryings().size()),
                         carryingName);

// Onto a file stripped of its tags, a date the tool would write in another form is named as left out, and the file
// gets none of it; onto its own file it is no edit.
TEST_P(StrippedCopyValues, DatesTheToolWouldWriteOtherwiseAreNamedAsLeftOut) {
    // Fixes the local zone, so that the one the tool would add to 09:54:41 does not depend on the
    // machine.
    const testsupport::ScopedEnvironment zone("TZ", "America/St_Johns");
    const auto carrying = strippedCarryings()[GetParam()];
    testsupport::TempDir dir;
    const auto sourceFile = unheldDatesJpeg(dir);
    // Confirms that the source really holds the three unusual forms. If the tool had already
    // normalised them, finding nothing left out would prove nothing.
    ASSERT_EQ(printed(sourceFile), "[GPS]           GPSDateStamp                    : 2008:05:08 09:54:28\n"
                                   "[IPTC]          TimeCreated                     : 13:59:26.054-06:00\n"
                                   "[IPTC]          DigitalCreationTime             : 09:54:41\n");
    const auto source = tasktest::readEditors({sourceFile}).front();
    const auto targetFile = dir.write("target.jpg", testsupport::tinyJpeg());
    const auto target = tasktest::readEditors({targetFile}).front();
    const auto errors = carrying.carry(dir, source, target);
    for (const auto& name : unheldNames) {
        EXPECT_TRUE(tasktest::holds(errors, name.rawValue())) << name.rawValue();
        // Naming the tag is not enough: the target's editor must hold no value for it either, not
        // even a shortened one, which the save below would write.
        EXPECT_EQ(target->currentValue(name), std::nullopt) << name.rawValue();
    }
    // The save must pass without errors: the left-out dates do not get in the way of the other
    // values that were carried over.
    EXPECT_EQ(tasktest::save({target}), tasktest::Strings{});
    EXPECT_EQ(printed(targetFile), "");

    // The source already holds these dates in the same form, so they are not reported as left out
    // here, and no tag is marked for writing.
    EXPECT_EQ(carrying.carry(dir, source, source), tasktest::Strings{});
    EXPECT_EQ(source->writtenTagNames(), std::vector<TagName>{});
}

// Sigma's file source arrives as its four bytes, and is shown by its choice; onto its own file it is no edit.
TEST_P(StrippedCopyValues, AChoiceOfBytesArrivesAsItsBytes) {
    const auto carrying = strippedCarryings()[GetParam()];
    testsupport::TempDir dir;
    const auto sourceFile = sigmaFileSourceJpeg(dir);
    const auto source = tasktest::readEditors({sourceFile}).front();
    const TagName fileSource("EXIF", "FileSource");
    // The editor shows the bytes as escaped text instead of the tool's label, and this form is
    // what has to come through each way unchanged.
    EXPECT_EQ(source->currentValue(fileSource), "\\x03\\x00\\x00\\x00");
    const auto targetFile = dir.write("target.jpg", testsupport::tinyJpeg());
    const auto target = tasktest::readEditors({targetFile}).front();
    EXPECT_EQ(carrying.carry(dir, source, target), tasktest::Strings{});
    EXPECT_EQ(target->currentValue(fileSource), source->currentValue(fileSource));
    EXPECT_EQ(tasktest::save({target}), tasktest::Strings{});
    // The length is given because the literal would otherwise end at its first zero byte and
    // compare as one byte instead of four.
    EXPECT_EQ(testsupport::exiftool({"-b", "-FileSource", targetFile.string()}), std::string("\3\0\0\0", 4));
    // The label depends on all four bytes being there, so this also shows that the value was not
    // cut to the single number 3.
    EXPECT_EQ(tasktest::toolValue(targetFile, "FileSource"), "Sigma Digital Camera");

    EXPECT_EQ(carrying.carry(dir, source, source), tasktest::Strings{});
    EXPECT_EQ(source->writtenTagNames(), std::vector<TagName>{});
}

// A save of a date the tool would write in another form is refused and names it; the file stays as it was.
TEST(UnheldDateForms, ASaveOfADateTheToolWouldChangeIsRefused) {
    testsupport::TempDir dir;
    const auto file = dir.write("target.jpg", testsupport::tinyJpeg());
    const auto editor = tasktest::readEditors({file}).front();
    // Setting the values raises nothing; the refusal comes from the save, which compares what the
    // file would hold with what was asked for. The GPS date stamp cannot keep the time of day, and
    // the IPTC time would lose its .054 seconds.
    editor->setValue("2008:05:08 09:54:28", TagName("EXIF", "GPSDateStamp"));
    editor->setValue("13:59:26.054-06:00", TagName("IPTC", "TimeCreated"));
    const auto errors = tasktest::save({editor});
    EXPECT_TRUE(tasktest::holds(errors, "does not hold what ExifTool was given (EXIF:GPSDateStamp)"))
        << testing::PrintToString(errors);
    EXPECT_TRUE(tasktest::holds(errors, "the file would read IPTC:TimeCreated as \"13:59:26-06:00\" for "
                                        "\"13:59:26.054-06:00\""))
        << testing::PrintToString(errors);
    // Neither tag was written, so the refused save left no partial result behind.
    EXPECT_EQ(printed(file), "");
}

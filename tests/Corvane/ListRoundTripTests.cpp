/*
 * Sends list elements with awkward characters, and a date with a zone and a fraction, through
 * reading, editing, synchronising, pasting and sidecar files, and after each way asks the bare
 * tool what the file now holds. Inside the editors a list is one escaped text; in the files and in
 * the tool's JSON it is separate elements, so a slip in escaping shows up as a wrong element. The
 * steps build on one another: the first file is edited and synchronised, then read again as the
 * source for all the other files. Each target starts as a fresh untagged photo.
 */
#include "Corvane/Kit/Sources/Helpers/ListText.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ExportTagValuesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagValuesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/PasteTagsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SyncSidecarFilesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SyncTagValuesTask.hpp"

#include "Platform/ManualMainQueue.hpp"

#include "Corvane/Support/TestTagNames.hpp"
#include "Corvane/TagEdition/InstalledPasteboard.hpp"
#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Elements = std::vector<std::string>;
using tasktest::Strings;

namespace {

const TagName subject("XMP", "Subject");
using testtags::keywords;
const TagName createDate("XMP", "CreateDate");
// Has both a fraction and an offset, the parts a conversion through a plain time value would
// easily lose.
const std::string date = "2024:05:06 07:08:09.25+02:00";

/// What the bare tool reads from the file: each list's elements, and the XMP dates.
struct ToolView {
    std::map<std::string, Elements> lists;
    std::map<std::string, std::string> dates;
};

// Goes past the editors and asks the tool directly, so an error made alike in reading and writing
// cannot hide. Tags missing from the file are missing from the maps, which lets the tests compare
// whole maps.
ToolView toolView(const std::filesystem::path& file) {
    // With -G each key carries its group, such as "XMP:Subject", and -j prints an array with one
    // object per file, hence at(0).
    const auto object = nlohmann::json::parse(testsupport::exiftool({"-j", "-G", "-XMP:Subject", "-IPTC:Keywords",
                                                                     "-XMP:HierarchicalSubject", "-XMP:CreateDate",
                                                                     "-XMP:MetadataDate", file.string()}))
                            .at(0);
    ToolView view;
    for (const auto& [name, value] : object.items()) {
        if (name == "SourceFile")
            continue;
        // Sorting goes by the end of the name: "XMP:CreateDate" is a date, anything else a list.
        if (name.ends_with("Date"))
            view.dates[name] = value.get<std::string>();
        else
            view.lists[name] = value.is_array() ? value.get<Elements>() : Elements{value.get<std::string>()};
    }
    return view;
}

// Each folder name gives a separate file, always called photo.jpg; the sidecars below are found by
// that base name.
std::filesystem::path photo(const testsupport::TempDir& dir, const std::string& folder) {
    return dir.write(folder + "/photo.jpg", testsupport::tinyJpeg());
}

std::shared_ptr<TagEditor> toolEditorOf(const std::filesystem::path& file) {
    return tasktest::readEditors({file}).front();
}

// The task reports its errors as texts; comparing them with an empty list prints them when the
// check fails.
void save(const std::shared_ptr<TagEditor>& editor) {
    EXPECT_EQ(tasktest::errorTexts(*tasktest::performed<SaveTagEditorsTask>(SaveTagEditorsTask::Settings({editor}))),
              Strings{});
}

template <class Task> void perform(typename Task::Settings settings) {
    EXPECT_EQ(tasktest::errorTexts(*tasktest::performed<Task>(std::move(settings))), Strings{});
}

} // namespace

// A list element holding a comma, the escape character or a trailing blank, and an XMP date with a zone and a
// fraction of a second, through every way values go from file to file.
TEST(ListRoundTrip, ElementsAndDatesSurviveEveryWayFromFileToFile) {
    // This zone is a half hour off the full hours and far from +02:00, so a date turned into local
    // time on the way would not match.
    storagetest::ScopedTimeZone zone("America/St_Johns");
    testsupport::TempDir dir;
    // "Tower" and "Tower " differ only in the trailing blank; trimming would make them equal.
    const Elements original{"Paris, France", "Tower", R"(back\slash)", "Tower "};
    const auto first = photo(dir, "first");
    const auto firstJSON = dir.write("first.json", nlohmann::json::array({{{"SourceFile", first.string()},
                                                                           {"XMP:Subject", original},
                                                                           {"IPTC:Keywords", original},
                                                                           {"XMP:CreateDate", date}}})
                                                       .dump());
    // The values are planted by the tool from JSON, with no escaping by the code under test.
    // SourceFile must name the file for the tool to apply the entry.
    testsupport::exiftool({"-q", "-overwrite_original", "-json=" + firstJSON.string(), first.string()});
    // Stops the test if the starting point is wrong, since every later check depends on it.
    ASSERT_EQ(toolView(first).lists,
              (std::map<std::string, Elements>{{"XMP:Subject", original}, {"IPTC:Keywords", original}}));

    // Read: the stored text escapes the elements.
    const auto read = toolEditorOf(first);
    EXPECT_EQ(read->currentValue(subject), R"(Paris\, France,Tower,back\\slash,Tower\ )");
    EXPECT_EQ(read->currentValue(keywords), read->currentValue(subject));
    EXPECT_EQ(read->currentValue(createDate), date);

    // Edited (one element added) and saved.
    auto elements = ListText::elements(*read->currentValue(subject));
    // The comma is part of this element, so joined must escape it; otherwise the saved list would
    // have six elements, not five.
    elements.push_back("Added, by hand");
    read->setValue(ListText::joined(elements), subject);
    read->setValue(ListText::joined(elements), keywords);
    save(read);
    const std::map<std::string, Elements> edited{{"XMP:Subject", elements}, {"IPTC:Keywords", elements}};
    EXPECT_EQ(toolView(first).lists, edited);

    // A tag synchronisation over the folder copies them within each file.
    SyncTagValuesTask::Settings sync({tasktest::folderEditor(first.parent_path(), false)});
    sync.tagCopies = {{subject, TagName("XMP", "HierarchicalSubject")}, {createDate, TagName("XMP", "MetadataDate")}};
    perform<SyncTagValuesTask>(sync);
    // The sources stay as they were; the copies only add tags, so the expected map grows by one
    // entry.
    auto synced = edited;
    synced["XMP:HierarchicalSubject"] = elements;
    const std::map<std::string, std::string> dates{{"XMP:CreateDate", date}, {"XMP:MetadataDate", date}};
    EXPECT_EQ(toolView(first).lists, synced);
    EXPECT_EQ(toolView(first).dates, dates);

    // Read again because the synchronisation wrote to the file, and the earlier editor does not
    // know the tags it added.
    const auto current = toolEditorOf(first);

    // Copied and pasted into another file.
    const auto pasted = photo(dir, "pasted");
    const auto pastedEditor = toolEditorOf(pasted);
    {
        const platform::ManualMainQueue mainQueue; // the pasteboard is reached on the main thread
        const testsupport::InstalledPasteboard pasteboard;
        // Three tags are copied, so the pasted file must match the map without
        // HierarchicalSubject, and its dates lack MetadataDate.
        copyTags({current}, {subject, keywords, createDate});
        PasteTagsTask::paste({pastedEditor}, false, true);
    }
    // Pasting changes only the editor; the file is written by this save.
    save(pastedEditor);
    EXPECT_EQ(toolView(pasted).lists, edited);
    EXPECT_EQ(toolView(pasted).dates, (std::map<std::string, std::string>{{"XMP:CreateDate", date}}));

    // JSON and CSV sidecars imported into a third file.
    for (const std::string type : {"json", "csv"}) {
        // Names the sidecar type in any failure message of this round.
        SCOPED_TRACE(type);
        ExportTagValuesTask::Settings sidecar({current});
        sidecar.sidecarType = type;
        sidecar.destinationURL = dir / type;
        perform<ExportTagValuesTask>(sidecar);
        const auto third = photo(dir, "third-" + type);
        const auto target = toolEditorOf(third);
        ImportTagValuesTask::Settings values({target});
        // The exported sidecar takes the photo's base name, for example json/photo.json.
        values.source = storagetest::source(dir / type / ("photo." + type));
        perform<ImportTagValuesTask>(values);
        // As with pasting, the imported values reach the file only through a save.
        save(target);
        EXPECT_EQ(toolView(third).lists, synced);
        EXPECT_EQ(toolView(third).dates, dates);
    }

    // An XMP sidecar of the file, its XMP block as it is, imported into another one.
    SyncSidecarFilesTask::Settings exporting({current});
    exporting.action = SyncSidecarFilesTask::Action::exportSidecar;
    exporting.sidecarType = "xmp";
    exporting.sidecarFolderURL = dir / "xmp";
    perform<SyncSidecarFilesTask>(exporting);
    const auto second = photo(dir, "second");
    // The action is left at its default here, which has to be the import. No save follows: this
    // task writes to the file itself.
    SyncSidecarFilesTask::Settings importing({toolEditorOf(second)});
    importing.sidecarType = "xmp";
    importing.sidecarFolderURL = dir / "xmp";
    perform<SyncSidecarFilesTask>(importing);
    // at() throws if the tag did not arrive, so a missing list fails the test too.
    EXPECT_EQ(toolView(second).lists.at("XMP:Subject"), elements);
    EXPECT_EQ(toolView(second).lists.at("XMP:HierarchicalSubject"), elements);
    EXPECT_EQ(toolView(second).dates.at("XMP:MetadataDate"), date);

    // Looks inside the sidecar exported above: tags are nested under their group, and elements are
    // stored without escapes, because an array needs none.
    const auto json = nlohmann::json::parse(testsupport::readFile(dir / "json/photo.json"));
    EXPECT_EQ(json["XMP:XMP-dc"]["Subject"], nlohmann::json(elements))
        << "a JSON sidecar holds the elements as an array";
    EXPECT_EQ(json["XMP:XMP-xmp"]["CreateDate"], date);
}

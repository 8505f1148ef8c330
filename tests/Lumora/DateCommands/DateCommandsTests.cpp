#include "ActionsWorld.hpp"
#include "DateCommand.hpp"
#include "DatedFiles.hpp"
#include "ExpectedDates.hpp"
#include "FileDates.hpp"
#include "ListingComparison.hpp"
#include "ToolListing.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/DateEditionError.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Date.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/TagInspector/SectionPopUpMenu.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/PentaxItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/QuickTimeItems.hpp"

#include <QAction>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

// Every date command over every dated file, in three zones: after it, every file is saved, every date names the moment
// the command gives it, on its file's own clock and in the form its tag holds, no reading the zone skips is written,
// what the command cannot write is named and stays as it was, and no other tag changes.

namespace {

using datecommands::DateCommand;
using datecommands::FileDates;
using Kind = DateCommand::Kind;
using testsupport::ModalScript;

// The listed key without the number of a second tag of its name ("FlashPix:ExtensionCreateDate#2"), and the tag of
// the comparison without its embedded document ("Doc1-ExifIFD:CreateDate", a raw file's JPEG's copy).
std::string withoutCopy(const std::string& key) {
    const auto tag = key.substr(0, key.find('#'));
    static const std::regex document(R"(^Doc\d+-)");
    return std::regex_replace(tag, document, "");
}

// What the tool keeps up itself when a date of a file changes: an IPTC block's digest, and its warning that the
// digest was not current before, the record version it gives an IPTC block that lacks one; a HEIC's media data size.
bool keptUpByTheTool(const std::string& tag, const carriedvalues::ListingComparison::Difference& difference) {
    return tag == "Photoshop:IPTCDigest" || tag == "QuickTime:MediaDataSize" ||
           (tag == "IPTC:ApplicationRecordVersion" && difference.expected == "none") ||
           (tag == "ExifTool:Warning" && difference.expected.find("IPTCDigest is not current") != std::string::npos);
}

// The lines of the errors that name the file ("Error: … - PATH").
std::vector<std::string> linesNaming(const std::vector<std::string>& errors, const std::filesystem::path& file) {
    std::vector<std::string> lines;
    for (const auto& error : errors) {
        std::stringstream split(error);
        for (std::string line; std::getline(split, line);)
            if (line.ends_with(" - " + file.string()))
                lines.push_back(line);
    }
    return lines;
}

// The XMP tags a listing holds more than once in a group, an embedded document's copies with the main image's
// ("XMP-microsoft:RatingPercent").
std::vector<std::string> xmpTagsHeldTwice(const carriedvalues::ToolListing& listing) {
    std::map<std::string, std::size_t> copies;
    for (const auto& [tag, texts] : listing.tags) {
        const auto family = listing.groupFamilies.find(tag.substr(0, tag.find(':')));
        if (!tag.ends_with("#") && family != listing.groupFamilies.end() && family->second == "XMP")
            copies[withoutCopy(tag)] += texts.size();
    }
    std::vector<std::string> held;
    for (const auto& [tag, count] : copies)
        if (count > 1)
            held.push_back(tag);
    return held;
}

// Whether a listing's IPTC texts are ASCII alone.
bool holdsASCIIIPTC(const carriedvalues::ToolListing& listing) {
    for (const auto& [tag, texts] : listing.tags)
        if (tag.starts_with("IPTC"))
            for (const auto& text : texts)
                if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
                    return false;
    return true;
}

class DateCommands : public testing::TestWithParam<std::tuple<std::string, std::size_t>> {};

std::string testName(const testing::TestParamInfo<DateCommands::ParamType>& info) {
    std::string name = std::get<0>(info.param) + "_" + DateCommand::all()[std::get<1>(info.param)].name;
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

// Restores the Date and Time section of the window's selected files through the section menu.
void restoreDateSection(actionstest::ActionsWorld& world) {
    SectionPopUpMenu menu;
    menu.applySectionAction = "restoreChosenSection:";
    menu.applySectionTarget = world.window().responder();
    menu.reloadSectionItems();
    const auto actions = menu.actions();
    const auto found = std::find_if(actions.begin(), actions.end(),
                                    [](const QAction* item) { return item->text() == "Date and Time"; });
    ASSERT_NE(found, actions.end());
    (*found)->trigger();
}

// Runs the command over the window's files as the window does.
void perform(actionstest::ActionsWorld& world, const DateCommand& command) {
    std::vector<std::shared_ptr<TagEditor>> editors;
    for (const auto& file : world.files().files())
        editors.push_back(file->editor());
    const auto queue = [&](std::function<void(TagEditor&)> edition) {
        TaskManager::shared().addTask(std::make_shared<EditionTask>(
            editors, [edition = std::move(edition)](const std::shared_ptr<TagEditor>& editor) { edition(*editor); }));
    };
    const auto allDates = [](const DateEdition& edition) {
        return [edition](TagEditor& editor) { editDate(editor, edition, editor.currentTagNames()); };
    };
    DateValues values;
    if (command.months != 0)
        values.month = command.months;
    if (command.days != 0)
        values.day = command.days;
    if (command.hours != 0)
        values.hour = command.hours;
    switch (command.kind) {
    case Kind::shift:
        queue(allDates(DateEdition::shift(values)));
        break;
    case Kind::update:
        values.month = 7;
        queue(allDates(DateEdition::update(values)));
        break;
    case Kind::set:
        values = DateValues::fromDate(platform::Date::fromUnixTime(DateCommand::setInstant()));
        queue(allDates(DateEdition::select(values)));
        break;
    case Kind::setFromOne:
    case Kind::gpsFromCapture:
        UserDefaultsKeys::syncDateTimeChosenName().write(TagItems::itemEXIFDateTimeOriginal().name);
        ModalScript::current().sheet(1, [](QWidget&) {});
        EXPECT_TRUE(world.window().perform(command.kind == Kind::setFromOne ? "syncAllDates:" : "syncEXIFGPSStamp:"));
        ASSERT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
        break;
    case Kind::restoreSome:
        queue(allDates(DateEdition::shift(values)));
        ASSERT_TRUE(world.settle());
        queue([](TagEditor& editor) {
            editDate(editor, DateEdition::restore(),
                     std::vector<TagName>{TagItems::itemEXIFDateTimeOriginal().name, TagItems::itemPentaxDate().name,
                                          TagItems::itemQuickTimeCreateDate().name});
        });
        break;
    case Kind::restoreSection:
        queue(allDates(DateEdition::shift(values)));
        ASSERT_TRUE(world.settle());
        restoreDateSection(world);
        break;
    }
}

// The errors of the tasks, as the window shows them.
template <class Task> std::vector<std::string> errorsOf(const editortest::TaskSpy<Task>& spy) {
    std::vector<std::string> texts;
    for (const auto& task : spy.tasks)
        for (const auto& error : task->errors())
            texts.push_back(AbstractTask::localizedDescription(error));
    return texts;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Zones, DateCommands,
                         testing::Combine(testing::Values(std::string("Europe/Paris"), std::string("America/St_Johns"),
                                                          std::string("Asia/Tokyo")),
                                          testing::Range(std::size_t{0}, DateCommand::all().size())),
                         testName);

TEST_P(DateCommands, EveryDateNamesTheMomentTheCommandGivesItAndNothingElseChanges) {
    const auto& [zoneName, index] = GetParam();
    const auto& command = DateCommand::all()[index];
    const testsupport::ScopedEnvironment zone("TZ", zoneName.c_str());
    tzset();
    UserDefaultsKeys::editionUserErrorAlert().write(ErrorAlertEditionUserChoice::ignore);
    actionstest::ActionsWorld world;
    const auto files = datecommands::DatedFiles::shared().copyInto(world.folder());
    const auto datesBefore = FileDates::read(files);
    const auto listingsBefore = carriedvalues::ToolListing::read(files);
    ASSERT_TRUE(world.editor().openAndWait(files, files.size()));
    ASSERT_TRUE(world.show(EditorContentSection::preview));
    world.files().selectAllFiles();
    ASSERT_TRUE(world.settle());
    const editortest::TaskSpy<EditionTask> editions;
    const editortest::TaskSpy<SaveTagEditorsTask> saves;
    perform(world, command);
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(world.window().perform("saveSelectedFiles:"), command.kind != Kind::restoreSection)
        << "a restore of the date section leaves nothing to save";
    ASSERT_TRUE(world.settle());
    const auto datesAfter = FileDates::read(files);
    const auto listingsAfter = carriedvalues::ToolListing::read(files);
    // What the command names: each date of a file it leaves out, once.
    std::vector<std::string> named;
    std::vector<std::string> faults;
    for (const auto& file : world.files().files()) {
        const auto& editor = *file->editor();
        const auto path = editor.source().url();
        const auto name = path.filename().string();
        const datecommands::ExpectedDates expected(command, datesBefore.at(path),
                                                   xmpTagsHeldTwice(listingsBefore.at(path)));
        const auto reasons = expected.reasons();
        if (!reasons.empty())
            named.push_back(DateEditionError(editor.pathDescription(), reasons).what());
        const auto differences =
            carriedvalues::ListingComparison::sameFile(listingsBefore.at(path), listingsAfter.at(path));
        if (editor.isEdited()) {
            // A refused file is a fault, and must be as it was.
            std::string error;
            for (const auto& line : linesNaming(errorsOf(saves), path))
                error += "\n    " + line;
            faults.push_back(name + ": not saved:" + error);
            for (const auto& difference : differences)
                faults.push_back(name + " / " + difference.tag + ": refused, yet " + difference.text());
            continue;
        }
        for (const auto& fault : expected.faults(datesAfter.at(path)))
            faults.push_back(name + " / " + fault);
        std::set<std::string> dateKeys;
        for (const auto* dates : {&datesBefore.at(path), &datesAfter.at(path)})
            for (const auto& key : dates->listedKeys())
                dateKeys.insert(withoutCopy(key));
        const bool asciiIPTC = holdsASCIIIPTC(listingsBefore.at(path));
        for (const auto& difference : differences) {
            const auto tag = withoutCopy(
                difference.tag.ends_with("#") ? difference.tag.substr(0, difference.tag.size() - 1) : difference.tag);
            // The tool gives a GPS directory it makes its version.
            const bool madeGPS =
                command.kind == Kind::gpsFromCapture && tag == "GPS:GPSVersionID" && difference.expected == "none";
            if (!dateKeys.contains(tag) && !madeGPS && !keptUpByTheTool(tag, difference))
                faults.push_back(name + " / " + difference.tag + ": " + difference.text());
        }
        const auto& charsetAfter = listingsAfter.at(path).tags;
        if (asciiIPTC && !listingsBefore.at(path).tags.contains("IPTC:CodedCharacterSet") &&
            charsetAfter.contains("IPTC:CodedCharacterSet"))
            faults.push_back(name + ": a character set added to an IPTC block of ASCII texts");
    }
    auto editionErrors = errorsOf(editions);
    std::sort(editionErrors.begin(), editionErrors.end());
    std::sort(named.begin(), named.end());
    EXPECT_EQ(editionErrors, named) << command.name << " in " << zoneName;
    std::string report;
    for (const auto& line : faults)
        report += line + "\n";
    EXPECT_TRUE(faults.empty()) << command.name << " in " << zoneName << ":\n" << report;
    tzset();
}

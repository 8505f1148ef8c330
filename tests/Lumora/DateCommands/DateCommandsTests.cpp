#include "ActionsWorld.hpp"
#include "DatedFiles.hpp"
#include "FileDates.hpp"
#include "ListingComparison.hpp"
#include "ToolListing.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Date.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/PentaxItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/QuickTimeItems.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

// Every date command over every dated file, in three zones: after it, every date names the moment the command gives
// it, on its file's own clock and in its own form, no reading the zone skips is written, and no other tag changes.

namespace {

using datecommands::FileDates;
using testsupport::ModalScript;

enum class Kind { shift, update, set, setFromOne, gpsFromCapture, restoreSome };

/// A date command as the user gives it.
struct DateCommand {
    const char* name;
    Kind kind;
    int months = 0;
    int days = 0;
    int hours = 0;
};

const std::vector<DateCommand>& commands() {
    static const std::vector<DateCommand> list{
        {"Shift forward across a change", Kind::shift, 0, 2, 1},
        {"Shift back across a change", Kind::shift, 0, -2, -1},
        {"Shift Month +2", Kind::shift, 2},
        {"Shift Month -6", Kind::shift, -6},
        {"Shift 49 hours", Kind::shift, 0, 0, 49},
        {"Update Month 7", Kind::update},
        {"Set", Kind::set},
        {"Set All Dates from One", Kind::setFromOne},
        {"GPS from the capture date", Kind::gpsFromCapture},
        {"Restore of some dates", Kind::restoreSome},
    };
    return list;
}

// The set moment, typed in the zone of TZ.
double setInstant() {
    std::tm fields{};
    fields.tm_year = 2024 - 1900;
    fields.tm_mon = 6;
    fields.tm_mday = 15;
    fields.tm_hour = 12;
    return *FileDates::instantOf(fields, std::nullopt);
}

// The instant moved as the README says: months, then days on the wall clock of the date's clock, then hours as
// time passes.
std::optional<double> shifted(double instant, std::optional<int> clock, const DateCommand& command) {
    auto fields = FileDates::fields(instant, clock);
    const double fraction = instant - std::floor(instant);
    if (command.months != 0) {
        const int month = fields.tm_mon + command.months;
        fields.tm_year += month >= 0 ? month / 12 : (month - 11) / 12;
        fields.tm_mon = ((month % 12) + 12) % 12;
        std::tm last{};
        last.tm_year = fields.tm_year;
        last.tm_mon = fields.tm_mon + 1;
        last.tm_mday = 0;
        timegm(&last);
        fields.tm_mday = std::min(fields.tm_mday, last.tm_mday);
    }
    fields.tm_mday += command.days;
    timegm(&fields);
    auto moved = FileDates::instantOf(fields, clock);
    if (!moved) {
        // A reading the zone skips: the calendar moves it past the hour the clocks skip.
        fields.tm_hour += 1;
        moved = FileDates::instantOf(fields, clock);
        if (moved)
            *moved -= 3600;
    }
    return moved ? std::optional(*moved + command.hours * 3600.0 + fraction) : std::nullopt;
}

std::optional<double> updated(double instant, std::optional<int> clock) {
    auto fields = FileDates::fields(instant, clock);
    fields.tm_mon = 6;
    const auto moved = FileDates::instantOf(fields, clock);
    return moved ? std::optional(*moved + (instant - std::floor(instant))) : std::nullopt;
}

// The catalogue tag of a listed key ("ExifIFD:DateTimeOriginal" is EXIF:DateTimeOriginal), when a date command
// edits it.
const TagItem* editedDate(const std::string& key, const std::string& family) {
    const auto day = key.substr(0, key.find('+'));
    static const std::set<std::string> standard{"EXIF", "XMP", "IPTC", "QuickTime", "PNG"};
    const auto stream = standard.contains(family) ? family : day.substr(0, day.find(':'));
    const auto* found = TagItem::item(TagName(stream, day.substr(day.rfind(':') + 1)));
    return found && found->isWritable && isDateTag(*found) ? found : nullptr;
}

// A text's form: its digits as "d", a fraction as ".f".
std::string shape(const std::string& text, bool withoutFraction) {
    std::string result =
        std::regex_replace(std::regex_replace(text, std::regex(R"(\.\d+)"), ".f"), std::regex(R"(\d)"), "d");
    return withoutFraction ? std::regex_replace(result, std::regex(R"(\.f)"), "") : result;
}

// A time of day with its zone ("06:27:51-05:00") moved by hours, around the clock.
std::string movedTimeOfDay(const std::string& text, int hours) {
    const int seconds =
        std::stoi(text.substr(0, 2)) * 3600 + std::stoi(text.substr(3, 2)) * 60 + std::stoi(text.substr(6, 2));
    const int moved = (((seconds + hours * 3600) % 86400) + 86400) % 86400;
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", moved / 3600, moved / 60 % 60, moved % 60);
    return clock + text.substr(8);
}

std::string describe(std::optional<double> instant, std::optional<int> clock) {
    if (!instant)
        return "no moment";
    const auto fields = FileDates::fields(*instant, 0);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d UTC", fields.tm_year + 1900, fields.tm_mon + 1,
                  fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec);
    return std::string(text) + (clock ? " (clock " + std::to_string(*clock / 60) + " min)" : " (zone's clock)");
}

// The listed key without the number of a second tag of its name ("FlashPix:ExtensionCreateDate#2").
std::string withoutCopy(const std::string& key) {
    return key.substr(0, key.find('#'));
}

// What the tool keeps up itself when a date of an IPTC block changes: its digest, and its warning that the digest
// was not current before.
bool keptUpByTheTool(const std::string& tag, const carriedvalues::ListingComparison::Difference& difference) {
    return tag == "Photoshop:IPTCDigest" ||
           (tag == "ExifTool:Warning" && difference.expected.find("IPTCDigest is not current") != std::string::npos);
}

class DateCommands : public testing::TestWithParam<std::tuple<std::string, std::size_t>> {};

std::string testName(const testing::TestParamInfo<DateCommands::ParamType>& info) {
    std::string name = std::get<0>(info.param) + "_" + commands()[std::get<1>(info.param)].name;
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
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
    switch (command.kind) {
    case Kind::shift:
        if (command.months != 0)
            values.month = command.months;
        if (command.days != 0)
            values.day = command.days;
        if (command.hours != 0)
            values.hour = command.hours;
        queue(allDates(DateEdition::shift(values)));
        break;
    case Kind::update:
        values.month = 7;
        queue(allDates(DateEdition::update(values)));
        break;
    case Kind::set:
        values = DateValues::fromDate(platform::Date::fromUnixTime(setInstant()));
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
        values.hour = 1;
        queue(allDates(DateEdition::shift(values)));
        ASSERT_TRUE(world.settle());
        queue([](TagEditor& editor) {
            editDate(editor, DateEdition::restore(),
                     std::vector<TagName>{TagItems::itemEXIFDateTimeOriginal().name, TagItems::itemPentaxDate().name,
                                          TagItems::itemQuickTimeCreateDate().name});
        });
        break;
    }
}

bool isRestored(const TagItem& date) {
    return date.name == TagItems::itemEXIFDateTimeOriginal().name || date.name == TagItems::itemPentaxDate().name ||
           date.name == TagItems::itemQuickTimeCreateDate().name;
}

// The instant the command should leave a whole date at; none for one it leaves as it was.
std::optional<double> expectedInstant(const DateCommand& command, const std::string& key, const FileDates::Date& date,
                                      const TagItem& tag, const FileDates& before) {
    const auto capture = [&]() -> std::optional<double> {
        const auto found = before.dates().find("ExifIFD:DateTimeOriginal");
        return found == before.dates().end() ? std::nullopt : found->second.instant;
    };
    switch (command.kind) {
    case Kind::shift:
        return shifted(*date.instant, date.clockOffset, command);
    case Kind::update:
        return updated(*date.instant, date.clockOffset);
    case Kind::set:
        return setInstant();
    case Kind::setFromOne:
        return capture();
    case Kind::gpsFromCapture:
        return key.starts_with("GPS:") ? capture() : std::nullopt;
    case Kind::restoreSome:
        return isRestored(tag) ? std::nullopt : std::optional(*date.instant + 3600);
    }
    return std::nullopt;
}

// A QuickTime track's or media's copy of a header date, and the header date it copies.
std::optional<std::string> headerOf(const std::string& key) {
    const auto name = key.substr(key.rfind(':') + 1);
    if (!key.starts_with("Track"))
        return std::nullopt;
    if (name == "TrackCreateDate" || name == "MediaCreateDate")
        return "QuickTime:CreateDate";
    if (name == "TrackModifyDate" || name == "MediaModifyDate")
        return "QuickTime:ModifyDate";
    return std::nullopt;
}

// What differs in the file's dates from what the command should give them.
void checkDates(const DateCommand& command, const std::string& file, const FileDates& before, const FileDates& after,
                std::vector<std::string>& faults) {
    const auto fault = [&](const std::string& key, const std::string& what) {
        faults.push_back(file + " / " + key + ": " + what);
    };
    for (const auto& [key, date] : before.dates()) {
        const auto found = after.dates().find(key);
        if (found == after.dates().end()) {
            fault(key, "lost (" + date.text + ")");
            continue;
        }
        const auto& now = found->second;
        const bool gps = key.starts_with("GPS:");
        if (shape(date.text, gps) != shape(now.text, gps))
            fault(key, "another form: " + date.text + " → " + now.text);
        const auto* tag = editedDate(key, date.family);
        if (const auto header = headerOf(key); header && date.instant) {
            const auto headerBefore = before.dates().find(*header);
            const auto headerAfter = after.dates().find(*header);
            if (headerBefore != before.dates().end() && headerAfter != after.dates().end() &&
                headerBefore->second.instant && headerAfter->second.instant && now.instant &&
                std::llround(*now.instant - *date.instant) !=
                    std::llround(*headerAfter->second.instant - *headerBefore->second.instant))
                fault(key, "moved otherwise than " + *header + ": " + date.text + " → " + now.text);
            continue;
        }
        if (!tag) {
            if (now.text != date.text)
                fault(key, "not a date the commands edit, yet " + date.text + " → " + now.text);
            continue;
        }
        if (!date.instant) {
            // A time of day with its zone moves by the hours of a shift, around the clock.
            static const std::regex zonedTime(R"(^\d{2}:\d{2}:\d{2}(\.\d+)?[+-]\d{2}:\d{2}$)");
            if (command.kind == Kind::shift && std::regex_match(date.text, zonedTime) &&
                now.text != movedTimeOfDay(date.text, command.hours))
                fault(key, "a time of day moved otherwise: " + date.text + " → " + now.text);
            continue;
        }
        const auto expected = expectedInstant(command, key, date, *tag, before);
        const auto wanted = expected ? expected : date.instant;
        if (!now.instant || std::floor(*now.instant) != std::floor(*wanted))
            fault(key, date.text + " → " + now.text + " names " + describe(now.instant, now.clockOffset) + ", not " +
                           describe(wanted, date.clockOffset));
    }
    for (const auto& [key, date] : after.dates())
        if (date.onZoneClock && !date.instant && date.text.find(' ') != std::string::npos)
            fault(key, "a reading the zone skips: " + date.text);
    for (const auto& key : before.listedKeys())
        if (key.find(":OffsetTime") != std::string::npos) {
            const auto& keys = after.listedKeys();
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                fault(key, "the recorded offset is lost");
        }
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Zones, DateCommands,
                         testing::Combine(testing::Values(std::string("Europe/Paris"), std::string("America/St_Johns"),
                                                          std::string("Asia/Tokyo")),
                                          testing::Range(std::size_t{0}, commands().size())),
                         testName);

TEST_P(DateCommands, EveryDateNamesTheMomentTheCommandGivesItAndNothingElseChanges) {
    const auto& [zoneName, index] = GetParam();
    const auto& command = commands()[index];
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
    perform(world, command);
    ASSERT_TRUE(world.settle());
    EXPECT_TRUE(world.window().perform("saveSelectedFiles:"));
    ASSERT_TRUE(world.settle());
    std::vector<std::string> faults;
    for (const auto& file : world.files().files())
        if (file->editor()->isEdited())
            faults.push_back(file->editor()->source().url().filename().string() + ": not saved");
    const auto datesAfter = FileDates::read(files);
    const auto listingsAfter = carriedvalues::ToolListing::read(files);
    for (const auto& file : files) {
        const auto name = file.filename().string();
        checkDates(command, name, datesBefore.at(file), datesAfter.at(file), faults);
        std::set<std::string> dateKeys;
        for (const auto* dates : {&datesBefore.at(file), &datesAfter.at(file)})
            for (const auto& key : dates->listedKeys())
                dateKeys.insert(withoutCopy(key));
        for (const auto& difference :
             carriedvalues::ListingComparison::sameFile(listingsBefore.at(file), listingsAfter.at(file))) {
            const auto tag =
                difference.tag.ends_with("#") ? difference.tag.substr(0, difference.tag.size() - 1) : difference.tag;
            // The tool gives a GPS directory it makes its version.
            const bool madeGPS =
                command.kind == Kind::gpsFromCapture && tag == "GPS:GPSVersionID" && difference.expected == "none";
            if (!dateKeys.contains(tag) && !madeGPS && !keptUpByTheTool(tag, difference))
                faults.push_back(name + " / " + difference.tag + ": " + difference.text());
        }
    }
    std::string report;
    for (const auto& line : faults)
        report += line + "\n";
    EXPECT_TRUE(faults.empty()) << command.name << " in " << zoneName << ":\n" << report;
    tzset();
}

/*
 * Applies preset entries to editors and checks the value each kind of edition leaves behind. An
 * entry pairs a tag with an edition, and the small builders below make both from strings. Part of
 * the tests stay in memory, with values handed to the editor and read back from it; the others
 * prepare a JPEG with exiftool, save the edits and compare what the tool then reports. Entries run
 * in the order given and share one session, so a later one works on what an earlier one left. The
 * recorder is looked at after the main queue has been drained.
 */
#include "Corvane/Kit/Sources/TagEditor/DateEditionError.hpp"
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Preset.hpp"
#include "EditionRecorder.hpp"
#include "EditorFixtures.hpp"
#include "Platform/ManualMainQueue.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using testsupport::RawValues;
using Action = PresetEdition::UseCustomActionSettings::Action;
using ValueInsertion = PresetEdition::UseCustomValueSettings::Insertion;
using CopyInsertion = PresetEdition::CopyTagValueSettings::Insertion;
using Formatter = PresetEdition::CopyTagValueSettings::Formatter;

using testsupport::tag;

// The values come straight from the list handed in, so tests built on this look at edits held by
// the editor and need no file to be saved.
std::shared_ptr<TagEditor> editorOf(const RawValues& values) {
    return testsupport::editorWithValues("photo.jpg", values);
}

PresetItem::EntryPointer presetEntry(const std::string& name, PresetEdition edition) {
    return std::make_shared<const PresetItem::Entry>(tag(name), std::move(edition));
}

PresetEdition custom(const std::string& value, ValueInsertion insertion = ValueInsertion::replace) {
    return PresetEdition::useCustomValue({value, insertion});
}

// The formatter decides which form of the source is taken: an orientation of 6 is copied as "6"
// when raw and as "Rotate 90 CW" when pretty.
PresetEdition copy(const std::string& from, CopyInsertion insertion = CopyInsertion::replace,
                   Formatter formatter = Formatter::raw) {
    PresetEdition::CopyTagValueSettings settings(tag(from), insertion);
    settings.formatter = formatter;
    return PresetEdition::copyTagValue(settings);
}

PresetEdition action(Action value) {
    return PresetEdition::useCustomAction(PresetEdition::UseCustomActionSettings(value));
}

// With useRegex the search text is an expression and the replacement may name its groups, so
// "(A)(a)" with "$2$1" turns "Aa" into "aA". Without it both are plain text.
PresetEdition replace(const std::string& search, const std::string& value, bool ignoreCase = false,
                      bool useRegex = false) {
    PresetEdition::SearchAndReplaceSettings settings(search, value);
    settings.ignoreCase = ignoreCase;
    settings.useRegex = useRegex;
    return PresetEdition::searchAndReplace(settings);
}

class PresetApplicationTest : public ::testing::Test {
protected:
    // The zone member has set TZ by the time this body runs, and tzset() makes the C library take
    // up Europe/Paris. The order matters, since tzset() reads the variable at the moment of the
    // call.
    PresetApplicationTest() { tzset(); }

    testsupport::ScopedEnvironment zone{"TZ", "Europe/Paris"};
    platform::ManualMainQueue mainQueue;
    testsupport::EditionRecorder recorder;
    testsupport::TempDir dir;
};

using testsupport::oneSession;

} // namespace

TEST_F(PresetApplicationTest, EveryEditionKindOnOneEntry) {
    // Keywords and Subject are comma-separated lists in which a backslash keeps a comma inside its
    // element, so the Subject here has two elements, "Tower" and "Paris, France". The list order
    // b,a,C is neither ascending nor free of mixed case, which the sort and duplicate cases rely
    // on.
    const RawValues file{{"EXIF:Artist", "A"},
                         {"IPTC:Keywords", "b,a,C"},
                         {"XMP:Subject", R"(Tower,Paris\, France)"},
                         {"EXIF:ISO", "100"},
                         {"EXIF:Rating", "3"},
                         {"XMP:Approved", "True"},
                         {"EXIF:Orientation", "6"},
                         {"XMP:Title", "  hello WORLD "},
                         {"EXIF:Copyright", "Aa"},
                         {"EXIF:DateTimeOriginal", "2021:03:07 09:05:00"},
                         {"XMP:DateCreated", "2019:12:31 23:00:00"},
                         {"XMP:SubjectArea", "100,100"},
                         {"XMP:ModelAge", "25"},
                         {"XMP:RegionAreaUnit", "normalized"}};
    // The name is both the tag the edition is applied to and the tag read back. An expected ""
    // means the tag was cleared, which differs from an empty optional.
    struct Case {
        const char* what;
        const char* name;
        PresetEdition edition;
        std::optional<std::string> expected;
    };
    // Three joining rules show up here. Texts and numbers are joined by a blank, so "A" and "X"
    // give "A X". Keywords and subjects are joined by a comma and take only elements they lack:
    // prepending "X,b,X" to "b,a,C" adds a single X. Other lists such as SubjectArea and ModelAge
    // keep repeats, so 25 appended to 25 gives "25, 25". Sorting puts capitals before small
    // letters, hence "C,a,b". An edition that cannot be applied, such as a date text of "tomorrow"
    // or an expression of "(", leaves the value as it was.
    const Case cases[] = {
        {"prepend to a text", "EXIF:Artist", custom("X", ValueInsertion::prepend), "X A"},
        {"append to a text", "EXIF:Artist", custom("X", ValueInsertion::append), "A X"},
        {"prepend to a list", "IPTC:Keywords", custom("X", ValueInsertion::prepend), "X, b,a,C"},
        {"append to a list of numbers", "EXIF:ISO", custom("200", ValueInsertion::append), "100 200"},
        // Joined by a blank, "3 5" is two numbers, which a tag of one refuses: the value stays.
        {"append to a number", "EXIF:Rating", custom("5", ValueInsertion::append), "3"},
        {"prepend to a tag without value", "EXIF:Software", custom("X", ValueInsertion::prepend), "X"},
        {"empty append keeps the text", "EXIF:Artist", custom("", ValueInsertion::append), "A"},
        {"empty replace clears", "EXIF:Artist", custom(""), ""},
        {"prepend to a boolean replaces", "XMP:Approved", custom("False", ValueInsertion::prepend), "false"},
        {"copy from a missing tag", "EXIF:Artist", copy("EXIF:Make"), ""},
        {"copy raw", "EXIF:Artist", copy("EXIF:Orientation", CopyInsertion::append), "A 6"},
        {"copy pretty", "EXIF:Artist", copy("EXIF:Orientation", CopyInsertion::replace, Formatter::pretty),
         "Rotate 90 CW"},
        {"copy to a date ignores the insertion", "EXIF:DateTimeOriginal",
         copy("XMP:DateCreated", CopyInsertion::append), "2019:12:31 23:00:00"},
        {"copy a date from outside the catalogue", "EXIF:DateTimeOriginal", copy("Nowhere:Date"),
         "2021:03:07 09:05:00"},
        {"date edition", "EXIF:DateTimeOriginal", custom("SHIFT(hh: 2)"), "2021:03:07 11:05:00"},
        {"date edition ignores the insertion", "EXIF:DateTimeOriginal",
         custom("SELECT(YY: 2020, MM: 1, DD: 2, hh: 3, mm: 4, ss: 5)", ValueInsertion::append), "2020:01:02 03:04:05"},
        {"not a date edition", "EXIF:DateTimeOriginal", custom("tomorrow"), "2021:03:07 09:05:00"},
        {"remove", "EXIF:Artist", action(Action::removeCurrentValue), ""},
        {"lower case", "EXIF:Copyright", action(Action::lowercaseText), "aa"},
        {"upper case", "EXIF:Copyright", action(Action::uppercaseText), "AA"},
        {"capitals", "XMP:Title", action(Action::capitalizeText), "  Hello World "},
        {"trim", "XMP:Title", action(Action::trimWhitespacesText), "hello WORLD"},
        {"ascending", "IPTC:Keywords", action(Action::sortInAscendingOrder), "C,a,b"},
        {"ascending keeps elements whole", "XMP:Subject", action(Action::sortInAscendingOrder),
         R"(Paris\, France,Tower)"},
        {"append to a list of elements with commas", "XMP:Subject", custom("Eiffel", ValueInsertion::append),
         R"(Tower,Paris\, France, Eiffel)"},
        {"append keywords held already", "IPTC:Keywords", custom("a,C", ValueInsertion::append), "b,a,C"},
        {"prepend only the keywords not held", "IPTC:Keywords", custom("X,b,X", ValueInsertion::prepend), "X, b,a,C"},
        {"append an element with a comma held already", "XMP:Subject",
         custom(R"(Paris\, France)", ValueInsertion::append), R"(Tower,Paris\, France)"},
        {"append to a list of numbers held already", "EXIF:ISO", custom("100", ValueInsertion::append), "100 100"},
        {"append to a list in order repeats its elements", "XMP:SubjectArea", custom("50, 50", ValueInsertion::append),
         "100,100, 50, 50"},
        {"append a number a list holds already", "XMP:ModelAge", custom("25", ValueInsertion::append), "25, 25"},
        {"prepend to a list in order", "XMP:SubjectArea", custom("100", ValueInsertion::prepend), "100, 100,100"},
        {"append to a field of a flattened structure", "XMP:RegionAreaUnit",
         custom("normalized", ValueInsertion::append), "normalized, normalized"},
        {"copy a list into a list", "IPTC:Keywords", copy("XMP:Subject", CopyInsertion::replace, Formatter::pretty),
         R"(Tower,Paris\, France)"},
        {"copy a list pretty into a text", "EXIF:Artist",
         copy("XMP:Subject", CopyInsertion::replace, Formatter::pretty), "Tower,Paris, France"},
        {"copy a list raw into a text", "EXIF:Artist", copy("XMP:Subject"), "Tower, Paris, France"},
        {"descending", "IPTC:Keywords", action(Action::sortInDescendingOrder), "b,a,C"},
        {"lower case of a number", "EXIF:ISO", action(Action::lowercaseText), "100"},
        {"search ignoring case", "EXIF:Copyright", replace("a", "b", true), "bb"},
        {"search with case", "EXIF:Copyright", replace("a", "b"), "Ab"},
        {"blank search", "EXIF:Copyright", replace(" ", "b"), "Aa"},
        {"expression with a group", "EXIF:Copyright", replace("(A)(a)", "$2$1", false, true), "aA"},
        {"invalid expression", "EXIF:Copyright", replace("(", "b", false, true), "Aa"},
        {"search in a date", "EXIF:DateTimeOriginal", replace("2021", "2022"), "2022:03:07 09:05:00"},
        {"keep", "EXIF:Artist", PresetEdition::keepCurrentValue(), "A"},
    };
    for (const auto& c : cases) {
        // Every case gets a new editor, so no edit reaches the next case and each expected value
        // can be worked out from the list above alone.
        const auto editor = editorOf(file);
        applyPresetEntry(*editor, *presetEntry(c.name, c.edition));
        EXPECT_EQ(editor->currentValue(tag(c.name)), c.expected) << c.what;
    }
}

TEST_F(PresetApplicationTest, RestoreBringsBackTheValueRead) {
    const auto editor = editorOf({{"EXIF:Artist", "A"}});
    // The restore comes second and has to undo the entry before it. It must also drop the edited
    // mark, since a value merely set to "A" again could still count as an edit.
    applyPresetEntries(*editor, {presetEntry("EXIF:Artist", custom("B")),
                                 presetEntry("EXIF:Artist", action(Action::restoreOriginalValue))});
    EXPECT_EQ(editor->currentValue(tag("EXIF:Artist")), "A");
    EXPECT_FALSE(editor->isValueEdited(tag("EXIF:Artist")));
}

// IPTC splits a moment over a day tag and a time tag, and a shift of either can carry into the
// other. The same shift given to both counts as one edition of that moment, while two different
// shifts both apply.
TEST_F(PresetApplicationTest, ADayAndItsTimeGivenOneShiftMoveOnce) {
    const RawValues values{{"IPTC:DateCreated", "2024:12:31"}, {"IPTC:TimeCreated", "23:30:00+01:00"}};
    const auto same = editorOf(values);
    // 23:30 on 31 December plus one hour is 00:30 on 1 January. Applied once per entry, it would
    // end at 01:30.
    applyPresetEntries(*same, {presetEntry("IPTC:DateCreated", custom("SHIFT(hh: 1)")),
                               presetEntry("IPTC:TimeCreated", custom("SHIFT(hh: 1)"))});
    EXPECT_EQ(same->currentValue(tag("IPTC:DateCreated")), "2025:01:01");
    EXPECT_EQ(same->currentValue(tag("IPTC:TimeCreated")), "00:30:00+01:00");
    const auto two = editorOf(values);
    // The day shift gives 1 January at 23:30, and the hour shift then carries past midnight to 2
    // January at 00:30.
    applyPresetEntries(
        *two, {presetEntry("IPTC:DateCreated", custom("SHIFT(DD: 1)")), presetEntry("IPTC:TimeCreated", custom("SHIFT(hh: 1)"))});
    EXPECT_EQ(two->currentValue(tag("IPTC:DateCreated")), "2025:01:02") << "two editions, each once";
    EXPECT_EQ(two->currentValue(tag("IPTC:TimeCreated")), "00:30:00+01:00");
}

TEST_F(PresetApplicationTest, LaterEntriesSeeEarlierOnesInOneSession) {
    const auto editor = editorOf({{"EXIF:Artist", "A"}, {"EXIF:Make", "Canon"}});
    // Artist goes from "A" to "R" and then "R X", and Model takes the Make that was changed just
    // before it. The tag the catalogue lacks and the kept Software add no name to the flush, so
    // three names remain out of six entries.
    applyPresetEntries(*editor, {presetEntry("EXIF:Artist", custom("R")),
                                 presetEntry("EXIF:Artist", custom("X", ValueInsertion::append)),
                                 presetEntry("EXIF:Make", custom("Nikon")),
                                 presetEntry("EXIF:Model", copy("EXIF:Make")), presetEntry("Nowhere:Tag", custom("x")),
                                 presetEntry("EXIF:Software", PresetEdition::keepCurrentValue())});
    mainQueue.drain();
    EXPECT_EQ(editor->currentValue(tag("EXIF:Artist")), "R X");
    EXPECT_EQ(editor->currentValue(tag("EXIF:Model")), "Nikon") << "a copy sees the changed source";
    EXPECT_EQ(recorder.names, oneSession);
    // A single flush carries all the changed tags, although Artist was edited twice.
    ASSERT_EQ(recorder.flushes.size(), 1u);
    EXPECT_EQ(recorder.flushedNames(editor),
              (HistoryEdition::TagNames{tag("EXIF:Artist"), tag("EXIF:Make"), tag("EXIF:Model")}));

    // Without this the notifications of the first session would still be in the list and the
    // comparison below would see two sessions.
    recorder.clear();
    applyPresetEntries(*editor, {});
    mainQueue.drain();
    EXPECT_EQ(recorder.names, oneSession) << "no entries still make one session";
}

// The same rule for held keywords as in the table, followed here through the save, where what
// counts is the list the file ends up with.
TEST_F(PresetApplicationTest, AKeywordHeldAlreadyIsNotAddedAgainInTheFile) {
    const auto path = dir.write("photo.jpg", testsupport::tinyJpeg());
    // Each repeated assignment adds one list element, so "Paris, France" goes in as a single
    // subject with its comma. The -overwrite_original option keeps exiftool from leaving a backup
    // copy beside the file.
    testsupport::exiftool({"-overwrite_original", "-XMP:Subject=studio", "-XMP:Subject=Paris, France",
                           "-IPTC:Keywords=studio", path.string()});
    const auto editor = testsupport::readToolEditor(path);
    // In preset text the comma separates elements and "\," belongs to one. Of "night" and "Paris,
    // France" only "night" is new, so it alone goes to the front.
    applyPresetEntries(*editor, {presetEntry("XMP:Subject", custom("studio", ValueInsertion::append)),
                                 presetEntry("XMP:Subject", custom(R"(night,Paris\, France)", ValueInsertion::prepend)),
                                 presetEntry("IPTC:Keywords", custom("studio", ValueInsertion::prepend))});
    EXPECT_FALSE(editor->isValueEdited(tag("IPTC:Keywords"))) << "nothing to add";
    testsupport::saveWithTool(*editor);

    const auto tags = testsupport::toolTags(path);
    EXPECT_EQ(tags.value("XMP-dc:Subject", nlohmann::json()), (nlohmann::json{"night", "studio", "Paris, France"}));
    // A list of one element is reported as a plain string, so it is compared with a string and not
    // with an array.
    EXPECT_EQ(tags.value("IPTC:Keywords", nlohmann::json()), nlohmann::json("studio"));
}

TEST_F(PresetApplicationTest, AListInOrderIsSavedAsGiven) {
    const auto path = dir.write("photo.jpg", testsupport::tinyJpeg());
    testsupport::exiftool({"-overwrite_original", "-XMP:SubjectArea=100, 100", "-XMP:ModelAge=25", path.string()});
    const auto editor = testsupport::readToolEditor(path);
    // Unlike keywords, these lists keep every element given: 100, 100 and 50, 50 make four
    // numbers, and a second 25 stays beside the first. Dropping repeats would change the meaning
    // of an area, where position matters.
    applyPresetEntries(*editor, {presetEntry("XMP:SubjectArea", custom("50, 50", ValueInsertion::append)),
                                 presetEntry("XMP:ModelAge", custom("25", ValueInsertion::append))});
    testsupport::saveWithTool(*editor);

    const auto tags = testsupport::toolTags(path);
    EXPECT_EQ(tags.value("XMP-exif:SubjectArea", nlohmann::json()), (nlohmann::json{100, 100, 50, 50}));
    EXPECT_EQ(tags.value("XMP-iptcExt:ModelAge", nlohmann::json()), (nlohmann::json{25, 25}));
}

TEST_F(PresetApplicationTest, EveryEditionKindIsSavedByTheTool) {
    const auto path = dir.write("photo.jpg", testsupport::tinyJpeg());
    // The "#" after Orientation makes exiftool take 6 as the raw number instead of looking for its
    // printed text. The blanks around the title are part of its value and give the trim something
    // to remove.
    testsupport::exiftool({"-overwrite_original", "-EXIF:Artist=jane DOE", "-EXIF:Make=Canon", "-EXIF:Model=EOS R",
                           "-EXIF:Copyright=(c) 2020 Jane", "-EXIF:DateTimeOriginal=2021:03:07 09:05:00",
                           "-EXIF:Orientation#=6", "-EXIF:Software=Old", "-EXIF:ImageDescription=kept",
                           "-EXIF:Rating=2", "-IPTC:Keywords=b", "-IPTC:Keywords=a", "-XMP:Title=  draft  ",
                           path.string()});
    const auto editor = testsupport::readToolEditor(path);
    // The expression finds four digits in a row and puts brackets round them, so "(c) 2020 Jane"
    // becomes "(c) [2020] Jane". The replacement's own brackets are plain text; only $1 is filled
    // in.
    PresetEdition::SearchAndReplaceSettings year("(\\d{4})", "[$1]");
    year.useRegex = true;
    // The order of these entries decides the result. Model takes the make before its last entry
    // turns it into capitals, and CreateDate takes 09:05 before DateTimeOriginal is shifted by
    // 1:30 to 10:35. The keywords get "C" first and are sorted afterwards, and the rating is set
    // to 5 before being restored to 2.
    applyPresetEntries(
        *editor,
        {presetEntry("EXIF:Artist", action(Action::capitalizeText)),
         presetEntry("IPTC:Keywords", custom("C", ValueInsertion::append)),
         presetEntry("IPTC:Keywords", action(Action::sortInAscendingOrder)),
         presetEntry("EXIF:Copyright", PresetEdition::searchAndReplace(year)),
         presetEntry("EXIF:Model", copy("EXIF:Make", CopyInsertion::prepend)),
         presetEntry("XMP:Description", copy("EXIF:Orientation", CopyInsertion::replace, Formatter::pretty)),
         presetEntry("EXIF:CreateDate", copy("EXIF:DateTimeOriginal", CopyInsertion::append, Formatter::pretty)),
         presetEntry("EXIF:DateTimeOriginal", custom("SHIFT(hh: 1, mm: 30)")),
         presetEntry("XMP:Title", action(Action::trimWhitespacesText)),
         presetEntry("EXIF:Software", action(Action::removeCurrentValue)), presetEntry("EXIF:Rating", custom("5")),
         presetEntry("EXIF:Rating", action(Action::restoreOriginalValue)),
         presetEntry("EXIF:ImageDescription", PresetEdition::keepCurrentValue()),
         presetEntry("EXIF:Make", action(Action::uppercaseText))});
    testsupport::saveWithTool(*editor);
    // A successful save leaves nothing pending, the restored and kept tags included.
    EXPECT_FALSE(editor->isEdited());

    const auto tags = testsupport::toolTags(path);
    EXPECT_EQ(tags.value("IFD0:Artist", ""), "Jane Doe");
    EXPECT_EQ(tags.value("IPTC:Keywords", nlohmann::json()), (nlohmann::json{"C", "a", "b"}));
    EXPECT_EQ(tags.value("IFD0:Copyright", ""), "(c) [2020] Jane");
    EXPECT_EQ(tags.value("IFD0:Model", ""), "Canon EOS R") << "the copy read the make before it was upper-cased";
    EXPECT_EQ(tags.value("IFD0:Make", ""), "CANON");
    EXPECT_EQ(tags.value("XMP-dc:Description", ""), "Rotate 90 CW");
    EXPECT_EQ(tags.value("ExifIFD:CreateDate", ""), "2021:03:07 09:05:00");
    EXPECT_EQ(tags.value("ExifIFD:DateTimeOriginal", ""), "2021:03:07 10:35:00");
    EXPECT_EQ(tags.value("XMP-dc:Title", ""), "draft");
    // Removing a value takes the tag out of the file; an empty Software tag would still be
    // contained and fail this.
    EXPECT_FALSE(tags.contains("IFD0:Software"));
    EXPECT_EQ(tags.value("IFD0:Rating", 0), 2);
    EXPECT_EQ(tags.value("IFD0:ImageDescription", ""), "kept");
    // Orientation was only the source of a copy, so its number has to stay 6 although its printed
    // text went into the description.
    EXPECT_EQ(tags.value("IFD0:Orientation", 0), 6);
}

// exiv2's bug937 sample holds its XMP-microsoft RatingPercent twice: a preset's XMP date keeps its value and is named
// once every entry is applied, the entries after it included.
TEST_F(PresetApplicationTest, ADateLeftAsItIsKeepsNoLaterEntryFromBeingApplied) {
    const auto path = dir.path() / "exiv2-bug937.jpg";
    std::filesystem::copy_file(testsupport::sharedFixture("carried-next/exiv2-bug937.jpg"), path);
    // The copy can take over a read-only mode from the fixture, and saving needs to write. Adding
    // the bit leaves the other permissions as they are.
    std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    const auto editor = testsupport::readToolEditor(path);
    std::vector<std::string> reasons;
    // Only this error type is caught, and the list stays empty if nothing is thrown, so the size
    // check below fails when the date goes unreported.
    try {
        applyPresetEntries(*editor, {presetEntry("XMP:DateCreated", custom("SHIFT(hh: 1)")),
                                     presetEntry("EXIF:DateTimeOriginal", custom("SHIFT(hh: 1)")),
                                     presetEntry("EXIF:Artist", custom("B"))});
    } catch (const DateEditionError& error) {
        reasons = error.reasons();
    }
    ASSERT_EQ(reasons.size(), 1u) << testing::PrintToString(reasons);
    // Searching backwards from position 0 can match only at the start, so this compares the prefix
    // and leaves the text after the colon open.
    EXPECT_EQ(reasons.front().rfind("XMP dates left as they are (XMP Date Created): ", 0), 0u) << reasons.front();
    EXPECT_FALSE(editor->isValueEdited(tag("XMP:DateCreated")));
    // This entry and the artist come after the date that could not be changed, so their new values
    // show that the run went on past it.
    EXPECT_EQ(editor->currentValue(tag("EXIF:DateTimeOriginal")), "2008:03:14 14:59:26");
    EXPECT_EQ(editor->currentValue(tag("EXIF:Artist")), "B");
    testsupport::saveWithTool(*editor);
    // The -a option lists repeated tags and -s3 prints bare values, so 63 and 75 are the two
    // RatingPercent entries, both still there after the save, followed by the new artist.
    EXPECT_EQ(testsupport::exiftool({"-a", "-s3", "-XMP-microsoft:RatingPercent", "-EXIF:Artist", path.string()}),
              "63\n75\nB\n");
}

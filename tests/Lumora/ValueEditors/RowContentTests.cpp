/*
 * Checks the text and display mode a tag gets in a table row, for values read from files and for
 * preset entries. The longest path runs from files through a tag set, a table request and its
 * conversion to finished rows; a shorter one hands contentFromTagValue a row made by hand; the
 * third asks the editor type chosen for a tag to describe a preset edition. The tag set and the
 * date styles are shared state, so the table test sets the first before it makes its table and
 * makes a new conversion after it changes the second.
 */
#include "EditorFixture.hpp"

#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Lumora/EditorWindow/TagValueContentConversion.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/ValueEditors/EditorChoice.hpp"
#include "Platform/NotificationCenter.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/IPTCItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/QuickTimeItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Item = ContentValue::Item;
using Mode = ContentValue::Mode;
using Insertion = PresetEdition::UseCustomValueSettings::Insertion;

// Table tests call showTags before they make a table and read it back through rows; preset tests
// combine custom and presetRow into a single entry.
class RowContent : public valueeditors::EditorTest {
protected:
    /// The rows of a tag table over the editors, the tag set holding the items, by title.
    std::map<std::string, ContentValue> rows(const std::shared_ptr<TagValueTable>& table) {
        // The key is the full tag name, such as EXIF:Artist. emplace keeps the first row of a
        // name, so a second row with the same name would be dropped without notice.
        std::map<std::string, ContentValue> found;
        for (const auto& entry : table->content()->entries)
            if (const auto* row = entry.asValue()) {
                // Asked by pointer, a value of another type gives null: the check then fails with
                // the tag's name and the loop goes on to the other rows.
                const auto* content = std::any_cast<ContentValue>(&row->objectValue);
                EXPECT_NE(content, nullptr) << row->tagItem.name.rawValue();
                if (content)
                    found.emplace(row->tagItem.name.rawValue(), *content);
            }
        return found;
    }

    // The edit ignores the set it is handed, so these items replace the application's tags instead
    // of joining them.
    static void showTags(const std::vector<TagItem>& items) {
        std::vector<TagSet::FlatEntry> entries;
        for (const auto& item : items)
            entries.push_back(TagSet::FlatEntry::name(item.name));
        TagSetManager::shared().edit(TagSetManager::Domain::application,
                                     [&](const TagSet&) { return TagSet(entries); });
        // Events already queued are handled here, before the caller makes its table.
        testsupport::pumpEvents();
    }

    // The result of make is dereferenced unchecked, so the item and edition must be ones it
    // accepts.
    static PresetEditionTableRowValue presetRow(const TagItem& item, PresetEdition edition) {
        return *PresetEditionTableRowValue::make(std::make_shared<PresetItem::Entry>(item.name, std::move(edition)));
    }
    // The insertion matters most for an empty value: with replace it reads as a removal, with
    // append or prepend as keeping the current value.
    static PresetEdition custom(std::string value, Insertion insertion = Insertion::replace) {
        return PresetEdition::useCustomValue(PresetEdition::UseCustomValueSettings(std::move(value), insertion));
    }
};

TEST_F(RowContent, TheTagTableShowsItsRowsAsTheirEditorsDo) {
    // The "#" after Orientation makes exiftool take 6 as the raw number, not as a label. Keywords
    // is given twice to make two list entries, the second with a comma inside, which must stay one
    // word.
    const auto editor = file("a.jpg", {"-EXIF:ExposureTime=0.004", "-IPTC:Country-PrimaryLocationCode=FRA",
                                       "-EXIF:Orientation#=6", "-IPTC:Keywords=a", "-IPTC:Keywords=b, c",
                                       "-EXIF:DateTimeOriginal=2021:06:15 10:30:00", "-EXIF:ApertureValue=2.5",
                                       "-XMP:Marked=1", "-EXIF:Artist=Ann", "-EXIF:GPSDateStamp=2021:06:15"});
    ASSERT_NE(editor, nullptr);
    const std::vector<TagItem> items{TagItems::itemEXIFExposureTime(),
                                     TagItems::itemIPTCCountry_PrimaryLocationCode(),
                                     TagItems::itemEXIFOrientation(),
                                     TagItems::itemIPTCKeywords(),
                                     TagItems::itemEXIFDateTimeOriginal(),
                                     TagItems::itemEXIFApertureValue(),
                                     TagItems::itemXMPMarked(),
                                     TagItems::itemEXIFArtist(),
                                     TagItems::itemEXIFGPSDateStamp(),
                                     TagItems::itemEXIFCopyright()};
    showTags(items);
    TagValueTable::Request request(TagSetManager::Domain::application);
    request.editors = TagEditorList{editor};
    request.convert = makeTagValueContentConversion();
    // No events are pumped between make and the first rows call, so the content must be there once
    // make returns. The reload further down announces its content by a notification instead.
    const auto table = TagValueTable::make(request);

    auto shown = rows(table);
    // Stops the test here if rows are missing, since at() below would throw for an absent name.
    ASSERT_EQ(shown.size(), items.size());
    // 0.004 seconds is 1 / 250, as 1 / 0.004 = 250.
    EXPECT_EQ(shown.at("EXIF:ExposureTime").item, Item::text("1 / 250")) << "a fraction";
    EXPECT_EQ(shown.at("IPTC:Country-PrimaryLocationCode").item, Item::text("France (FRA)"))
        << "a country, its code as held";
    EXPECT_EQ(shown.at("EXIF:Orientation").item, Item::text("Rotate 90 CW")) << "a label";
    EXPECT_EQ(shown.at("IPTC:Keywords").item, Item::words(std::nullopt, {"a", "b, c"})) << "words";
    // The blank before AM is a narrow no-break space, U+202F; an ordinary blank would not compare
    // equal.
    EXPECT_EQ(shown.at("EXIF:DateTimeOriginal").item, Item::text("Jun 15, 2021, 10:30:00\u202fAM")) << "a date";
    EXPECT_EQ(shown.at("EXIF:GPSDateStamp").item, Item::text("Jun 15, 2021")) << "a date alone";
    EXPECT_EQ(shown.at("EXIF:ApertureValue").item, Item::text("2.50")) << "a number";
    EXPECT_EQ(shown.at("XMP:Marked").item, Item::text("true")) << "the stored text";
    EXPECT_EQ(shown.at("EXIF:Artist").item, Item::action(std::nullopt, "Ann")) << "a boxed text";
    // The mode is what sets this row apart from a tag whose stored text happens to be "No value".
    EXPECT_EQ(shown.at("EXIF:Copyright").item, Item::text("No value"));
    EXPECT_EQ(shown.at("EXIF:Copyright").mode, Mode(6));
    for (const auto& [name, content] : shown) {
        EXPECT_EQ(content.alternateTitle, name);
        EXPECT_TRUE(content.mode.isEmpty() || name == "EXIF:Copyright") << name;
    }

    // The user's styles change: a new conversion shows the dates in them.
    UserDefaultsKeys::generalUserChoiceDateStyle().write(DateStyleGeneralUserChoice::long_);
    // With no time style the time drops out of the text altogether, so 10:30:00 is absent from the
    // later expectation.
    UserDefaultsKeys::generalUserChoiceTimeStyle().write(TimeStyleGeneralUserChoice::none);
    // Declared before the subscription, so it outlives it: the handler writes to this local by
    // reference.
    bool reloaded = false;
    // Subscribed before reload is called, so a reload that finishes quickly cannot be missed.
    const auto subscription = platform::NotificationCenter::defaultCenter().subscribe(
        TagValueTable::didReloadNotification(), table.get(), [&](const auto&) { reloaded = true; });
    request.convert = makeTagValueContentConversion();
    table->reload(request);
    // Without this wait the rows read next could still be the old ones, with the short month name.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return reloaded; }));
    shown = rows(table);
    EXPECT_EQ(shown.at("EXIF:DateTimeOriginal").item, Item::text("June 15, 2021"));
    // The date styles must leave other kinds of value alone.
    EXPECT_EQ(shown.at("EXIF:ExposureTime").item, Item::text("1 / 250"));
}

// These rows are built straight from editors or by hand and passed to contentFromTagValue, with no
// table or tag set between.
TEST_F(RowContent, RowsOfSeveralValuesNoValueEditedOrNotEditableKeepTheGenericForm) {
    const auto first = file("a.jpg", {"-IPTC:Keywords=a", "-EXIF:ExposureTime=0.5"});
    const auto second = file("b.jpg", {"-IPTC:Keywords=b", "-EXIF:ExposureTime=0.5"});
    const TagEditorList editors{first, second};
    // The files hold "a" and "b", so there is no single value to format and the generic text
    // stands in, in placeholder mode.
    const auto keywords = contentFromTagValue(TagValueTableRowValue(editors, TagItems::itemIPTCKeywords()));
    EXPECT_EQ(keywords.item, Item::text("Multiple values"));
    EXPECT_EQ(keywords.mode, Mode::placeholder());
    // Both editors get the same new value. Were just one changed, the row would stand for 0.5 and
    // 0.004 together and would have no single fraction to show.
    second->setValue("0.004", TagItems::itemEXIFExposureTime().name);
    first->setValue("0.004", TagItems::itemEXIFExposureTime().name);
    const auto speed = contentFromTagValue(TagValueTableRowValue(editors, TagItems::itemEXIFExposureTime()));
    EXPECT_EQ(speed.item, Item::text("1 / 250"));
    EXPECT_EQ(speed.mode, Mode::edited());
    // Neither file was given an orientation, and two files without a value read as "No value", not
    // as "Multiple values".
    const auto orientation = contentFromTagValue(TagValueTableRowValue(editors, TagItems::itemEXIFOrientation()));
    EXPECT_EQ(orientation.item, Item::text("No value"));

    // Image rows show a format label, never the image.
    const TagValueTableRowValue cover(TagEditorList{}, TagItems::itemQuickTimeCoverArt());
    // With an empty editor list the row has no file behind it; the string assigned by hand is the
    // value under test.
    auto row = cover;
    row.string = MultiValuedString::single("base64:/9j/4AAQ");
    EXPECT_EQ(contentFromTagValue(row).item, Item::text("Image (Base64)"));
    // The same characters without the "base64:" prefix are not recognised, so the prefix, not the
    // data after it, selects the label.
    row.string = MultiValuedString::single("/9j/4AAQ");
    EXPECT_EQ(contentFromTagValue(row).item, Item::text("Unknown image format"));
    // Several values come before the image label: neither "a" nor "b" is looked at as an image.
    row.string = MultiValuedString::multiple({"a", "b"});
    EXPECT_EQ(contentFromTagValue(row).item, Item::text("Multiple values"));
    // Values the converters cannot read show as stored (a date as nothing).
    row = TagValueTableRowValue(TagEditorList{}, TagItems::itemEXIFExposureTime());
    // "fast" is no number, so no fraction can be made and the text passes through.
    row.string = MultiValuedString::single("fast");
    EXPECT_EQ(contentFromTagValue(row).item, Item::text("fast"));
    row = TagValueTableRowValue(TagEditorList{}, TagItems::itemIPTCCountry_PrimaryLocationCode());
    // Three letters like a country code, but no country has them, so no name is put in front.
    row.string = MultiValuedString::single("XQZ");
    EXPECT_EQ(contentFromTagValue(row).item, Item::text("XQZ"));
    row = TagValueTableRowValue(TagEditorList{}, TagItems::itemEXIFDateTimeOriginal());
    // The date row goes blank here, while a preset entry with the same "someday" shows the word
    // itself.
    row.string = MultiValuedString::single("someday");
    EXPECT_EQ(contentFromTagValue(row).item, Item::text(""));
    row = TagValueTableRowValue(TagEditorList{}, TagItems::itemEXIFOrientation());
    // Orientation labels run from 1 to 8, so 9 has none and the number is shown.
    row.string = MultiValuedString::single("9");
    EXPECT_EQ(contentFromTagValue(row).item, Item::text("9"));
}

// The same tags as in the tables, but here the row describes what a preset will do to a value, so
// texts such as "Set to" or "Put after" appear.
TEST_F(RowContent, PresetEntriesShowTheirEditionAsTheirEditorsDo) {
    using Copy = PresetEdition::CopyTagValueSettings;
    using Action = PresetEdition::UseCustomActionSettings::Action;
    const auto artist = TagItems::itemEXIFArtist();
    const auto keywords = TagItems::itemIPTCKeywords();
    const auto date = TagItems::itemEXIFDateTimeOriginal();
    // Prepend gives the "before" in the text, and the pretty formatter turns "the value of" into
    // "the shown value of".
    auto pretty = Copy(TagName("EXIF", "Make"), Copy::Insertion::prepend);
    pretty.formatter = Copy::Formatter::pretty;
    // The tag selects the editor type that does the describing, the edition is its input, and the
    // last two fields are the expected result.
    struct Case {
        TagItem tagItem;
        PresetEdition edition;
        Item item;
        Mode mode;
    };
    // An empty custom text depends on its insertion: adding nothing changes nothing, so it reads
    // "Keep current value", while replacing with nothing reads "Remove current value". Keywords
    // split "a, b" into two words. Aperture shows the bare number even when prepended. For Marked,
    // "1" reads Yes and the unreadable "maybe" reads No. The country keeps its code as typed, so
    // "fr" gives "France (fr)". A SELECT naming all six date parts is shown as a date; a SHIFT
    // keeps its form, and other text stays as it is.
    const std::vector<Case> cases{
        {artist, PresetEdition::keepCurrentValue(), Item::text("Keep current value"), Mode(6)},
        {artist, PresetEdition::useCustomAction(PresetEdition::UseCustomActionSettings(Action::lowercaseText)),
         Item::text("Make lowercase"), Mode(4)},
        {artist, PresetEdition::copyTagValue(Copy(TagName("EXIF", "Make"), Copy::Insertion::append)),
         Item::text("Put the value of EXIF:Make after"), Mode(4)},
        {artist, PresetEdition::copyTagValue(pretty), Item::text("Put the shown value of EXIF:Make before"), Mode(4)},
        {artist, PresetEdition::searchAndReplace(PresetEdition::SearchAndReplaceSettings("a", "b")),
         Item::text("Replace “a” with “b”"), Mode(4)},
        {artist, custom("x", Insertion::prepend), Item::action("Put before", "x"), Mode()},
        {artist, custom("x"), Item::action("Set to", "x"), Mode()},
        {artist, custom("", Insertion::append), Item::text("Keep current value"), Mode(6)},
        {artist, custom(""), Item::text("Remove current value"), Mode(4)},
        {keywords, custom("a, b", Insertion::append), Item::words("Put after", {"a", "b"}), Mode()},
        {keywords, custom("", Insertion::prepend), Item::text("Keep current value"), Mode(6)},
        {keywords, custom(""), Item::text("Remove current value"), Mode(4)},
        {TagItems::itemEXIFApertureValue(), custom("2.5", Insertion::prepend), Item::text("2.50"), Mode()},
        {TagItems::itemXMPMarked(), custom("1"), Item::text("Yes"), Mode()},
        {TagItems::itemXMPMarked(), custom("maybe"), Item::text("No"), Mode()},
        {TagItems::itemEXIFOrientation(), custom("6"), Item::text("Rotate 90 CW"), Mode()},
        {TagItems::itemEXIFExposureTime(), custom("0.004"), Item::text("1 / 250"), Mode()},
        {TagItems::itemIPTCCountry_PrimaryLocationCode(), custom("fr"), Item::text("France (fr)"), Mode()},
        {date, custom("SELECT(YY: 2021, MM: 6, DD: 15, hh: 10, mm: 30, ss: 0)"),
         Item::text("Jun 15, 2021, 10:30:00\u202fAM"), Mode(4)},
        {date, custom("SHIFT(hh: 2)"), Item::text("Shift(hh: 2)"), Mode(4)},
        {date, custom("someday"), Item::text("someday"), Mode(4)},
        {TagItems::itemQuickTimeCoverArt(), custom(" \n"), Item::text("Yes"), Mode()},
        {TagItems::itemQuickTimeCoverArt(), custom("base64:AAAA"), Item::text("No"), Mode()},
    };
    for (const auto& example : cases) {
        const auto row = presetRow(example.tagItem, example.edition);
        // No editor is put on screen: the type chosen for the tag makes the content from the row
        // alone.
        const auto content = editionViewControllerType(example.tagItem).contentFromPresetEntry(row);
        // Placed after the content is made because the trace quotes it; a failure below then names
        // both the tag and the text shown.
        SCOPED_TRACE(example.tagItem.name.rawValue() + " " + content.searchDescription());
        EXPECT_EQ(content.title, example.tagItem.displayName());
        EXPECT_EQ(content.alternateTitle, example.tagItem.name.rawValue());
        EXPECT_EQ(content.subtitle, std::nullopt);
        EXPECT_EQ(content.item, example.item);
        EXPECT_EQ(content.mode, example.mode);
        // The content must carry its preset row as the source; the pointer cast tests for that
        // type and does not throw on another.
        EXPECT_NE(std::any_cast<PresetEditionTableRowValue>(&content.source), nullptr);
    }
}

} // namespace

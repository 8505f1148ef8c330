/*
 * Checks the value that a tag table row shows, first by itself and then as built from tag editors.
 * The plain tests set an item and a mode by hand and read back the search text and the shown text.
 * The fixture tests write EXIF tags into two temporary JPEGs, read them into editors, and convert
 * a row made of those editors and one tag. The last test takes the same path for PNGs carrying a
 * hand-written XMP packet. Edits have to come before the row is built, and pending events are
 * pumped while the editors still exist.
 */
#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTableContent.hpp"
#include "Lumora/EditorWindow/TagValueContentConversion.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/TagInspector/ContentValue.hpp"
#include "Lumora/TagInspector/GenericTagValueContent.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"
#include "Support/ToolEditors.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/PLISTItems.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Mode = ContentValue::Mode;
using Item = ContentValue::Item;

TEST(ContentValue, AFreshValueHoldsItsTitleAndAnEmptyText) {
    const ContentValue value("EXIF Make");
    EXPECT_EQ(value.title, "EXIF Make");
    EXPECT_EQ(value.alternateTitle, std::nullopt);
    EXPECT_EQ(value.subtitle, std::nullopt);
    EXPECT_EQ(value.notes, std::nullopt) << "no information button";
    EXPECT_EQ(value.item, Item::text(""));
    EXPECT_TRUE(value.mode.isEmpty());
    EXPECT_FALSE(value.source.has_value());
    EXPECT_EQ(value.shownText(), "");
}

// The flags are the bits 1, 2 and 4, so raw numbers in the tests below read as sums: 6 is
// secondary plus placeholder, and 7 is all three.
TEST(ContentValue, ModeIsASetOfThreeFlags) {
    EXPECT_EQ(Mode::edited().rawValue(), 1);
    EXPECT_EQ(Mode::secondary().rawValue(), 2);
    EXPECT_EQ(Mode::placeholder().rawValue(), 4);
    EXPECT_EQ((Mode{Mode::secondary(), Mode::placeholder()}), Mode(6));
    EXPECT_TRUE(Mode({}).isEmpty());
    // Listing a flag twice is a union and not a sum, so the result is 1 and not 2.
    EXPECT_EQ((Mode{Mode::edited(), Mode::edited()}).rawValue(), 1);

    Mode mode(7);
    EXPECT_TRUE(mode.contains(Mode{Mode::edited(), Mode::placeholder()}));
    mode.remove(Mode::secondary());
    EXPECT_EQ(mode, (Mode{Mode::edited(), Mode::placeholder()}));
    EXPECT_FALSE(mode.contains(Mode::secondary()));
    mode.insert(Mode::secondary());
    EXPECT_EQ(mode.rawValue(), 7);
    // In bits, 5 is 101 and 6 is 110: they share 100 (placeholder) and differ in 011, which is 3.
    EXPECT_EQ(Mode(5) & Mode(6), Mode::placeholder());
    EXPECT_EQ(Mode(1) | Mode(4), Mode(5));
    EXPECT_EQ(Mode(5) ^ Mode(6), Mode(3));
}

// The search text is the title, a space and the item's text, with words joined by spaces and
// headings left out. The shown text exists for text items only, and of the flags tried here only
// placeholder changes it, by putting dashes around the text. An empty placeholder therefore gives
// "-  -" with two spaces, and an empty item still leaves the space after the title.
TEST(ContentValue, SearchDescriptionAndShownText) {
    struct Case {
        Item item;
        Mode mode;
        std::string description;
        std::optional<std::string> shown;
    };
    const std::vector<Case> cases{
        {Item::text("a b"), {}, "T a b", "a b"},
        {Item::text("Multiple values"), Mode::placeholder(), "T Multiple values", "- Multiple values -"},
        {Item::text("No value"), Mode(6), "T No value", "- No value -"},
        {Item::text(""), Mode::placeholder(), "T ", "-  -"},
        {Item::text("x"), Mode::secondary(), "T x", "x"},
        {Item::action("Heading", "body"), Mode::placeholder(), "T body", std::nullopt},
        {Item::action(std::nullopt, "body"), {}, "T body", std::nullopt},
        {Item::words("Heading", {"a", "b"}), {}, "T a b", std::nullopt},
        {Item::words(std::nullopt, {"one"}), Mode::placeholder(), "T one", std::nullopt},
        {Item::words(std::nullopt, {}), {}, "T ", std::nullopt},
    };
    for (const auto& example : cases) {
        ContentValue value("T");
        value.item = example.item;
        value.mode = example.mode;
        // Subtitle and notes are filled in for each case to prove that neither leaks into the two
        // strings.
        value.subtitle = "subtitle";
        value.notes = "notes";
        EXPECT_EQ(value.searchDescription(), example.description);
        EXPECT_EQ(value.shownText(), example.shown) << example.description;
    }
}

class TagValueContent : public ::testing::Test {
protected:
    void SetUp() override {
        const auto a = dir.write("a.jpg", testsupport::tinyJpeg());
        const auto b = dir.write("b.jpg", testsupport::tinyJpeg());
        testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:Make=Canon", "-EXIF:Artist=Ann", "-EXIF:Model=M1",
                               "-EXIF:ImageDescription=Old", a.string()});
        testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:Make=Nikon", "-EXIF:Artist=Ann", "-EXIF:Model=M1",
                               "-EXIF:ImageDescription=Old", b.string()});
        editors = testsupport::readEditors({a, b});
        ASSERT_EQ(editors.size(), 2u);
    }
    void TearDown() override {
        // The edits' announcements reach the main thread before the editors go.
        testsupport::pumpEvents();
    }

    // Members are destroyed in reverse order, so the editors go before the directory that holds
    // their files.
    const testsupport::TempDir dir;
    TagEditorList editors;
};

TEST_F(TagValueContent, GenericRowsBySingleMultipleAndNoneValueEditedOrNot) {
    const auto& model = TagItems::itemEXIFModel();
    const auto& software = TagItems::itemEXIFSoftware();
    const auto& description = TagItems::itemEXIFImageDescription();
    // Both editors get the same new model, which keeps it a single value that is now edited. The
    // empty string clears the description in both, so that row is edited and without a value at
    // once, which is Mode 7.
    for (const auto& editor : editors) {
        editor->setValue("M2", model.name);
        editor->setValue("", description.name);
    }
    // Only the first editor gets this tag. One file then has "Tool" and the other nothing, which
    // counts as multiple values, and one edited file is enough to mark the row as edited.
    editors.front()->setValue("Tool", software.name);

    struct Case {
        // Held by reference, so the tag item must outlive the table of cases.
        const TagItem& tag;
        std::string text;
        Mode mode;
        std::string shown;
    };
    const std::vector<Case> cases{
        {TagItems::itemEXIFArtist(), "Ann", {}, "Ann"},
        {TagItems::itemEXIFMake(), "Multiple values", Mode::placeholder(), "- Multiple values -"},
        {TagItems::itemEXIFCopyright(), "No value", {Mode::secondary(), Mode::placeholder()}, "- No value -"},
        {model, "M2", Mode::edited(), "M2"},
        {software, "Multiple values", {Mode::edited(), Mode::placeholder()}, "- Multiple values -"},
        {description, "No value", Mode(7), "- No value -"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.tag.name.rawValue());
        const TagValueTableRowValue row(editors, example.tag);
        const auto content = genericContentFromTagValue(row);
        EXPECT_EQ(content.title, example.tag.displayName());
        EXPECT_EQ(content.alternateTitle, example.tag.name.rawValue());
        EXPECT_EQ(content.subtitle, std::nullopt);
        EXPECT_EQ(content.notes, std::nullopt);
        EXPECT_EQ(content.item, Item::text(example.text));
        EXPECT_EQ(content.mode, example.mode);
        EXPECT_EQ(content.shownText(), example.shown);
        EXPECT_EQ(content.searchDescription(), example.tag.displayName() + " " + example.text);
        // The pointer form of any_cast gives null on another type and does not throw, so the
        // assertion below guards the two reads after it.
        const auto* source = std::any_cast<TagValueTableRowValue>(&content.source);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->tagItem, example.tag);
        EXPECT_EQ(source->string, row.string);
    }
    // Compares with a literal, because the loop above only compares the title with displayName()
    // itself.
    EXPECT_EQ(genericContentFromTagValue(TagValueTableRowValue(editors, TagItems::itemEXIFArtist())).title,
              "EXIF Artist");
}

TEST_F(TagValueContent, SubtitleForTagsThatCannotBeEditedAndNotesOfTheMovieInformation) {
    // This is the row of the MIME type tag; its subtitle is set although neither editor was
    // changed.
    const auto size = genericContentFromTagValue(TagValueTableRowValue(editors, TagItems::itemFileMIMEType()));
    EXPECT_EQ(size.subtitle, "Cannot be edited");
    EXPECT_EQ(size.notes, std::nullopt);

    // The two tags share one note, word for word. The fixture writes neither of them, so their
    // rows also show "No value".
    for (const auto* tag : {&TagItems::itemPLISTCast(), &TagItems::itemPLISTStudio()}) {
        const auto cast = genericContentFromTagValue(TagValueTableRowValue(editors, *tag));
        EXPECT_EQ(cast.notes, "Kept together with the cast, co-directors, directors, producers, screenwriters and "
                              "studio in the movie information property list (iTunMOVI) of the file.");
        EXPECT_EQ(cast.item, Item::text("No value"));
    }
}

TEST_F(TagValueContent, ATableConvertingWithTheGenericBodyHoldsContentValues) {
    // The callback ignores the current set and returns a whole new one. The set lives in a shared
    // manager and the request below names the same domain, so this edit has to come before the
    // content is built.
    TagSetManager::shared().edit(TagSetManager::Domain::application, [](const TagSet&) {
        return TagSet({TagSet::FlatEntry::name(TagItems::itemEXIFMake().name),
                       TagSet::FlatEntry::name(TagItems::itemEXIFArtist().name)});
    });
    TagValueTableRequest request(TagSetManager::Domain::application);
    request.editors = editors;
    // The converted value travels in a std::any and has to be unpacked below as exactly
    // ContentValue; returning another type here would make that cast null.
    request.convert = std::make_shared<Identified<TagValueTableRequest::Conversion>>(
        [](const TagValueTableRowValue& row) { return std::any(genericContentFromTagValue(row)); });
    const TagValueTableContent content(request);

    std::vector<std::string> shown;
    for (const auto& entry : content.entries) {
        const auto* row = entry.asValue();
        ASSERT_NE(row, nullptr);
        const auto* value = std::any_cast<ContentValue>(&row->objectValue);
        ASSERT_NE(value, nullptr);
        // Dereferencing the shown text relies on the generic conversion giving text items, since
        // action and words items have none.
        shown.push_back(value->title + ": " + *value->shownText());
    }
    // The rows come in the order of the tag set, Make before Artist.
    EXPECT_EQ(shown, (std::vector<std::string>{"EXIF Make: - Multiple values -", "EXIF Artist: Ann"}));
}

} // namespace

namespace {

/// A PNG whose XMP packet holds these properties, as the packet gives them.
std::filesystem::path pngWithXMP(const testsupport::TempDir& dir, const std::string& name,
                                 const std::string& properties) {
    const auto file = dir / name;
    // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns a path.
    EXPECT_EQ(testsupport::runCommand({"convert", "-size", "2x2", "xc:red", file.string()}).status, 0);
    // The properties are pasted in unescaped, so they must be well-formed XML and use only the
    // prefixes declared here. The packet lies next to the picture, for example held0.png.xmp for
    // held0.png.
    const auto packet = dir.write(
        name + ".xmp", "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
                       "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'><rdf:Description rdf:about='' "
                       "xmlns:tiff='http://ns.adobe.com/tiff/1.0/' xmlns:exif='http://ns.adobe.com/exif/1.0/' "
                       "xmlns:photoshop='http://ns.adobe.com/photoshop/1.0/'>" +
                           properties + "</rdf:Description></rdf:RDF></x:xmpmeta>");
    // The "<=" form makes exiftool take the tag's value from a file. The packet goes in as one
    // block, which keeps each property in the form the case spells out.
    testsupport::exiftool({"-q", "-q", "-overwrite_original", "-XMP<=" + packet.string(), file.string()});
    return file;
}

} // namespace

// The tag table shows a value as the file holds it: a list's elements without escapes (one element holding
// commas included), a day without a time of day.
TEST(HeldValueContent, TheTagTableShowsAValueAsThePNGHoldsIt) {
    const testsupport::TempDir dir;
    // Zone and locale are pinned because the expected dates are formatted text. New York is behind
    // UTC, so a day mistaken for midnight UTC would show up as Jun 20 instead of Jun 21.
    const testsupport::ScopedEnvironment zone("TZ", "America/New_York");
    const testsupport::ScopedEnvironment locale("LC_ALL", "en_US.UTF-8");
    struct Case {
        std::string key;
        std::string property;
        std::string shown;
    };
    // The first three cases spell the same four numbers as a list of four, a list of one element
    // with commas, and plain text, and must look the same. A full date is formatted for the
    // locale, while a year and month without a day stays "2004:06".
    const std::vector<Case> cases{
        {"BitsPerSample",
         "<tiff:BitsPerSample><rdf:Seq><rdf:li>8</rdf:li><rdf:li>8</rdf:li><rdf:li>8</rdf:li><rdf:li>8</rdf:li>"
         "</rdf:Seq></tiff:BitsPerSample>",
         "8, 8, 8, 8"},
        {"BitsPerSample", "<tiff:BitsPerSample><rdf:Seq><rdf:li>8, 8, 8, 8</rdf:li></rdf:Seq></tiff:BitsPerSample>",
         "8, 8, 8, 8"},
        {"BitsPerSample", "<tiff:BitsPerSample>8, 8, 8, 8</tiff:BitsPerSample>", "8, 8, 8, 8"},
        {"ComponentsConfiguration", "<exif:ComponentsConfiguration>1, 2, 3, 0</exif:ComponentsConfiguration>",
         "1, 2, 3, 0"},
        {"DateCreated", "<photoshop:DateCreated>2004-06-21</photoshop:DateCreated>", "Jun 21, 2004"},
        {"DateCreated", "<photoshop:DateCreated>2004-06</photoshop:DateCreated>", "2004:06"},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const auto& c = cases[index];
        SCOPED_TRACE(c.property);
        // Keys repeat among the cases, so the index keeps the file names apart.
        const auto file = pngWithXMP(dir, "held" + std::to_string(index) + ".png", c.property);
        const auto editors = testsupport::readEditors({file});
        ASSERT_EQ(editors.size(), 1u);
        const auto* tagItem = TagItem::item(TagName("XMP", c.key));
        ASSERT_NE(tagItem, nullptr);
        const auto content = contentFromTagValue(TagValueTableRowValue(editors, *tagItem));
        EXPECT_EQ(content.searchDescription(), tagItem->displayName() + " " + c.shown);
        testsupport::pumpEvents();
    }
}

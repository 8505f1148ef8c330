/*
 * Checks how a tag item's type, count and list flag pick its converter, arrangement and separator,
 * and how texts and native values pass through that converter. The first tests build bare items,
 * so nothing but those three inputs varies; later ones add choices or take items from the
 * catalogue. An empty optional means a value was refused or matches no choice, which is different
 * from an empty text.
 */
#include "ConverterKind.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"

#include <gtest/gtest.h>

namespace {

// The choices stay empty and the other arguments are fixed, so two items can differ by type, count
// or isList alone.
TagItem itemOfType(TagType type, int64_t count, bool isList) {
    return TagItem(0, TagName("EXIF", "Made"), type, {}, count, isList, true, false, false, false, "EXIF");
}

TEST(TagItemConverter, ListsCountsAndNumberSequencesChooseTheirConverter) {
    struct Case {
        TagType type;
        int64_t count;
        bool isList;
        std::string kind;
        TagItemArrangement arrangement;
        std::string separator;
    };
    using A = TagItemArrangement;
    // The list flag wins over the count: int16u with count -1 is a static sequence joined by
    // spaces, but with the flag set a dynamic one joined by commas. Without the flag, the number
    // rows form a sequence for a count above 1 or of -1, while 0 and 1 give a single value. The
    // text and date rows stay single even with counts of 2 or 3.
    const std::vector<Case> cases{
        {TagType::int16u, 3, false, "array ' ' uint", A::staticSequence, " "},
        {TagType::rational64s, 2, false, "array ' ' sdouble", A::staticSequence, " "},
        {TagType::speed, 4, false, "array ' ' udouble", A::staticSequence, " "},
        {TagType::string, 3, false, "string", A::singleValue, " "},
        {TagType::lang_alt, 2, false, "string", A::singleValue, " "},
        {TagType::datetime, 2, false, "date yyyy:MM:dd HH:mm:ss", A::singleValue, " "},
        {TagType::rational64u, -1, false, "array ' ' udouble", A::staticSequence, " "},
        {TagType::int16u, -1, false, "array ' ' uint", A::staticSequence, " "},
        {TagType::int16u, -1, true, "array ',' uint", A::dynamicSequence, ", "},
        {TagType::string, 0, true, "array ',' string", A::dynamicSequence, ", "},
        {TagType::int8u, 3, true, "array ',' uint", A::dynamicSequence, ", "},
        {TagType::note, -1, false, "array ',' none", A::dynamicSequence, ", "},
        {TagType::int16u, 1, false, "uint", A::singleValue, " "},
        {TagType::int16u, 0, false, "uint", A::singleValue, " "},
        {TagType::boolean, 0, false, "bool", A::singleValue, " "},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(rawValue(test.type)) + " count " + std::to_string(test.count) +
                     (test.isList ? " list" : ""));
        const TagItem item = itemOfType(test.type, test.count, test.isList);
        EXPECT_EQ(testsupport::converterKind(*converter(item)), test.kind);
        EXPECT_EQ(arrangement(item), test.arrangement);
        EXPECT_EQ(isInSequence(item), test.arrangement != A::singleValue);
        // For a list this is a comma and a blank, though the converter itself joins with a bare
        // comma, as the next test shows.
        EXPECT_EQ(valueSeparator(item), test.separator);
    }
}

TEST(TagItemConverter, SequencesJoinWithTheirOwnSeparator) {
    const TagItem list = itemOfType(TagType::rational64u, 0, true);
    // Blanks after the commas are optional on input and dropped on output, and each rational gets
    // eight decimals, so 2.5 becomes 2.50000000.
    EXPECT_EQ(converter(list)->stringValueFromStringValue("1, 2.5,3"), "1.00000000,2.50000000,3.00000000");
    // The tool prints the numbers of an open count as those of a fixed count.
    const TagItem open = itemOfType(TagType::int16u, -1, false);
    EXPECT_EQ(converter(open)->stringValueFromStringValue("2015 1511 2217 1330"), "2015 1511 2217 1330");
    const TagItem triple = itemOfType(TagType::int16u, 3, false);
    EXPECT_EQ(converter(triple)->stringValueFromStringValue("1 2 3"), "1 2 3");
}

// A value shows the choice it is, or whose variant it is ("24.9" of lens 24, "0 1 5" of mode "0 1"), never the
// choice of the first of several numbers.
TEST(TagItemConverter, AValueOfSeveralNumbersIsNoChoiceOfItsFirst) {
    const TagItem& pattern = TagItems::itemEXIFCFAPattern();
    // If the catalogue had no choice "2", the first case below would pass for the wrong reason, so
    // the test stops here.
    ASSERT_TRUE(pattern.indexOfChoice("2"));
    const TagItem modes(0, TagName("EXIF", "Made"), TagType::int16u, {"24", "0 1", "3"}, 1, false, true, false, false,
                        false, "EXIF");
    const std::vector<std::tuple<const TagItem*, std::string, std::optional<std::string>>> cases{
        {&pattern, "2 2 1 0 2 1", std::nullopt},
        {&pattern, "2", "2"},
        {&modes, "24.9", "24"},
        {&modes, "24", "24"},
        {&modes, "0 1 5", "0 1"},
        {&modes, "3 7", std::nullopt},
        {&modes, "3 (on)", "3"},
        {&modes, "7", std::nullopt},
    };
    for (const auto& [item, value, choice] : cases) {
        const auto index = shownChoice(*item, value);
        // The index points into the item's own choices, so it is turned back into the choice text
        // before comparing.
        EXPECT_EQ(index ? std::optional(item->choices[*index]) : std::nullopt, choice) << value;
    }
}

TEST(TagItemConverter, CatalogueItemsConvertThroughTheirConverter) {
    const TagItem& orientation = TagItems::itemEXIFOrientation();
    EXPECT_EQ(nativeValueFromStringValue(orientation, "6"), OptionalValue(NativeValue(uint64_t{6})));
    EXPECT_EQ(nativeValueFromStringValue(orientation, "-6"), std::nullopt);
    EXPECT_EQ(nativeValueFromStringValue(orientation, std::nullopt), std::nullopt);
    // A signed native 3 is accepted although parsing yields uint64_t; a native text that is no
    // number gives nothing.
    EXPECT_EQ(stringValueFromNativeValue(orientation, NativeValue(int64_t{3})), "3");
    EXPECT_EQ(stringValueFromNativeValue(orientation, NativeValue("x")), std::nullopt);

    const TagItem& userTags = TagItems::itemFileMDItemUserTags();
    EXPECT_EQ(arrangement(userTags), TagItemArrangement::dynamicSequence);
    EXPECT_EQ(stringValueFromNativeValue(userTags, NativeValue(std::vector<std::string>{"Red", "Blue"})), "Red,Blue");
    // A comma or an outer blank inside an element is escaped with a backslash, so it cannot be
    // taken for a separator or padding. The blank after the comma in "Blue, Navy" lies inside the
    // element and stays bare.
    EXPECT_EQ(stringValueFromNativeValue(userTags, NativeValue(std::vector<std::string>{" Red ", "Blue, Navy"})),
              R"(\ Red\ ,Blue\, Navy)");
}

// A typed text is kept as the tag keeps it, or refused where the tag would read another value from it; a text the
// tag's forms would change but that stands as read (an IPTC time with a fraction, a date stamp with a time) stays.
TEST(TagItemConverter, ATypedTextIsKeptOrRefusedWhereItWouldBeReadAsAnother) {
    struct Case {
        const char* tag;
        std::string typed;
        std::optional<std::string> kept;
    };
    // The tag decides what a text means: "4 x 5" is kept for Artist but refused for LensInfo.
    // Number sequences are rewritten with single blanks ("4, 5" becomes "4 5"), the XMP list keeps
    // its commas, and one unreadable element refuses the whole list. An empty text is kept as
    // empty, not refused.
    const Case cases[] = {
        {"EXIF:LensInfo", "18 55 3.5 5.6", "18 55 3.5 5.6"},
        {"EXIF:LensInfo", "18  55 3.5 5.6 ", "18 55 3.5 5.6"},
        {"EXIF:LensInfo", "4 x 5", std::nullopt},
        {"EXIF:SubjectArea", "4, 5", "4 5"},
        {"EXIF:LensInfo", "", ""},
        {"EXIF:SubjectArea", "2015 1511 2217 1330", "2015 1511 2217 1330"},
        {"XMP:ISO", "100, 200", "100, 200"},
        {"XMP:ISO", "3 5", std::nullopt},
        {"XMP:ISO", "100, x", std::nullopt},
        {"XMP:HistoryWhen", "2024:01:02 03:04:05, soon", std::nullopt},
        {"EXIF:Artist", "4 x 5", "4 x 5"},
        {"IPTC:TimeCreated", "13:59:26.054-06:00", "13:59:26.054-06:00"},
        {"IPTC:TimeCreated", "13:59:26-06:00", "13:59:26-06:00"},
        {"EXIF:GPSDateStamp", "2008:05:08 09:54:28", "2008:05:08 09:54:28"},
        {"EXIF:GPSDateStamp", "2008:05:08", "2008:05:08"},
    };
    for (const auto& c : cases) {
        const auto* tagItem = item(*TagNameFromRaw(c.tag));
        ASSERT_NE(tagItem, nullptr) << c.tag;
        EXPECT_EQ(typedStringValue(*tagItem, c.typed), c.kept) << c.tag << " \"" << c.typed << "\"";
    }
}

} // namespace

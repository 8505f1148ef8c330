/*
 * Decodes editions from JSON, compares them with values built through the factory functions, and
 * writes them back to check the resulting form. The table-driven tests pass each text through
 * parsed and PresetEdition::fromJSON, with a trace that names the text when an expectation fails.
 * Several short type names are accepted on reading, while writing settles on one name for each
 * kind of edition. Failures are sorted by exception type and, for decoding errors, by their kind.
 */
#include "Corvane/Kit/Sources/PresetSupport/PresetEdition.hpp"

#include "Corvane/Stores/StoreTestSupport.hpp"
#include "Platform/DecodingError.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using Action = PresetEdition::UseCustomActionSettings::Action;
using CopyInsertion = PresetEdition::CopyTagValueSettings::Insertion;
using ValueInsertion = PresetEdition::UseCustomValueSettings::Insertion;
using Formatter = PresetEdition::CopyTagValueSettings::Formatter;
using storetest::parsed;

namespace {

// The formatter is assigned after construction because the constructor takes just the tag name and
// the insertion, and would leave it at raw.
PresetEdition copyEdition(const std::string& stream, const std::string& key, Formatter formatter,
                          CopyInsertion insertion) {
    PresetEdition::CopyTagValueSettings settings(TagName(stream, key), insertion);
    settings.formatter = formatter;
    return PresetEdition::copyTagValue(settings);
}

// One flag sets all four options in alternation: true turns on ignoreCase and ignoreWidth and
// turns off ignoreDiacritic and useRegex, and false does the reverse. Mixing up two neighbouring
// options in reading or writing therefore changes the result.
PresetEdition searchEdition(bool flags) {
    PresetEdition::SearchAndReplaceSettings settings("a+", "b");
    settings.ignoreCase = flags;
    settings.ignoreDiacritic = !flags;
    settings.ignoreWidth = flags;
    settings.useRegex = !flags;
    return PresetEdition::searchAndReplace(settings);
}

// The type name in json and writtenType may differ: a text with the type merge is expected to be
// written as use_custom_value.
struct DecodedCase {
    const char* json;
    PresetEdition expected;
    const char* writtenType;
};

} // namespace

TEST(PresetEdition, EveryTypeNameDecodesAndIsWrittenInTheCurrentForm) {
    // Surplus data is ignored: the value beside none, the number under settings beside restore,
    // and the key extra. In the short copy forms the type name picks the formatter, copy giving
    // raw and clone giving pretty, both with replace. The types merge and append lead to the same
    // insertion. The text "EXIF : Artist" equals the tag built from EXIF and Artist, so the spaces
    // around the colon are dropped.
    const std::vector<DecodedCase> cases{
        {R"({"type":"keep_current_value"})", PresetEdition::keepCurrentValue(), "keep_current_value"},
        {R"({"type":"none","value":"ignored"})", PresetEdition::keepCurrentValue(), "keep_current_value"},
        {R"({"type":"remove"})",
         PresetEdition::useCustomAction(PresetEdition::UseCustomActionSettings(Action::removeCurrentValue)),
         "use_custom_action"},
        {R"({"type":"restore","settings":5})",
         PresetEdition::useCustomAction(PresetEdition::UseCustomActionSettings(Action::restoreOriginalValue)),
         "use_custom_action"},
        {R"({"type":"value","value":"x"})", PresetEdition::useCustomValue({"x", ValueInsertion::replace}),
         "use_custom_value"},
        {R"({"type":"merge","value":"x"})", PresetEdition::useCustomValue({"x", ValueInsertion::append}),
         "use_custom_value"},
        {R"({"type":"append","value":"x"})", PresetEdition::useCustomValue({"x", ValueInsertion::append}),
         "use_custom_value"},
        {R"({"type":"prepend","value":"x"})", PresetEdition::useCustomValue({"x", ValueInsertion::prepend}),
         "use_custom_value"},
        {R"({"type":"copy","value":"EXIF : Artist"})",
         copyEdition("EXIF", "Artist", Formatter::raw, CopyInsertion::replace), "copy_tag_value"},
        {R"({"type":"clone","value":"XMP:Creator"})",
         copyEdition("XMP", "Creator", Formatter::pretty, CopyInsertion::replace), "copy_tag_value"},
        {R"({"type":"copy_tag_value","settings":{"tag_name":"IPTC:By-line","formatter":"pretty","insertion":"prepend"},"value":1})",
         copyEdition("IPTC", "By-line", Formatter::pretty, CopyInsertion::prepend), "copy_tag_value"},
        {R"({"type":"use_custom_value","settings":{"value":"v","insertion":"append","extra":true}})",
         PresetEdition::useCustomValue({"v", ValueInsertion::append}), "use_custom_value"},
        {R"({"type":"use_custom_action","settings":{"action":"sort_in_descending_order"}})",
         PresetEdition::useCustomAction(PresetEdition::UseCustomActionSettings(Action::sortInDescendingOrder)),
         "use_custom_action"},
        {R"({"type":"search_and_replace","settings":{"search":"a+","value":"b","ignore_case":false,
             "ignore_diacritic":true,"ignore_width":false,"use_regex":true}})",
         searchEdition(false), "search_and_replace"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.json);
        const auto edition = PresetEdition::fromJSON(parsed(test.json));
        EXPECT_EQ(edition, test.expected);
        const auto written = edition.toJSON();
        EXPECT_EQ(written["type"], test.writtenType);
        // Keeping the current value needs no settings, so its object holds the type alone and has
        // size 1; the other kinds have size 2. The size check also catches a value key carried
        // over from a short form.
        EXPECT_EQ(written.contains("settings"), std::string(test.writtenType) != "keep_current_value");
        EXPECT_EQ(written.size(), written.contains("settings") ? 2u : 1u);
        // Going through dump and parse tests the text itself: remove is written as
        // use_custom_action with its action under settings, and that must decode to the same
        // edition.
        EXPECT_EQ(PresetEdition::fromJSON(parsed(written.dump())), edition) << "the current form reads back";
    }
}

TEST(PresetEdition, WrittenSettingsHoldEveryKey) {
    const auto written = searchEdition(true).toJSON();
    // Comparing dumped text fixes the key order as well as the content. The type has to come
    // before settings, so toJSON must give a JSON object that keeps insertion order; the default
    // nlohmann object sorts its keys and would put settings first.
    EXPECT_EQ(written.dump(),
              R"({"type":"search_and_replace","settings":{"search":"a+","value":"b","ignore_case":true,)"
              R"("ignore_diacritic":false,"ignore_width":true,"use_regex":false}})");
    EXPECT_EQ(
        copyEdition("EXIF", "Artist", Formatter::raw, CopyInsertion::append).toJSON().dump(),
        R"({"type":"copy_tag_value","settings":{"tag_name":"EXIF:Artist","formatter":"raw","insertion":"append"}})");
}

TEST(PresetEdition, FailuresReportTheirKind) {
    struct FailureCase {
        const char* json;
        std::string expectedKind;
    };
    // Type names match exactly, so None, an empty string and the hyphenated spelling are unknown
    // types. A missing key, a wrong JSON type and null are told apart. The full form
    // use_custom_value reads its settings object, so a value placed beside the type doesn't help,
    // and its insertion has no default on reading. Enum texts outside the known set, such as shout
    // or Raw, count as corrupted data, and the number 0 is not taken for a boolean.
    const std::vector<FailureCase> cases{
        {R"({"type":"None"})", "unknown type"},
        {R"({"type":""})", "unknown type"},
        {R"({"type":"keep-current-value"})", "unknown type"},
        {R"({"value":"x"})", "keyNotFound"},
        {R"({"type":7})", "typeMismatch"},
        {R"({"type":null})", "valueNotFound"},
        {R"([])", "typeMismatch"},
        {R"({"type":"copy","value":"NoColon"})", "tag name"},
        {R"({"type":"value"})", "keyNotFound"},
        {R"({"type":"use_custom_value","settings":{"value":"v"}})", "keyNotFound"},
        {R"({"type":"use_custom_value","value":"v"})", "keyNotFound"},
        {R"({"type":"use_custom_action","settings":{"action":"shout"}})", "dataCorrupted"},
        {R"({"type":"copy_tag_value","settings":{"tag_name":"A:B","formatter":"Raw","insertion":"replace"}})",
         "dataCorrupted"},
        {R"({"type":"search_and_replace","settings":{"search":"a","value":"b","ignore_case":0,
             "ignore_diacritic":true,"ignore_width":false,"use_regex":true}})",
         "typeMismatch"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.json);
        // Stays in place when nothing is thrown, so a text that decodes against expectation fails
        // the comparison below with a readable label.
        std::string kind = "no error";
        try {
            PresetEdition::fromJSON(parsed(test.json));
        } catch (const PresetEdition::CodingError& error) {
            kind = "unknown type";
            EXPECT_STREQ(error.what(), "Unknown decoding type");
        } catch (const TagName::CodingError&) {
            kind = "tag name";
        } catch (const platform::DecodingError& error) {
            using Kind = platform::DecodingError::Kind;
            // Three kinds are named and any other falls through to dataCorrupted. An exception of
            // a type not caught here leaves the test body, which GoogleTest reports as a failure.
            kind = error.kind() == Kind::keyNotFound     ? "keyNotFound"
                   : error.kind() == Kind::typeMismatch  ? "typeMismatch"
                   : error.kind() == Kind::valueNotFound ? "valueNotFound"
                                                         : "dataCorrupted";
        }
        EXPECT_EQ(kind, test.expectedKind);
    }
}

TEST(PresetEdition, EqualityAndConstructorDefaults) {
    // The two differ in the formatter alone, so equality has to take it into account.
    EXPECT_NE(copyEdition("A", "B", Formatter::raw, CopyInsertion::replace),
              copyEdition("A", "B", Formatter::pretty, CopyInsertion::replace));
    // Both sides carry A:B and a replace insertion, yet one is literal text and the other a tag to
    // copy from; the kind of edition is part of equality.
    EXPECT_NE(PresetEdition::useCustomValue({"A:B", ValueInsertion::replace}),
              copyEdition("A", "B", Formatter::raw, CopyInsertion::replace));
    EXPECT_EQ(PresetEdition::keepCurrentValue(), PresetEdition::keepCurrentValue());
    EXPECT_EQ(PresetEdition::CopyTagValueSettings(TagName("A", "B"), CopyInsertion::append).formatter, Formatter::raw);
    const PresetEdition::SearchAndReplaceSettings search("a", "b");
    EXPECT_FALSE(search.ignoreCase || search.ignoreDiacritic || search.ignoreWidth || search.useRegex);
    EXPECT_EQ(PresetEdition::UseCustomActionSettings::allCases().size(), 8u);
    // The order of allCases is fixed here as well as its size: index 5 is the sixth of the eight
    // actions.
    EXPECT_EQ(rawValue(PresetEdition::UseCustomActionSettings::allCases()[5]), "trim_whitespaces_text");
    EXPECT_EQ(PresetEdition::CopyTagValueSettings::allFormatters(), (std::vector{Formatter::raw, Formatter::pretty}));
    EXPECT_EQ(PresetEdition::UseCustomValueSettings::allCases(),
              (std::vector{ValueInsertion::replace, ValueInsertion::prepend, ValueInsertion::append}));
    EXPECT_EQ(PresetEditionCopyInsertionFromRaw("prepend"), CopyInsertion::prepend);
    // The lookup is case-sensitive and answers an unmatched name with nullopt instead of throwing.
    EXPECT_EQ(PresetEditionActionFromRaw("Lowercase_text"), std::nullopt);
}

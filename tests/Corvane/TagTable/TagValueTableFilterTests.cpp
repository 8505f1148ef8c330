/*
 * Checks which rows a table filter lets through and how a filter is written to and read from JSON.
 * Small helpers build a row over in-memory editors and a filter with a single constraint, so that
 * a failing case points at one constraint. Name constraints look at the display name, which starts
 * with the tag's group, while value constraints look at the editors' values one by one. The later
 * tests cover the coded form, its errors, and the equality and hashing of constraints.
 */
#include "TableFixtures.hpp"

#include "Platform/DecodingError.hpp"
#include "Platform/ManualMainQueue.hpp"

#include <gtest/gtest.h>

using Filter = TagValueTable::Filter;
using StringConstraint = Filter::StringConstraint;

namespace {

using tabletest::editor;
using tabletest::item;
using tabletest::name;

/// A row of a tag whose display name is "EXIF <description>", over one editor holding the value.
TagValueTable::RowValue rowValue(const std::string& description, const std::optional<std::string>& value,
                                 bool edited = false) {
    // The tag's own name is the same for all rows; the description is what varies, and with it the
    // display name that name filters search.
    const auto tag = item("EXIF", "Artist", description);
    std::vector<std::pair<TagName, std::string>> values;
    // A value given at construction counts as the original one. An edited row starts without it
    // and receives it afterwards, which is what marks the row as edited.
    if (value && !edited)
        values.emplace_back(tag.name, *value);
    const auto one = editor("a.jpg", values);
    if (edited)
        one->unsafeSetValue(value, tag.name);
    return TagValueTable::RowValue({one}, tag);
}

// Makes one editor per text, all holding the same tag, so the row carries several values.
TagValueTable::RowValue rowOfValues(const std::vector<std::string>& values) {
    const auto tag = item("EXIF", "Artist", "Artist");
    TagEditorList editors;
    for (const auto& value : values)
        editors.push_back(editor("a.jpg", {{tag.name, value}}));
    return TagValueTable::RowValue(editors, tag);
}

// Leaves the other constraints at their defaults, which accept every row.
Filter nameFilter(StringConstraint constraint) {
    Filter filter;
    filter.nameConstraint = std::move(constraint);
    return filter;
}

Filter valueFilter(StringConstraint constraint) {
    Filter filter;
    filter.valueConstraint = std::move(constraint);
    return filter;
}

} // namespace

TEST(TagValueTableFilter, EmptyFilterAcceptsEveryRow) {
    const Filter filter;
    EXPECT_TRUE(filter.isEmpty());
    EXPECT_TRUE(filter.filter(rowValue("Artist", std::nullopt)));
    EXPECT_TRUE(filter.filter(rowValue("Artist", "me")));
    // A constraint with an empty text still counts as a constraint, even though a blank search
    // lets names through.
    EXPECT_FALSE(nameFilter(StringConstraint::contains("")).isEmpty());
}

// The text is split at white space, and the words must be found in the given order, each after the
// end of the one before. Case, accents and full-width forms make no difference. The display name
// searched is "EXIF " followed by the description.
TEST(TagValueTableFilter, NameWordSearch) {
    struct Case {
        const char* text;
        const char* description;
        bool passes;
    };
    // For example, "o o" fails on "EXIF one", where a single "o" is left for two words, and passes
    // on "EXIF one of". Blank text has no words to look for and passes.
    const std::vector<Case> cases{
        {"  \n ", "Anything", true},     {"a b", "a then b", true},   {"b a", "a then b", false},
        {"exif artist", "Artist", true}, {"e", "ÉPREUVE", true},      {"epreuve", "Épreuve", true},
        {"abc", "ＡＢＣ", true},         {"ｘｙｚ", "xyz", true},     {"o o", "one", false},
        {"o o", "one of", true},         {"artist", "Author", false},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(nameFilter(StringConstraint::contains(testCase.text)).filter(rowValue(testCase.description, "v")),
                  testCase.passes)
            << "\"" << testCase.text << "\" in \"" << testCase.description << "\"";
}

// Patterns are case-sensitive and may match anywhere in the display name unless anchored.
TEST(TagValueTableFilter, NamePatternSearch) {
    struct Case {
        const char* pattern;
        const char* description;
        bool passes;
    };
    // "^Artist" fails because the display name begins with "EXIF". "(" and "[" are not valid
    // patterns: they match nothing and raise no error, even where the name contains that very
    // character.
    const std::vector<Case> cases{
        {"a", "A", false},
        {"A", "A", true},
        {"^EXIF A", "Artist", true},
        {"rt.s", "Artist", true},
        {"^Artist", "Artist", false},
        {"(", "(", false},
        {"[", "Artist", false},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(nameFilter(StringConstraint::matches(testCase.pattern)).filter(rowValue(testCase.description, "v")),
                  testCase.passes)
            << testCase.pattern << " in " << testCase.description;
}

TEST(TagValueTableFilter, ValueConstraints) {
    // A blank search accepts a row that has some value, but not one without a value, so it differs
    // from having no constraint.
    EXPECT_TRUE(valueFilter(StringConstraint::contains(" ")).filter(rowValue("A", "me")));
    EXPECT_FALSE(valueFilter(StringConstraint::contains(" ")).filter(rowValue("A", std::nullopt)))
        << "none never passes";
    EXPECT_TRUE(valueFilter(StringConstraint::contains("cafe")).filter(rowValue("A", "Café Ｍａｘ")));
    EXPECT_TRUE(valueFilter(StringConstraint::contains("max")).filter(rowValue("A", "Café Ｍａｘ")));
    // One matching value among several is enough.
    EXPECT_TRUE(valueFilter(StringConstraint::contains("two")).filter(rowOfValues({"one", "two"})));
    EXPECT_FALSE(valueFilter(StringConstraint::contains("one two")).filter(rowOfValues({"one", "two"})))
        << "the words must be in one value";
    // The row still has a value from the first editor, so it passes although the second text is
    // empty.
    EXPECT_TRUE(valueFilter(StringConstraint::contains(" ")).filter(rowOfValues({"one", ""})));
    EXPECT_TRUE(valueFilter(StringConstraint::matches("^t")).filter(rowOfValues({"one", "two"})));
    EXPECT_FALSE(valueFilter(StringConstraint::matches("^T")).filter(rowOfValues({"one", "two"})));
    // Even a pattern that matches the empty text does not accept a row without a value.
    EXPECT_FALSE(valueFilter(StringConstraint::matches(".*")).filter(rowValue("A", std::nullopt)));
    // The value is the pattern's own text, which shows that an invalid pattern is not searched for
    // literally.
    EXPECT_FALSE(valueFilter(StringConstraint::matches("(")).filter(rowValue("A", "(")));
}

TEST(TagValueTableFilter, EditionAndStateConstraints) {
    platform::ManualMainQueue mainQueue; // takes the edition announcements
    Filter edited;
    edited.valueEditionConstraint = Filter::ValueEditionConstraint::edited;
    Filter unedited;
    unedited.valueEditionConstraint = Filter::ValueEditionConstraint::unedited;
    // The flag makes the helper set the value after the editor exists; without it the same kind of
    // row counts as unedited.
    EXPECT_TRUE(edited.filter(rowValue("A", "new", true)));
    EXPECT_FALSE(edited.filter(rowValue("A", "old")));
    EXPECT_FALSE(unedited.filter(rowValue("A", "new", true)));
    EXPECT_TRUE(unedited.filter(rowValue("A", "old")));

    Filter with;
    with.valueStateConstraint = Filter::ValueStateConstraint::with;
    Filter without;
    without.valueStateConstraint = Filter::ValueStateConstraint::without;
    EXPECT_FALSE(with.filter(rowValue("A", std::nullopt)));
    EXPECT_TRUE(without.filter(rowValue("A", std::nullopt)));
    EXPECT_TRUE(with.filter(rowValue("A", "v")));
    EXPECT_FALSE(without.filter(rowValue("A", "v")));
    // The order of these lists is part of what is checked, with the neutral choice first.
    EXPECT_EQ(Filter::allValueEditionConstraints(),
              (std::vector{Filter::ValueEditionConstraint::ignore, Filter::ValueEditionConstraint::edited,
                           Filter::ValueEditionConstraint::unedited}));
    EXPECT_EQ(Filter::allValueStateConstraints(),
              (std::vector{Filter::ValueStateConstraint::ignore, Filter::ValueStateConstraint::with,
                           Filter::ValueStateConstraint::without}));
}

// A constraint is coded as an object with one key that names its case, and a text it carries sits
// under "_0". The members come in a fixed order, so the output can be compared as a string.
TEST(TagValueTableFilter, CodedForm) {
    EXPECT_EQ(Filter().jsonData(), R"({"nameConstraint":{"none":{}},"valueConstraint":{"none":{}},)"
                                   R"("valueEditionConstraint":{"ignore":{}},"valueStateConstraint":{"ignore":{}}})");
    Filter filter;
    filter.nameConstraint = StringConstraint::contains("gps \"lat\"");
    filter.valueConstraint = StringConstraint::matches("^\\d+/é$");
    filter.valueEditionConstraint = Filter::ValueEditionConstraint::unedited;
    filter.valueStateConstraint = Filter::ValueStateConstraint::without;
    // Inside the raw string the backslashes belong to the JSON: "\\d" there stands for the
    // pattern's "\d". The slash and the accented letter are written unescaped.
    const std::string coded =
        R"({"nameConstraint":{"contains":{"_0":"gps \"lat\""}},"valueConstraint":{"matches":{"_0":"^\\d+/é$"}},)"
        R"("valueEditionConstraint":{"unedited":{}},"valueStateConstraint":{"without":{}}})";
    EXPECT_EQ(filter.jsonData(), coded);
    EXPECT_EQ(Filter::fromJSONData(coded), filter);
    // The unknown keys "_1" and "other" sit beside known ones here, so the known key is still the
    // one that decides.
    EXPECT_EQ(Filter::fromJSONData(R"({"valueStateConstraint":{"with":{}},"valueEditionConstraint":{"edited":{}},)"
                                   R"("valueConstraint":{"contains":{"_0":"x","_1":"ignored"}},)"
                                   R"("nameConstraint":{"none":{},"other":1}})")
                  .valueStateConstraint,
              Filter::ValueStateConstraint::with)
        << "members in any order; unknown members ignored";
}

TEST(TagValueTableFilter, CodedFormErrors) {
    // Returns the error's text, or the marker "decoded" when nothing was thrown. An exception of
    // another type is not caught here and fails the test.
    const auto decodingError = [](const std::string& json) -> std::string {
        try {
            Filter::fromJSONData(json);
        } catch (const platform::DecodingError& error) {
            return error.debugDescription();
        }
        return "decoded";
    };
    // Supplies two valid closing members, so that a failure comes from the name or value
    // constraint placed in front of it.
    const std::string tail = R"(,"valueEditionConstraint":{"ignore":{}},"valueStateConstraint":{"ignore":{}}})";
    const std::string one = "Invalid number of keys found, expected one.";
    EXPECT_EQ(
        decodingError(R"({"nameConstraint":{"none":{},"contains":{"_0":"a"}},"valueConstraint":{"none":{}})" + tail),
        one);
    // Unknown keys do not count, so an object holding just "other" has no usable key and gives the
    // same message as one with two.
    EXPECT_EQ(decodingError(R"({"nameConstraint":{"other":{}},"valueConstraint":{"none":{}})" + tail), one);
    EXPECT_EQ(
        decodingError(R"({"nameConstraint":{"none":{}},"valueConstraint":{"none":{}},)"
                      R"("valueEditionConstraint":{"ignore":{},"edited":{}},"valueStateConstraint":{"ignore":{}}})"),
        one);
    // From here on the checks ask for a decoding error without fixing its wording, except that it
    // must not be the marker.
    EXPECT_NE(decodingError(R"({"nameConstraint":{"none":{}},"valueConstraint":{"none":{}},)"
                            R"("valueEditionConstraint":{"ignore":{}}})"),
              "decoded")
        << "valueStateConstraint is required";
    EXPECT_NE(decodingError(R"({"nameConstraint":{"contains":{}},"valueConstraint":{"none":{}})" + tail), "decoded")
        << "a text is required";
    EXPECT_NE(decodingError(R"({"nameConstraint":{"contains":{"_0":1}},"valueConstraint":{"none":{}})" + tail),
              "decoded");
    // The case is known, but its content must be an object even when it carries no text.
    EXPECT_NE(decodingError(R"({"nameConstraint":{"none":1},"valueConstraint":{"none":{}})" + tail), "decoded");
    // The last two inputs fail before any member is looked at: an array in place of an object, and
    // JSON that breaks off.
    EXPECT_NE(decodingError("[]"), "decoded");
    EXPECT_NE(decodingError("{"), "decoded");
}

TEST(TagValueTableFilter, EqualityAndHashOfConstraints) {
    const std::hash<StringConstraint> hash;
    EXPECT_EQ(StringConstraint::contains("a"), StringConstraint::contains("a"));
    EXPECT_NE(StringConstraint::contains("a"), StringConstraint::matches("a"));
    EXPECT_EQ(hash(StringConstraint::matches("a")), hash(StringConstraint::matches("a")));
    // The kind of constraint has to enter the hash, because the text is the same in both.
    EXPECT_NE(hash(StringConstraint::contains("a")), hash(StringConstraint::matches("a")));
    // The same constraint placed on names and on values gives different filters.
    EXPECT_NE(nameFilter(StringConstraint::contains("a")), valueFilter(StringConstraint::contains("a")));
    // The first spells the accented letter as one code point, the second as "e" plus a combining
    // accent.
    const auto composed = StringConstraint::matches("caf\u00e9"), decomposed = StringConstraint::matches("cafe\u0301");
    EXPECT_EQ(composed, decomposed) << "canonically equivalent texts";
    // Follows from the equality above: equal keys with different hashes would break unordered
    // containers, so the hash cannot be taken from the raw bytes.
    EXPECT_EQ(hash(composed), hash(decomposed));
    // Searching ignores accents, but comparing two constraints does not.
    EXPECT_NE(StringConstraint::contains("cafe"), StringConstraint::contains("caf\u00e9"));
}

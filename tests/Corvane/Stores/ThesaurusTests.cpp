/*
 * Tests the reader and writer of indented keyword lists, where depth makes the tree, square
 * brackets mark a header and a line in braces is a synonym of the keyword above it. Trees are
 * compared through outline, which prints one as a single line. The reader fails the whole text at
 * the first line it cannot place and reports its number, so the failure cases check both message
 * and line. The writer sorts what it is given, and its text is read back to show which properties
 * survive.
 */
#include "Corvane/Kit/Sources/KeywordSupport/ThesaurusReader.hpp"
#include "Corvane/Kit/Sources/KeywordSupport/ThesaurusWriter.hpp"

#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

namespace {

/// The tree in one line: name, "[h]" for headers, "{s}" per synonym, children in parentheses.
std::string outline(const std::vector<KeywordItem::Pointer>& items) {
    std::string text;
    for (const auto& item : items) {
        if (!text.empty())
            text += " ";
        text += item->isHeader() ? "[" + item->name() + "]" : item->name();
        for (const auto& synonym : item->synonyms())
            text += "{" + synonym + "}";
        // Children are printed after the synonyms, whatever their order in the text, so
        // "Animals{Canines}(Dogs(Poodle))" also fits a synonym line that followed the children.
        if (!item->children().empty())
            text += "(" + outline(item->children()) + ")";
    }
    return text;
}

std::string read(const std::string& text) {
    return outline(ThesaurusReader().read(text));
}

} // namespace

TEST(ThesaurusReader, LinesBecomeATree) {
    struct ReadCase {
        std::string text;
        std::string tree;
    };
    // A line belongs to the last keyword one level higher, even if a shallower one came in
    // between: in "A, B, C, D" with D two tabs deep, D goes under B, not under C. The same holds
    // for a synonym. Lines of blanks alone are skipped, and both kinds of line ending are
    // accepted. Trailing blanks stay in the name, a byte order mark stays in the first one, and
    // empty brackets are a plain keyword.
    const std::vector<ReadCase> cases{
        {"Animals\n\tDogs\n\t\tPoodle\n\t{Canines}\n", "Animals{Canines}(Dogs(Poodle))"},
        {"[Places]\n\tParis\n\t\t{Paname}\n", "[Places](Paris{Paname})"},
        {"A\n\t\n   \n\n\tB\n", "A(B)"},
        {"A\n\tB\nC\n\t\tD\n", "A(B(D)) C"},
        {"A\n\tB\nC\n\t\t{S}\n", "A(B{S}) C"},
        {"Paris [FR]\n[]\n[a]b]\nkeep  \n", "Paris [FR] [] [a]b] keep  "},
        {"", ""},
        {"A\r\n\tB\r\n", "A(B)"},
        {"A\r\n", "A"},
        {"\n\n\t\n", ""},
        {"\xEF\xBB\xBF"
         "A\n",
         "\xEF\xBB\xBF"
         "A"},
        // Spaces give the depth too, as many a level as the first indented line has.
        {"Animals\n    Dog\n    Cat\n", "Animals(Dog Cat)"},
        {"Animals\n  Dogs\n    Poodle\n  {Canines}\nPlants\n  Tree\n", "Animals{Canines}(Dogs(Poodle)) Plants(Tree)"},
        {"[Places]\r\n   Paris\r\n      {Paname}\r\n", "[Places](Paris{Paname})"},
        {"A\n B  \n\n  C\n", "A(B  (C))"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(read(test.text), test.tree) << test.text;
}

TEST(ThesaurusReader, SynonymsOnTheKeywordsOwnLineStayInTheNameAndAreFound) {
    // The text is spelled out as std::string because read also takes a path, to which a bare
    // literal could convert just as well.
    const auto items = ThesaurusReader().read(std::string("Animals\n\tCat {Feline}{Kitty}\n\t\t{Moggy}\n"
                                                          "Dog {Canine}  \n[Places {Spots}]\n{}\n"
                                                          "Set {}\nA {b} c\n"));
    EXPECT_EQ(outline(items), "Animals(Cat {Feline}{Kitty}{Moggy}) Dog {Canine}   [Places {Spots}] {} Set {} A {b} c")
        << "the line format keeps braces in names; a line in braces is a synonym";
    // Names are found at any depth and in headers, with blanks after the last brace allowed. Empty
    // braces do not count, nor do braces followed by more text, so "{}", "Set {}" and "A {b} c"
    // are absent.
    EXPECT_EQ(ThesaurusReader::namesWithInlineSynonyms(items),
              (std::vector<std::string>{"Cat {Feline}{Kitty}", "Dog {Canine}  ", "Places {Spots}"}));
    EXPECT_TRUE(ThesaurusReader::namesWithInlineSynonyms({}).empty());
}

TEST(ThesaurusReader, ALineThatDoesNotMatchOrCannotBePlacedFailsTheWholeTextWithItsNumber) {
    const struct {
        std::string text;
        std::size_t line;
        std::string message;
    } cases[] = {
        {"A\n\tB\rC\n", 2,
         "Line 2 does not match the pattern of a thesaurus line: tabs, then a keyword, a [header] or a {synonym}"},
        {"A\n\n\xE2\x80\xA8"
         "B\n",
         3, "Line 3 does not match the pattern of a thesaurus line: tabs, then a keyword, a [header] or a {synonym}"},
        {"Plants\n\t\t\tDeep orphan\n\tTree\n", 2,
         "Line 2 cannot be placed: “Deep orphan” lies 3 tabs deep, but no keyword before it lies 2 tabs deep"},
        {"Plants\n\t\tOrphan\n", 2,
         "Line 2 cannot be placed: “Orphan” lies 2 tabs deep, but no keyword before it lies one tab deep"},
        {"\r\n\tDogs\nAnimals\n", 2,
         "Line 2 cannot be placed: “Dogs” lies one tab deep, but no keyword before it stands at the top level"},
        {"{LostSynonym}\nTopWord\n", 1,
         "Line 1 cannot be placed: the synonym {LostSynonym} stands at the top level, where it belongs to no keyword"},
        {"A\n\tB\n\t\t\t{far}\n", 3,
         "Line 3 cannot be placed: the synonym {far} has no keyword one tab less deep before it to belong to"},
        {"A\n\t{S}\n\t\tC\n", 3,
         "Line 3 cannot be placed: “C” lies 2 tabs deep, but no keyword before it lies one tab deep"},
        {"  Dogs\nAnimals\n", 1,
         "Line 1 cannot be placed: “Dogs” lies 2 spaces deep, but no keyword before it stands at the top level"},
        {"A\n  B\n      C\n", 3,
         "Line 3 cannot be placed: “C” lies 6 spaces deep, but no keyword before it lies 4 spaces deep"},
        {"A\n  B\n      {far}\n", 3,
         "Line 3 cannot be placed: the synonym {far} has no keyword 2 spaces less deep before it to belong to"},
        // Blanks that give no depth, and a tab that would stay in a name.
        {"Animals\n \tDog\n", 2,
         "Line 2 is indented by tabs and spaces together: indent each line by tabs alone or by spaces alone"},
        {"Animals\n\t  Dog\n", 2,
         "Line 2 is indented by tabs and spaces together: indent each line by tabs alone or by spaces alone"},
        {"A\n\tB\n    C\n", 3,
         "Line 3 is indented by spaces, but line 2 before it by tabs: indent every line the same way"},
        {"A\n  B\n\tC\n", 3,
         "Line 3 is indented by tabs, but line 2 before it by spaces: indent every line the same way"},
        {"A\n    B\n      C\n", 3,
         "Line 3 is indented by 6 spaces, which are no whole number of levels of the 4 spaces by which line 2, the "
         "first indented one, is indented"},
        {"A\n\tDog\tCat\n", 2,
         "Line 2 holds a tab after its indentation: no keyword, [header] or {synonym} holds a tab"},
        {"Dog\t\n", 1, "Line 1 holds a tab after its indentation: no keyword, [header] or {synonym} holds a tab"},
    };
    for (const auto& c : cases) {
        try {
            ThesaurusReader().read(c.text);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const ThesaurusReader::ReadingError& error) {
            EXPECT_EQ(error.what(), c.message) << c.text;
            EXPECT_EQ(error.line(), c.line) << c.text;
        }
    }
    for (const auto& [level, message] :
         {std::pair<std::string, std::string>{"\t", "Line 202 lies deeper than 200 tabs"},
          {"  ", "Line 202 lies deeper than 200 levels of 2 spaces"}}) {
        std::string deep = "A\n";
        // The line at depth d is line d + 1, as "A" takes the first. The loop goes one level past
        // the limit of 200, so the failing line is 202, which is maximumDepth + 2. With two spaces
        // a level, that line starts with 402 spaces, yet the limit is still counted in levels.
        for (std::size_t depth = 1; depth <= ThesaurusReader::maximumDepth + 1; ++depth) {
            for (std::size_t count = 0; count < depth; ++count)
                deep += level;
            deep += "k\n";
        }
        try {
            ThesaurusReader().read(deep);
            ADD_FAILURE() << message;
        } catch (const ThesaurusReader::ReadingError& error) {
            EXPECT_EQ(error.line(), ThesaurusReader::maximumDepth + 2);
            EXPECT_EQ(error.what(), message);
        }
    }
}

TEST(ThesaurusWriter, SortedTextThatReadsBack) {
    const ThesaurusWriter writer;
    const std::vector<KeywordItem::Pointer> plain{
        std::make_shared<KeywordItem>("b"), std::make_shared<KeywordItem>("B"), std::make_shared<KeywordItem>("a")};
    // Capitals sort before small letters, so "B" precedes "a".
    EXPECT_EQ(writer.string(plain), "B\na\nb\n");
    EXPECT_EQ(writer.data({}), "");

    auto places = std::make_shared<KeywordItem>("Places");
    places->setIsHeader(true);
    places->setIsPerson(true);
    places->setSynonyms({"Spots"});
    places->setChildren({std::make_shared<KeywordItem>("Rome"), std::make_shared<KeywordItem>("Paris")});
    // Synonyms come directly under their keyword, before the children, and the children are sorted
    // although Rome was given first.
    EXPECT_EQ(writer.string({places}), "[Places]\n\t{Spots}\n\tParis\n\tRome\n");

    testsupport::TempDir dir;
    writer.write({places}, dir / "keywords.txt");
    const auto back = ThesaurusReader().read(dir / "keywords.txt");
    EXPECT_EQ(outline(back), "[Places]{Spots}(Paris Rome)");
    // The text has no sign for a person, so that flag is lost on the way through a file; the
    // header flag survives through its brackets.
    EXPECT_FALSE(back[0]->isPerson());

    // The byte 0xFF occurs in no valid UTF-8, and the writer refuses such a name instead of
    // writing it.
    EXPECT_THROW(writer.data({std::make_shared<KeywordItem>("bad \xFF")}), ThesaurusWriter::WritingError);
    EXPECT_THROW(ThesaurusReader().read(dir / "missing.txt"), std::filesystem::filesystem_error);
}

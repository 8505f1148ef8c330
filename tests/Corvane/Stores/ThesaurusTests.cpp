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
    const std::vector<ReadCase> cases{
        {"Animals\n\tDogs\n\t\tPoodle\n\t{Canines}\n", "Animals{Canines}(Dogs(Poodle))"},
        {"[Places]\n\tParis\n\t\t{Paname}\n", "[Places](Paris{Paname})"},
        {"A\n\t\n   \n\n\tB\n", "A(B)"},
        {"\tDogs\nAnimals\n", "Animals"},
        {"{alone}\nAnimals\n", "Animals"},
        {"A\n\tB\nC\n\t\tD\n", "A(B(D)) C"},
        {"Paris [FR]\n[]\n[a]b]\nkeep  \n", "Paris [FR] [] [a]b] keep  "},
        {"", ""},
        {"A\r\n\tB\r\n", "A(B)"},
        {"A\r\n", "A"},
        {"A\n\t\t\tdeep\n", "A"},
        {"\xEF\xBB\xBF"
         "A\n",
         "\xEF\xBB\xBF"
         "A"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(read(test.text), test.tree) << test.text;
}

TEST(ThesaurusReader, SynonymsOnTheKeywordsOwnLineStayInTheNameAndAreFound) {
    const auto items = ThesaurusReader().read(std::string("Animals\n\tCat {Feline}{Kitty}\n\t\t{Moggy}\n"
                                                          "Dog {Canine}  \n[Places {Spots}]\n{x}\n{}\n"
                                                          "Set {}\nA {b} c\n{left} {right}\n"));
    EXPECT_EQ(outline(items), "Animals(Cat {Feline}{Kitty}{Moggy}) Dog {Canine}   [Places {Spots}] {} Set {} A {b} c")
        << "the line format keeps braces in names; a line in braces is a synonym";
    EXPECT_EQ(ThesaurusReader::namesWithInlineSynonyms(items),
              (std::vector<std::string>{"Cat {Feline}{Kitty}", "Dog {Canine}  ", "Places {Spots}"}));
    EXPECT_TRUE(ThesaurusReader::namesWithInlineSynonyms({}).empty());
}

TEST(ThesaurusReader, BadLinesFailTheWholeText) {
    for (const std::string& text : std::vector<std::string>{std::string("A\n\tB\rC\n"), std::string("A\n\xE2\x80\xA8"
                                                                                                    "B\n")}) {
        try {
            ThesaurusReader().read(text);
            ADD_FAILURE() << "no error for " << text;
        } catch (const ThesaurusReader::ReadingError& error) {
            EXPECT_STREQ(error.what(), "Line does not match pattern");
        }
    }
    std::string deep = "A\n";
    for (std::size_t depth = 1; depth <= ThesaurusReader::maximumDepth + 1; ++depth)
        deep += std::string(depth, '\t') + "k\n";
    EXPECT_THROW(ThesaurusReader().read(deep), ThesaurusReader::ReadingError);
}

TEST(ThesaurusWriter, SortedTextThatReadsBack) {
    const ThesaurusWriter writer;
    const std::vector<KeywordItem::Pointer> plain{
        std::make_shared<KeywordItem>("b"), std::make_shared<KeywordItem>("B"), std::make_shared<KeywordItem>("a")};
    EXPECT_EQ(writer.string(plain), "B\na\nb\n");
    EXPECT_EQ(writer.data({}), "");

    auto places = std::make_shared<KeywordItem>("Places");
    places->setIsHeader(true);
    places->setIsPerson(true);
    places->setSynonyms({"Spots"});
    places->setChildren({std::make_shared<KeywordItem>("Rome"), std::make_shared<KeywordItem>("Paris")});
    EXPECT_EQ(writer.string({places}), "[Places]\n\t{Spots}\n\tParis\n\tRome\n");

    testsupport::TempDir dir;
    writer.write({places}, dir / "keywords.txt");
    const auto back = ThesaurusReader().read(dir / "keywords.txt");
    EXPECT_EQ(outline(back), "[Places]{Spots}(Paris Rome)");
    EXPECT_FALSE(back[0]->isPerson());

    EXPECT_THROW(writer.data({std::make_shared<KeywordItem>("bad \xFF")}), ThesaurusWriter::WritingError);
    EXPECT_THROW(ThesaurusReader().read(dir / "missing.txt"), std::filesystem::filesystem_error);
}

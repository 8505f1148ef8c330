/*
 * Checks three helpers: a search for several parts in order, the cut of a text at its first line
 * break, and folder listing together with folder creation. The text tests are plain tables of
 * inputs and results. The folder tests build a small tree in a temporary directory, then add
 * symbolic links to it, so the order of their steps matters.
 */
#include "Corvane/Kit/Sources/Helpers/FolderListing.hpp"
#include "Corvane/Kit/Sources/Helpers/TextSearch.hpp"

#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

TEST(TextSearch, FindsOrderedPartsIgnoringCaseDiacriticsAndWidth) {
    struct Case {
        const char* text;
        std::vector<std::string> parts;
        bool found;
    };
    // A part is looked for after the end of the one before it. In "aaa" the first "aa" leaves a
    // single letter, so a second "aa" fails, while "abca" still has an "a" after its first.
    // Folding may change the length: "ß" matches "SS". An empty part or an empty list asks for
    // nothing and is found even in an empty text.
    const std::vector<Case> cases{
        {"café au lait", {"CAFE"}, true},
        {"CAFE", {"café"}, true},
        {"été", {"ETE"}, true},
        {"Red Green", {"red", "gr"}, true},
        {"Red Green", {"green", "red"}, false},
        {"abc", {"a", "a"}, false},
        {"abca", {"a", "a"}, true},
        {"ａｂｃ１２３", {"ABC", "123"}, true},
        {"abc 123", {"ＡＢＣ"}, true},
        {"Straße", {"STRASSE"}, true},
        {"anything", {}, true},
        {"anything", {"", ""}, true},
        {"", {"x"}, false},
        {"naïve", {"nai", "ve"}, true},
        {"aaa", {"aa", "aa"}, false},
        {"Canon", {"ca", "no"}, true},
        {"Canon", {"ca", "ni"}, false},
        {"abc", {"b", "a"}, false},
        {"aba", {"a", "a"}, true},
        {"ab", {"a", "a"}, false},
        {"", {"", ""}, true},
        {"Élan", {"e"}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(searches(c.text, c.parts), c.found) << c.text;
}

TEST(TextSearch, FirstLine) {
    // A break at the very start gives an empty first line; the search does not skip ahead to the
    // next text.
    EXPECT_EQ(firstLine("\nsecond"), "");
    EXPECT_EQ(firstLine("one\r\ntwo"), "one");
    // A lone carriage return ends a line too, and in "\r\n" neither character stays in the result.
    EXPECT_EQ(firstLine("one\rtwo"), "one");
    EXPECT_EQ(firstLine("only"), "only");
}

TEST(FolderListing, ToldByTheFileSystemNotByTheName) {
    testsupport::TempDir dir;
    // Folder names with a dot look like file names with an extension, so a listing that judged by
    // name would take them for files.
    dir.write("Trip.2019/a.jpg", "x");
    dir.write("Trip.2019/.hidden", "x");
    dir.write("Trip.2019/Sub/b.jpg", "x");
    dir.write("Trip.2019/Sub/Deeper.d/c.jpg", "x");
    const auto top = dir / "Trip.2019";
    // Folders are listed beside files, the hidden file is left out, and the order is by bytes: the
    // capital S of "Sub" sorts before "a".
    EXPECT_EQ(listFolderFiles(top, false), (std::vector<std::filesystem::path>{top / "Sub", top / "a.jpg"}));
    // The trailing slash must not show in the results. A folder comes directly before its own
    // contents.
    EXPECT_EQ(listFolderFiles(dir.path() / "Trip.2019/", true),
              (std::vector<std::filesystem::path>{top / "Sub", top / "Sub/Deeper.d", top / "Sub/Deeper.d/c.jpg",
                                                  top / "Sub/b.jpg", top / "a.jpg"}));
    // A plain file and a missing path both give an empty list, not an exception.
    EXPECT_TRUE(listFolderFiles(top / "a.jpg", false).empty());
    EXPECT_TRUE(listFolderFiles(dir / "missing", true).empty());

    // A link to a folder given as the starting point is followed: it shows the same two entries as
    // the folder.
    std::filesystem::create_directory_symlink(top, dir / "link");
    EXPECT_EQ(listFolderFiles(dir / "link", false).size(), 2u);
    std::filesystem::create_directory_symlink(top, top / "Sub" / "loop");
    // The five entries from before plus the link itself make six. The link is listed but not
    // entered; following it would lead back to the top again and again.
    EXPECT_EQ(listFolderFiles(top, true).size(), 6u);
}

TEST(FolderListing, CreatesMissingParents) {
    testsupport::TempDir dir;
    createIntermediateDirectories(dir / "a/b/c");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b/c"));
    // Repeating the call on an existing folder must not throw.
    createIntermediateDirectories(dir / "a/b/c");
    dir.write("file", "x");
    // A plain file in the place of a parent cannot become a folder, and that is reported as an
    // exception.
    EXPECT_THROW(createIntermediateDirectories(dir / "file/sub"), std::filesystem::filesystem_error);
}

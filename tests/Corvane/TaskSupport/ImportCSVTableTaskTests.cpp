/*
 * Runs the CSV import against editors held in memory or read from real JPEGs, and compares the
 * task's messages and the edits it leaves on the editors. A table is written to a temporary
 * folder, its header is matched to tags, and its rows are matched to open editors by path and
 * name. Messages are mostly compared as whole ordered lists, so a new, missing or reordered
 * message fails a test. The later tests go on to save the editors and read the files back with
 * exiftool, or start from a table that the export task wrote.
 */
#include "Corvane/Kit/Sources/TaskSupport/ImportCSVTableTask.hpp"

#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ExportCSVTableTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/IPTCItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include "Corvane/Support/TestTagNames.hpp"
#include "Corvane/TagEditor/EditorFixtures.hpp"
#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "RecordedRun.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

using Strings = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;

namespace {

using testtags::artist;
using testtags::exifImageWidth;
using testtags::keywords;
using testtags::xmpTitle;

/// Imports the table into the editors and gives the task's errors.
Strings importTable(const TagEditorList& editors, const std::filesystem::path& table) {
    // The editors go in through the constructor and the table through sourceURL; a run without the
    // latter is tested separately and ends in "Source is missing".
    ImportCSVTableTask::Settings settings(editors);
    settings.sourceURL = table;
    return tasktest::errorTexts(*tasktest::performed<ImportCSVTableTask>(std::move(settings)));
}

// Repeats the text count times with nothing in between; a count of 0 gives an empty string. Used
// to build tables with many short rows.
std::string wrapped(const std::string& text, std::size_t count) {
    std::string all;
    for (std::size_t index = 0; index < count; ++index)
        all += text;
    return all;
}

// The editor starts with known old values, so a test can tell a cleared tag from one that was
// never touched. The tests using it write no picture at the path; the table's rows only have to
// name it.
std::shared_ptr<TagEditor> photoEditorAt(const std::filesystem::path& path) {
    return ETTagEditor::make(testsupport::storageWithValues(path, {{artist, "old"}, {xmpTitle, "old title"}}));
}

} // namespace

// One editor is shared by all the cases, and each table that has a data row names that editor's
// file. The single isEdited check at the end therefore covers every table in the test.
TEST(ImportCSVTableTask, TablesWithoutTheFileColumnsOrOfAnotherTypeSetNothing) {
    testsupport::TempDir dir;
    const auto noName = [&](const std::string& name) {
        return "The table " + (dir / name).string() +
               " has no File:FileName column: each row names its file by a File:FileName and a File:FilePath column";
    };
    const auto noPath = [&](const std::string& name) {
        return "The table " + (dir / name).string() +
               " has no File:FilePath column: each row names its file by a File:FileName and a File:FilePath column";
    };
    const auto malformed = [&](const std::string& name, const std::string& reason) {
        return "The table " + (dir / name).string() + " is not imported: it is no valid CSV text (" + reason + ")";
    };
    const auto editor = photoEditorAt(dir / "a.jpg");
    // The row begins with its line break so that it can follow a header directly. For the table
    // without a header, substr(1) drops that break, and the first data row is then read as the
    // header and found to lack the name column.
    const std::string row = "\n" + (dir / "a.jpg").string() + ",a.jpg,new";
    // The limits are crossed on purpose. In wide.csv one row has 5000 commas and so 5001 fields,
    // and 1001 rows lie below the header: about 5 million fields against 4000000. In long.csv the
    // field is 16777217 bytes, one more than allowed. The NUL case gives its length, 2, because a
    // plain literal would end at the NUL.
    const struct {
        std::string name;
        std::string content;
        std::string error;
    } cases[] = {
        {"empty.csv", "", noName("empty.csv")},
        {"rowsOnly.csv", row.substr(1) + row, noName("rowsOnly.csv")},
        {"pathOnly.csv", "File:FilePath,x,EXIF:Artist" + row, noName("pathOnly.csv")},
        {"nameOnly.csv", "x,File:FileName,EXIF:Artist" + row, noPath("nameOnly.csv")},
        {"table.txt", "File:FilePath,File:FileName,EXIF:Artist" + row, "Table type is uknown"},
        {"broken.csv", "File:FilePath,File:FileName\n\"a\"b,c",
         malformed("broken.csv", "Can't have non-quote here: b (line 2)")},
        {"latin.csv", "File:FilePath,File:FileName,EXIF:Artist" + row + "\xe9",
         malformed("latin.csv", "The CSV file is not valid UTF-8 text (line 2)")},
        {"nul.csv", "File:FilePath,File:FileName,EXIF:Artist" + row + std::string("\0x", 2),
         "The table " + (dir / "nul.csv").string() +
             " is not imported: its EXIF:Artist cell of row 2 holds a NUL character, which no tag can keep"},
        {"open.csv", "File:FilePath,File:FileName,EXIF:Artist" + row + "\n\"unterminated quote,z,w\n",
         malformed("open.csv", "The quote opened on line 3 is never closed")},
        // A few kilobytes that padded to the widest row would take gigabytes.
        {"wide.csv", "File:FilePath,File:FileName" + row + "\n" + std::string(5000, ',') + wrapped("x\n", 1000),
         malformed("wide.csv",
                   "The table has 1001 rows of 5001 fields, more than the 4000000 fields a table may hold")},
        {"long.csv", "File:FilePath,File:FileName" + row + "\n" + std::string(16 * 1024 * 1024 + 1, 'x'),
         malformed("long.csv", "A field of row 3 is longer than 16777216 bytes")},
    };
    for (const auto& check : cases) {
        // Exactly one message is expected per table: a fault of the table as a whole stops the
        // import before any row is reported.
        EXPECT_EQ(importTable({editor}, dir.write(check.name, check.content)), Strings{check.error}) << check.name;
        // The source table is input only, so its bytes must be the same after a refused import.
        EXPECT_EQ(testsupport::readFile(dir / check.name), check.content) << check.name;
    }
    // A table that cannot be read says why.
    std::filesystem::create_directory(dir / "folder.csv");
    // Here only the system's reason is looked for inside the message. A directory with a .csv name
    // has the right type and has to fail at reading instead.
    for (const auto& [name, reason] :
         {std::pair{"missing.csv", "No such file or directory"}, {"folder.csv", "Is a directory"}}) {
        const auto errors = importTable({editor}, dir / name);
        ASSERT_EQ(errors.size(), 1u) << name;
        EXPECT_NE(errors.front().find(reason), std::string::npos) << errors.front();
    }
    // A header without rows is a valid table that sets nothing and gives no message. The
    // upper-case extension shows that the table type is recognised whatever its letter case.
    EXPECT_TRUE(importTable({editor}, dir.write("header.CSV", "File:FilePath,File:FileName,EXIF:Artist\n")).empty());

    // The settings are left without a sourceURL, which has to end in a message and not in an
    // attempt to read an empty path.
    const auto noSource = tasktest::performed<ImportCSVTableTask>(ImportCSVTableTask::Settings({editor}));
    EXPECT_EQ(tasktest::errorTexts(*noSource), Strings{"Source is missing"});
    EXPECT_FALSE(editor->isEdited());
}

// Rows are numbered with the header as row 1: rows 2 and 3 are a.jpg, 4 is B.jpg, 5 is c.jpg, 6 is
// d.jpg and 7 is the one without a path. The messages use these numbers.
TEST(ImportCSVTableTask, RowsFindTheirEditorsByPathAndName) {
    testsupport::TempDir dir;
    const auto a = dir / "a.jpg";
    const auto b = dir / "b.jpg";
    const auto c = dir / "c.jpg";
    const auto editorA = photoEditorAt(a);
    // A second editor of the same file: a row has to reach both, which is why the message about
    // ExifImageWidth is expected twice.
    const auto twinA = photoEditorAt(a);
    const auto editorB = photoEditorAt(b);
    const auto editorC = photoEditorAt(c);
    // Blanks around the colon are accepted; cells naming no catalogue tag are skipped with their columns, named; the
    // later of two rows of a file wins as a whole; a later column of a tag that gives nothing cancels the earlier one.
    const auto table = dir.write("table.csv", "File : FileName,NoColon,File:FilePath, XMP : Title "
                                              ",XMP:NoSuchTag,EXIF:Artist,EXIF:ExifImageWidth,EXIF:ExifImageWidth\n"
                                              "a.jpg,x," +
                                                  a.string() +
                                                  ",first title,x,first artist,10,20\n"
                                                  "a.jpg,x," +
                                                  a.string() +
                                                  ",second title,x,-NoData-,30,wide,beyond the header\n"
                                                  "B.jpg,x," +
                                                  b.string() +
                                                  ",ignored,x,ignored,1,1\n"
                                                  "c.jpg,x," +
                                                  c.string() +
                                                  ",,x,,,\n"
                                                  "d.jpg,x," +
                                                  (dir / "d.jpg").string() +
                                                  ",nobody,x,nobody,1,1\n"
                                                  "e.jpg,x,,pathless,x,pathless,1,1\n");
    // The expected order is part of the check: first what the editors could not hold, then the
    // skipped rows by reason, then the remarks on the table's columns and surplus cells. Row 3 has
    // nine cells under eight headers, hence the last message.
    EXPECT_EQ(
        importTable({editorA, twinA, editorB, editorC}, table),
        (Strings{a.string() + " cannot hold EXIF:ExifImageWidth: these values are left out",
                 a.string() + " cannot hold EXIF:ExifImageWidth: these values are left out",
                 "Row 7 of the table " + table.string() + " has no File:FilePath: it is skipped",
                 "Row 4 of the table " + table.string() +
                     " is skipped: its File:FileName is not the name in its File:FilePath",
                 "Row 6 of the table " + table.string() + " names no open file: it is skipped",
                 "The table " + table.string() +
                     " has more than one EXIF:ExifImageWidth column (columns 7, 8): of each row the last of "
                     "their cells that is not empty is taken",
                 "The table " + table.string() +
                     " has columns that name no known tag or group; their cells are left out: NoColon (column 2), "
                     "XMP:NoSuchTag (column 5)",
                 "Cells of the table " + table.string() + " past its header's last column are left out, in row 3"}))
        << "B.jpg is not its path's name though b.jpg is open, and d.jpg is not open";

    // Twelve rows, 2 to 13, each name x.jpg beside a path ending in another name. Ten row numbers
    // are listed and the other two, 12 and 13, are only counted.
    std::string many = "File:FileName,File:FilePath\n";
    for (int row = 0; row < 12; ++row)
        many += "x.jpg," + (dir / ("y" + std::to_string(row) + ".jpg")).string() + "\n";
    // The rows of a long table are counted, and the table named.
    EXPECT_EQ(importTable({editorA}, dir.write("many.csv", many)),
              Strings{"Rows of the table " + (dir / "many.csv").string() +
                      " whose File:FileName is not the name in their File:FilePath are skipped: "
                      "2, 3, 4, 5, 6, 7, 8, 9, 10, 11 and 2 more"});

    // Both editors of a.jpg must show row 3 alone. Had the two rows been merged, the artist would
    // be "first artist" from row 2.
    for (const auto& editor : {editorA, twinA}) {
        EXPECT_EQ(editor->currentValue(xmpTitle), "second title");
        // The cell -NoData- is a request to remove the tag, not a text to store.
        EXPECT_EQ(editor->writtenValue(artist), TagValueClear());
        // "wide" is no number: the earlier 30 is cancelled, and "wide" named as left out.
        EXPECT_FALSE(editor->isValueEdited(exifImageWidth));
    }
    EXPECT_FALSE(editorB->isEdited()); // the name differs from the path's in letter case
    // Empty cells clear text tags and set nothing on numbers.
    EXPECT_EQ(editorC->writtenValue(xmpTitle), TagValueClear());
    // The file held "old" here, so the empty cell is a real change and leaves a clear marker
    // instead of no edit.
    EXPECT_EQ(editorC->writtenValue(artist), TagValueClear());
    EXPECT_FALSE(editorC->isValueEdited(exifImageWidth));
}

// A relative path is resolved against the folder of the table, not the working directory, and then
// made normal. So "../p5/./b.jpg" in p5/table.csv becomes p5/b.jpg and matches the open editor, as
// does an absolute path that passes through "..".
TEST(ImportCSVTableTask, PathsAreReadFromTheTablesFolderAndMadeNormal) {
    testsupport::TempDir dir;
    const auto folder = dir / "p5";
    const std::vector<std::shared_ptr<TagEditor>> editors{
        photoEditorAt(folder / "a.jpg"), photoEditorAt(folder / "b.jpg"), photoEditorAt(folder / "c.jpg")};
    // The table lies in p5 itself, beside the paths the editors were made with; from any other
    // folder the bare name a.jpg would lead elsewhere.
    const auto table = dir.write("p5/table.csv", "File:FileName,File:FilePath,EXIF:Artist\n"
                                                 "a.jpg,a.jpg,bare\n"
                                                 "b.jpg,../p5/./b.jpg,relative\n"
                                                 "c.jpg," +
                                                     (dir / "p5/../p5/c.jpg").string() + ",absolute\n");
    EXPECT_EQ(importTable(editors, table), Strings{});
    EXPECT_EQ(editors[0]->writtenValue(artist), "bare");
    EXPECT_EQ(editors[1]->writtenValue(artist), "relative");
    EXPECT_EQ(editors[2]->writtenValue(artist), "absolute");
}

// Cells for tags that may not be set from a table, such as File:Directory, Composite:ImageSize or
// EXIF:ImageWidth, are passed over without a message. Only a column whose name is not in the
// catalogue is reported.
TEST(ImportCSVTableTask, OnlyEditableTagsAndTheModificationDateAndFileTagsAreSet) {
    testsupport::TempDir dir;
    const auto a = dir / "a.jpg";
    const auto editor = photoEditorAt(a);
    // A row may be another file's, renamed: the tags that describe a file's own picture are never set from it.
    const auto table = dir.write(
        "table.csv", "File:FileName,File:FilePath,File:Directory,File:FileModifyDate,File:FileCreateDate,"
                     "File:FileSize,Composite:ImageSize,EXIF:Artist,EXIF:ImageWidth,EXIF:Compression,"
                     "EXIF:IFD0:YCbCrPositioning,EXIF:CompressedBitsPerPixel\n"
                     "a.jpg," +
                         a.string() +
                         ",/elsewhere,2026:03:01 10:00:00+00:00,2026:03:01 09:00:00+00:00,1,2x2,new,640,6,2,3\n");
    // File:FileSize is no tag of the catalogue: its column is named.
    EXPECT_EQ(
        importTable({editor}, table),
        Strings{"The table " + table.string() +
                " has columns that name no known tag or group; their cells are left out: File:FileSize (column 6)"});
    // The whole list is compared, so any further tag that a column managed to set would fail here,
    // not just the ones named in the header.
    EXPECT_EQ(editor->writtenTagNames(), (std::vector<TagName>{artist, TagName{"File", "FileModifyDate"}}));
}

// A header may have a middle part, as in XMP:XMP-aux:OwnerName. The tag set is the same as for
// XMP:OwnerName, but the group is kept with the value, so that a save knows where to write it.
TEST(ImportCSVTableTask, ColumnsNameTheGroupTheirValuesComeFrom) {
    testsupport::TempDir dir;
    const TagName ownerName("XMP", "OwnerName");
    // One header and its cells, which follow the two file columns, with the outcome expected in
    // the editor. An empty list means that the row sets no tag at all.
    struct Case {
        const char* header;
        const char* cells;
        /// Each tag set, with the group it is written into where the file holds none ("" for the tag's own).
        Pairs groups;
    };
    const Case cases[] = {
        {"XMP:XMP-aux:OwnerName", "Ann", {{"XMP:OwnerName", "XMP-aux"}}},
        {" XMP : XMP-aux : OwnerName ", "Ann", {{"XMP:OwnerName", "XMP-aux"}}},
        {"XMP:OwnerName", "Ann", {{"XMP:OwnerName", ""}}},
        // The columns of a tag's groups side by side: the one holding the row's value gives it.
        {"XMP:XMP-aux:LensInfo,XMP:XMP-exifEX:LensInfo", ",18 55 3.5 5.6", {{"XMP:LensInfo", "XMP-exifEX"}}},
        {"XMP:XMP-aux:SerialNumber,XMP:XMP-exifEX:SerialNumber", "0042,", {{"XMP:SerialNumber", "XMP-aux"}}},
        // Another image's directories: their values would land in the main image.
        {"EXIF:IFD1:XResolution,EXIF:Doc1:ExifIFD:Artist", "300,Embedded", {}},
        // A group a save does not write by is no group.
        {"EXIF:XMP-aux:Artist", "Ann", {{"EXIF:Artist", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        const auto a = dir / "a.jpg";
        // A new editor for each case, holding only a title. The tag under test is absent from the
        // file, so its group can come from nowhere but the header.
        const auto editor = ETTagEditor::make(testsupport::storageWithValues(a, {{xmpTitle, "title"}}));
        dir.write("table.csv", std::string("File:FileName,File:FilePath,") + c.header + "\na.jpg," + a.string() + "," +
                                   c.cells + "\n");
        // No case gives a message, not even the one with columns of IFD1 and Doc1: those are known
        // columns that are left aside, unlike misspelt ones.
        EXPECT_EQ(importTable({editor}, dir / "table.csv"), Strings{});
        const auto storage = editor->storage();
        // Each written tag is paired with the group of its first source entry. A tag without
        // entries gives an empty text, which stands for a column that named no usable group.
        Pairs groups;
        for (const auto& name : storage.writtenTagNames())
            groups.emplace_back(name.rawValue(), storage.sourceGroups(name).empty()
                                                     ? ""
                                                     : storage.sourceGroups(name).entries().front().group);
        EXPECT_EQ(groups, c.groups);
    }
    // Two columns of a tag that hold nothing in the row clear it.
    const auto b = dir / "b.jpg";
    // This file does hold the tag, so clearing it is an edit that can be seen. With one of the two
    // cells filled, that cell would have given the value instead.
    const auto editor = ETTagEditor::make(testsupport::storageWithValues(b, {{ownerName, "Ann"}}));
    dir.write("table.csv", "File:FileName,File:FilePath,XMP:XMP-aux:OwnerName,XMP:XMP-exifEX:OwnerName\nb.jpg," +
                               b.string() + ",,\n");
    EXPECT_EQ(importTable({editor}, dir / "table.csv"), Strings{});
    EXPECT_EQ(editor->writtenValue(ownerName), TagValueClear());
    // An empty cell of the main image beside an embedded image's value of the tag is no clear of it.
    const auto c = dir / "c.jpg";
    // The editor reads the tag as "Embedded", the value the table shows under Doc1. Taking the
    // empty EXIF:Artist cell by itself would clear it, so the Doc1 column has to be considered
    // although it is never a source of values.
    const auto embedded = ETTagEditor::make(testsupport::storageWithValues(c, {{artist, "Embedded"}}));
    dir.write("table.csv",
              "File:FileName,File:FilePath,EXIF:Artist,EXIF:Doc1:IFD0:Artist\nc.jpg," + c.string() + ",,Embedded\n");
    EXPECT_EQ(importTable({embedded}, dir / "table.csv"), Strings{});
    EXPECT_FALSE(embedded->isEdited());
}

// In contrast to a refused table, these are still imported: each case expects one message and also
// the artist that was taken in spite of it.
TEST(ImportCSVTableTask, ChoicesTheTableLeavesAreNamedWithWhatWasTaken) {
    testsupport::TempDir dir;
    const auto a = dir / "a.jpg";
    const auto other = dir / "other.jpg";
    const auto table = dir / "table.csv";
    const auto in = "The table " + table.string() + " ";
    // The header and cells are put after the two file columns, so the first column of a case is
    // number 3 in the messages. In the case with a second File:FilePath, that column is number 4
    // and names other.jpg; following it would miss the open editor. The last case ends in a blank
    // header over an empty cell, which is not reported.
    const struct {
        std::string header;
        std::string cells;
        std::string error;
        std::string artist;
    } cases[] = {
        {"EXIF:Artist,EXIF:Artist", "first,last",
         in + "has more than one EXIF:Artist column (columns 3, 4): of each row the last of their cells that is not "
              "empty is taken",
         "last"},
        {"EXIF:IFD0:Artist,EXIF : IFD0 : Artist", "first,",
         in + "has more than one EXIF:IFD0:Artist column (columns 3, 4): of each row the last of their cells that is "
              "not empty is taken",
         "first"},
        {"EXIF:Artist,File:FilePath", "by path," + other.string(),
         in + "has more than one File:FilePath column (columns 2, 4): the first is used", "by path"},
        {"EXIF:Artist", "short,extra,cells",
         "Cells of the table " + table.string() + " past its header's last column are left out, in row 2", "short"},
        {"EXIF:Artist", "two,extra\na.jpg," + a.string() + ",three,extra",
         "Cells of the table " + table.string() + " past its header's last column are left out, in rows 2, 3", "three"},
        // A column of a typo, of a group of no stream, or without a name, as a sidecar names its unknown tags.
        {"EXIF:IFD0:Artsit,EXIF:Artist", "typo,kept",
         in + "has columns that name no known tag or group; their cells are left out: EXIF:IFD0:Artsit (column 3)",
         "kept"},
        {"Bogus:Artist,,EXIF:Artist, ", "a,b,kept,",
         in + "has columns that name no known tag or group; their cells are left out: Bogus:Artist (column 3), column "
              "4, which has no name",
         "kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        // A new editor in each pass, since an artist set by one case would otherwise still be
        // there for the next.
        const auto editor = photoEditorAt(a);
        // Cells may contain a line break and a second row, as in the case ending in "three"; that
        // row is for the same file, and being later it wins.
        const auto content = "File:FileName,File:FilePath," + c.header + "\na.jpg," + a.string() + "," + c.cells + "\n";
        EXPECT_EQ(importTable({editor}, dir.write("table.csv", content)), Strings{c.error});
        EXPECT_EQ(editor->currentValue(artist), c.artist);
        EXPECT_EQ(testsupport::readFile(table), content);
    }
}

// The target is a real JPEG without a JFIF segment, so there is no place for the JFIF resolution
// tags. They are dropped at import, with one message for the file, and do not wait to fail at the
// save.
TEST(ImportCSVTableTask, ValuesTheFileCannotHoldAreLeftOutAndNamedAndTheOthersImported) {
    testsupport::TempDir dir;
    const auto target = tasktest::jfifLessAdobeJpeg(dir, "adobe.jpg");
    const auto editor = tasktest::readEditors({target}).front();
    const auto table = dir.write("table.csv", "File:FileName,File:FilePath,JFIF:JFIF:XResolution,JFIF:YResolution,"
                                              "XMP:XMP-dc:Title\nadobe.jpg," +
                                                  target.string() + ",300,300,Harbour\n");
    EXPECT_EQ(importTable({editor}, table),
              Strings{target.string() + " cannot hold JFIF:XResolution, JFIF:YResolution: these values are left out"});
    // With only the title left as an edit, the save below has nothing it would need to refuse.
    EXPECT_EQ(editor->writtenTagNames(), std::vector<TagName>{xmpTitle});
    EXPECT_EQ(tasktest::save({editor}), Strings{});
    EXPECT_EQ(tasktest::toolValue(target, "XMP:Title"), "Harbour");
}

// A cell that is none of the tag's values (Orientation 99) or a text the tag cannot take ("abc" for a number) is left
// out and named; the file keeps its own and takes the rest of the row.
TEST(ImportCSVTableTask, ACellTheTagCannotHaveIsLeftOutAndNamed) {
    testsupport::TempDir dir;
    const struct {
        std::string header;
        std::string cell;
        std::string leftOut;
    } cases[] = {
        {"EXIF:IFD0:Orientation", "99", "EXIF:Orientation"},
        {"EXIF:ExifIFD:ISO", "abc", "EXIF:ISO"},
        {"EXIF:ExifIFD:ISO,EXIF:Orientation", "abc,99", "EXIF:ISO, EXIF:Orientation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        // The photo is made again in each pass because the previous one saved to it. The # makes
        // exiftool take 6 as the stored number and not as a description.
        const auto target = testsupport::taggedTinyJpeg(dir, "photo.jpg", {"-EXIF:Orientation#=6", "-EXIF:ISO=64"});
        const auto editor = tasktest::readEditors({target}).front();
        const auto table =
            dir.write("table.csv", "File:FileName,File:FilePath," + c.header + ",XMP:XMP-dc:Title\nphoto.jpg," +
                                       target.string() + "," + c.cell + ",Harbour\n");
        // The message names tags without their directory: the column EXIF:IFD0:Orientation is
        // reported as EXIF:Orientation.
        EXPECT_EQ(importTable({editor}, table),
                  Strings{target.string() + " cannot hold " + c.leftOut + ": these values are left out"});
        EXPECT_EQ(editor->writtenTagNames(), std::vector<TagName>{xmpTitle});
        EXPECT_EQ(tasktest::save({editor}), Strings{});
        // With -n the numbers are printed as stored and with -s3 the values stand alone, so the
        // output shows that 6 and 64 survived the save while the title was added.
        EXPECT_EQ(testsupport::exiftool({"-n", "-s3", "-EXIF:Orientation", "-EXIF:ISO", "-XMP:Title", target.string()}),
                  "6\n64\nHarbour\n");
    }
}

// Once the CSV quotes are removed, the cell reads "Smith\, John,Red": the escaped comma belongs to
// the first tag and the plain one separates the two. The cell is left out as a whole, so Red is
// not set either, while the artist beside it is.
TEST(ImportCSVTableTask, FileTagsOfWhichOneHoldsACommaAreLeftOutAndNamed) {
    testsupport::TempDir dir;
    const auto a = dir / "a.jpg";
    const auto editor = photoEditorAt(a);
    const auto table = dir.write("table.csv", "File:FileName,File:FilePath,File:MDItemUserTags,EXIF:Artist\na.jpg," +
                                                  a.string() + ",\"Smith\\, John,Red\",new\n");
    EXPECT_EQ(importTable({editor}, table),
              Strings{a.string() + " cannot hold File:MDItemUserTags: these values are left out"});
    EXPECT_EQ(editor->writtenTagNames(), std::vector<TagName>{artist});
}

// The full round trip: tags written by exiftool, exported, changed in the table's text, imported,
// saved and read back. The second file's name has a comma, so its name and path cells are quoted
// and must still lead to its editor.
TEST(ImportCSVTableTask, AnExportedTableEditedAndImportedIsSaved) {
    testsupport::TempDir dir;
    const auto first = dir.write("first.jpg", testsupport::tinyJpeg());
    const auto second = dir.write("second, & more.jpg", testsupport::tinyJpeg());
    testsupport::exiftool({"-q", "-overwrite_original", "-XMP:Title=old title", "-EXIF:Artist=old artist",
                           "-IPTC:Keywords=k1", "-IPTC:Keywords=k2", first.string(), second.string()});
    const TagEditorList editors = tasktest::readEditors({first, second});

    ExportCSVTableTask::Settings exportSettings(editors);
    // The order of the items is the order of the columns after the two file columns, as the
    // comparison with the whole table shows.
    exportSettings.tagItems = {TagItems::itemXMPTitle(), TagItems::itemEXIFArtist(), TagItems::itemIPTCKeywords()};
    exportSettings.destinationURL = dir / "table.csv";
    ASSERT_TRUE(tasktest::errorTexts(*tasktest::performed<ExportCSVTableTask>(exportSettings)).empty());
    std::string table = testsupport::readFile(dir / "table.csv");
    EXPECT_EQ(table, "File:FileName,File:FilePath,XMP:XMP-dc:Title,EXIF:IFD0:Artist,IPTC:Keywords\n"
                     "first.jpg," +
                         first.string() +
                         ",old title,old artist,\"k1,k2\"\n"
                         "\"second, & more.jpg\",\"" +
                         second.string() + "\",old title,old artist,\"k1,k2\"\n")
        << "the last row ends with a line end, as a text file does";

    // Edited as a user would: a new title for the first file, no artist and one keyword more for the second.
    table.replace(table.find("old title"), 9, "\"new \"\"quoted\"\" title\"");
    // This leaves an empty cell between two commas, which the import takes as a clear because the
    // second file has an artist.
    table.replace(table.rfind("old artist"), 10, "");
    // The cell is already quoted, so the added comma stays within it and makes a third keyword,
    // not a new column.
    table.replace(table.rfind("k1,k2"), 5, "k1,k2,k3");
    dir.write("table.csv", table);
    EXPECT_TRUE(importTable(editors, dir / "table.csv").empty());
    EXPECT_EQ(editors[0]->currentValue(xmpTitle), "new \"quoted\" title");
    EXPECT_EQ(editors[1]->currentValue(keywords), "k1,k2,k3");
    EXPECT_FALSE(editors[0]->isValueEdited(artist)); // unchanged cells are no edits

    const auto save = tasktest::performed<SaveTagEditorsTask>(SaveTagEditorsTask::Settings(editors));
    EXPECT_TRUE(tasktest::errorTexts(*save).empty());
    // After a successful save the new values count as the file's own, so neither editor may still
    // report an edit.
    EXPECT_FALSE(editors[0]->isEdited());
    EXPECT_FALSE(editors[1]->isEdited());
    EXPECT_EQ(testsupport::exiftool({"-s3", "-XMP:Title", "-EXIF:Artist", "-IPTC:Keywords", first.string()}),
              "new \"quoted\" title\nold artist\nk1, k2\n");
    // exiftool prints no line for a tag that is absent, so two lines instead of three show that
    // the artist is gone. The title is unchanged, as only the first row was given a new one.
    EXPECT_EQ(testsupport::exiftool({"-s3", "-XMP:Title", "-EXIF:Artist", "-IPTC:Keywords", second.string()}),
              "old title\nk1, k2, k3\n");
}

// Exporting and importing must not turn number formatting into edits. The values are chosen for
// that: 1/3 has no exact decimal form, and 1.10 and 2.50 are texts that would lose their last zero
// if they were read as numbers.
TEST(ImportCSVTableTask, AnUnchangedTableOfEveryTagOfAFileChangesNothing) {
    testsupport::TempDir dir;
    const auto photo =
        testsupport::taggedTinyJpeg(dir, "photo.jpg",
                                    {"-EXIF:ExposureTime=1/3", "-EXIF:FNumber=2.8", "-EXIF:ExposureCompensation=-0.7",
                                     "-EXIF:GPSAltitude=123.4", "-EXIF:ISO=100", "-XMP-exif:ExposureTime=1/3",
                                     "-XMP-exif:FNumber=2.8", "-XMP-dc:Title=1.10", "-EXIF:Software=2.50"});
    // Taken before anything is imported, as the state that the saved file is compared with at the
    // end.
    const auto before = testsupport::printedTags(photo);
    const TagEditorList editors = tasktest::readEditors({photo});

    ExportCSVTableTask::Settings exportSettings(editors);
    // Exports each original value whose name has a catalogue item; item gives null for the others,
    // and they get no column.
    for (const auto& [name, value] : editors[0]->storage().originalValues())
        if (const auto* tagItem = item(name))
            exportSettings.tagItems.push_back(*tagItem);
    exportSettings.destinationURL = dir / "table.csv";
    ASSERT_TRUE(tasktest::errorTexts(*tasktest::performed<ExportCSVTableTask>(exportSettings)).empty());
    const auto table = testsupport::readFile(dir / "table.csv");
    // Makes sure the table really has the rounded decimal. Without it, the import below would not
    // be tested on a text that differs from the fraction 1/3.
    ASSERT_NE(table.find(",0.3333333333,"), std::string::npos) << "the tool's digits: " << table;

    EXPECT_TRUE(importTable(editors, dir / "table.csv").empty());
    // Reports each edited tag with its new and old value, so a failure tells which conversion did
    // not come back the same.
    for (const auto& name : editors[0]->writtenTagNames())
        ADD_FAILURE() << name.rawValue() << " edited: " << editors[0]->currentValue(name).value_or("(none)") << " was "
                      << editors[0]->originalValue(name).value_or("(none)");
    EXPECT_EQ(editors[0]->currentValue(TagName("EXIF", "FNumber")), "2.8") << "the table shows the tool's text";

    // A changed cell is an edit in the tag's own form; the others stay as they are.
    dir.write(
        "table.csv", table.substr(0, table.find('\n') + 1) + [&] {
            // Works on the text after the header line. The photo has 2.8 both as EXIF and as XMP
            // FNumber; only the first cell is changed, and the list of written tags below shows
            // that it is the EXIF one.
            auto row = table.substr(table.find('\n') + 1);
            row.replace(row.find(",2.8,"), 5, ",4,");
            return row;
        }());
    EXPECT_TRUE(importTable(editors, dir / "table.csv").empty());
    EXPECT_EQ(editors[0]->writtenTagNames(), (std::vector<TagName>{TagName("EXIF", "FNumber")}));
    EXPECT_EQ(editors[0]->currentValue(TagName("EXIF", "FNumber")), "4");
    EXPECT_TRUE(
        tasktest::errorTexts(*tasktest::performed<SaveTagEditorsTask>(SaveTagEditorsTask::Settings(editors))).empty());
    auto expected = before;
    // The replaced text is 37 characters long: the name padded to 32, then a colon, a space and
    // 2.8. Everything else in the listing has to be the same as before the save.
    expected.replace(expected.find("FNumber                         : 2.8"), 37, "FNumber                         : 4");
    EXPECT_EQ(testsupport::printedTags(photo), expected);
}

// A text that the tag's converter cannot read (Canon's CameraISO "n/a") is exported as the file holds it: the table
// imported back is no edit, and its row given to a copy stripped of its tags, which cannot hold it, names it as left
// out.
TEST(ImportCSVTableTask, ATextTheTagCannotReadTravelsAndIsNamedWhereItIsLeftOut) {
    testsupport::TempDir dir;
    const auto file = dir / "photo.jpg";
    const auto stripped = dir / "stripped.jpg";
    std::filesystem::copy_file(testsupport::sharedFixture("carried/Canon.jpg"), file);
    std::filesystem::copy_file(file, stripped);
    // Clears the copy of its metadata, so it has no Canon data into which the value could go.
    testsupport::exiftool({"-q", "-q", "-overwrite_original", "-all=", stripped.string()});
    const TagEditorList editors = tasktest::readEditors({file, stripped});
    const TagName cameraISO("Canon", "CameraISO");
    ExportCSVTableTask::Settings exportSettings({editors[0]});
    // The item is dereferenced without a check, so this tag has to stay in the catalogue for the
    // test to run.
    exportSettings.tagItems = {*item(cameraISO)};
    exportSettings.destinationURL = dir / "table.csv";
    ASSERT_TRUE(tasktest::errorTexts(*tasktest::performed<ExportCSVTableTask>(exportSettings)).empty());
    const auto table = testsupport::readFile(dir / "table.csv");
    EXPECT_EQ(table, "File:FileName,File:FilePath,Canon:CameraISO\nphoto.jpg," + file.string() + ",n/a\n");

    // The row can simply be appended because the exported table ends with a line end.
    dir.write("table.csv", table + "stripped.jpg," + stripped.string() + ",n/a\n");
    // Both rows carry the same "n/a", but only the stripped copy is named: for the first file the
    // cell equals what it already holds, so nothing has to be converted or set.
    EXPECT_EQ(importTable(editors, dir / "table.csv"),
              Strings{stripped.string() + " cannot hold Canon:CameraISO: these values are left out"});
    EXPECT_TRUE(editors[0]->writtenTagNames().empty());
    EXPECT_TRUE(editors[1]->writtenTagNames().empty());
}

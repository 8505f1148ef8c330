/*
 * Tests the list of files behind the window: its operations, the change notifications it posts,
 * and how it recognizes locations it already holds. The central rule is that a change is described
 * by an edition from which an observer can bring its old rows and selection up to date. A spy
 * subscribes to the list, replays each edition on its own copy and on a Qt model with a view, and
 * compares both with the list. A table of cases runs the operations under that spy; further tests
 * cover nested changes, queries, paths through links and the time a large insertion takes.
 */
#include "FileFixtures.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Lumora/FileBrowser/FileLocation.hpp"
#include "Lumora/FileBrowser/MetadataFileList.hpp"
#include "Lumora/Kestrel/Core/SelectableArrayModel.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Platform/NotificationCenter.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QTableView>

#include <chrono>
#include <functional>
#include <iostream>
#include <limits>

namespace {

using editortest::Files;
using editortest::names;
using platform::IndexSet;
using Edition = SelectableArrayEdition;

// A flat, one-column table that shows file names. Rows and selection changes come from the base
// model, which is fed through apply; this class adds just what a view needs to display them.
class FileRows : public SelectableArrayModel<std::shared_ptr<MetadataFile>> {
public:
    // A valid parent is a row, and rows have no children, so it must report no columns; Qt's model
    // tester checks such answers.
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        return QString::fromStdString(rows()[static_cast<std::size_t>(index.row())]->filename());
    }
};

/// Follows a list as its views do. At every notification it checks that the list is consistent (files and
/// selection as the entries say) and that the edition turns what it saw before into what the list holds now, both
/// in a mirror of its own, where the selection flags follow the rows, and in a Qt model with a table view (under
/// Qt's model tester) that only a reload may reset and whose selection must equal the list's.
class FileListSpy {
public:
    // The copies are taken from the list as it stands, so a spy can be attached to a list that
    // already has files and a selection. From then on they change only through editions.
    explicit FileListSpy(MetadataFileList& list)
        : list_(list)
        , mirror_(list.files()) {
        for (std::size_t index = 0; index < mirror_.size(); ++index)
            flags_.push_back(list.selection().count(index) > 0);
        view_.setModel(&model_);
        // The model is filled by a reload before the reset counter is connected, so this first
        // reset is not counted.
        model_.apply(Edition::reload(list.selection()), list.files(), view_.selectionModel());
        QObject::connect(&model_, &QAbstractItemModel::modelAboutToBeReset, [this] { ++resets_; });
        // Bound to this one list as the sender, so changes of other lists do not reach the spy.
        subscription_ = platform::NotificationCenter::defaultCenter().subscribe(
            MetadataFileList::didChangeFilesNotification(), &list,
            [this](const platform::Notification& note) { check(note); });
    }

    std::vector<Edition> editions;

private:
    // Runs inside the list's own call, right after the change, so mirror_, flags_ and model_ still
    // hold the state before it. An assertion that fails here ends this check but not the operation
    // that posted the change.
    void check(const platform::Notification& note) {
        const auto edition = MetadataFileList::fileEdition(note);
        ASSERT_TRUE(edition) << "every change carries its edition";
        editions.push_back(*edition);

        const auto& entries = list_.fileEntries();
        // The loop below indexes files() by the entries' positions, so unequal sizes must stop the
        // check first.
        ASSERT_EQ(entries.size(), list_.files().size());
        IndexSet flagged;
        for (std::size_t index = 0; index < entries.size(); ++index) {
            EXPECT_EQ(entries[index].file, list_.files()[index]) << "row " << index;
            if (entries[index].isSelected)
                flagged.insert(index);
        }
        EXPECT_EQ(flagged, list_.selection()) << "the selection is the entries' flags";

        // The edition is applied first and the results compared afterwards; comparing earlier
        // would set the old rows against the new ones.
        applyToMirror(*edition);
        EXPECT_EQ(names(mirror_), names(list_.files())) << "the edition gives the list's rows";
        // Names alone would not tell two file objects over the same editor apart, so the pointers
        // are compared as well. The names above serve for a readable message.
        EXPECT_EQ(mirror_, list_.files());
        IndexSet mirrored;
        for (std::size_t index = 0; index < flags_.size(); ++index)
            if (flags_[index])
                mirrored.insert(index);
        EXPECT_EQ(mirrored, list_.selection()) << "the selection follows its files";

        // An edition that did not fit the model's rows could be hidden by resetting the whole
        // model, which would also give the right rows. Counting resets around apply exposes that.
        const int resetsBefore = resets_;
        model_.apply(*edition, list_.files(), view_.selectionModel());
        if (!std::holds_alternative<Edition::Reload>(edition->change)) {
            EXPECT_EQ(resets_, resetsBefore) << "the edition fits the model's rows";
        }
        EXPECT_EQ(model_.rows(), list_.files());
        EXPECT_EQ(selectedRows(view_), list_.selection()) << "the view's selection follows";
    }

    // Replays one edition on the mirror. Rows are copied from the list only where the edition says
    // they are new, so an edition that names the wrong place leaves a difference for check to
    // find.
    void applyToMirror(const Edition& edition) {
        const auto& files = list_.files();
        std::visit(
            [&](const auto& change) {
                using Change = std::decay_t<decltype(change)>;
                if constexpr (std::is_same_v<Change, Edition::Insert>) {
                    // Checked before the iterators are formed, because a range beyond the end of
                    // files would be undefined behaviour.
                    ASSERT_LE(change.index + change.count, files.size());
                    const auto at = static_cast<std::ptrdiff_t>(change.index);
                    mirror_.insert(mirror_.begin() + at, files.begin() + at,
                                   files.begin() + at + static_cast<std::ptrdiff_t>(change.count));
                    // Inserted rows start unselected and push later flags down: with {1, 3}
                    // selected, three rows at 2 leave 1 in place and move 3 to 6.
                    flags_.insert(flags_.begin() + at, change.count, false);
                } else if constexpr (std::is_same_v<Change, Edition::Replace>) {
                    // The flag is left alone, so a replaced row keeps its selection.
                    ASSERT_LT(change.index, files.size());
                    mirror_[change.index] = files[change.index];
                } else if constexpr (std::is_same_v<Change, Edition::Remove>) {
                    // Rows and flags go through the same removal, which keeps them the same length
                    // and each flag with its file.
                    platform::removeElements(mirror_, change.indexes);
                    platform::removeElements(flags_, change.indexes);
                } else if constexpr (std::is_same_v<Change, Edition::Move>) {
                    // The destination counts rows as they were before the move: taking {0, 1} of
                    // abcde to 4 puts them before e and gives cdabe.
                    platform::moveElements(mirror_, change.indexes, change.destination);
                    platform::moveElements(flags_, change.indexes, change.destination);
                } else {
                    // The two remaining kinds, reload and select, carry the whole selection after
                    // the change instead of a difference.
                    EXPECT_EQ(change.selection, list_.selection()) << "the edition carries the selection after";
                    // A select must not touch the rows. If it copied them too, a row change posted
                    // as a mere selection would go unnoticed.
                    if constexpr (std::is_same_v<Change, Edition::Reload>)
                        mirror_ = files;
                    // Cleared and resized after the rows are replaced, since a reload can change
                    // their number.
                    flags_.assign(mirror_.size(), false);
                    for (const auto index : change.selection)
                        if (index < flags_.size())
                            flags_[index] = true;
                }
            },
            edition.change);
    }

    MetadataFileList& list_;
    Files mirror_;
    std::vector<bool> flags_;
    FileRows model_;
    // Declared after model_, whose address it takes. In fatal mode, a broken model signal or index
    // ends the test program at once.
    QAbstractItemModelTester tester_{&model_, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QTableView view_;
    int resets_ = 0;
    // The last member, so it is destroyed first and no notification can reach the spy while its
    // other members are going away.
    platform::NotificationCenter::Subscription subscription_;
};

/// a.jpg … e.jpg for the lists, x.jpg, y.jpg and z.jpg to add, read once by the real import.
class FileListOperations : public ::testing::Test {
protected:
    // Runs once for the suite, because writing and importing the pictures is the slow part. The
    // tests share the file objects but build their own lists from them.
    static void SetUpTestSuite() {
        folder_ = std::make_unique<testsupport::TempDir>();
        std::vector<std::filesystem::path> paths;
        for (const char* name : {"a", "b", "c", "d", "e", "x", "y", "z"})
            paths.push_back(editortest::makeJpeg(folder_->path() / (std::string(name) + ".jpg")));
        files_ = editortest::importFiles(paths);
    }
    static void TearDownTestSuite() {
        // The files are released before the folder they were read from is deleted.
        files_.clear();
        folder_.reset();
    }

    /// The first `count` of a … e, with the flags of `selected`.
    static MetadataFileList::Entries entries(std::size_t count, const IndexSet& selected) {
        MetadataFileList::Entries entries;
        for (std::size_t index = 0; index < count; ++index)
            entries.push_back({selected.count(index) > 0, files_[index]});
        return entries;
    }
    // Maps a letter to its place in the import order: 'a' to 'e' give 0 to 4, and 'x' to 'z' give
    // 5 to 7. Other letters are not handled.
    static const std::shared_ptr<MetadataFile>& file(char name) {
        return files_[name <= 'e' ? name - 'a' : name - 'x' + 5];
    }

    static std::unique_ptr<testsupport::TempDir> folder_;
    static Files files_;
};

std::unique_ptr<testsupport::TempDir> FileListOperations::folder_;
Files FileListOperations::files_;

TEST_F(FileListOperations, EachOperationPostsOneFittingEditionOrNothing) {
    // Stops here if the import lost a file, because file() and entries() index files_ without a
    // check.
    ASSERT_EQ(files_.size(), 8u);
    using List = MetadataFileList;
    // Held as locals so that the cases can capture them by reference; they outlive the loop that
    // runs the operations.
    const auto x = file('x'), y = file('y'), z = file('z');
    const auto byNameDescending = [](const MetadataFile& a, const MetadataFile& b) {
        return a.filename() > b.filename();
    };
    // Runs eight operations in one case, since each must leave an empty list silent; a single
    // posted edition among them fails it.
    const auto allOfEmpty = [](List& list) {
        list.selectAllFiles();
        list.deselectAllFiles();
        list.invertFileSelection();
        list.selectFirstFile();
        list.selectLastFile();
        list.removeAllFiles();
        list.reverseFilesOrder();
        list.sortFiles([](const MetadataFile&, const MetadataFile&) { return false; });
    };
    // One operation with the list before it, given as a count and selected rows, and what must
    // follow: the edition posted, the order of the files by first letter, and the selection.
    struct Case {
        const char* name;
        std::size_t count;
        IndexSet selected;
        std::function<void(List&)> operation;
        std::optional<Edition> edition; ///< none: nothing is posted
        const char* order;
        IndexSet selection;
    };
    const std::vector<Case> cases{
        {"the same files", 5, {1}, [](List& l) { l.setFiles(l.files()); }, {}, "abcde", {1}},
        {"new files for the same editors",
         5,
         {1},
         [](List& l) {
             // New file objects over the same editors count as other files. The list therefore
             // posts a reload, and the selection of row 1 is lost although the names stay equal.
             Files copies;
             for (const auto& old : l.files())
                 copies.push_back(std::make_shared<MetadataFile>(old->editor()));
             l.setFiles(copies);
         },
         Edition::reload({}),
         "abcde",
         {}},
        {"the entries as they are",
         5,
         {1, 2},
         [](List& l) { l.setFileEntries(l.fileEntries()); },
         Edition::reload({1, 2}),
         "abcde",
         {1, 2}},
        {"entries with their flags",
         2,
         {},
         [](List& l) {
             // The flags travel with the entries, not with the positions: a is now second and
             // flagged, so the selection is {1}.
             l.setFileEntries({{false, l.files()[1]}, {true, l.files()[0]}});
         },
         Edition::reload({1}),
         "ba",
         {1}},
        {"insert nothing", 5, {}, [](List& l) { l.insertFiles({}, 2); }, {}, "abcde", {}},
        {"insert three at 2",
         5,
         {1, 3},
         [&](List& l) {
             l.insertFiles({x, y, z}, 2);
         },
         Edition::insert(3, 2),
         "abxyzcde",
         {1, 6}},
        {"insert at the end", 5, {4}, [&](List& l) { l.insertFiles({x}, 5); }, Edition::insert(1, 5), "abcdex", {4}},
        {"insert past the end", 5, {}, [&](List& l) { l.insertFiles({x}, 6); }, {}, "abcde", {}},
        {"prepend",
         2,
         {0},
         [&](List& l) {
             l.prependFiles({x, y});
         },
         Edition::insert(2, 0),
         "xyab",
         {2}},
        {"append", 2, {}, [&](List& l) { l.appendFiles({x}); }, Edition::insert(1, 2), "abx", {}},
        {"append to an empty list", 0, {}, [&](List& l) { l.appendFiles({x}); }, Edition::insert(1, 0), "x", {}},
        {"replace keeps the flag", 3, {1}, [&](List& l) { l.replaceFiles(x, 1); }, Edition::replace(1), "axc", {1}},
        {"replace past the end", 3, {}, [&](List& l) { l.replaceFiles(x, 3); }, {}, "abc", {}},
        {"remove the selected files",
         5,
         {1, 3},
         [](List& l) { l.removeSelectedFiles(); },
         Edition::remove({1, 3}),
         "ace",
         {}},
        {"remove the selected files of none", 5, {}, [](List& l) { l.removeSelectedFiles(); }, {}, "abcde", {}},
        {"remove indexes, those outside dropped",
         5,
         {0, 2},
         [](List& l) {
             // Index 9 lies outside the five rows and is missing from the edition. With a and e
             // gone, the selected c moves from 2 to 1.
             l.removeFiles(IndexSet{0, 4, 9});
         },
         Edition::remove({0, 4}),
         "bcd",
         {1}},
        {"remove only indexes outside", 5, {}, [](List& l) { l.removeFiles(IndexSet{7}); }, {}, "abcde", {}},
        {"remove files, one not listed",
         5,
         {2},
         [&](List& l) {
             // x is not in the list and is ignored; b is found at 1, and the selected c moves up
             // from 2 to 1.
             l.removeFiles(Files{l.files()[1], x});
         },
         Edition::remove({1}),
         "acde",
         {1}},
        {"remove files not listed", 5, {}, [&](List& l) { l.removeFiles(Files{x}); }, {}, "abcde", {}},
        {"remove all", 5, {2}, [](List& l) { l.removeAllFiles(); }, Edition::remove({0, 1, 2, 3, 4}), "", {}},
        {"move forward",
         5,
         {0},
         [](List& l) {
             // The selected a starts at 0 and ends at 2, because c and d now stand before it.
             l.moveFiles({0, 1}, 4);
         },
         Edition::move({0, 1}, 4),
         "cdabe",
         {2}},
        {"move to the front", 5, {3}, [](List& l) { l.moveFiles({3}, 0); }, Edition::move({3}, 0), "dabce", {0}},
        {"move the selection to the end",
         5,
         {1, 2},
         [](List& l) { l.moveSelectedFiles(5); },
         Edition::move({1, 2}, 5),
         "adebc",
         {3, 4}},
        {"move no index", 5, {}, [](List& l) { l.moveFiles({}, 2); }, {}, "abcde", {}},
        {"move an empty selection", 5, {}, [](List& l) { l.moveSelectedFiles(2); }, {}, "abcde", {}},
        {"move past the end", 5, {}, [](List& l) { l.moveFiles({1}, 6); }, {}, "abcde", {}},
        {"move, indexes outside dropped",
         5,
         {},
         [](List& l) {
             // Index 8 is dropped, and the edition names just the row that really moves.
             l.moveFiles({1, 8}, 0);
         },
         Edition::move({1}, 0),
         "bacde",
         {}},
        {"sort by a comparator",
         5,
         {0},
         [&](List& l) { l.sortFiles(byNameDescending); },
         Edition::reload({4}),
         "edcba",
         {4}},
        {"sort that keeps the order",
         3,
         {2},
         [](List& l) { l.sortFiles([](const MetadataFile&, const MetadataFile&) { return false; }); },
         Edition::reload({2}),
         "abc",
         {2}},
        {"reverse", 5, {0, 1}, [](List& l) { l.reverseFilesOrder(); }, Edition::reload({3, 4}), "edcba", {3, 4}},
        {"reverse one file", 1, {}, [](List& l) { l.reverseFilesOrder(); }, Edition::reload({}), "a", {}},
        {"nothing on an empty list", 0, {}, allOfEmpty, {}, "", {}},
        {"select",
         5,
         {},
         [](List& l) {
             l.setSelection({1, 3});
         },
         Edition::select({1, 3}),
         "abcde",
         {1, 3}},
        {"select the selection", 5, {1}, [](List& l) { l.selectFiles({1}); }, {}, "abcde", {1}},
        {"select outside the list", 3, {}, [](List& l) { l.setSelection({7}); }, Edition::select({}), "abc", {}},
        {"select partly outside",
         3,
         {},
         [](List& l) {
             // The edition carries the selection after the outside index is dropped, not the set
             // that was asked for.
             l.selectFiles({1, 7});
         },
         Edition::select({1}),
         "abc",
         {1}},
        {"previous of two", 5, {0, 3}, [](List& l) { l.selectPreviousFile(); }, Edition::select({0}), "abcde", {0}},
        {"next of two", 5, {0, 3}, [](List& l) { l.selectNextFile(); }, Edition::select({4}), "abcde", {4}},
        {"previous of the first", 5, {0}, [](List& l) { l.selectPreviousFile(); }, {}, "abcde", {0}},
        {"next of the last", 5, {4}, [](List& l) { l.selectNextFile(); }, {}, "abcde", {4}},
        {"previous of nothing", 5, {}, [](List& l) { l.selectPreviousFile(); }, {}, "abcde", {}},
        {"next of nothing", 5, {}, [](List& l) { l.selectNextFile(); }, {}, "abcde", {}},
        {"previous by ten", 5, {3}, [](List& l) { l.selectPreviousFile(10); }, Edition::select({0}), "abcde", {0}},
        {"next by two", 5, {1, 2}, [](List& l) { l.selectNextFile(2); }, Edition::select({4}), "abcde", {4}},
        {"next by the largest step",
         5,
         {1},
         [](List& l) { l.selectNextFile(std::numeric_limits<std::size_t>::max()); },
         Edition::select({4}),
         "abcde",
         {4}},
        {"first", 5, {2, 3}, [](List& l) { l.selectFirstFile(); }, Edition::select({0}), "abcde", {0}},
        {"last", 5, {2}, [](List& l) { l.selectLastFile(); }, Edition::select({4}), "abcde", {4}},
        {"all",
         5,
         {1},
         [](List& l) { l.selectAllFiles(); },
         Edition::select({0, 1, 2, 3, 4}),
         "abcde",
         {0, 1, 2, 3, 4}},
        {"all when all are", 2, {0, 1}, [](List& l) { l.selectAllFiles(); }, {}, "ab", {0, 1}},
        {"deselect", 5, {1}, [](List& l) { l.deselectAllFiles(); }, Edition::select({}), "abcde", {}},
        {"deselect nothing", 5, {}, [](List& l) { l.deselectAllFiles(); }, {}, "abcde", {}},
        {"invert", 5, {1, 3}, [](List& l) { l.invertFileSelection(); }, Edition::select({0, 2, 4}), "abcde", {0, 2, 4}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        MetadataFileList list;
        // Filled before the spy is attached, so the edition of this set-up is not among those
        // recorded.
        list.setFileEntries(entries(testCase.count, testCase.selected));
        FileListSpy spy(list);
        testCase.operation(list);
        // Compares the whole record, so a second edition after the right one fails the case too.
        if (testCase.edition)
            EXPECT_EQ(spy.editions, std::vector<Edition>{*testCase.edition});
        else
            EXPECT_TRUE(spy.editions.empty()) << "nothing is posted";
        std::string order;
        // The fixture's file names differ in their first letter, which is enough to spell the
        // order, as in "abxyzcde".
        for (const auto& listed : list.files())
            order += listed->filename().front();
        EXPECT_EQ(order, testCase.order);
        EXPECT_EQ(list.selection(), testCase.selection);
    }
}

// The selector changes the list from within a notification. The spy then checks a second change
// while the first operation has not yet returned to the test.
TEST_F(FileListOperations, ObserversThatChangeTheListSeeEveryStepConsistent) {
    MetadataFileList list;
    // Attached before the selector; the record must show each insertion ahead of the selection it
    // causes.
    FileListSpy spy(list);
    // A view that selects what was just inserted, as the window does after an import.
    auto selector = platform::NotificationCenter::defaultCenter().subscribe(
        MetadataFileList::didChangeFilesNotification(), &list, [&](const platform::Notification& note) {
            // Reacts to insertions alone. The selection it makes posts a select edition, which
            // does not match, so the nesting ends there.
            if (const auto edition = MetadataFileList::fileEdition(note))
                if (const auto* insert = std::get_if<Edition::Insert>(&edition->change))
                    list.selectFiles({insert->index});
        });
    // Three rows arrive at 0 and a is selected. x then enters at 1 and is selected, giving a x b
    // c; the move brings it to the front, and b is removed from row 2. Six editions result from
    // four calls.
    list.appendFiles({file('a'), file('b'), file('c')});
    list.insertFiles({file('x')}, 1);
    list.moveSelectedFiles(0);
    list.removeFiles(Files{file('b')});
    EXPECT_EQ(spy.editions, (std::vector<Edition>{Edition::insert(3, 0), Edition::select({0}), Edition::insert(1, 1),
                                                  Edition::select({1}), Edition::move({1}, 0), Edition::remove({2})}));
    EXPECT_EQ(names(list.files()), "x.jpg a.jpg c.jpg");
    EXPECT_EQ(list.selection(), IndexSet{0});
}

TEST_F(FileListOperations, QueriesAnswerWithoutPosting) {
    MetadataFileList list;
    EXPECT_TRUE(list.isFileSelectionEmpty());
    // With no files, no file is left unselected, so the selection counts as empty and full at
    // once.
    EXPECT_TRUE(list.isFileSelectionFull()) << "an empty list";
    EXPECT_FALSE(list.canSelectAllFiles());
    EXPECT_FALSE(list.canInvertFileSelection());
    EXPECT_FALSE(list.canRemoveAllFiles());
    EXPECT_EQ(list.firstSelectedFile(), nullptr);
    EXPECT_FALSE(list.canSelectNextFile());

    // b and d are selected, so first and last differ and there is no single selected file. The
    // list is filled before the spy attaches, which leaves its record empty for the check below.
    list.setFileEntries(entries(5, {1, 3}));
    FileListSpy spy(list);
    EXPECT_EQ(list.firstSelectedFile(), file('b'));
    EXPECT_EQ(list.lastSelectedFile(), file('d'));
    EXPECT_EQ(list.singleSelectedFile(), nullptr);
    EXPECT_EQ(list.selectedFiles(), (Files{file('b'), file('d')}));
    EXPECT_EQ(list.selectedEditors(), (std::vector{file('b')->editor(), file('d')->editor()}));
    EXPECT_FALSE(list.isFileSelectionSingle());
    EXPECT_FALSE(list.isFileSelectionFull());
    EXPECT_TRUE(list.canSelectAllFiles());
    EXPECT_TRUE(list.canDeselectAllFiles());
    EXPECT_TRUE(list.canRemoveSelectedFiles());
    EXPECT_TRUE(list.canMoveSelectedFiles());
    EXPECT_TRUE(list.canSelectPreviousFile());
    // Steps back count from the first selected row: from 1, one step reaches 0 and two would leave
    // the list. Steps forward count from the last selected row, 3, so one reaches 4 and two do not
    // fit.
    EXPECT_FALSE(list.canSelectPreviousFile(2));
    EXPECT_TRUE(list.canSelectNextFile());
    EXPECT_FALSE(list.canSelectNextFile(2));
    // Adding the largest step to row 3 would wrap around to 2 and seem to lie inside the list, so
    // the answer must not rest on a plain sum.
    EXPECT_FALSE(list.canSelectNextFile(std::numeric_limits<std::size_t>::max()));
    EXPECT_TRUE(spy.editions.empty());

    // This change does post, so it comes after the check that the queries posted nothing.
    list.selectFiles({4});
    EXPECT_EQ(list.singleSelectedFile(), file('e'));
    EXPECT_FALSE(list.canSelectNextFile());
    // The largest step back that fits: four rows from e at 4 to a at 0.
    EXPECT_TRUE(list.canSelectPreviousFile(4));
}

TEST(FileListNotes, AnEditionIsReadOnlyFromItsKey) {
    // A notification without the key gives no edition, and neither does the key with a value of
    // another type, such as the number 3 below. Both must answer with nothing instead of failing.
    EXPECT_FALSE(MetadataFileList::fileEdition({MetadataFileList::didChangeFilesNotification(), nullptr, {}}));
    EXPECT_FALSE(MetadataFileList::fileEdition(
        {MetadataFileList::didChangeFilesNotification(), nullptr, {{SelectableArrayEdition::editionKey(), 3}}}));
    EXPECT_EQ(
        MetadataFileList::fileEdition({"", nullptr, {{SelectableArrayEdition::editionKey(), Edition::replace(2)}}}),
        Edition::replace(2));
    // Pins the exact text of the name, so changing it is noticed here.
    EXPECT_EQ(MetadataFileList::didChangeFilesNotification(), "ProjectDidChangeFilesNotification");
}

TEST(FileLocations, FoldersAreToldByTheFileSystemAndPathsByWhereTheyLead) {
    testsupport::TempDir folder;
    // The dot makes the folder look like a file with an extension, while README below has none;
    // judging by the name would get both wrong.
    const auto dir = folder / "Trip.2019";
    std::filesystem::create_directories(dir);
    const auto readme = folder.write("README", "notes");
    const auto photo = editortest::makeJpeg(dir / "a2.jpg");
    std::filesystem::create_directory_symlink(dir, folder / "Link");

    EXPECT_TRUE(FileLocation::isFolder(dir)) << "a folder whose name has an extension";
    EXPECT_FALSE(FileLocation::isFolder(readme)) << "a file without extension";
    EXPECT_TRUE(FileLocation::isFolder(folder / "Link"));
    EXPECT_FALSE(FileLocation::isFolder(folder / "Nowhere")) << "a missing path is no folder, whatever its name";
    EXPECT_FALSE(FileLocation::isFolder(folder / "nowhere.jpg"));

    // Links, "." and ".." as well as a trailing separator must not make one place look like two,
    // so each spelling is compared with the canonical path of the plain one.
    EXPECT_EQ(FileLocation::canonicalPath(folder / "Link" / "a2.jpg"), FileLocation::canonicalPath(photo));
    EXPECT_EQ(FileLocation::canonicalPath(dir / "." / "a2.jpg"), FileLocation::canonicalPath(photo));
    EXPECT_EQ(FileLocation::canonicalPath(dir / ".." / "Trip.2019" / ""), FileLocation::canonicalPath(dir));
    // The part after the link does not exist, so it cannot be resolved on disk. The link is
    // followed to the folder, and "gone" and ".." cancel out, which leaves new.jpg there.
    EXPECT_EQ(FileLocation::canonicalPath(folder / "Link" / "gone" / ".." / "new.jpg"),
              FileLocation::canonicalPath(dir / "new.jpg"))
        << "a missing file below a link";

    // An item opened as a file or a folder tells it by its editor, whatever its name says.
    const auto opened = editortest::importFiles({dir, photo});
    // importFiles skips what it cannot find, so the size is checked before the two files are taken
    // by index.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0]->isFolderReference());
    EXPECT_EQ(opened[0]->filename(), "Trip.2019");
    EXPECT_FALSE(opened[1]->isFolderReference());
    EXPECT_EQ(opened[1]->url(), photo);
    EXPECT_FALSE(editortest::emptyFile(readme)->isFolderReference());
}

TEST(FileLocations, NewLocationsLeaveOutWhatIsListedAndRepeats) {
    testsupport::TempDir folder;
    const auto dir = folder / "DIR";
    const auto a2 = editortest::makeJpeg(dir / "a2.jpg");
    const auto b = editortest::makeJpeg(dir / "b.jpg");
    std::filesystem::create_directory_symlink(dir, folder / "Link");
    MetadataFileList list;
    // a2.jpg is listed under its plain path, so the other spellings of it below must be recognized
    // by where they lead.
    list.appendFiles(editortest::importFiles({a2}));

    // The first two paths lead to the listed a2.jpg and drop out. The next three all lead to
    // b.jpg, of which the first is kept. missing.jpg stays, since a new location need not exist.
    const std::vector<std::filesystem::path> asked{
        folder / "Link" / "a2.jpg", dir / "." / "a2.jpg",         dir / "b.jpg",
        folder / "Link" / "b.jpg",  dir / ".." / "DIR" / "b.jpg", dir / "missing.jpg"};
    EXPECT_EQ(list.newURLs(asked), (std::vector<std::filesystem::path>{dir / "b.jpg", dir / "missing.jpg"}))
        << "the first of the repeats, as given";
    EXPECT_TRUE(list.newURLs({}).empty());

    // The same rule for sources: the first two lead to b.jpg, and the last is already listed. The
    // first keeps its own path and its password; the second, which has none, is dropped as a
    // repeat.
    const std::vector<TagStorageSource> sources{TagStorageSource(folder / "Link" / "b.jpg", nullptr, "secret"),
                                                TagStorageSource(b, nullptr, std::nullopt),
                                                TagStorageSource(dir / "a2.jpg", nullptr, std::nullopt)};
    const auto kept = list.newSources(sources);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].url(), folder / "Link" / "b.jpg");
    EXPECT_EQ(kept[0].password(), "secret");
}

TEST(FileListMeasures, ATableOfAThousandFilesFollowsTheirInsertion) {
    testsupport::TempDir folder;
    Files files;
    // No picture is written or read here. The files have just a location, so the measured time is
    // not spent on imports.
    for (int index = 0; index < 1000; ++index)
        files.push_back(editortest::emptyFile(folder / ("IMG_" + std::to_string(index) + ".jpg")));
    MetadataFileList list;
    FileRows rows;
    QTableView view;
    view.setModel(&rows);
    // Follows the list as a window's table would, applying each edition to the model. The edition
    // is taken without a check because the list's notifications carry one.
    auto follower = platform::NotificationCenter::defaultCenter().subscribe(
        MetadataFileList::didChangeFilesNotification(), &list, [&](const platform::Notification& note) {
            rows.apply(*MetadataFileList::fileEdition(note), list.files(), view.selectionModel());
        });
    // The clock covers the list's two changes and the table's response to them, but not the making
    // of the files.
    const auto start = std::chrono::steady_clock::now();
    list.insertFiles(files, 0);
    list.selectFiles({0});
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(rows.rowCount(), 1000);
    EXPECT_EQ(selectedRows(view), IndexSet{0});
    // The time is recorded and printed but not compared with a limit, so a slow machine does not
    // fail the test.
    RecordProperty("insertMilliseconds",
                   static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
    std::cout << "inserting and selecting 1,000 files with a table following: "
              << std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() << " µs\n";
}

} // namespace

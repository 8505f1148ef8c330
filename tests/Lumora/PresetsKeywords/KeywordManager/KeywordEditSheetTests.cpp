/*
 * Drives the sheet that edits one keyword through its fields, buttons and synonym table, and
 * checks what reaches the keyword. The fixture opens the sheet over a host window and records two
 * things: the code it closes with, and how many change notifications the keyword posts. Edits stay
 * in the sheet until it is confirmed, which closes it with 1; cancelling closes it with 0 and
 * leaves the keyword as it was. A change made to the keyword from outside flows the other way and
 * reloads the open sheet.
 */
#include "KeywordManagerWorld.hpp"

#include "Lumora/Kestrel/Views/ModalSession.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/Support/SheetHost.hpp"
#include "Platform/NotificationCenter.hpp"

#include <QCheckBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace keywordtest {
namespace {

using Names = std::vector<std::string>;

// The sheet over a plain window, answered by hand rather than by a script.
class KeywordEditSheet : public ::testing::Test {
protected:
    // The modal observer is emptied before the sheet begins, so nothing answers it for the test.
    // The synonyms are set before the subscription starts, so `posted` counts from zero for what
    // the test itself causes.
    KeywordEditSheet()
        : observer_(ModalSession::setObserver({})) {
        item->setSynonyms({"a", "b", "c"});
        sheet->forceLoadIfNeeded();
        sheet->setKeywordItem(item);
        host->beginSheet(sheet, [this](int code) { answer = code; });
        subscription = platform::NotificationCenter::defaultCenter().subscribe(
            KeywordItem::didChangeInfoNotification(), item.get(), [this](const platform::Notification&) { ++posted; });
    }
    // Puts the earlier observer back for the tests that run after this one.
    ~KeywordEditSheet() override { ModalSession::setObserver(std::move(observer_)); }
    bool isOpen() const { return ModalSession::isRunning(sheet->windowIfLoaded()); }
    // Gives an empty value if the sheet does not close in time, so comparing with 0 or 1 then
    // fails instead of hanging.
    std::optional<int> finish() {
        testsupport::pumpUntil([this] { return answer.has_value(); });
        return answer;
    }
    QAbstractItemModel& synonymRows() const { return *sheet->synonymTableView()->model(); }
    void add(const QString& synonym) const {
        testsupport::retype(*sheet->synonymTextField(), synonym);
        sheet->addSynonym();
    }

    KeywordItem::Pointer item = keyword("Paris");
    std::shared_ptr<testsupport::SheetHost> host = testsupport::SheetHost::make();
    std::shared_ptr<KeywordEditItemWindowController> sheet = std::make_shared<KeywordEditItemWindowController>();
    std::optional<int> answer;
    int posted = 0;
    // Its callback counts in `posted` and it watches `item`; declared after both, it is destroyed
    // before them.
    platform::NotificationCenter::Subscription subscription;

private:
    ModalSession::Observer observer_;
};

TEST_F(KeywordEditSheet, ABlankNameKeepsSaveDisabledAndANameIsStoredAsTyped) {
    EXPECT_EQ(sheet->valueTextField()->text(), "Paris");
    EXPECT_TRUE(sheet->validateButton()->isEnabled());
    testsupport::retype(*sheet->valueTextField(), "   ");
    EXPECT_FALSE(sheet->validateButton()->isEnabled());
    EXPECT_FALSE(sheet->canValidateEdition());
    // Called directly, past the disabled button: the method itself has to refuse a blank name.
    sheet->validateEdition();
    testsupport::pumpEvents();
    EXPECT_TRUE(isOpen()) << "a blank name cannot be saved";

    // The spaces at both ends are part of the check, as the name is stored untrimmed. Only a name
    // made of nothing but spaces counts as blank.
    testsupport::retype(*sheet->valueTextField(), "  Paris, France ");
    EXPECT_TRUE(sheet->validateButton()->isEnabled());
    sheet->validateButton()->click();
    EXPECT_EQ(finish(), 1);
    EXPECT_EQ(item->name(), "  Paris, France ");
}

TEST_F(KeywordEditSheet, SynonymsAreAddedAsTypedEditedInPlaceDeletedAndReorderedByDragging) {
    EXPECT_FALSE(sheet->synonymAddButton()->isEnabled());
    add(" ");
    EXPECT_EQ(sheet->synonyms(), (Names{"a", "b", "c"})) << "a blank synonym is not added";
    add("b");
    EXPECT_EQ(sheet->synonyms(), (Names{"a", "b", "c", "b"})) << "a synonym twice is listed twice";
    EXPECT_TRUE(sheet->synonymTextField()->text().isEmpty());
    EXPECT_EQ(synonymRows().rowCount(), 4);

    // Row 3 is the second "b". Blank text is refused when adding, yet accepted when editing a row
    // in place.
    EXPECT_TRUE(synonymRows().setData(synonymRows().index(3, 0), QString(), Qt::EditRole));
    EXPECT_EQ(sheet->synonyms(), (Names{"a", "b", "c", ""})) << "edited in place to nothing, it stays";
    sheet->synonymTableView()->selectRow(3);
    EXPECT_TRUE(sheet->canDeleteSynonyms());
    sheet->deleteSynonym();
    EXPECT_EQ(sheet->synonyms(), (Names{"a", "b", "c"}));

    // Row 0 is "a". In Qt's drop calls, row -1 with a valid parent means onto that item, while a
    // row number with no parent means the gap before that row.
    const auto first = synonymRows().mimeData({synonymRows().index(0, 0)});
    ASSERT_TRUE(first);
    EXPECT_FALSE(synonymRows().canDropMimeData(first, Qt::CopyAction, -1, 0, synonymRows().index(1, 0)))
        << "not onto a row";
    const auto other = std::make_shared<KeywordEditItemWindowController>();
    other->forceLoadIfNeeded();
    other->setKeywordItem(keyword("Other", {}));
    // The same kind of data, written by a different sheet, has to be turned away, so a drag cannot
    // carry rows between keywords.
    const auto foreign = other->writeRows({0});
    EXPECT_FALSE(synonymRows().canDropMimeData(foreign.get(), Qt::CopyAction, 3, 0, {})) << "another sheet's rows";
    EXPECT_TRUE(synonymRows().canDropMimeData(first, Qt::CopyAction, 3, 0, {}));
    // With three rows, row 3 is the gap after the last: "a" leaves the front and lands at the end,
    // turning a, b, c into b, c, a.
    EXPECT_TRUE(synonymRows().dropMimeData(first, Qt::CopyAction, 3, 0, {}));
    EXPECT_EQ(sheet->synonyms(), (Names{"b", "c", "a"}));
    // mimeData hands its result to the caller, who has to free it.
    delete first;

    testsupport::retype(*sheet->synonymTextField(), "d");
    QTest::keyClick(sheet->synonymTextField(), Qt::Key_Return);
    EXPECT_EQ(sheet->synonyms(), (Names{"b", "c", "a", "d"})) << "Return in the synonym field adds it";
    EXPECT_TRUE(isOpen()) << "and does not save the sheet";

    sheet->validateEdition();
    EXPECT_EQ(finish(), 1);
    EXPECT_EQ(item->synonyms(), (Names{"b", "c", "a", "d"}));
}

TEST_F(KeywordEditSheet, ConfirmingWritesEveryValueTheUserSawAndCancellingNone) {
    testsupport::retype(*sheet->valueTextField(), "Lutetia");
    sheet->isHeaderButton()->setChecked(true);
    sheet->isPersonButton()->setChecked(true);
    add("d");
    testsupport::Screenshot::write(*sheet->window(), "keyword-edit-sheet");
    sheet->validateButton()->click();
    EXPECT_EQ(finish(), 1);
    EXPECT_EQ(item->name(), "Lutetia");
    // Storing the name posts a change, and a change reloads the sheet. Were the boxes read after
    // such a reload, they would show the keyword's old values and both ticks would be lost.
    EXPECT_TRUE(item->isHeader()) << "not reloaded from the keyword after its name was written";
    EXPECT_TRUE(item->isPerson());
    EXPECT_EQ(item->synonyms(), (Names{"a", "b", "c", "d"}));
    // Four values differ from the keyword's (name, header, person and synonyms), and four
    // notifications come.
    EXPECT_EQ(posted, 4);
}

TEST_F(KeywordEditSheet, CancelAndAnUnchangedConfirmLeaveTheKeywordAlone) {
    testsupport::retype(*sheet->valueTextField(), "Changed");
    sheet->isHeaderButton()->setChecked(true);
    sheet->cancelButton()->click();
    EXPECT_EQ(finish(), 0);
    EXPECT_EQ(item->name(), "Paris");
    EXPECT_FALSE(item->isHeader());
    EXPECT_EQ(posted, 0);

    // The first sheet has closed, so a new one is opened on the same keyword. Confirming it
    // untouched still ends with 1, but `posted` stays at the 0 left by the cancelled sheet.
    auto again = std::make_shared<KeywordEditItemWindowController>();
    again->forceLoadIfNeeded();
    again->setKeywordItem(item);
    std::optional<int> code;
    host->beginSheet(again, [&](int response) { code = response; });
    again->validateEdition();
    testsupport::pumpUntil([&] { return code.has_value(); });
    EXPECT_EQ(code, 1);
    EXPECT_EQ(posted, 0) << "unchanged values post nothing";
}

TEST_F(KeywordEditSheet, AChangeOfTheKeywordMadeElsewhereReloadsTheSheet) {
    testsupport::retype(*sheet->valueTextField(), "Pending");
    // The outside change wins over text typed but not yet saved. The unrelated keyword below shows
    // that the sheet listens to its own keyword alone.
    item->setName("Renamed");
    EXPECT_EQ(sheet->valueTextField()->text(), "Renamed");
    keyword("Unrelated")->setName("Other");
    EXPECT_EQ(sheet->valueTextField()->text(), "Renamed");
    item->setSynonyms({"x"});
    EXPECT_EQ(sheet->synonyms(), Names{"x"});
    sheet->cancelEdition();
    EXPECT_EQ(finish(), 0);
}

} // namespace
} // namespace keywordtest

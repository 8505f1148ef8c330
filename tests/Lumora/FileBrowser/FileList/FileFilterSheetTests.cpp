/*
 * Drives the filter sheet through its own controls and checks what reaches the stored defaults and
 * the list's selection. FilterPresenter makes the round trip: the stored filter goes into a new
 * sheet, a callback plays the user, and the answer decides whether the result is stored and
 * applied. Presenting twice from one window therefore shows whether a filter survives being
 * written and read back. The last test uses the controller without a host, where validation has to
 * leave the filter alone.
 */
#include "FileFixtures.hpp"

#include "Lumora/FileBrowser/FileBrowserDefaultsKeys.hpp"
#include "Lumora/FileBrowser/FileFilterOptionsWindowController.hpp"
#include "Lumora/FileBrowser/MetadataFileList.hpp"
#include "Lumora/Kestrel/Views/SegmentedControl.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/Support/SheetHost.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using testsupport::ModalScript;
using testsupport::retype;
using Filter = MetadataFileListFilter;
using StringConstraint = Filter::StringConstraint;

// The segment index is taken as the position among the control's tool buttons, counted from 0. A
// failed ASSERT leaves only this helper, so the calling test goes on with the segment unclicked.
void clickSegment(SegmentedControl& control, int segment) {
    const auto buttons = control.findChildren<QToolButton*>();
    ASSERT_LT(segment, buttons.size());
    QTest::mouseClick(buttons[segment], Qt::LeftButton);
}

/// The editor window's part: the stored filter handed in, the sheet's filter stored and applied after a 1.
class FilterPresenter {
public:
    // Each call makes a new sheet, so nothing but the stored filter carries over from one
    // presentation to the next. The answer is handed back as it came, which keeps a missing answer
    // distinct from the 0 of a cancelled sheet.
    std::optional<int> present(const std::function<void(FileFilterOptionsWindowController&)>& user) {
        auto sheet = std::make_shared<FileFilterOptionsWindowController>();
        sheet->setFileFilter(FileBrowserDefaultsKeys::lastFileSelection().read());
        // The script has to be in place before answerOf shows the sheet, because it is what acts
        // on the sheet and ends it. The lambda holds its own copies of the sheet pointer and the
        // callback.
        ModalScript::current().sheet(0, [sheet, user](QWidget&) { user(*sheet); });
        const auto answer = host->answerOf(sheet);
        if (answer == 1) {
            // Writing and selecting both depend on the 1, so a cancelled sheet changes neither the
            // defaults nor the list.
            FileBrowserDefaultsKeys::lastFileSelection().write(sheet->fileFilter());
            list.selectWithFilter(sheet->fileFilter());
        }
        return answer;
    }

    std::shared_ptr<testsupport::SheetHost> host = testsupport::SheetHost::make();
    // Starts without files; only a test that calls setFiles can see an effect of the filter on the
    // selection.
    MetadataFileList list;
};

TEST(FileFilterSheet, ABlankTextWithTheRegexItemIsNoConstraintAndReopensEmptyOnTheFirstItem) {
    FilterPresenter window;
    const auto answer = window.present([](FileFilterOptionsWindowController& sheet) {
        retype(*sheet.filenameTextField(), "   ");
        // The second item is chosen on purpose: if the item alone made a constraint, the spaces
        // would be stored as a regular expression and the comparison with a default Filter would
        // fail.
        sheet.filenameMatchPopUp()->setCurrentIndex(1);
        retype(*sheet.tagValueTextField(), " \t ");
        sheet.tagValueMatchPopUp()->setCurrentIndex(1);
        sheet.validateSheet();
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(FileBrowserDefaultsKeys::lastFileSelection().read(), Filter()) << "blank texts constrain nothing";

    // The chosen item is not stored by itself. With no constraint saved, the new sheet has nothing
    // to restore index 1 from and falls back to 0.
    window.present([](FileFilterOptionsWindowController& sheet) {
        EXPECT_TRUE(sheet.filenameTextField()->text().isEmpty());
        EXPECT_EQ(sheet.filenameMatchPopUp()->currentIndex(), 0);
        EXPECT_TRUE(sheet.tagValueTextField()->text().isEmpty());
        EXPECT_EQ(sheet.tagValueMatchPopUp()->currentIndex(), 0);
        sheet.cancelSheet();
    });
}

TEST(FileFilterSheet, WhatIsValidatedIsStoredAsTypedAndShownExactlyOnReopening) {
    FilterPresenter window;
    const auto answer = window.present([](FileFilterOptionsWindowController& sheet) {
        EXPECT_EQ(sheet.filenameMatchPopUp()->count(), 2);
        EXPECT_EQ(sheet.filenameMatchPopUp()->itemText(1).toStdString(), "Matches the regular expression");
        EXPECT_EQ(sheet.fileMediaSegmentControl()->segmentCount(), 3);
        retype(*sheet.filenameTextField(), "  IMG 00  ");
        retype(*sheet.tagValueTextField(), " ^Lumix$ ");
        sheet.tagValueMatchPopUp()->setCurrentIndex(1);
        // Segments count from 0 and map to the values expected below: edition 1 is edited, media 2
        // is folders, GPS edition 2 is unedited and GPS value 1 is with. Changing the order of a
        // control's segments breaks this mapping.
        clickSegment(*sheet.fileEditionSegmentControl(), 1);
        clickSegment(*sheet.fileMediaSegmentControl(), 2);
        clickSegment(*sheet.gpsEditionSegmentControl(), 2);
        clickSegment(*sheet.gpsValueSegmentControl(), 1);
        EXPECT_EQ(sheet.fileFilter(), Filter()) << "the controls are read only on validation";
        QTest::mouseClick(sheet.confirmButton(), Qt::LeftButton);
    });
    EXPECT_EQ(answer, 1);

    Filter expected;
    expected.filenameConstraint = StringConstraint::contains("  IMG 00  ");
    expected.fileEditionConstraint = Filter::FileEditionConstraint::edited;
    expected.fileMediaConstraint = Filter::FileMediaConstraint::folders;
    expected.tagValueConstraint = StringConstraint::matches(" ^Lumix$ ");
    expected.gpsEditionConstraint = Filter::GpsEditionConstraint::unedited;
    expected.gpsValueConstraint = Filter::GpsValueConstraint::with;
    const Filter stored = FileBrowserDefaultsKeys::lastFileSelection().read();
    EXPECT_EQ(stored, expected);
    // Equality compares canonically; the spaces are kept as typed.
    EXPECT_EQ(std::get<StringConstraint::Contains>(stored.filenameConstraint.value).text, "  IMG 00  ");

    window.present([](FileFilterOptionsWindowController& sheet) {
        EXPECT_EQ(sheet.filenameTextField()->text().toStdString(), "  IMG 00  ");
        EXPECT_EQ(sheet.filenameMatchPopUp()->currentIndex(), 0);
        EXPECT_EQ(sheet.tagValueTextField()->text().toStdString(), " ^Lumix$ ");
        EXPECT_EQ(sheet.tagValueMatchPopUp()->currentIndex(), 1);
        EXPECT_EQ(sheet.fileEditionSegmentControl()->selectedSegment(), 1);
        EXPECT_EQ(sheet.fileMediaSegmentControl()->selectedSegment(), 2);
        EXPECT_EQ(sheet.gpsEditionSegmentControl()->selectedSegment(), 2);
        EXPECT_EQ(sheet.gpsValueSegmentControl()->selectedSegment(), 1);
        // Taken before Escape, while the window still shows the restored values.
        testsupport::Screenshot::write(*sheet.window(), "file-filter-sheet");
        QTest::keyClick(sheet.window(), Qt::Key_Escape);
    });
}

TEST(FileFilterSheet, ResetThenCancelKeepsTheStoredFilterAndResetThenValidateSelectsEveryFile) {
    testsupport::TempDir folder;
    FilterPresenter window;
    // Two names contain ".jpg" and one does not, so the old filter would select 2 files and the
    // default one 3. That difference shows at the end which filter was applied.
    window.list.setFiles(editortest::Files{editortest::emptyFile(folder / "a.jpg"),
                                           editortest::emptyFile(folder / "b.jpg"),
                                           editortest::emptyFile(folder / "c.png")});
    Filter jpegs;
    jpegs.filenameConstraint = StringConstraint::contains(".jpg");
    FileBrowserDefaultsKeys::lastFileSelection().write(jpegs);

    const auto cancelled = window.present([](FileFilterOptionsWindowController& sheet) {
        EXPECT_EQ(sheet.filenameTextField()->text().toStdString(), ".jpg");
        QTest::mouseClick(sheet.resetButton(), Qt::LeftButton);
        EXPECT_TRUE(sheet.filenameTextField()->text().isEmpty()) << "a reset shows at once";
        // Unlike typed text, which waits for validation, a reset replaces the sheet's filter
        // immediately. The stored filter is still untouched at this point, so cancelling can keep
        // it.
        EXPECT_EQ(sheet.fileFilter(), Filter());
        QTest::mouseClick(sheet.cancelButton(), Qt::LeftButton);
    });
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(FileBrowserDefaultsKeys::lastFileSelection().read(), jpegs);
    // The list was never asked to select: present skips selectWithFilter when the answer is 0.
    EXPECT_TRUE(window.list.isFileSelectionEmpty());

    const auto validated = window.present([](FileFilterOptionsWindowController& sheet) {
        // Goes through the action names instead of the buttons, so the names must stay known to
        // the controller; the touch bar's Apply item sends the same "validateSheet:".
        sheet.perform("resetFilter:", nullptr);
        sheet.perform("validateSheet:", nullptr);
    });
    EXPECT_EQ(validated, 1);
    EXPECT_EQ(FileBrowserDefaultsKeys::lastFileSelection().read(), Filter());
    EXPECT_TRUE(window.list.isFileSelectionFull()) << "the default filter selects every file";
    EXPECT_EQ(window.list.selection().size(), 3u);
}

TEST(FileFilterSheet, OutsideASheetValidatingReadsNothingAndTheTouchBarOffersCancelAndApply) {
    const auto sheet = std::make_shared<FileFilterOptionsWindowController>();
    Filter named;
    named.filenameConstraint = StringConstraint::matches("^IMG");
    // Set before the window is first asked for, so the controller has to keep the filter until
    // there are controls to show it in.
    sheet->setFileFilter(named);
    ASSERT_NE(sheet->window(), nullptr);
    EXPECT_EQ(sheet->filenameTextField()->text().toStdString(), "^IMG") << "the filter handed in shows on loading";
    retype(*sheet->filenameTextField(), "other");
    sheet->validateSheet();
    EXPECT_EQ(sheet->fileFilter(), named) << "not shown as a sheet: nothing is read";
    // The text field says "other" while the filter is still "^IMG". Handing in that same filter
    // counts as no change, so the controls are not refreshed and the typed text stays.
    sheet->setFileFilter(named);
    EXPECT_EQ(sheet->filenameTextField()->text().toStdString(), "other") << "an equal filter leaves the controls";

    const auto& items = sheet->dynamicTouchBar().displayedItems();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0]->identifier(), DynamicTouchBar::flexibleSpaceIdentifier);
    // Stops the test here if a button is missing, since the lines below dereference both.
    ASSERT_TRUE(items[1]->button() && items[2]->button());
    EXPECT_EQ(items[1]->button()->title, "Cancel");
    EXPECT_EQ(items[1]->button()->action, "cancelSheet:");
    EXPECT_EQ(items[2]->button()->title, "Apply");
    EXPECT_EQ(items[2]->button()->action, "validateSheet:");
    EXPECT_EQ(items[2]->button()->bezelColor, "accent");
    EXPECT_EQ(items[2]->button()->width, 160);
    EXPECT_TRUE(items[1]->isEnabled() && items[2]->isEnabled());
}

} // namespace
